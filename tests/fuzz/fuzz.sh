#!/usr/bin/env bash
# Runs the fuzz targets of an address-sanitizer build (tests/fuzz/*_fuzz.cpp,
# built as <build>/tests/fuzz/fuzz_<name>).
#
#   fuzz.sh bounded  <build>           each target a fixed number of inputs
#                                      (VELKOR_FUZZ_RUNS, 4000) from seed 1: the
#                                      same inputs on every machine
#   fuzz.sh campaign <build> SECONDS   every target at once for SECONDS; what
#                                      it learns is kept for the next campaign
#
# A target starts from its generated seeds and from tests/fuzz/corpus/<name>/
# (inputs that once failed, kept so they stay fixed). Any crash, leak,
# time-out, memory excess or sanitizer report fails the run; the input is
# kept in <build>/fuzz/<name>/ and named on the way out.
set -uo pipefail
mode=${1:?bounded or campaign}
build=${2:?build folder}
seconds=${3:-600}
src=$(cd "$(dirname "$0")/../.." && pwd)
runs=${VELKOR_FUZZ_RUNS:-4000}

targets=("$build"/tests/fuzz/fuzz_*)
[ -x "${targets[0]}" ] || { echo "no fuzz targets in $build/tests/fuzz" >&2; exit 2; }

# A bounded run repeats only if the inputs it makes do not depend on where
# things land in memory: libFuzzer learns from the values the targets compare,
# and the engine's tables keyed by object addresses compare (and hash)
# addresses. So the targets run with the address layout fixed, where the
# machine allows it (a container may refuse it; the run then goes on as it
# is). Every second, libFuzzer would also reread its corpus folder (-reload)
# and run what it finds there at whatever input the clock has reached; the
# folder is the run's own, so a bounded run and a campaign turn that off.
same_addresses=()
setarch "$(uname -m)" --addr-no-randomize true 2>/dev/null && same_addresses=(setarch "$(uname -m)" --addr-no-randomize)

# run_one TARGET: runs one target, its log in <build>/fuzz/<name>/log.
run_one() {
  local target=$1 name=${1##*/fuzz_}
  local out="$build/fuzz/$name"
  mkdir -p "$out/corpus" "$out/crashes"
  rm -rf "$out/seeds" "$out/tmp"
  mkdir -p "$out/seeds" "$out/tmp"
  local corpus="$out/corpus" limits=(-runs="$runs" -seed=1 -reload=0) fixed=()
  if [ "$mode" = bounded ]; then
    corpus="$out/tmp/corpus"  # a fresh start each time: the same result everywhere
    mkdir -p "$corpus"
    fixed=("${same_addresses[@]}")
    # ASan hands freed memory back to the system on a timer, and the chunks
    # it then gives out come in another order: the addresses would follow
    # the machine's speed again.
    fixed=(env ASAN_OPTIONS="${ASAN_OPTIONS:-}:allocator_release_to_os_interval_ms=-1" "${fixed[@]}")
  else
    limits=(-max_total_time="$seconds" -reload=0)
  fi
  local regressions=()
  [ -d "$src/tests/fuzz/corpus/$name" ] && regressions=("$src/tests/fuzz/corpus/$name")
  VELKOR_FUZZ_SEEDS="$out/seeds" TMPDIR="$out/tmp" "${fixed[@]}" "$target" "${limits[@]}" -timeout=25 -rss_limit_mb=2560 \
    -print_final_stats=1 -artifact_prefix="$out/crashes/" "$corpus" "$out/seeds" "${regressions[@]}" \
    >"$out/log" 2>&1
  local rc=$?
  rm -rf "$out/tmp"
  return $rc
}

# The figures of a finished run: executions, coverage, corpus size.
figures() {
  local log="$build/fuzz/$1/log"
  local done_line execs
  done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -1)
  execs=$(grep -oE 'stat::number_of_executed_units: [0-9]+' "$log" | grep -oE '[0-9]+$')
  printf '%-14s %10s inputs  %s\n' "$1" "${execs:-?}" "$(echo "$done_line" | grep -oE 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+/[0-9a-zA-Z]+')"
}

names=()
failed=0
# Waits for the started targets and names those that failed.
pids=()
started=()
reap() {
  local i
  for i in "${!pids[@]}"; do
    if ! wait "${pids[$i]}"; then
      failed=1
      echo "fuzz_${started[$i]} FAILED: $(grep -E 'ERROR|SUMMARY|breach|Test unit written' \
        "$build/fuzz/${started[$i]}/log" | head -3)" >&2
    fi
  done
  pids=()
  started=()
}
for target in "${targets[@]}"; do
  name=${target##*/fuzz_}
  names+=("$name")
  run_one "$target" &
  pids+=($!)
  started+=("$name")
  # A bounded run takes a few targets at a time, so that it stays light on a
  # busy machine; a campaign runs every target at once.
  if [ "$mode" = bounded ] && [ ${#pids[@]} -ge "${VELKOR_FUZZ_JOBS:-4}" ]; then reap; fi
done
reap

echo "fuzz targets ($mode$([ "$mode" = campaign ] && echo ", $seconds s")):"
for name in "${names[@]}"; do figures "$name"; done
exit $failed
