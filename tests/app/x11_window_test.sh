#!/usr/bin/env bash
# The editor in a real X server: a shaped, borderless window, a second start that brings the
# running editor to the front instead of opening another one, and real clicks on its chrome.
#   x11_window_test.sh EDITOR
set -euo pipefail
editor=$1
. "$(dirname "$0")/xvfb_session.sh"
fail() { echo "FAIL: $*"; exit 1; }

find_window() { xdotool search --onlyvisible --name '^ORLN7A Gaming Mouse v1\.$' 2>/dev/null | head -n1; }
wait_window() {
  for _ in $(seq 100); do
    w=$(find_window) && [ -n "$w" ] && { echo "$w"; return 0; }
    sleep 0.1
  done
  return 1
}

"$editor" & pids+=($!)
win=$(wait_window) || fail "the editor window did not appear"
echo "editor window $win"

geometry=$(xwininfo -id "$win")
echo "$geometry" | grep -q 'Width: 1030' || fail "window is not 1030 wide"
echo "$geometry" | grep -q 'Height: 662' || fail "window is not 662 high"
# Shaped: the bounding shape leaves out the key-coloured corners of the artwork.
xwininfo -shape -id "$win" | grep -q 'Window shape extents' || fail "window is not shaped"

# Hide the window, start a second editor: it must exit and the first must show again.
xdotool windowunmap "$win"
sleep 0.3
[ -z "$(find_window)" ] || fail "window still visible after unmapping"
timeout 10 "$editor" || fail "second start did not exit cleanly"
win2=$(wait_window) || fail "the running editor did not come back to the front"
[ "$win2" = "$win" ] || fail "a second editor window appeared"
[ "$(xdotool search --name '^ORLN7A Gaming Mouse v1\.$' | wc -l)" -ge 1 ] || fail "no window"
kill -0 "${pids[1]}" || fail "first editor ended"

# Real clicks on the chrome without a mouse: "Light" explains that no mouse is there, in a
# modal message titled with the language table's title; the close button ends the editor.
xdotool mousemove --window "$win" 79 219 click 1
dialog=""
for _ in $(seq 50); do
  dialog=$(xdotool search --onlyvisible --name 'Corvane Gaming Mouse' 2>/dev/null | head -n1) || true
  [ -n "$dialog" ] && break
  sleep 0.1
done
[ -n "$dialog" ] || fail "no message after clicking a page button without a mouse"
xdotool windowactivate --sync "$dialog" key Return 2>/dev/null || xdotool key Return
for _ in $(seq 50); do
  [ -z "$(xdotool search --onlyvisible --name 'Corvane Gaming Mouse' 2>/dev/null)" ] && break
  sleep 0.1
done
[ -z "$(xdotool search --onlyvisible --name 'Corvane Gaming Mouse' 2>/dev/null)" ] ||
  fail "the message did not close with its OK button"
kill -0 "${pids[1]}" || fail "the editor ended with the message"
xdotool mousemove --window "$win" 1000 24 click 1
for _ in $(seq 50); do
  kill -0 "${pids[1]}" 2>/dev/null || break
  sleep 0.1
done
! kill -0 "${pids[1]}" 2>/dev/null || fail "the close button did not end the editor"

# The system's own mouse settings reach the X server: with the simulated mouse read, the
# "Enhance pointer precision" option of page 2 switches the core pointer's acceleration.
"$editor" --simulate "$home/mouse.bin" 2>"$home/editor2.log" & pids+=($!)
win=$(wait_window) || { cat "$home/editor2.log"; fail "the editor with the simulated mouse did not appear"; }
acceleration() { xset q | grep -i 'acceleration'; }
# The pages open once the simulated mouse has been read.
sleep 1
xdotool mousemove --window "$win" 79 179 click 1
sleep 0.5
before=$(acceleration)
xdotool mousemove --window "$win" 300 385 click 1
sleep 0.5
after=$(acceleration)
echo "pointer before: $before; after: $after"
[ "$before" != "$after" ] || fail "enhance pointer precision did not change the pointer"
xdotool mousemove --window "$win" 300 385 click 1
sleep 0.5
[ "$(acceleration)" != "$after" ] || fail "switching it back did not change the pointer"
echo "PASS"
