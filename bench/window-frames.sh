#!/usr/bin/env bash
# The window host's frame times on a big phone, as a player drives it: `poppet --size 390x844
# --density 3` (a 1170 x 2532 pixel window) under Xvfb, driven by xdotool through real X
# pointer events, with its frame-time log (--frame-log). Phases: swatch taps, panel changes,
# a strip drag, then the scene with four characters on a lit backdrop and one of them dragged.
# For each phase it prints `window NAME frames N median_ms M p95_ms P max_ms X over_16.7ms K`
# over the frames the window presented: the work of each (pointer events, ticks with their
# renders, the render events asked for, the upload; not the wait in present).
#   bench/window-frames.sh [BUILD]      BUILD holds poppet and poppet-play (build-release/)
# Needs Xvfb and xdotool (apt-get install xvfb xdotool).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-${POPPET_BENCH_BUILD:-$root/build-release}}"
size=390x844
density=3
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "window-frames: $tool is missing (apt-get install xvfb xdotool)" >&2; exit 1; }
done
work="$(mktemp -d)"
display=":${POPPET_XVFB_DISPLAY:-77}"
Xvfb "$display" -screen 0 1280x2600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
poppet=""
cleanup() {
  [[ -n "$poppet" ]] && kill "$poppet" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY="$display"
sleep 1

# Where each control is, in points, from the headless player walking the same way.
menu="characters.#top.panels"
{
  printf 'tick 80\nwhere titleScreen.playGame\ntapnode titleScreen.playGame\ntick 4\n'
  printf 'where %s.panels1.skinColours.#1\nwhere %s.panels1.skinColours.#3\nwhere %s.panels1.skinColours.#2\n' "$menu" "$menu" "$menu"
  printf 'where %s.nextPanel\ntapnode %s.nextPanel\ntick 2\nwhere %s.prevPanel\n' "$menu" "$menu" "$menu"
  for _ in $(seq 15); do printf 'tapnode %s.nextPanel\ntick 2\n' "$menu"; done
  printf 'where %s.panels17.doneDoll\ntapnode %s.panels17.doneDoll\ntick 4\n' "$menu" "$menu"
  printf 'where backgrounds.addGendersToggle\nwhere backgrounds.backdrop.#2\nwhere characters.#top\n'
} | "$build/poppet-play" --size "$size" - | grep '^where' > "$work/where"
at() {  # window pixels of a control: NAME -> "X Y"
  awk -v name="$1" -v d="$density" '$2 == name { printf "%d %d", $3 * d, $4 * d }' "$work/where"
}
play=$(at titleScreen.playGame)
skin1=$(at "$menu.panels1.skinColours.#1")
skin3=$(at "$menu.panels1.skinColours.#3")
skin2=$(at "$menu.panels1.skinColours.#2")
next=$(at "$menu.nextPanel")
prev=$(at "$menu.prevPanel")
done_=$(at "$menu.panels17.doneDoll")
add=$(at backgrounds.addGendersToggle)
lit=$(at "backgrounds.backdrop.#2")
body=$(at "characters.#top")

"$build/poppet" --size "$size" --density "$density" --frame-log "$work/frames" >/dev/null 2>&1 &
poppet=$!
window=""
for _ in $(seq 50); do
  window=$(xdotool search --name '^Poppet$' 2>/dev/null | head -n 1) && [[ -n "$window" ]] && break
  sleep 0.2
done
[[ -n "$window" ]] || { echo "window-frames: the window did not open" >&2; exit 1; }
xdotool windowmove "$window" 0 0
now() { date +%s%3N; }
tap() { xdotool mousemove --window "$window" $1 click 1; sleep "${2:-0.3}"; }
drag() {  # X Y DX STEPS: press, STEPS moves of DX pixels 40 ms apart, release
  local x=$1 y=$2
  xdotool mousemove --window "$window" "$x" "$y" mousedown 1
  for _ in $(seq "$4"); do x=$((x + $3)); xdotool mousemove --window "$window" "$x" "$y"; sleep 0.04; done
  xdotool mouseup 1
  sleep 0.5
}
phases="$work/phases"
: > "$phases"
phase() { echo "$1 $2 $(now)" >> "$phases"; }

sleep 4  # the splash
tap "$play" 1
phase swatch_tap start
for i in $(seq 12); do if ((i % 2)); then tap "$skin1"; else tap "$skin3"; fi; done
phase swatch_tap end
phase panel_change start
for _ in $(seq 6); do tap "$next" 0.5; tap "$prev" 0.5; done
phase panel_change end
phase strip_drag start
drag ${skin2} -12 20
drag ${skin2} 12 20
phase strip_drag end
for _ in $(seq 16); do tap "$next" 0.15; done
tap "$done_" 1
for _ in 1 2 3; do
  tap "$add" 1
  for _ in $(seq 16); do tap "$next" 0.15; done
  tap "$done_" 1
done
tap "$lit" 2
phase scene_drag_4lit start
read -r bx by <<< "$body"
drag "$bx" "$by" -6 30
drag "$bx" "$by" 6 30
phase scene_drag_4lit end
sleep 0.5

kill "$poppet"
wait "$poppet" 2>/dev/null || true
poppet=""
# Per phase: the frames that began between its marks.
awk '
  FNR == NR { if ($2 == "start") s[$1] = $3; else e[$1] = $3; order[++n] = $1; next }
  $1 == "frame" && $NF == "presented" {
    for (f = 1; f < NF; ++f) if ($f == "total_ms") total = $(f + 1)
    for (i = 1; i <= n; i += 2) { p = order[i]; if ($4 >= s[p] && $4 <= e[p]) v[p, ++c[p]] = total }
  }
  END {
    for (i = 1; i <= n; i += 2) {
      p = order[i]; k = c[p]
      if (k == 0) { printf "window %s frames 0\n", p; continue }
      for (a = 1; a <= k; ++a) x[a] = v[p, a]
      for (a = 2; a <= k; ++a) { t = x[a]; b = a - 1; while (b > 0 && x[b] > t) { x[b + 1] = x[b]; --b } x[b + 1] = t }
      over = 0; for (a = 1; a <= k; ++a) if (x[a] > 16.7) ++over
      printf "window %s frames %d median_ms %.2f p95_ms %.2f max_ms %.2f over_16.7ms %d\n", p, k, x[int((k + 1) / 2)], x[int(0.95 * k + 0.999)], x[k], over
    }
  }' "$phases" "$work/frames"
