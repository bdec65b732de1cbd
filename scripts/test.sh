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
    for fuzzer in "$TAVRIN_ROOT"/build-fuzz/fuzz/*; do
      name="$(basename "$fuzzer")"
      seeds="$TAVRIN_ROOT/fuzz/corpus/$name"
      corpus="$TAVRIN_ROOT/build-fuzz/corpus/$name"
      mkdir -p "$corpus"
      [ -d "$seeds" ] || { echo "$name has no seed corpus in fuzz/corpus/$name" >&2; exit 1; }
      echo "fuzzing $name for ${fuzz_seconds}s"
      "$fuzzer" -max_total_time="$fuzz_seconds" -print_final_stats=1 "$corpus" "$seeds" \
        >"$TAVRIN_ROOT/build-fuzz/$name.log" 2>&1 ||
        { tail -n 40 "$TAVRIN_ROOT/build-fuzz/$name.log"; exit 1; }
    done
    ;;
esac
