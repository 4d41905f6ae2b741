#!/usr/bin/env bash
# The editor records a macro under a real X server: while it records, keys are typed and a
# button clicked into another client's window; the macro holds them and the client got them.
#   x11_record_test.sh DEMO_SHOTS PROBE
set -euo pipefail
demo=$1
probe=$2
home=$(mktemp -d)
export HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/run
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
mkdir -p "$home/library"
pids=()
Xvfb -displayfd 5 -screen 0 1280x800x24 -nolisten tcp -noreset +extension SHAPE 5>"$home/display" \
  2>"$home/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
  [ -s "$home/display" ] && break
  sleep 0.1
done
[ -s "$home/display" ] || { echo "FAIL: Xvfb did not start"; cat "$home/xvfb.log"; exit 1; }
export DISPLAY=":$(cat "$home/display")" QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$home"
}
trap cleanup EXIT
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
