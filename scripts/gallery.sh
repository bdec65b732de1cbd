#!/usr/bin/env bash
# Plays the built program headless and seeded into every room, lobby area, machine kind and
# dialog a player can open, writes one picture of each and an index page that shows them side by
# side with their names:
#   bash scripts/gallery.sh [--short] [--build DIR]
# The pictures and build/gallery/index.html go under DIR (build unless given), which must hold
# a built tree. --short leaves out the machine kinds past the first of each machine, for the
# test command. With Xvfb and the registration wizard's set-up tool built, the wizard's pages
# are captured too.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build"
short=0
while [ $# -gt 0 ]; do
  case "$1" in
    --short) short=1 ;;
    --build)
      [ $# -ge 2 ] || { echo "--build needs a folder" >&2; exit 2; }
      build="$(cd "$2" && pwd)"
      shift
      ;;
    *) echo "usage: bash scripts/gallery.sh [--short] [--build DIR]" >&2; exit 2 ;;
  esac
  shift
done
program="$build/game/tavrin"
[ -x "$program" ] || { echo "no program at $program: build the tree first" >&2; exit 1; }
out="$build/gallery"
rm -rf "$out"
mkdir -p "$out/work"
shots=()

# A click at (x, y) at a script time in milliseconds: the mouse moves there first, so that the
# controls under it light as they do for a player.
click() {
  local ms="$1" x="$2" y="$3"
  printf '%d move %d %d\n%d down left %d %d\n%d up left %d %d\n' \
    "$ms" "$x" "$y" $((ms + 100)) "$x" "$y" $((ms + 150)) "$x" "$y"
}
hover() { printf '%d move %d %d\n' "$1" "$2" "$3"; }

# Every run plays in a copy of the program folder of its own (linked, not copied, where the
# file system allows), which is also its working folder: the settings file lies beside the
# program, the player files in the working folder, and no run sees what another left.
copy_program() {
  cp -al "$1" "$2" 2>/dev/null || cp -a "$1" "$2"
  rm -f "$2/VELMORA.INI" "$2/VELMORA.LCK"
}

# The player every shot but the first plays as: signed in from a first start by the sign-in
# dialog itself, with the default bankroll.
sign_in() {
  local folder="$out/work/player"
  copy_program "$build/game" "$folder"
  rm -f "$folder"/user*.log
  {
    echo "answer ok"
    printf '%d char %d\n' 1000 90 1100 101 1200 100 # "Zed"
    click 2300 419 370
  } >"$folder/walk.txt"
  (cd "$folder" && ./tavrin --headless --seed 7 --input walk.txt --frames 180 \
    --dump "60:$out/signin.png" >/dev/null 2>&1)
  [ -f "$folder/user0.log" ] || { echo "the sign-in made no player file" >&2; exit 1; }
  rm -f "$folder/walk.txt" "$folder/VELMORA.LCK"
  shots+=("signin|Sign-in dialog on a first start")
}

# shot NAME CAPTION ROOM FRAME [SCRIPT [open]]: one run from the signed-in player's folder,
# starting in ROOM (the lobby is 9000), on the input script's lines; the picture is the one after
# FRAME. A message box is answered OK at once, unless `open` asks to picture it: it then stays
# until the input has run out, past the picture.
shot() {
  local name="$1" caption="$2" room="$3" frame="$4" script="${5:-}" folder="$out/work/$1"
  copy_program "$out/work/player" "$folder"
  printf '[Settings]\nRoom=%d\nLastLogin=Zed\n' "$room" >"$folder/VELMORA.INI"
  if [ "${6:-}" = open ]; then
    printf '%s\n%d move 1 1\n' "$script" $(((frame + 60) * 1000 / 60)) >"$folder/input.txt"
  else
    printf 'answer ok\n%s\n' "$script" >"$folder/input.txt"
  fi
  if ! (cd "$folder" && ./tavrin --headless --seed 7 --input input.txt \
    --frames $((frame + 1)) --dump "$frame:$out/$name.png" >"$folder/log.txt" 2>&1); then
    echo "the shot $name failed:" >&2
    tail -n 5 "$folder/log.txt" >&2
    exit 1
  fi
  rm -rf "$folder"
  shots+=("$name|$caption")
}

# Frames are 60 a second: a script time of T ms is frame T * 60 / 1000.
readonly kLobby=9000
# Doors of the entrance (area 1203) by their spot, 62 pixels apart from (36, 38).
spot_x() { echo $((36 + 62 * ($1 % 10))); }
spot_y() { echo $((38 + 64 * ($1 / 10))); }
# A click on the spot of that number at a script time; a door is a spot too.
click_spot() { click "$1" "$(spot_x "$2")" "$(spot_y "$2")"; }
door() { click_spot "$1" "$2"; }

sign_in
shot lobby-entrance "Lobby: entrance" $kLobby 90
shot lobby-slots "Lobby: slots and video poker" $kLobby 90 "$(door 1000 5)"
shot lobby-high-stakes "Lobby: high stakes" $kLobby 90 "$(door 1000 3)"
shot lobby-craps-roulette "Lobby: craps, roulette, video poker" $kLobby 90 "$(door 1000 6)"
shot lobby-keno-craps "Lobby: keno, craps, roulette, video poker" $kLobby 90 "$(door 1000 7)"
shot lobby-blackjack "Lobby: blackjack, pai gow, video poker" $kLobby 90 "$(door 1000 4)"
shot lobby-poker "Lobby: poker room" $kLobby 90 "$(door 1000 1)"
shot lobby-grand-prize "Lobby: grand prize slots" $kLobby 120 "$({ door 1000 4; door 1500 19; })"
# The map's region of the slots area, pointed at: it lights with the legend of its games.
shot map-pointed "Casino map, a region pointed at" $kLobby 90 "$(hover 1000 527 390)"
# A spot's caption after the mouse rests on it.
shot lobby-tooltip "Lobby: a caption after hovering" $kLobby 120 "$(hover 1000 "$(spot_x 5)" "$(spot_y 5)")"

shot blackjack "Blackjack table" 0 120
shot craps "Craps table" 1 120
# The keno lounge through the map's keno region, and its ticket editor by the bar's first button.
shot keno "Keno lounge" $kLobby 150 "$(click 1000 527 357)"
shot keno-editor "Keno ticket editor" $kLobby 210 "$(click 1000 527 357; click 2500 15 460)"
shot paigow "Pai gow table" 3 120
shot poker "Poker table" 4 120
shot roulette "Roulette table" 5 120

# The machines, each walked up to in the lobby and given a coin through its slot: slot kinds 0
# to 11 and video poker kinds 0 to 10 by their spots in the slots area (1201), the rest in areas
# 1205 and 1206.
slot_names=("Gone Fishin'" Jurassic Safari "Bug Out" Shoes "Cover The Spread" "Sweet Success"
  Monsters "Funny Money" "Flying High" "Alien Invasion" Progressive)
slot_spots=(17 13 9 7 6 1 11 12 23 8 22 0)
vp_names=("Easy Money" "Jack's Back" Crawdad "A-10 Shun" "Hang 10" "Wild Thing" "Born To Be Wild"
  "Wild Country" "Joker Poker" "Jokers Wild" "Wild Party")
vp_doors=(5 6 7 5 6 5 6 5 5 5 5)
vp_spots=(5 4 4 35 3 38 6 4 39 3 2)
slot_machine() {
  local kind="$1"
  shot "slots-$kind" "Slot machine: ${slot_names[$kind]} (kind $kind), a coin in" $kLobby 300 \
    "$(door 1000 5; click_spot 1600 "${slot_spots[$kind]}"; click 4000 452 327)"
}
video_poker() {
  local kind="$1"
  shot "video-poker-$kind" "Video poker: ${vp_names[$kind]} (kind $kind), a coin in" $kLobby 300 \
    "$(door 1000 "${vp_doors[$kind]}"; click_spot 1600 "${vp_spots[$kind]}"; click 4000 483 390)"
}
kinds_shown=$([ "$short" -eq 1 ] && echo 0 || echo 11)
for kind in $(seq 0 "$kinds_shown"); do slot_machine "$kind"; done
for kind in $(seq 0 $((kinds_shown < 10 ? kinds_shown : 10))); do video_poker "$kind"; done

# The bar's buttons: Keno Tickets, Games, Actions, Options, Internet, Help, Exit; each menu
# open, in the lobby and at every table.
bar_x=(15 45 73 102 131 160 190)
bar_names=(keno-tickets games actions options internet help exit)
# In the lobby Internet goes on-line and Exit quits at once: they open nothing to picture.
for i in 0 1 2 3 5; do
  shot "bar-${bar_names[$i]}" "Bar: ${bar_names[$i]} (lobby)" $kLobby 90 "$(click 1000 "${bar_x[$i]}" 460)"
done
tables=(blackjack craps "" paigow poker roulette)
for room in 0 1 3 4 5; do
  for i in 2 3 5 6; do
    shot "${tables[$room]}-${bar_names[$i]}" "Bar: ${bar_names[$i]} (${tables[$room]})" "$room" 150 \
      "$(click 2000 "${bar_x[$i]}" 460)"
  done
done

# The dialogs the lobby's menus open: an item chosen after its menu opens.
dialog() {
  local name="$1" caption="$2" button="$3" x="$4" y="$5"
  shot "$name" "$caption" $kLobby 150 "$(click 1000 "${bar_x[$button]}" 460; click 1600 "$x" "$y")" \
    open
}
dialog controls "Options: Controls" 3 130 400
# The game settings dialog's other pages by their tabs.
tab_names=(players setup stats)
tab_x=(201 264 327)
for i in "${!tab_names[@]}"; do
  shot "settings-${tab_names[$i]}" "Game settings: ${tab_names[$i]} page" $kLobby 300 \
    "$(click 1000 102 460; click 1600 130 400; click 2600 "${tab_x[$i]}" 95)"
done
dialog players "Options: Players" 3 130 420
dialog statistics "Options: Statistics" 3 130 440
dialog credits "Help: Credits" 5 200 420
dialog loans "Actions: Loans" 2 100 440

# A new player's walk from the lobby with the mouse alone: a bet on the blackjack circle, on
# roulette's 17 and on the pass line, each once the table comes round to the player; a hand of
# video poker held by its pay table (the ace and king of the hand dealt, for jacks or better).
walk() { shot "walk-$1" "Walk: $2" $kLobby "$3" "$4"; }
walk blackjack-bet "a \$5 chip on the blackjack circle" 260 \
  "$(door 1000 4; click_spot 1600 7; click 3000 501 452; click 3600 362 305)"
walk roulette-17 "a \$25 chip on roulette's 17" 3660 \
  "$(door 1000 6; click_spot 1600 7; click 59000 578 428; click 60000 257 142)"
walk craps-pass-line "a \$5 chip on the pass line" 5520 \
  "$(door 1000 6; click_spot 1600 9; click 90000 501 452; click 91000 380 290)"
vp_hand="$(door 1000 5; click_spot 1600 5; click 4000 483 390; click 4600 109 427;
  click 5200 307 427)"
walk video-poker-dealt "video poker, one coin bet and a hand dealt" 400 "$vp_hand"
walk video-poker-held "video poker, the ace and king held" 430 \
  "$vp_hand"$'\n'"$(click 6800 268 328; click 7000 323 328)"
walk video-poker-drawn "video poker, the draw: a pair of aces pays" 560 \
  "$vp_hand"$'\n'"$(click 6800 268 328; click 7000 323 328; click 7600 307 427)"

# The registration wizard's pages, on a virtual display of 1024 x 768 when one can be started:
# the method page, then with the printer chosen the personal page and the offers page.
wizard() {
  local setup="$build/tools/pilvo-setup" home="$out/work/wizard" display xvfb
  if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null ||
    ! command -v import >/dev/null || [ ! -x "$setup" ]; then
    echo "no virtual display or no wizard: its pages are left out" >&2
    return 0
  fi
  mkdir -p "$home/cfg/valtek" "$home/data" "$home/tmp" "$home/poker"
  printf '[UserInfo]\nFirstName=Ann\nLastName=Lee\nAddress=1 Rue\nCity=Lyon\nCountry=France\n' \
    >"$home/cfg/valtek/VALTEK.INI"
  printf '[Ident]\nShortTitle=Poker\nProductID=PK01\n' >"$home/poker/Valtek.Inf"
  # The server picks a free display itself and writes its number once it listens.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$home/display" >/dev/null 2>&1 &
  xvfb=$!
  local page setup_pid
  for _ in $(seq 100); do [ -s "$home/display" ] && break; sleep 0.1; done
  [ -s "$home/display" ] || { kill "$xvfb" 2>/dev/null; echo "Xvfb did not start" >&2; return 0; }
  display=":$(tr -d '[:space:]' <"$home/display")"
  DISPLAY="$display" HOME="$home" XDG_CONFIG_HOME="$home/cfg" XDG_DATA_HOME="$home/data" \
    TEMP="$home/tmp" NO_AT_BRIDGE=1 GDK_BACKEND=x11 "$setup" "$home/poker/Valtek.Inf" \
    >"$home/log.txt" 2>&1 &
  setup_pid=$!
  for page in "wizard-method|Choose Method of Registration|alt+p alt+n" \
    "wizard-personal|Registration Form: Personal Information|alt+n" "wizard-offers|Other Offers|alt+f"; do
    IFS='|' read -r name title keys <<<"$page"
    local window=""
    for _ in $(seq 100); do
      window="$(DISPLAY="$display" xdotool search --name "^$title\$" 2>/dev/null | head -n 1)" && [ -n "$window" ] && break
      sleep 0.1
    done
    [ -n "$window" ] || { echo "the wizard never showed \"$title\"" >&2; break; }
    sleep 0.5
    DISPLAY="$display" import -window root "$out/$name.png"
    shots+=("$name|Registration wizard: $title (1024 x 768 display)")
    # shellcheck disable=SC2086
    DISPLAY="$display" xdotool windowfocus "$window" key --delay 150 $keys
  done
  for _ in $(seq 50); do kill -0 "$setup_pid" 2>/dev/null || break; sleep 0.1; done
  kill "$setup_pid" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait "$setup_pid" "$xvfb" 2>/dev/null || true
}
wizard

rm -rf "$out/work"

# The index: every picture with its name, side by side.
{
  echo '<!DOCTYPE html><html><head><meta charset="utf-8"><title>Gallery</title>'
  echo '<style>body{font-family:sans-serif;background:#222;color:#eee}'
  echo 'figure{display:inline-block;margin:8px;vertical-align:top}'
  echo 'img{width:320px;border:1px solid #555}</style></head><body>'
  echo "<h1>Every screen (${#shots[@]} pictures)</h1>"
  for entry in "${shots[@]}"; do
    name="${entry%%|*}"
    caption="${entry#*|}"
    caption="${caption//&/&amp;}"
    caption="${caption//</&lt;}"
    printf '<figure><a href="%s.png"><img src="%s.png" alt="%s"></a><figcaption>%s: %s</figcaption></figure>\n' \
      "$name" "$name" "$name" "$name" "$caption"
  done
  echo '</body></html>'
} >"$out/index.html"
echo "${#shots[@]} pictures in $out (index.html)"
