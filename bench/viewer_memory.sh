#!/usr/bin/env bash
# Usage: bench/viewer_memory.sh [VIEWER]
# Opens hostile pages in the real viewer on a private desktop, one viewer each, and gives the time
# until the viewer has settled and its peak memory (VmHWM). With SCREENSHOTS set to a folder, it
# keeps what each showed there. The last line of the output is JSON.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
viewer=${1:-$here/../build/release/bin/TVXVWR16}
# shellcheck source=tests/system/desktop.sh
source "$here/../tests/system/desktop.sh"
start_desktop
pages=$scratch/pages
mkdir "$pages"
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

json=""
for page in plain.htm frames.htm narrow.htm attributes.htm attributes32.htm source.htm text.txt \
    checkboxes.htm; do
    start=$(now)
    "$viewer" "$pages/$page" >/dev/null 2>&1 &
    pid=$!
    seconds=$(awk -v settled="$(await_settled "$pid")" -v start="$start" \
        'BEGIN { printf "%.2f", settled - start }')
    peak=$(awk '/VmHWM/ { print int($2 / 1024) }' "/proc/$pid/status")
    [ -z "${SCREENSHOTS:-}" ] || import -window root "$SCREENSHOTS/${page%.*}.png"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    printf '%-17s %6.2f s %5d MiB at peak\n' "$page" "$seconds" "$peak"
    json+="${json:+,}\"${page%.*}\":{\"seconds\":$seconds,\"peak_mib\":$peak}"
done
echo "{$json}"
