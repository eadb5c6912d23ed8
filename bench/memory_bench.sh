#!/usr/bin/env bash
# Usage: memory_bench.sh BUILD_FOLDER [PART...]
# Reads hostile pages and books in the real viewer on a private desktop, one viewer each, and gives
# the time that each took and the viewer's peak memory (VmHWM). A page's time runs until the viewer
# has used no processor time for a second; a book's until the last of its pages, reached by a click
# on each, has arrived. Then it reads pages of heavy form controls, rules and deep pictures, of
# pictures too slow or too large to decode and of missing pictures by the thousand and the million,
# follows a link to a sound too large to take out of its book, reads pages of millions of forms, a
# paragraph past its bound, more controls than a page makes and the contents of a book of a million
# long names, and opens books of millions of entries, saying whether the reader was told anything,
# takes one viewer through a sequence of heavy pages, reading what it keeps on the light pages
# between them, and others from pages of heavy lists and text areas to heavy pages.
# With SCREENSHOTS set to a folder, it keeps what each showed there. The last line of the output is
# JSON. The parts are the functions below that end the script; without any, it runs them all.
set -euo pipefail
bin=$(cd "$1" && pwd)/bin
source "$(dirname "$0")/../tests/system/desktop.sh"

pages=$scratch/pages
mkdir "$pages"
"$bin/hostile_books" "$pages" >"$scratch/books"
start_desktop
cd "$pages"

# lines TEXT COUNT: that many lines of the text.
lines() {
    { yes "$1" || true; } | head -n "$2"
}

# repeat TEXT COUNT: the text that many times over.
repeat() {
    lines "$1" "$2" | tr -d '\n'
}

# Four frames of 7.5 MB each.
repeat '<p>p' 1875000 >frame.htm
echo '<frameset rows=*,*><frameset cols=*,*><frame src=frame.htm><frame src=frame.htm></frameset>
      <frameset cols=*,*><frame src=frame.htm><frame src=frame.htm></frameset></frameset>' >frames.htm
# Blocks of one-letter words in a frame too narrow for two, so that each word takes a line. Frames
# load only while their files come to less than 32 MB together.
lines "<p>$(repeat 'p ' 9990)" 1570 >words.htm
echo '<p>p' >plain.htm
echo '<frameset cols="20,*"><frame src=words.htm><frame src=plain.htm></frameset>' >narrow.htm
{ echo -n '<input' && repeat ' a' 5000000 && echo '>'; } >attributes.htm
{ echo -n '<input' && repeat ' a' 16000000 && echo '>'; } >attributes32.htm
lines "<p>$(repeat 'word ' 40)" 164000 >source.htm
lines 'a line of text' 2236000 >text.txt
{
    echo '<form>'
    seq 0 9999 | awk '{ printf "<input type=checkbox name=c%d><input type=hidden name=h%d value=%d>\n", $1, $1, $1 }'
    echo '<input type=submit></form>'
} >checkboxes.htm
echo '<title>light</title><p>A light page.' >light.htm

now() {
    date +%s.%N
}

# Waits until the process has used no processor time for a second, and prints when it last did.
await_settled() {
    local pid=$1 used=-1 latest changed
    changed=$(now)
    while true; do
        latest=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
        if [ "$latest" != "$used" ]; then
            used=$latest
            changed=$(now)
        elif awk -v now="$(now)" -v then="$changed" 'BEGIN { exit !(now - then > 1) }'; then
            echo "$changed"
            return
        fi
        sleep 0.05
    done
}

# read_book NAME PAGES START: from its first page to its last, one click on each.
read_book() {
    "$bin/TVXVWR16" "$pages/$1.EBK!$3" >/dev/null 2>&1 &
    pid=$!
    await_window 'File Comment'
    press Return
    await_window "$1 1"
    for ((page = 2; page <= $2; page++)); do
        click 400 300
        await_window "$1 $page"
    done
}

json=""
# report NAME START: ends the viewer and gives its figures.
report() {
    local seconds peak
    seconds=$(awk -v start="$2" -v end="${3:-$(now)}" 'BEGIN { printf "%.2f", end - start }')
    peak=$(awk '/VmHWM/ { print int($2 / 1024) }' "/proc/$pid/status")
    [ -z "${SCREENSHOTS:-}" ] || import -window root "$SCREENSHOTS/$1.png"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    printf '%-17s %6.2f s %5d MiB at peak\n' "$1" "$seconds" "$peak"
    json+="${json:+,}\"$1\":{\"seconds\":$seconds,\"peak_mib\":$peak}"
}

hostile_pages() {
    for page in plain.htm frames.htm narrow.htm attributes.htm attributes32.htm source.htm \
        text.txt checkboxes.htm; do
        start=$(now)
        "$bin/TVXVWR16" "$pages/$page" >/dev/null 2>&1 &
        pid=$!
        report "${page%.*}" "$start" "$(await_settled "$pid")"
    done
    while read -r name count first; do
        start=$(now)
        read_book "$name" "$count" "$first"
        report "$name" "$start"
    done <"$scratch/books"
}

# Books of millions of entries, and one viewer through a sequence of heavy pages.

box_title='Electronic Books Viewer 16 Bit'

# open_vast_book NAME: from the command line to the book's first page, and whether a box told the
# reader something on the way. The box is kept among the screenshots.
open_vast_book() {
    told=nothing
    "$bin/TVXVWR16" "$pages/$1.EBK" >/dev/null 2>&1 &
    pid=$!
    await_window "@($box_title|File Comment)"
    if has_title "$box_title"; then
        told='a box'
        [ -z "${SCREENSHOTS:-}" ] || import -window root "$SCREENSHOTS/$1-told.png"
        press Return
        await_window 'File Comment'
    fi
    press Return
    await_window "$1 1"
}

# visit FILE TITLE: types the file's address and waits until the viewer has settled on the page,
# with any box that tells what was left out answered. The main window is $window.
visit() {
    click 500 33
    xdotool click --repeat 2 1
    enter "$1"
    while true; do
        await_settled "$pid" >/dev/null
        [ "$(xdotool getactivewindow)" != "$window" ] || break
        press Return
    done
    has_title "$2" || fail "$1 shows as \"$(active_title)\""
}

resident() {
    awk '/VmRSS/ { print int($2 / 1024) }' "/proc/$pid/status"
}

vast_directories() {
    "$bin/hostile_books" "$pages" directories >"$scratch/vast_books"
    local name start
    while read -r name _ _; do
        start=$(now)
        open_vast_book "$name"
        report "$name" "$start"
        json=${json%\}}",\"told\":\"$told\"}"
        rm "$pages/$name.EBK"
    done <"$scratch/vast_books"
}

# open_light: a viewer on the light page, as $pid, with its $window.
open_light() {
    "$bin/TVXVWR16" "$pages/light.htm" >/dev/null 2>&1 &
    pid=$!
    await_window light
    window=$(xdotool getactivewindow)
}

# Eight heavy pages, each with a light one after it, on which the viewer's resident memory is read.
# The page of lists is the one that heavy_forms made.
page_sequence() {
    local heavy=(cells.htm pictures.htm text.txt lists.htm hidden.htm breaks.htm cells.htm
        pictures.htm)
    local titles=(cells pictures "$box_title" "$box_title" hidden breaks cells pictures)
    local light=() i start
    {
        echo '<title>cells</title><table border=1>'
        lines "<tr>$(repeat '<td>cell' 10)" 100000
        echo '</table>'
    } >cells.htm
    "$bin/hostile_books" "$pages" pictures
    {
        echo '<title>hidden</title><form>'
        seq 0 499999 | awk '{ printf "<input type=hidden name=h%d value=%d>\n", $1, $1 }'
        echo '</form>'
    } >hidden.htm
    { echo '<title>breaks</title>' && repeat '<br>' 7000000; } >breaks.htm

    start=$(now)
    open_light
    for i in "${!heavy[@]}"; do
        visit "$pages/${heavy[i]}" "${titles[i]}"
        visit "$pages/light.htm" light
        light+=("$(resident)")
    done
    printf 'resident on the light pages: %s MiB\n' "${light[*]}"
    report sequence "$start"
    json=${json%\}}",\"light_mib\":[$(
        IFS=,
        echo "${light[*]}"
    )]}"
}

# read_in_turn NAME PAGE...: one viewer from a light page through these, by their addresses.
read_in_turn() {
    local name=$1 page start
    local -A titles=([chosen.htm]=list [long_textarea.htm]='text area' [page64.htm]=page
        [frames100.htm]=frames [edits.htm]='edit boxes' [edit_frames.htm]='edit frames')
    start=$(now)
    open_light
    for page in "${@:2}"; do
        visit "$pages/$page" "${titles[$page]}"
    done
    report "$name" "$start"
}

# Heavy pages after pages of heavy lists and text areas: what a page left behind still holds must
# not add to what the next one takes.
left_behind() {
    local frames
    {
        echo '<title>list</title><form><select multiple size=100000>'
        repeat '<option selected>a' 1000000
        echo '</select>'
    } >chosen.htm
    {
        echo '<title>text area</title><form><textarea>'
        lines "$(repeat 'a line ' 41)" 100000
        echo '</textarea>'
    } >long_textarea.htm
    { echo '<title>page</title>' && lines "<p>$(repeat 'word ' 40)" 320000; } >page64.htm
    repeat '<br>' 75000 >breaks75.htm
    frames="<frameset cols=\"*,*,*,*,*,*,*,*,*,*\">$(repeat '<frame src=breaks75.htm>' 10)</frameset>"
    {
        echo '<title>frames</title><frameset rows="*,*,*,*,*,*,*,*,*,*">'
        lines "$frames" 10
        echo '</frameset>'
    } >frames100.htm
    { echo '<title>edit boxes</title>' && units 12000 '<form>' '<input value=a>'; } >edits.htm
    frames="<frameset cols=\"*,*,*,*,*,*,*,*,*,*\">$(repeat '<frame src=edits.htm>' 10)</frameset>"
    {
        echo '<title>edit frames</title><frameset rows="*,*,*,*,*,*,*,*,*,*">'
        lines "$frames" 10
        echo '</frameset>'
    } >edit_frames.htm

    read_in_turn frames100 frames100.htm
    read_in_turn list_frames chosen.htm frames100.htm
    read_in_turn textarea_frames long_textarea.htm frames100.htm
    read_in_turn edits_frames edits.htm frames100.htm
    read_in_turn edit_frames_frames edit_frames.htm frames100.htm
    read_in_turn frames_textarea frames100.htm long_textarea.htm
    read_in_turn chain chosen.htm long_textarea.htm chosen.htm long_textarea.htm page64.htm \
        chosen.htm frames100.htm long_textarea.htm
}

# units COUNT OPENING UNIT: the opening, then the unit that many times over.
units() {
    awk -v count="$1" -v opening="$2" -v unit="$3" \
        'BEGIN { printf "%s", opening; for (i = 0; i < count; i++) printf "%s", unit }'
}

# told: "a box" if the viewer shows a window beside its own, such as a message box; else "-".
told() {
    if [ "$(xdotool search --onlyvisible --pid "$pid" | wc -l)" -gt 1 ]; then
        echo 'a box'
    else
        echo -
    fi
}

# Lists, text areas, rules and pictures, each charged what it holds. Each row also gives whether the
# viewer told the reader something in a box; the box says what the end of the page says.
heavy_forms() {
    local list page start end message name
    list="<select>$(repeat '<option>a' 300)</select>"
    "$bin/hostile_pictures" "$pages"
    units 12000 '<form>' "<textarea>$(repeat 'a\n' 1300)</textarea>\n" >textareas.htm
    units 2300000 '<textarea>' 'a\n' >textarea.htm
    units 11000 '<form>' "$list\n" >lists.htm
    # The most controls that a page makes, each as light as it comes.
    units 12000 '<form>' '<textarea>a</textarea>' >light_textareas.htm
    units 12000 '<form>' '<select><option>a</select>' >light_lists.htm
    units 7990000 '' '<hr>' >rules.htm
    { units 6 '' '<img src=vast.png>' && units 10000 '' "$list"; } >pictures_lists.htm
    echo '<img src=deep.png>' >deep.htm
    mkdir lists_book && cp lists.htm lists_book/index.htm
    "$bin/make_book" lists_book lists.EBK
    # Pictures whose decoding would take long or pass the bounds, and pictures that are missing.
    for i in 1 2 3 4 5 6; do
        cp progressive.jpg "progressive$i.jpg"
        echo -n "<img src=progressive$i.jpg>" >>jpegs.htm
    done
    { units 5400000 '' '<form>' && cat jpegs.htm; } >progressive.htm
    echo '<p>Before<img src=scans.jpg>after' >scans.htm
    echo '<img src=huge.gif><img src=huge.bmp><p>after' >huge.htm
    mkdir crowd
    (cd crowd && seq 0 19999 | sed 's/.*/file&.txt/' | xargs touch)
    awk 'BEGIN { for (i = 0; i < 2000; i++) printf "<img src=crowd/missing%d.png>", i }' >crowd.htm
    awk 'BEGIN { for (i = 0; i < 2500000; i++) printf "<img src=%d>", i }' >missing.htm
    "$bin/hostile_books" "$pages" declared >/dev/null

    for page in textareas.htm textarea.htm lists.htm light_textareas.htm light_lists.htm rules.htm \
        pictures_lists.htm deep.htm lists.EBK jpegs.htm progressive.htm scans.htm huge.htm \
        crowd.htm missing.htm extracted.EBK; do
        start=$(now)
        "$bin/TVXVWR16" "$pages/$page" >/dev/null 2>&1 &
        pid=$!
        if [ "${page##*.}" = EBK ]; then
            await_window 'File Comment'
            press Return
        fi
        end=$(await_settled "$pid")
        message=$(told)
        name=${page%.htm}
        report "${name/.EBK/_book}" "$start" "$end"
        echo "    told: $message"
        json="${json%\}},\"told\":\"$message\"}"
    done
}

# settle_told FROM: answers each box the viewer shows until it has settled without one, and prints
# the seconds that it worked from FROM on, without those that the boxes waited, and then "a box" if
# there was one, else "-".
settle_told() {
    local message=- from=$1 end busy=0
    while true; do
        end=$(await_settled "$pid")
        busy=$(awk -v busy="$busy" -v from="$from" -v end="$end" \
            'BEGIN { printf "%.2f", busy + (end > from ? end - from : 0) }')
        [ "$(told)" = 'a box' ] || break
        message='a box'
        [ -z "${SCREENSHOTS:-}" ] || import -window root "$SCREENSHOTS/$name-told.png"
        from=$(now)
        press Return
    done
    echo "$busy $message"
}

# Pages and a book that leave something out for want of room: each row gives whether the reader was
# told, and for the book's contents, what the viewer keeps once the list has closed. Each time runs
# until the viewer has settled with its boxes answered.
left_out() {
    local page start end message name settled
    { units 4500000 '' '<form>' && units 1600000 '' '<p>x'; } >forms.htm
    echo '<frameset cols=*,*><frame src=forms.htm><frame src=forms.htm></frameset>' >forms_frames.htm
    units 30000 '<p>' 'word ' >paragraph.htm
    units 13000 '<form>' '<input type=checkbox>' >controls.htm
    for page in forms.htm forms_frames.htm paragraph.htm controls.htm; do
        name=${page%.htm}
        start=$(now)
        "$bin/TVXVWR16" "$pages/$page" >/dev/null 2>&1 &
        pid=$!
        settled=$(settle_told "$start")
        message=${settled#* }
        report "$name" 0 "${settled% *}"
        echo "    told: $message"
        json="${json%\}},\"told\":\"$message\"}"
    done

    "$bin/hostile_books" "$pages" contents >/dev/null
    name=contents
    start=$(now)
    "$bin/TVXVWR16" "$pages/contents.EBK" >/dev/null 2>&1 &
    pid=$!
    told=-
    until has_title 'File Comment'; do
        await_window "@($box_title|File Comment)"
        if has_title "$box_title"; then
            told='a box'
            press Return
        fi
    done
    press Return
    settled=$(settle_told "$start")
    [ "${settled#* }" = - ] || told='a box'
    press alt+g s
    await_window 'Table of Contents*'
    end=$(await_settled "$pid")
    [ -z "${SCREENSHOTS:-}" ] || import -window root "$SCREENSHOTS/contents-list.png"
    press Escape
    await_window 'contents 1'
    await_settled "$pid" >/dev/null
    local kept
    kept=$(resident)
    report contents "$start" "$end"
    echo "    told: $told; resident after the list closed: $kept MiB"
    json="${json%\}},\"told\":\"$told\",\"closed_mib\":$kept}"
    rm "$pages/contents.EBK"
}

# A click on a link to a sound that is larger than what the viewer takes out of a book, and whether
# a box told the reader so.
vast_sound() {
    local start
    "$bin/TVXVWR16" "$pages/sound.EBK" >/dev/null 2>&1 &
    pid=$!
    await_window 'File Comment'
    press Return
    await_window 'sound 1'
    start=$(now)
    click 400 300
    await_window "$box_title"
    report sound "$start"
    echo '    told: a box'
    json=${json%\}}",\"told\":\"a box\"}"
}

parts=("${@:2}")
[ ${#parts[@]} -gt 0 ] ||
    parts=(hostile_pages heavy_forms vast_sound left_out vast_directories page_sequence
        left_behind)
for part in "${parts[@]}"; do
    "$part"
done
echo "{$json}"
