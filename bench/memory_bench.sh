#!/usr/bin/env bash
# Usage: memory_bench.sh BUILD_FOLDER
# Reads hostile pages and books in the real viewer on a private desktop, one viewer each, and gives
# the time that each took and the viewer's peak memory (VmHWM). A page's time runs until the viewer
# has used no processor time for a second; a book's until the last of its pages, reached by a click
# on each, has arrived. With SCREENSHOTS set to a folder, it keeps what each showed there. The last
# line of the output is JSON.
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

for page in plain.htm frames.htm narrow.htm attributes.htm attributes32.htm source.htm text.txt \
    checkboxes.htm; do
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

# Lists, text areas, rules and pictures, each charged what it holds. Each row also gives whether the
# viewer told the reader something in a box; the box says what the end of the page says.
"$bin/hostile_pictures" "$pages"
# units COUNT OPENING UNIT: the opening, then the unit that many times over.
units() {
    awk -v count="$1" -v opening="$2" -v unit="$3" \
        'BEGIN { printf "%s", opening; for (i = 0; i < count; i++) printf "%s", unit }'
}
units 12000 '<form>' "<textarea>$(repeat 'a\n' 1300)</textarea>\n" >textareas.htm
units 2300000 '<textarea>' 'a\n' >textarea.htm
units 11000 '<form>' "<select>$(repeat '<option>a' 300)</select>\n" >lists.htm
units 7990000 '' '<hr>' >rules.htm
{ units 6 '' '<img src=vast.png>' && units 10000 '' "<select>$(repeat '<option>a' 300)</select>"; } \
    >pictures_lists.htm
echo '<img src=deep.png>' >deep.htm
mkdir lists_book && cp lists.htm lists_book/index.htm
"$bin/make_book" lists_book lists.EBK

# told: "a box" if the viewer shows a window beside its own, such as a message box; else "-".
told() {
    if [ "$(xdotool search --onlyvisible --pid "$pid" | wc -l)" -gt 1 ]; then
        echo 'a box'
    else
        echo -
    fi
}

for page in textareas.htm textarea.htm lists.htm rules.htm pictures_lists.htm deep.htm \
    lists.EBK; do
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
echo "{$json}"
