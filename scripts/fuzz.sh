#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (every library they call instrumented as well) and runs
# each of them, then prints per target the inputs run, the edges reached and whether it found
# anything. A target that reaches fewer edges than its floor fails the run: only a build whose
# libraries carry the coverage counters gets there.
#
#   scripts/fuzz.sh [SECONDS]        the short run: SECONDS per target (default 10), as in CI
#   scripts/fuzz.sh --long [RUNS]    before a release: RUNS inputs per target (default 1000000)
#   scripts/fuzz.sh --only NAME ...  either run, for the targets named (image, hostile-mouse, ...)
#
# Each target starts from its seed corpus under fuzz/corpus/<target>/ (and the report
# descriptors in ../shared/hid-descriptors/ when that folder is there) and keeps what it learns
# in build-fuzz/corpus/<target>/. An input that breaks a target is saved under
# build-fuzz/findings/<target>/; once mended, copy it to fuzz/regressions/<target>/, where the
# test suite replays it.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=short
limit=10
only=()
while [ $# -gt 0 ]; do
  case "$1" in
    --long) mode=long; limit=1000000
            if [ $# -gt 1 ] && [[ "$2" =~ ^[0-9]+$ ]]; then limit=$2; shift; fi ;;
    --only) shift; [ $# -gt 0 ] || { echo "--only needs a target name" >&2; exit 2; }
            only+=("$1") ;;
    [0-9]*) limit=$1 ;;
    *) echo "usage: $0 [SECONDS] | --long [RUNS] [--only TARGET]..." >&2; exit 2 ;;
  esac
  shift
done

# Fewest edges each target must reach. With the libraries instrumented the seed corpus alone
# takes every target past its floor (measured: 266, 231, 580, 474, 240, 245 and 1310 edges from
# the seeds; 394, 290, 815, 768, 321, 311 and 1702 after 20 s). A build that instruments only
# the entry file reached 1 to 70 from the same seeds.
declare -A floor=(
  [settings-text]=200
  [language-table]=180
  [image]=450
  [macros]=380
  [fire]=200
  [descriptor-and-gun-keys]=200
  [hostile-mouse]=1000
)
for name in "${only[@]}"; do
  [ -n "${floor[$name]:-}" ] || { echo "no fuzz target is called $name" >&2; exit 2; }
done
# The hostile mouse reads one answer byte per report; longer inputs only lengthen the flows.
declare -A max_len=([hostile-mouse]=8192)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DORLN7A_FUZZ=ON -DORLN7A_GUI=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target fuzzers

export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
descriptors=../shared/hid-descriptors

status=0
summary=()
for name in settings-text language-table image macros fire descriptor-and-gun-keys \
            hostile-mouse; do
  if [ ${#only[@]} -gt 0 ] && [[ ! " ${only[*]} " =~ " $name " ]]; then continue; fi
  fuzzer=build-fuzz/fuzz/fuzz-$name
  corpus=build-fuzz/corpus/$name
  findings=build-fuzz/findings/$name
  log=build-fuzz/fuzz-$name.log
  mkdir -p "$corpus" "$findings"
  dirs=("$corpus")
  [ -d "fuzz/corpus/$name" ] && dirs+=("fuzz/corpus/$name")
  [ "$name" = descriptor-and-gun-keys ] && [ -d "$descriptors" ] && dirs+=("$descriptors")
  if [ "$mode" = long ]; then
    budget=(-runs="$limit"); echo "== $name ($limit inputs)"
  else
    budget=(-max_total_time="$limit"); echo "== $name (${limit}s)"
  fi
  result=ok
  if ! nice "$fuzzer" "${budget[@]}" -max_len="${max_len[$name]:-65536}" -timeout=25 \
      -print_final_stats=1 -artifact_prefix="$findings/" "${dirs[@]}" >"$log" 2>&1; then
    result=FINDING; status=1
    echo "FINDING in $name (input saved under $findings/):"; tail -n 40 "$log"
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  edges=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | grep -o '[0-9]*' || true)
  runs=${runs:-?}; edges=${edges:-0}
  if [ "$result" = ok ] && [ "$edges" -lt "${floor[$name]}" ]; then
    result="BELOW FLOOR ${floor[$name]}"; status=1
  fi
  summary+=("$(printf '%-24s %10s runs %6s edges  %s' "$name" "$runs" "$edges" "$result")")
done

echo "== fuzz summary ($mode)"
printf '%s\n' "${summary[@]}"
[ $status -eq 0 ] && echo "fuzzers: no finding, every target above its floor"
exit $status
