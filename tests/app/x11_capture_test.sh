#!/usr/bin/env bash
# Recording under a real X server: while another client has the focus, keys typed and buttons
# clicked with xdotool are recorded as the macro's lines, and the client still receives them.
#   x11_capture_test.sh PROBE
set -euo pipefail
probe=$1
. "$(dirname "$0")/xvfb_session.sh"
fail() {
  echo "FAIL: $*"
  echo "-- recorded:"; cat "$home/recorded" 2>/dev/null || true
  echo "-- received:"; cat "$home/received" 2>/dev/null || true
  exit 1
}
wait_for() { # FILE PATTERN
  for _ in $(seq 100); do
    grep -q "$2" "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}

# The other client: its own connection and window, which takes the focus.
"$probe" window >"$home/received" & pids+=($!)
wait_for "$home/received" '^mapped$' || fail "the target window did not map"
target=$(xdotool search --name '^orln7a probe target$' | head -n1)
[ -n "$target" ] || fail "the target window is not found"
xdotool windowfocus --sync "$target"

# The recording, stopped through its stdin.
mkfifo "$home/control"
"$probe" record <"$home/control" >"$home/recorded" & pids+=($!)
exec 3>"$home/control"
wait_for "$home/recorded" '^ready$' || fail "the recording did not start"

xdotool key --delay 20 a b 1
xdotool mousemove --window "$target" 50 50
xdotool click 1 click 3 click 2 click 8 click 9
# A wheel step is not a macro event.
xdotool click 4
# Every event has reached the target once its last click has.
wait_for "$home/received" '^button 4$' || fail "the target did not receive the clicks"
echo stop >&3
wait_for "$home/recorded" '^end$' || fail "the recording did not end"

expected='1 A CODE:8204
2 A CODE:0204
1 B CODE:8205
2 B CODE:0205
1 1 CODE:821E
2 1 CODE:021E
1 LeftKey CODE:00A1
2 LeftKey CODE:0021
1 RightKey CODE:00A2
2 RightKey CODE:0022
1 MiddleKey CODE:00A4
2 MiddleKey CODE:0024
1 Backward CODE:00B0
2 Backward CODE:0030
1 Forward CODE:00A8
2 Forward CODE:0028'
recorded=$(sed -e '1d' -e '/^end$/d' "$home/recorded")
[ "$recorded" = "$expected" ] || fail "the recorded lines differ from what was typed and clicked"

# The target received every key and click: a, b and 1 (keycodes 38, 56, 10) and the buttons.
received=$(grep -E '^(key|button) ' "$home/received" | tr '\n' ' ')
[ "$received" = "key 38 key 56 key 10 button 1 button 3 button 2 button 8 button 9 button 4 " ] ||
  fail "the target did not receive what was typed: $received"
echo "PASS"
