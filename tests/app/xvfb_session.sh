# Sourced by the X server tests: a private home and a private Xvfb on a free display, both gone
# when the test ends. Sets $home, $DISPLAY and the pids array (add background clients to it).
home=$(mktemp -d)
export HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/run
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
pids=()
# Our own X server; it writes its display number once it accepts clients. -noreset keeps it
# from resetting between one client's exit and the next one's start.
Xvfb -displayfd 5 -screen 0 1280x800x24 -nolisten tcp -noreset +extension SHAPE 5>"$home/display" \
  2>"$home/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
  [ -s "$home/display" ] && break
  sleep 0.1
done
[ -s "$home/display" ] || { echo "FAIL: Xvfb did not start"; cat "$home/xvfb.log"; exit 1; }
export DISPLAY=":$(cat "$home/display")"
unset WAYLAND_DISPLAY
cleanup() {
  exec 3>&- 2>/dev/null || true
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$home"
}
trap cleanup EXIT
