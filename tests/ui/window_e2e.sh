#!/usr/bin/env bash
# End to end on a real X server: rinkedit starts in a folder holding the sample
# ROM, the ROM's name is typed into the open dialog, and the window must appear
# within the screen. Then a team name is changed and saved to a new ROM, which
# rinkedit-cli must load with the new name. Screenshots of the whole screen
# (screen.png), of the window alone (window.png) and of the screen when the save
# reports success (saved.png) are left in OUT_DIR.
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
app_pid=
cleanup() {
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; wait "$app_pid" 2>/dev/null || true; fi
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

cd "$work"
"$rinkedit" >"$work/rinkedit.log" 2>&1 &
app_pid=$!

# No window manager: windowfocus works where windowactivate does not.
dialog=$(find_window 'Load Mardo ROM')
xdotool windowfocus --sync "$dialog"
xdotool type --delay 30 league.rom
xdotool key Return

window=$(find_window rinkedit)
sleep 1  # let the first paint reach the screen
import -window root "$out_dir/screen.png"

eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window ${WIDTH}x${HEIGHT} at ${X},${Y}"
import -window "$window" "$out_dir/window.png"
if [ "$WIDTH" -gt 1280 ] || [ "$HEIGHT" -gt 800 ]; then
  echo "the window does not fit 1280x800"
  exit 1
fi
if ! kill -0 "$app_pid" 2>/dev/null; then
  echo "rinkedit ended early:"
  cat "$work/rinkedit.log"
  exit 1
fi

# An edit saved to a new file: from the team list (the first control) Tab to
# the team name, type a new one, Tab to store it, Ctrl+S to save; with no
# output chosen yet the save asks for one first.
xdotool windowfocus --sync "$window"
xdotool key Tab Tab ctrl+a
xdotool type --delay 30 'e2e renamed'
xdotool key Tab ctrl+s
save_dialog=$(find_window 'Save Mardo ROM')
xdotool windowfocus --sync "$save_dialog"
xdotool type --delay 30 "$work/edited.rom"
xdotool key Return
done_box=$(find_window 'OSSOM!')
import -window root "$out_dir/saved.png"
xdotool windowfocus --sync "$done_box"
xdotool key Return

# The written ROM loads, holds the new name for team 1 and the old one for team 2.
if ! "$cli" info --json "$work/edited.rom" >"$work/edited.json"; then
  echo "the saved ROM does not load"
  exit 1
fi
"$cli" info --json league.rom >"$work/league.json"
name=$(jq -r '.teams[0].name' "$work/edited.json")
if [ "$name" != "E2E RENAMED" ]; then
  echo "team 1 of the saved ROM is '$name', not 'E2E RENAMED'"
  exit 1
fi
other=$(jq -r '.teams[1].name' "$work/edited.json")
expected=$(jq -r '.teams[1].name' "$work/league.json")
if [ "$other" != "$expected" ]; then
  echo "team 2 of the saved ROM is '$other', not '$expected'"
  exit 1
fi
echo "saved ROM: team 1 is '$name'"
echo "screenshots: $out_dir/screen.png $out_dir/window.png $out_dir/saved.png"
exit 0
