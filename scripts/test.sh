#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite.
#   --sanitize      build and run under AddressSanitizer and UndefinedBehaviorSanitizer
#   --fuzz S        build the fuzz targets with clang and run each for S seconds from its seeds
#   --art-dir DIR   build with the resources of DIR in place of the placeholder art
source "$(dirname "$0")/common.sh"

usage() {
  echo "usage: bash scripts/test.sh [--sanitize | --fuzz SECONDS] [--art-dir DIR]" >&2
  exit 2
}

mode=plain
fuzz_seconds=0

# One fuzz target for a number of seconds from its seeds; its log's end is shown when it fails.
# Each runs in a folder of its own, where the files the game writes beside it and the inputs
# that made it fail are left.
run_fuzzer() {
  local fuzzer="$1" seconds="$2" name
  name="$(basename "$fuzzer")"
  local corpus="$TAVRIN_ROOT/build-fuzz/corpus/$name" log="$TAVRIN_ROOT/build-fuzz/$name.log"
  local work="$TAVRIN_ROOT/build-fuzz/work/$name"
  mkdir -p "$corpus" "$work"
  echo "fuzzing $name for ${seconds}s"
  (cd "$work" && "$fuzzer" -max_total_time="$seconds" -print_final_stats=1 "$corpus" \
    "$TAVRIN_ROOT/fuzz/corpus/$name") >"$log" 2>&1 ||
    { tail -n 40 "$log"; echo "$name failed; its inputs are in $work" >&2; return 1; }
}
while [ $# -gt 0 ]; do
  case "$1" in
    --sanitize) mode=sanitize ;;
    --fuzz)
      [ $# -ge 2 ] || { echo "--fuzz needs a number of seconds" >&2; usage; }
      [[ "$2" =~ ^[1-9][0-9]*$ ]] || { echo "--fuzz: '$2' is not a number of seconds" >&2; usage; }
      mode=fuzz
      fuzz_seconds="$2"
      shift
      ;;
    --art-dir)
      [ $# -ge 2 ] || { echo "--art-dir needs a folder" >&2; usage; }
      take_art_dir "$2"
      shift
      ;;
    -h | --help) usage ;;
    *) echo "unknown option $1" >&2; usage ;;
  esac
  shift
done
ensure_packages "${TAVRIN_TEST_PACKAGES[@]}"

case "$mode" in
  plain)
    build_tree "$TAVRIN_ROOT/build"
    ctest --test-dir "$TAVRIN_ROOT/build" --output-on-failure -j "$(nproc)"
    ;;
  sanitize)
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
    build_tree "$TAVRIN_ROOT/build-sanitize" -DTAVRIN_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
    ctest --test-dir "$TAVRIN_ROOT/build-sanitize" --output-on-failure -j "$(nproc)"
    ;;
  fuzz)
    build_tree "$TAVRIN_ROOT/build-fuzz" -DTAVRIN_FUZZ=ON -DCMAKE_C_COMPILER=clang \
      -DCMAKE_CXX_COMPILER=clang++
    shopt -s nullglob
    # The targets run side by side, half as many at once as there are processors; a target that
    # fails leaves a mark, so that no failure is lost however the runs end.
    at_once=$(($(nproc) / 2))
    [ "$at_once" -ge 1 ] || at_once=1
    rm -f "$TAVRIN_ROOT"/build-fuzz/*.failed
    for fuzzer in "$TAVRIN_ROOT"/build-fuzz/fuzz/*; do
      name="$(basename "$fuzzer")"
      [ -d "$TAVRIN_ROOT/fuzz/corpus/$name" ] ||
        { echo "$name has no seed corpus in fuzz/corpus/$name" >&2; exit 1; }
      while [ "$(jobs -rp | wc -l)" -ge "$at_once" ]; do
        wait -n || true
      done
      { run_fuzzer "$fuzzer" "$fuzz_seconds" || touch "$TAVRIN_ROOT/build-fuzz/$name.failed"; } &
    done
    wait
    failures=("$TAVRIN_ROOT"/build-fuzz/*.failed)
    [ ${#failures[@]} -eq 0 ] || { echo "fuzz targets failed: ${failures[*]}" >&2; exit 1; }
    ;;
esac
