#!/usr/bin/env bash
# Configures and builds one flavour of the project, with warnings as errors and through ccache
# when it is installed.
#   scripts/build.sh [release|sanitize] [TARGET...]   (build folder: build/ or build-sanitize/;
#                                                     every target when none is named)
set -euo pipefail
cd "$(dirname "$0")/.."
flavour=${1:-release}
shift || true
case "$flavour" in
  release)  dir=build;          opts=() ;;
  sanitize) dir=build-sanitize; opts=(-DORLN7A_SANITIZE=ON) ;;
  *) echo "usage: $0 [release|sanitize] [TARGET...]" >&2; exit 2 ;;
esac
opts+=(-DORLN7A_WERROR=ON)
if [ -z "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ] && command -v ccache >/dev/null; then
  opts+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake -S . -B "$dir" "${opts[@]}" >/dev/null
cmake --build "$dir" -j"$(nproc)" "${targets[@]}"
