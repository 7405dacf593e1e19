#!/usr/bin/env bash
# End to end on a real X server: a save of the window interrupted by SIGTERM
# leaves no temporary file beside its output. rinkedit starts on the sample ROM
# with RINKEDIT_TEST_FLUSH_DELAY_MS holding each save before its flush; Ctrl+S
# saves to new.rom, and once the temporary file is there the editor gets
# SIGTERM. It must end by that signal, with neither new.rom nor the temporary
# file left in the folder.
#
# Usage: window_interrupt_e2e.sh RINKEDIT RINKEDIT_CLI
# Exit status 77 (skipped) when the sample ROM cannot be made.
set -euo pipefail
rinkedit=$(realpath "$1")
cli=$(realpath "$2")
work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
  if [ -n "$app_pid" ]; then kill -KILL "$app_pid" 2>/dev/null || true; wait "$app_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

if ! "$cli" sample "$work/league.rom" >/dev/null 2>&1; then
  echo "skipped: $cli cannot make the sample ROM"
  exit 77
fi

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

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
mkdir "$work/folder" "$work/config"
mv league.rom folder/
cd folder
RINKEDIT_TEST_FLUSH_DELAY_MS=60000 XDG_CONFIG_HOME="$work/config" "$rinkedit" \
  >"$work/rinkedit.log" 2>&1 &
app_pid=$!

dialog=$(find_window 'Load Mardo ROM')
xdotool windowfocus --sync "$dialog"
xdotool type --delay 30 league.rom
xdotool key Return
window=$(find_window 'league\.rom - rinkedit')
xdotool windowfocus --sync "$window"
xdotool key ctrl+s
save_dialog=$(find_window 'Save Mardo ROM')
xdotool windowfocus --sync "$save_dialog"
xdotool type --delay 30 "$work/folder/new.rom"
xdotool key Return

# The save is under way once its temporary file is there.
for _ in $(seq 100); do
  ls -A | grep -q '^\.new\.rom\.' && break
  sleep 0.2
done
if ! ls -A | grep -q '^\.new\.rom\.'; then
  echo "the save never made its temporary file:"; ls -A; cat "$work/rinkedit.log"
  exit 1
fi
kill -TERM "$app_pid"
status=0
wait "$app_pid" || status=$?
app_pid=
if [ "$status" -ne $((128 + 15)) ]; then
  echo "rinkedit ended with status $status, not by SIGTERM"
  exit 1
fi
left=$(ls -A)
if [ "$left" != "league.rom" ]; then
  echo "left in the folder after the interrupted save: $left"
  exit 1
fi
echo "interrupted save: rinkedit ended by SIGTERM and left only league.rom"
