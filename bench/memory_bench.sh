#!/usr/bin/env bash
# Usage: memory_bench.sh BUILD_FOLDER
# Reads each of the books that hostile_books writes in the real viewer, page after page, and gives
# the time that all its pages took to arrive and the viewer's peak memory. The last line is JSON.
set -euo pipefail
source "$(dirname "$0")/../tests/system/desktop.sh"

bin=$(cd "$1" && pwd)/bin
books=$scratch/books
mkdir "$books"
"$bin/hostile_books" "$books" >"$scratch/cases"
start_desktop
cd "$scratch"

# peak_mib PID: the most memory that the process has held, in MiB.
peak_mib() {
    awk '/^VmHWM:/ { printf "%d", $2 / 1024 }' "/proc/$1/status"
}

json=
printf '%-12s %6s %10s %14s\n' book pages seconds 'peak (MiB)'
while read -r name pages start; do
    began=$(date +%s%N)
    "$bin/TVXVWR16" "$books/$name.EBK!$start" &
    viewer=$!
    await_window 'File Comment'
    press Return
    await_window "$name 1"
    for ((page = 2; page <= pages; page++)); do
        click 400 300
        await_window "$name $page"
    done
    seconds=$(awk -v ns=$(($(date +%s%N) - began)) 'BEGIN { printf "%.1f", ns / 1e9 }')
    peak=$(peak_mib "$viewer")
    kill "$viewer"
    wait "$viewer" || true
    printf '%-12s %6d %10s %14d\n' "$name" "$pages" "$seconds" "$peak"
    json+="${json:+, }\"$name\": {\"seconds\": $seconds, \"peak_mib\": $peak}"
done <"$scratch/cases"
echo "{$json}"
