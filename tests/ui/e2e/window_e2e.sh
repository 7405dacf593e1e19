#!/usr/bin/env bash
# End to end on a real X server: rinkedit starts in a folder holding the sample
# ROM, the ROM's name is typed into the open dialog, and the window, titled
# with the ROM's name, must appear within the screen. Then, as a user would:
# right-click the team scroll bar and "Scroll here", rename the team shown,
# Ctrl+Z and Ctrl+Shift+Z (the title's unsaved mark follows), show the roster
# table (Alt+R, Alt+P) and paste two players from a spreadsheet through the X
# clipboard (xclip) onto players 1 and 2, save to a new ROM with Ctrl+S and quit
# with Ctrl+Q. rinkedit-cli must load the new ROM with the new name and the two
# pasted players in the team that was shown and every other value as it was. The
# editor runs with XDG_CONFIG_HOME set to an empty folder, which must still be
# empty at the end: it keeps no settings. Screenshots of the whole screen
# (screen.png), of the window alone with its frame showing the roster after the
# paste (window.png) and of the screen
# when the save reports success (saved.png) are left in OUT_DIR.
#
# Usage: window_e2e.sh RINKEDIT RINKEDIT_CLI OUT_DIR
# Exit status 77 (skipped) when the sample ROM cannot be made.
set -euo pipefail
mkdir -p "$3"
rinkedit=$(realpath "$1")
cli=$(realpath "$2")
out_dir=$(realpath "$3")
work=$(mktemp -d)
xvfb_pid=
wm_pid=
app_pid=
xclip_pid=
cleanup() {
  if [ -n "$xclip_pid" ]; then kill "$xclip_pid" 2>/dev/null || true; wait "$xclip_pid" 2>/dev/null || true; fi
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; wait "$app_pid" 2>/dev/null || true; fi
  if [ -n "$wm_pid" ]; then kill "$wm_pid" 2>/dev/null || true; wait "$wm_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

if ! "$cli" sample "$work/league.rom" >/dev/null 2>&1 || [ ! -s "$work/league.rom" ]; then
  echo "skipped: $cli cannot make the sample ROM"
  exit 77
fi

# A display of our own, on the first free number.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# A window manager draws the title into the screenshots; the test runs without one too.
if command -v openbox >/dev/null; then
  mkdir -p "$work/wm-config"
  XDG_CONFIG_HOME="$work/wm-config" openbox >/dev/null 2>&1 &
  wm_pid=$!
  sleep 1
fi

# The id of the visible window titled exactly $1, waiting up to 20 seconds. A
# search can fail while another window is being destroyed: it is repeated.
find_window() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1) || true
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.2
  done
  echo "no window titled '$1'" >&2
  return 1
}

# The window's title while its pages show the ROM, unmodified or modified.
title=$(printf '%s' 'league.rom - rinkedit')
modified_title=$(printf '%s' 'league.rom* - rinkedit')
expect_title() {
  local name
  for _ in $(seq 50); do
    name=$(xdotool getwindowname "$window" 2>/dev/null) || true
    [ "$name" = "$1" ] && return 0
    sleep 0.1
  done
  echo "the window is titled '$name', not '$1' ($2)"
  exit 1
}

cd "$work"
mkdir "$work/config"
XDG_CONFIG_HOME="$work/config" "$rinkedit" >"$work/rinkedit.log" 2>&1 &
app_pid=$!

# No window manager: windowfocus works where windowactivate does not.
dialog=$(find_window 'Load Mardo ROM')
xdotool windowfocus --sync "$dialog"
xdotool type --delay 30 league.rom
xdotool key Return

window=$(find_window "$(printf '%s' "$title" | sed 's/[*.]/\\&/g')")
sleep 1  # let the first paint reach the screen
import -window root "$out_dir/screen.png"

eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window ${WIDTH}x${HEIGHT} at ${X},${Y}"
# The window with the frame the window manager drew around it, if any.
frame=$window
if [ -n "$wm_pid" ]; then
  frame=$(xwininfo -id "$window" -children 2>/dev/null | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p') || true
  [ -n "$frame" ] && [ "$frame" != "$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')" ] || frame=$window
fi
if [ "$WIDTH" -gt 1280 ] || [ "$HEIGHT" -gt 800 ]; then
  echo "the window does not fit 1280x800"
  exit 1
fi
if ! kill -0 "$app_pid" 2>/dev/null; then
  echo "rinkedit ended early:"
  cat "$work/rinkedit.log"
  exit 1
fi

# The team scroll bar, as a user finds it: Tab from the team list gives it the
# focus, and the menu key opens its context menu at its middle, which tells
# where it lies. The right-click then comes further right, and "Scroll here"
# moves the bar to a team past the middle.
xdotool windowfocus --sync "$window"
xdotool key Tab
sleep 0.3
xdotool key Menu
menu=
for _ in $(seq 50); do
  menu=$(xdotool search --onlyvisible --class rinkedit 2>/dev/null | while read -r id; do
    [ "$id" = "$window" ] || { xdotool getwindowname "$id" >/dev/null 2>&1 && echo "$id"; }
  done | tail -n1) || true
  [ -n "$menu" ] && break
  sleep 0.1
done
if [ -z "$menu" ]; then
  echo "the scroll bar's context menu did not open"
  exit 1
fi
eval "$(xdotool getwindowgeometry --shell "$menu" | sed 's/^/MENU_/')"
xdotool key Escape
sleep 0.3
xdotool mousemove "$((MENU_X + 150))" "$MENU_Y" click 3
sleep 0.5
xdotool key Down Return
sleep 0.3

# Rename the team shown: Tab from the scroll bar to the team name, type, Tab to
# store it. Ctrl+Z takes it back (the focus is in the franchise field, which has
# no typing of its own), Ctrl+Shift+Z does it again; the mark follows.
xdotool key Tab ctrl+a
xdotool type --delay 30 'e2e renamed'
xdotool key Tab
expect_title "$modified_title" "after the rename"
xdotool key ctrl+z
expect_title "$title" "after Ctrl+Z"
xdotool key ctrl+shift+z
expect_title "$modified_title" "after Ctrl+Shift+Z"

# The roster table: Alt+R shows it, Alt+P takes the keyboard into it, on player
# 1's name. Two players as a spreadsheet puts them on the X clipboard (CRLF line
# ends); Ctrl+V pastes them over players 1 and 2. Stat 1 of 300 is kept at 254,
# 66.5 rounds to 66.
xdotool key alt+r
sleep 0.3
xdotool key alt+p
sleep 0.3
printf 'e2e one\t1 - Right Wing\tLeft\t101\t55\r\ne2e two\t4 - Left Defender\tRight\t300\t66.5\r\n' \
  >"$work/players.tsv"
xclip -quiet -selection clipboard -i "$work/players.tsv" >/dev/null 2>&1 &
xclip_pid=$!
sleep 0.3
xdotool key ctrl+v
sleep 0.5
import -window "$frame" "$out_dir/window.png"

# Ctrl+S saves; with no output chosen yet the save asks for one first.
xdotool key ctrl+s
save_dialog=$(find_window 'Save Mardo ROM')
xdotool windowfocus --sync "$save_dialog"
xdotool type --delay 30 "$work/edited.rom"
xdotool key Return
done_box=$(find_window 'OSSOM!')
import -window root "$out_dir/saved.png"
xdotool windowfocus --sync "$done_box"
xdotool key Return
expect_title "$title" "after the save"

# Ctrl+Q with nothing unsaved closes at once.
xdotool windowfocus --sync "$window"
xdotool key ctrl+q
for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app_pid" 2>/dev/null; then
  echo "rinkedit is still running after Ctrl+Q"
  exit 1
fi
wait "$app_pid" || true
app_pid=

# The written ROM loads; one team, not team 1, has the new name and the pasted
# players 1 and 2 and is otherwise as it was; every other team is as it was. (Colours and comment lines are
# written anew by every save: the game's colour words and a comment's bytes
# after its NUL do not come back as loaded, so they are not compared.)
if ! "$cli" info --json "$work/edited.rom" >"$work/edited.json"; then
  echo "the saved ROM does not load"
  exit 1
fi
"$cli" info --json league.rom >"$work/league.json"
renamed=$(jq -r '[.teams[] | select(.name == "E2E RENAMED") | .number] | join(" ")' "$work/edited.json")
if [ -z "$renamed" ] || [ "$renamed" = 1 ] || [ "$(wc -w <<<"$renamed")" -ne 1 ]; then
  echo "the new name is in team(s) '$renamed', not in one team past team 1"
  exit 1
fi
if ! jq -e --slurpfile before "$work/league.json" --argjson t "$renamed" \
  'def kept: [.teams[] | {number, name, franchise, skills, players}
                      | if .number == $t then del(.name) | .players |= .[2:] else . end];
   kept == ($before[0] | kept)' "$work/edited.json" >/dev/null; then
  cp "$work/league.json" "$work/edited.json" "$out_dir/"
  echo "the saved ROM differs from the loaded one in more than team $renamed's name"
  echo "(both ROMs' values: $out_dir/league.json $out_dir/edited.json)"
  exit 1
fi
# Stat 1 (index 0), stat 2, position (stat 12) and hand (stat 13) as pasted.
pasted=$(jq -c --argjson t "$renamed" '.teams[] | select(.number == $t) | .players[0:2]
                | map([.name, .stats[0], .stats[1], .stats[11], .stats[12]])' "$work/edited.json")
if [ "$pasted" != '[["E2E ONE",101,55,1,0],["E2E TWO",254,66,4,1]]' ]; then
  echo "the pasted players of team $renamed were saved as $pasted"
  exit 1
fi
echo "saved ROM: team $renamed is 'E2E RENAMED' with the pasted players, every other value as loaded"

# No settings: the configuration folder the editor was given is still empty.
if [ -n "$(ls -A "$work/config")" ]; then
  echo "the editor wrote into XDG_CONFIG_HOME:"
  find "$work/config"
  exit 1
fi
echo "screenshots: $out_dir/screen.png $out_dir/window.png $out_dir/saved.png"
exit 0
