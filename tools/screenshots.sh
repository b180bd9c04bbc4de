#!/usr/bin/env bash
# Writes the README's pictures, played by the headless player at a tall phone's display:
#   DIR/face.png    the face panel with a dealt face
#   DIR/hair.png    the hair panel, bangs and a colour chosen
#   DIR/tops.png    the tops panel's style tab, a blouse in a pattern
#   DIR/scene.png   the two characters, dressed, in the scene lit by the sunset backdrop
#   bash tools/screenshots.sh DIR [POPPET_PLAY]     (default build/poppet-play)
set -euo pipefail
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: bash tools/screenshots.sh DIR [POPPET_PLAY]" >&2
  exit 2
fi
dir=$1
play=${2:-build/poppet-play}
if [ ! -x "$play" ]; then
  echo "screenshots: $play is not there; build it first (cmake --build build --target poppet-play)" >&2
  exit 2
fi
# The shots are written by the player; their paths go into its script, so DIR must be one
# word of plain characters.
case "$dir" in
  *[!A-Za-z0-9._/+-]*) echo "screenshots: DIR may hold only letters, digits and . _ / + -" >&2; exit 2 ;;
esac
mkdir -p -- "$dir"

menu=characters.#top.panels
next() { for _ in $(seq "$1"); do printf 'tapnode %s.nextPanel\ntick 2\n' "$menu"; done; }
done_dressing() { printf 'tapnode %s.panels17.doneDoll\ntick 5\n' "$menu"; }
# pick PANEL CONTROL...: taps on controls of the panel shown.
pick() { local p=$1; shift; for c in "$@"; do printf 'tapnode %s.panels%s.%s\ntick 2\n' "$menu" "$p" "$c"; done; }

{
  printf 'tick 80\ntapnode titleScreen.playGame\ntick 5\n'
  printf 'tapnode %s.panels1.randomize\ntick 5\nshot %s/face.png\n' "$menu" "$dir"
  next 1
  printf 'tapnode %s.panels2.bangs.#4\ntick 3\ntap 330 705\ntick 3\nshot %s/hair.png\n' "$menu" "$dir"
  next 2
  pick 4 tab1 tops.#0 tab2 topsBot.#0 tab3 topsPattern.pattern2
  printf 'tick 5\nshot %s/tops.png\n' "$dir"
  next 1
  pick 5 sleeves.#1
  next 2
  pick 7 pants.#1
  next 10
  done_dressing
  printf 'drag 187 300 100 300\ntapnode backgrounds.addGendersToggle\ntick 5\n'
  printf 'tapnode %s.panels1.randomize\ntick 5\n' "$menu"
  next 3
  pick 4 tab1 tops.#4 tab2 topsBot.#2 tab3 topsPattern.pattern8
  next 4
  pick 8 skirt.#1
  next 9
  done_dressing
  printf 'drag 187 300 280 320\ntapnode backgrounds.backdrop.thumbnail3\ntick 10\ntap 187 790\ntick 3\n'
  printf 'shot %s/scene.png\n' "$dir"
} | "$play" --seed 7 --size 375x812 - >/dev/null
echo "screenshots: $dir/face.png $dir/hair.png $dir/tops.png $dir/scene.png"
