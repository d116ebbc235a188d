#!/usr/bin/env bash
# Builds the frame fuzzer with clang in <source>/build-fuzz, starts its
# corpus from the frames of the decoder tests and one reply header per
# described command (the fuzzer writes those itself), and runs it for a bounded time
# (VELKOR_FUZZ_SECONDS, 60 by default) from a fixed seed (VELKOR_FUZZ_SEED), so a
# run repeats the mutations of a shorter one. Fails on any crash, leak, time-out
# or sanitizer report; the input that caused it is kept in build-fuzz/.
#   run_fuzz.sh <source dir> <test_decoders program>
set -euo pipefail
src=$1
decoders=$2
seconds=${VELKOR_FUZZ_SECONDS:-60}
out="$src/build-fuzz"

CC=clang CXX=clang++ cmake -S "$src" -B "$out" -G Ninja -DVELKOR_FUZZ=ON >/dev/null
cmake --build "$out" --target fuzz_frames -j "$(nproc 2>/dev/null || echo 2)"

seed=$(mktemp -d)
work=$(mktemp -d)
trap 'rm -rf "$seed" "$work"' EXIT
VELKOR_FUZZ_CORPUS="$seed" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$decoders" >/dev/null
echo "seed frames: $(ls "$seed" | wc -l)"

cd "$out"
VELKOR_FUZZ_SEEDS="$seed" UBSAN_OPTIONS=print_stacktrace=1 ./tests/fuzz/fuzz_frames -max_total_time="$seconds" -timeout=10 \
  -rss_limit_mb=2048 -seed="${VELKOR_FUZZ_SEED:-1}" -print_final_stats=1 "$work" "$seed"
