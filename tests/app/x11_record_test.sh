#!/usr/bin/env bash
# The editor records a macro under a real X server: while it records, keys are typed and a
# button clicked into another client's window; the macro holds them and the client got them.
#   x11_record_test.sh DEMO_SHOTS PROBE
set -euo pipefail
demo=$1
probe=$2
. "$(dirname "$0")/xvfb_session.sh"
export QT_QPA_PLATFORM=xcb
mkdir -p "$home/library"
fail() {
  echo "FAIL: $*"
  echo "-- editor:"; cat "$home/out" 2>/dev/null || true
  echo "-- received:"; cat "$home/received" 2>/dev/null || true
  exit 1
}

# The other client, which has the focus while the keys are typed.
"$probe" window >"$home/received" & pids+=($!)
for _ in $(seq 100); do
  grep -q '^mapped$' "$home/received" 2>/dev/null && break
  sleep 0.1
done
target=$(xdotool search --name '^orln7a probe target$' | head -n1)
[ -n "$target" ] || fail "the target window is not found"

cat >"$home/record.scen" <<EOF
oem Path=$home/library/
click Btn_Macro_1
click Btn_New
type Edt_MacroName Typed
click IB_Confirm
click Btn_Start
exec xdotool windowfocus --sync $target && xdotool key --delay 30 a b && xdotool mousemove --window $target 40 40 click 1
wait 500
click Btn_Start
print LB_macro
EOF
timeout 60 "$demo" --scenario "$home/record.scen" >"$home/out" 2>&1 || fail "the scenario failed"

# The recorded events, without the delays between them (their lengths depend on the machine).
events=$(grep '^LB_macro:' "$home/out" | sed -e 's/^LB_macro: //' -e 's/ value=.*//' |
  tr '|' '\n' | sed -e 's/^ *//' -e 's/ *$//' | grep -v '^0 ' | tr '\n' ';')
expected='1 A CODE:8204;2 A CODE:0204;1 B CODE:8205;2 B CODE:0205;1 LeftKey CODE:00A1;2 LeftKey CODE:0021;'
[ "$events" = "$expected" ] || fail "the macro holds '$events'"
[ -s "$home/library/Macro.bin" ] || fail "the library was not saved"

received=$(grep -E '^(key|button) ' "$home/received" | tr '\n' ' ')
[ "$received" = "key 38 key 56 button 1 " ] || fail "the target did not receive what was typed: $received"
echo "PASS"
