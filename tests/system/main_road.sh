#!/usr/bin/env bash
# Usage: main_road.sh BUILD_FOLDER
# Installs both programs and works them as an author and a reader would.
set -euo pipefail
source "$(dirname "$0")/desktop.sh"

cmake --install "$1" --prefix "$scratch/installed" >/dev/null
builder=$scratch/installed/bin/TOVRIK16
viewer=$scratch/installed/bin/TVXVWR16
builder_title='Kestrane Software - Tovrik'

sources="$scratch/My Garden"
shelf=$scratch/Shelf
mkdir "$sources" "$shelf"
cd "$scratch"

write_pages() {
    echo '<title>Garden</title><frameset cols="200,*">
          <frame src="Menu.htm"><frame src="welcome.htm" name=main></frameset>' >"$sources/index.htm"
    echo '<h1><a href="roses.html" target=main>Roses</a></h1>' >"$sources/Menu.htm"
    echo 'Welcome to the garden.' >"$sources/welcome.htm"
    echo '<h1><a href="welcome.htm">Roses</a> are red.</h1>' >"$sources/Roses.html"
    touch -d '1 hour ago' "$sources"/*
}

shows_help() {
    press F1
    await_window Help
    press Escape
    await_window "$1"
}

# Edit > Select all, then Copy: the only way to read a page from outside.
page_holds() {
    press alt+e s ctrl+c
    timeout 5 xclip -out -selection clipboard | grep -qF "$1"
}

start_builder() {
    "$builder" &
    program=$!
    await_window "$builder_title"
}

quit_builder() {
    await_window "$builder_title"
    press F10 x
    finish "$program"
}

publish() {
    start_builder
    shows_help "$builder_title"
    press ctrl+n
    await_window 'Create an EBook File'
    enter "$sources/Garden"
    await_window "*Garden.EBK*"
    press Tab Tab space # Include All

    press alt+e
    await_window '* Edit EBK Comment'
    xdotool type --delay 0 'A book about <b>flowers</b>.'
    press Tab Return
    await_window "$builder_title*Garden.EBK*"

    press alt+p
    await test -s "$sources/Garden.EBK"
    quit_builder
}

freshen() {
    start_builder
    press ctrl+o
    await_window 'Open an EBook File'
    enter "$sources/Garden.EBK"
    await_window "*Garden.EBK*"
    press alt+f
    await test -s "$sources/Garden.~qz"
    quit_builder
}

# Away from its sources, all that the book shows must come out of the book.
open_book() {
    cp "$sources/Garden.EBK" "$shelf"
    "$viewer" "$shelf/Garden.EBK" &
    program=$!
    await_window 'File Comment'
    press Return
    await_window Garden
    await page_holds 'Welcome to the garden.'
}

quit_viewer() {
    press alt+x
    finish "$program"
    [ -z "$(ls -A "$TMPDIR")" ] || fail "temporary files are left behind"
}

read_and_set_bookmark() {
    open_book
    shows_help Garden
    click 45 90
    await page_holds 'Roses are red.'
    press alt+g b Return # Back; Bookmarks has the same key
    await page_holds 'Welcome to the garden.'
    press alt+g f # Forward
    await page_holds 'Roses are red.'
    press alt+b s
    await grep -q 'Mark2=Roses.html @main' qzviewer.ini
    click 245 90 # a link without a target stays in its frame
    await page_holds 'Welcome to the garden.'
    has_title Garden || fail "the link has taken the whole window"
    quit_viewer
}

return_to_bookmark() {
    open_book
    press alt+b g
    await_window 'Bookmark List for *'
    press Down End Return
    await_window Garden
    await page_holds 'Roses are white.'
    quit_viewer
}

start_desktop
write_pages
publish
read_and_set_bookmark
echo 'Roses are white.' >"$sources/Roses.html"
freshen
return_to_bookmark
echo "The main road is clear."
