#!/usr/bin/env bash
# Configures and builds one flavour: `release` (default), `asan` (Address + UB sanitizers) or
# `fuzz` (the fuzz targets only, with clang, libFuzzer and both sanitizers).
set -euo pipefail
cd "$(dirname "$0")/.."
flavour=${1:-release}
targets=()
case "$flavour" in
  release) extra=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  asan) extra=(-DCMAKE_BUILD_TYPE=Debug -DSCENOVA_SANITIZE=ON -DSCENOVA_BENCH=OFF) ;;
  fuzz)
    export CC=clang CXX=clang++
    extra=(-DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1" -DSCENOVA_FUZZ=ON -DSCENOVA_TESTS=OFF -DSCENOVA_BENCH=OFF)
    targets=(--target fuzz_targets)
    ;;
  *) echo "usage: build.sh [release|asan|fuzz]" >&2; exit 2 ;;
esac
cmake -S . -B "build/$flavour" -G Ninja "${extra[@]}" >/dev/null
cmake --build "build/$flavour" "${targets[@]}"
