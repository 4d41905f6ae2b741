#!/usr/bin/env bash
# Installs what is missing, builds the project twice (plain, and with AddressSanitizer and
# UndefinedBehaviorSanitizer), runs every test of both builds, then runs each fuzzer briefly.
# Prints the time each stage took.
set -euo pipefail
cd "$(dirname "$0")/.."

times=()
# stage NAME COMMAND...: runs the command and notes how long it took; a failing stage marks the
# run failed and the next stages still run.
status=0
stage() {
  local name=$1 start=$SECONDS rc=0
  shift
  echo "== $name"
  "$@" || rc=$?
  [ $rc -eq 0 ] || status=1
  times+=("$(printf '%-16s %5d s%s' "$name" $((SECONDS - start)) "$([ $rc -eq 0 ] || echo '  (failed)')")")
  echo "== $name took $((SECONDS - start)) s"
  return $rc
}

stage install ./scripts/install-deps.sh || exit 1

# Every build goes through ccache (the fuzz build too, which takes it from the environment).
if command -v ccache >/dev/null; then
  export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}
fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# Qt and the X libraries keep a few allocations for the life of the process.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp:print_suppressions=0}

for flavour in release sanitize; do
  dir=build; [ "$flavour" = sanitize ] && dir=build-sanitize
  if stage "$flavour build" ./scripts/build.sh "$flavour"; then
    stage "$flavour tests" ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" || true
  fi
done
stage fuzzers ./scripts/fuzz.sh "${ORLN7A_FUZZ_SECONDS:-10}" || true

echo "== stage times"
printf '  %s\n' "${times[@]}"
exit $status
