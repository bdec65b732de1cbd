#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite.
#   --sanitize   build and run under AddressSanitizer and UndefinedBehaviorSanitizer
#   --fuzz S     build the fuzz targets with clang and run each for S seconds
source "$(dirname "$0")/common.sh"
# The registration library's desktop wizard and its test on a virtual display.
TAVRIN_PACKAGES+=(pkg-config libgtk-3-dev xdotool)
ensure_packages

mode=plain
fuzz_seconds=0
while [ $# -gt 0 ]; do
  case "$1" in
    --sanitize) mode=sanitize ;;
    --fuzz) mode=fuzz; fuzz_seconds="$2"; shift ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
  shift
done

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
      corpus="$TAVRIN_ROOT/fuzz/corpus/$(basename "$fuzzer")"
      mkdir -p "$TAVRIN_ROOT/build-fuzz/corpus/$(basename "$fuzzer")"
      echo "fuzzing $(basename "$fuzzer") for ${fuzz_seconds}s"
      "$fuzzer" -max_total_time="$fuzz_seconds" -print_final_stats=0 \
        "$TAVRIN_ROOT/build-fuzz/corpus/$(basename "$fuzzer")" $( [ -d "$corpus" ] && echo "$corpus" ) \
        >"$TAVRIN_ROOT/build-fuzz/$(basename "$fuzzer").log" 2>&1 ||
        { tail -n 40 "$TAVRIN_ROOT/build-fuzz/$(basename "$fuzzer").log"; exit 1; }
    done
    ;;
esac
