#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite twice: a normal build, then
# one with AddressSanitizer and UndefinedBehaviorSanitizer; after the normal build's tests, the
# Debian package is built, installed, used and removed (as root). Last, it builds the fuzz targets and
# runs each for a short, bounded time after replaying its kept crashers (scripts/fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
for flavour in release asan; do
  echo "== $flavour build =="
  bash scripts/build.sh "$flavour"
  echo "== $flavour tests =="
  ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:detect_odr_violation=0" \
  LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    ctest --test-dir "build/$flavour" --output-on-failure -j "$jobs"
  if [ "$flavour" = release ]; then
    echo "== package test =="
    bash tests/package/package_test.sh
  fi
done
echo "== fuzz build =="
bash scripts/build.sh fuzz
echo "== fuzz run =="
bash scripts/fuzz.sh "${SCENOVA_FUZZ_SECONDS:-25}"
echo "== all tests passed =="
