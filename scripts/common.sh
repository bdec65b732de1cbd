# Shared set-up for the play and test commands: Debian packages, configure, build.
set -euo pipefail

TAVRIN_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# What building and running the game needs; xdg-utils holds the opener F1 starts for the help.
TAVRIN_PLAY_PACKAGES=(cmake ninja-build g++ libsdl2-dev libfreetype-dev fonts-dejavu-core
  libpng-dev libsqlite3-dev libsodium-dev xdg-utils)
# What the tests add: the test framework, the benchmarks, clang and its runtime for the fuzz
# targets, a virtual display for the desktop window's tests, and the registration library's
# desktop wizard with its test on that display.
TAVRIN_TEST_PACKAGES=("${TAVRIN_PLAY_PACKAGES[@]}" libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-dev xvfb pkg-config libgtk-3-dev xdotool)

# ensure_packages PACKAGE...: installs the missing ones as root, else names them and stops.
ensure_packages() {
  local missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  else
    echo "Missing packages; install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
}

# The value of --art-dir, for configure: a folder of one's own resources in place of the
# placeholder art. Empty keeps what the build tree was configured with.
TAVRIN_ART_OPTION=()
# take_art_dir DIR: checks the folder and keeps it, as an absolute path, for configure.
take_art_dir() {
  if [ -z "${1:-}" ]; then
    TAVRIN_ART_OPTION=(-DTAVRIN_ART_DIR=)
    return 0
  fi
  if [ ! -d "$1" ]; then
    echo "--art-dir: $1 is not a folder" >&2
    exit 2
  fi
  TAVRIN_ART_OPTION=("-DTAVRIN_ART_DIR=$(cd "$1" && pwd)")
}

# build_tree DIR [cmake options...] [-- TARGET...]: configures DIR with Ninja and builds the
# targets named after "--", or everything.
build_tree() {
  local dir="$1"
  shift
  local options=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    options+=("$1")
    shift
  done
  [ $# -gt 0 ] && shift
  cmake -S "$TAVRIN_ROOT" -B "$dir" -G Ninja "${TAVRIN_ART_OPTION[@]}" "${options[@]}" >/dev/null
  # The build's report goes to the standard error, so that the program's own output stands alone.
  if [ $# -gt 0 ]; then
    cmake --build "$dir" --parallel "$(nproc)" --target "$@" >&2
  else
    cmake --build "$dir" --parallel "$(nproc)" >&2
  fi
}

# Starts the game server of the build folder $1 on port $2 in the background, unless something
# answers there already; its books, log and pid stay in $1/server.
start_local_server() {
  local build="$1" port="$2" folder="$1/server"
  if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
    return 0
  fi
  mkdir -p "$folder/data"
  nohup "$build/game/tavrin-server" --port "$port" --data "$folder/data" \
    >"$folder/server.log" 2>&1 </dev/null &
  echo $! >"$folder/server.pid"
  for _ in $(seq 50); do
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && return 0
    sleep 0.1
  done
  echo "the game server did not start; see $folder/server.log" >&2
  exit 1
}
