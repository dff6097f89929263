#!/usr/bin/env bash
# Runs the fuzz targets of tests/fuzz: each first replays its kept crashers
# (tests/fuzz/regressions/<target>/), then fuzzes from its seeds for a bounded time.
#   bash scripts/fuzz.sh [seconds per target] [target...]
# 25 seconds and every target by default; the test command runs that. A longer search is the
# same command with more seconds, e.g. `bash scripts/fuzz.sh 3600 page_loader`.
# Needs the fuzz flavour (bash scripts/build.sh fuzz). A crash leaves its input under
# build/fuzz/artifacts/<target>/: add it to the regressions once it is understood.
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-25}
shift || true
all=(record text_encoding mci_command command_line page_loader)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${all[@]}")
bin=build/fuzz/fuzz
workers=${SCENOVA_FUZZ_WORKERS:-$(nproc)}
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"
export ASAN_OPTIONS="detect_odr_violation=0:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen SCENOVA_MCI_SILENT=1

# The seeds of a target, copied into a fresh corpus folder: the demo presentation's records and
# texts (as written in the sources and, when a normal build made them, as shipped), or the
# target's own seeds.
seed() {
  local target=$1 corpus=$2
  rm -rf "$corpus" && mkdir -p "$corpus"
  case "$target" in
    mci_command|command_line) cp tests/fuzz/seeds/"$target"/* "$corpus"/ ;;
    *)
      local n=0 f
      for f in resources/demo/descr.txt resources/demo/scenario/*.dat resources/demo/texte/*.TXT \
               build/release/scenova/demo/descr.txt build/release/scenova/demo/scenario/*.dat \
               build/release/scenova/demo/texte/*.TXT; do
        [ -f "$f" ] && cp "$f" "$corpus/seed-$((n++))"
      done
      ;;
  esac
}

failed=()
for target in "${targets[@]}"; do
  exe=$bin/fuzz_$target
  if [ ! -x "$exe" ]; then
    echo "fuzz $target: $exe is missing (bash scripts/build.sh fuzz)"
    failed+=("$target")
    continue
  fi
  options=(-timeout=10 -rss_limit_mb=2560 -malloc_limit_mb=2048)
  case "$target" in
    page_loader) options=(-timeout=30 -rss_limit_mb=3072 -malloc_limit_mb=2048 -detect_leaks=0 -max_len=8192) ;;
    command_line) options+=(-max_len=512) ;;
  esac
  export SCENOVA_FUZZ_WORK=$PWD/build/fuzz/work/$target
  # Record keys and kinds, and numbers at the limits, help the search build real records.
  case "$target" in record|page_loader) options+=(-dict=tests/fuzz/records.dict) ;; esac
  log=build/fuzz/logs/$target.log
  artifacts=build/fuzz/artifacts/$target/
  mkdir -p "$(dirname "$log")" "$artifacts"

  regressions=(tests/fuzz/regressions/"$target"/*)
  if [ -e "${regressions[0]}" ]; then
    if ! "$exe" "${options[@]}" -artifact_prefix="$artifacts" "${regressions[@]}" >"$log.regressions" 2>&1; then
      echo "fuzz $target: a kept crasher fails again:"
      grep -E "^Running:|runtime error|ERROR:|check failed|SUMMARY" "$log.regressions" | tail -n 6
      failed+=("$target")
      continue
    fi
    echo "fuzz $target: ${#regressions[@]} kept crasher(s) pass"
  fi

  corpus=build/fuzz/corpus/$target
  seed "$target" "$corpus"
  # One worker per core, each from its own random seed, all sharing the corpus: the machine's
  # cores search side by side for the same time.
  rm -f "$log".[0-9]*
  pids=()
  for w in $(seq 1 "$workers"); do
    "$exe" "$corpus" "${options[@]}" -seed="$w" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$artifacts" >"$log.$w" 2>&1 &
    pids+=($!)
  done
  fault=0
  for pid in "${pids[@]}"; do wait "$pid" || fault=1; done
  if [ $fault -eq 0 ]; then
    runs=$(cat "$log".[0-9]* | grep -o 'stat::number_of_executed_units: *[0-9]*' | awk '{n += $NF} END {print n}')
    echo "fuzz $target: $runs inputs in ${seconds} s ($workers workers), no fault"
  else
    echo "fuzz $target: FAULT FOUND (logs $log.N, input under $artifacts):"
    cat "$log".[0-9]* | grep -E "runtime error|ERROR:|check failed|SUMMARY|^ *#[0-9]+ .*(src|tests)/" | head -n 12
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -eq 0 ]; then
  echo "== fuzz: all ${#targets[@]} targets passed (${seconds} s each) =="
else
  echo "== fuzz: FAILED: ${failed[*]} =="
  exit 1
fi
