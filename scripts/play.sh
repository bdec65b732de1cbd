#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the program, but for
#   --art-dir DIR   use the resources of DIR (it holds VELMORA.PRF) in place of the placeholder
#                   art; --art-dir "" goes back to the placeholders
#   --local-server  play on-line at our game server on 127.0.0.1 (port TAVRIN_SERVER_PORT, 24700
#                   by default), starting one in the background when none answers there; its
#                   pid, log and books are in build/server/
#   --work-dir DIR  run in DIR (made when missing), with its own settings and player files, so
#                   that a second copy can play beside the first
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
local_server=0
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
server_dir="$TAVRIN_ROOT/build/server"

# True when something takes connections on the port.
server_answers() {
  (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null
}

# Starts the game server in the background unless one answers already, and waits for it.
start_local_server() {
  server_answers && return 0
  local server
  server="$(find "$TAVRIN_ROOT/build" -maxdepth 3 -type f -name tavrin-server -perm -u+x | head -1)"
  [ -n "$server" ] || { echo "this build has no tavrin-server" >&2; exit 1; }
  mkdir -p "$server_dir/data"
  setsid "$server" --port "$port" --data "$server_dir/data" </dev/null \
    >"$server_dir/server.log" 2>&1 &
  echo $! >"$server_dir/server.pid"
  for _ in $(seq 50); do
    server_answers && { echo "game server started (pid $(cat "$server_dir/server.pid"))" >&2; return 0; }
    sleep 0.1
  done
  echo "the game server did not start; see $server_dir/server.log" >&2
  exit 1
}

ensure_packages "${TAVRIN_PLAY_PACKAGES[@]}"
# The game, its outside libraries, its help pages and its art; the tests are the test command's.
if [ "$local_server" = 1 ]; then
  build_tree "$TAVRIN_ROOT/build" -- tavrin tavrin-server
  start_local_server
  export TAVRIN_NET_SERVER="127.0.0.1:$port"
  arguments+=(-startNetGame)
else
  build_tree "$TAVRIN_ROOT/build" -- tavrin
fi
mkdir -p "$work_dir"
cd "$work_dir"
exec "$TAVRIN_ROOT/build/game/tavrin" "${arguments[@]}"
