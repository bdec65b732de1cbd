#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the program, but for
#   --art-dir DIR   use the resources of DIR (it holds VELMORA.PRF) in place of the placeholder
#                   art; --art-dir "" goes back to the placeholders
#   --local-server  start the game on-line, at a game server on 127.0.0.1 (port TAVRIN_SERVER_PORT,
#                   24700 by default); one is started in the background (pid and log in
#                   build/server/) when none answers there
#   --work-dir DIR  run in DIR (made when missing), with its own player files and lock, so that
#                   a second copy can play beside the first
# Paths given to --input, --audio and --dump are taken from the folder the command was typed in.
source "$(dirname "$0")/common.sh"

here="$(pwd)"
# An absolute form of a path typed here.
absolute() {
  case "$1" in
    /*) printf '%s' "$1" ;;
    *) printf '%s/%s' "$here" "$1" ;;
  esac
}

arguments=()
local_server=
work_dir="$TAVRIN_ROOT/build/game"
while [ $# -gt 0 ]; do
  case "$1" in
    --local-server) local_server=1 ;;
    --work-dir)
      [ $# -ge 2 ] || { echo "--work-dir needs a folder" >&2; exit 2; }
      work_dir="$(absolute "$2")"
      shift
      ;;
    --art-dir)
      [ $# -ge 2 ] || { echo "--art-dir needs a folder" >&2; exit 2; }
      take_art_dir "$2"
      shift
      ;;
    --input | --audio)
      arguments+=("$1")
      [ $# -ge 2 ] && { arguments+=("$(absolute "$2")"); shift; }
      ;;
    --dump)
      arguments+=("$1")
      # FRAME[/COPY]:PATH; the path may hold colons of its own.
      if [ $# -ge 2 ]; then
        case "$2" in
          *:*) arguments+=("${2%%:*}:$(absolute "${2#*:}")") ;;
          *) arguments+=("$2") ;;
        esac
        shift
      fi
      ;;
    *) arguments+=("$1") ;;
  esac
  shift
done

port="${TAVRIN_SERVER_PORT:-24700}"

ensure_packages "${TAVRIN_PLAY_PACKAGES[@]}"
# The game, its outside libraries, its help pages and its art; the tests are the test command's.
if [ -n "$local_server" ]; then
  build_tree "$TAVRIN_ROOT/build" -- tavrin tavrin-server
  start_local_server "$TAVRIN_ROOT/build" "$port"
  export TAVRIN_NET_SERVER="${TAVRIN_NET_SERVER:-127.0.0.1:$port}"
  arguments+=(-startNetGame)
else
  build_tree "$TAVRIN_ROOT/build" -- tavrin
fi
mkdir -p "$work_dir"
cd "$work_dir"
exec "$TAVRIN_ROOT/build/game/tavrin" "${arguments[@]}"
