#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the program.
source "$(dirname "$0")/common.sh"
ensure_packages
build_tree "$TAVRIN_ROOT/build"
cd "$TAVRIN_ROOT/build/game"
exec ./tavrin "$@"
