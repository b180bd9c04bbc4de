#!/usr/bin/env bash
# Plays the window as a player would, for tests/host/WindowTest.cpp: run inside xvfb-run, with
# a window manager, it starts poppet, waits for the title, and takes a picture of the window at
# each step: as opened, resized to twice the display, resized to a wide window, after a click
# on Play through the letterbox, and full screen after F11. Then Esc quits.
#   window_test.sh POPPET OUTDIR PLAY_X PLAY_Y SCREEN_W SCREEN_H
# (PLAY_X, PLAY_Y: Play in window pixels of the wide window; the virtual screen's size.)
set -euo pipefail
poppet=$1 out=$2 play_x=$3 play_y=$4 screen_w=$5 screen_h=$6

openbox >"$out/wm.log" 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true' EXIT
sleep 1

# In the sanitizer build, no leak check for the window: SDL unloads its D-Bus and input-method
# modules at exit with their allocations still held, which the check can only show as frames
# of no module. The game's own memory is checked headless, by the tests and the soak.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "$poppet" --device tall >"$out/poppet.log" 2>&1 &
game=$!
# (No pipes into head or grep -q below: with pipefail, the writer's SIGPIPE would fail them.)
windows=$(timeout 60 xdotool search --sync --name '^Poppet$')
window=${windows%%$'\n'*}
sleep 8  # the splash plays for three seconds (longer on a busy machine), then the title waits
xprop -id "$window" WM_NAME WM_CLASS WM_NORMAL_HINTS >"$out/props.txt"
icon=$(xprop -id "$window" _NET_WM_ICON)
printf '%s\n' "${icon%%$'\n'*}" >>"$out/props.txt"  # the icon's size, not its picture

# Waits until the window has the size W x H (the window manager has applied it), at most 20 s.
settle() {
  for _ in $(seq 80); do
    info=$(xwininfo -id "$window")
    [[ $info == *"Width: $1"$'\n'* && $info == *"Height: $2"$'\n'* ]] && return 0
    sleep 0.25
  done
  echo "window_test: the window never became $1 x $2" >&2
  xwininfo -id "$window" >&2
  return 1
}
shoot() {  # NAME: the window's picture once the game has drawn the frame again
  sleep 2
  import -window "$window" "$out/$1.png"
}
xdotool windowmove "$window" 0 0
settle 375 812
shoot opened
xdotool windowsize "$window" 750 1624
settle 750 1624
shoot twice
xdotool windowsize "$window" 900 700
settle 900 700
shoot wide
xdotool mousemove --window "$window" "$play_x" "$play_y" click 1
shoot played
xdotool key --window "$window" F11
settle "$screen_w" "$screen_h"
shoot full
xdotool key --window "$window" Escape
timeout 20 tail --pid="$game" -f /dev/null
wait "$game"
