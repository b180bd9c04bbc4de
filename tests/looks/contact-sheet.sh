#!/bin/bash
# Contact sheets of the random looks: the face of the first character at the face panel's zoom
# for seeds 1 to 24, as dealt at start-up, after one tap on `randomize`, and after one tap on
# `chaos`. Writes initial.png, randomize.png and chaos.png into the folder given (default
# ./looks-sheets). Needs poppet-play (built) and imagemagick's montage.
#   bash tests/looks/contact-sheet.sh build-looks/poppet-play /tmp/sheets
set -euo pipefail
play=${1:-build/poppet-play}
out=${2:-looks-sheets}
mkdir -p "$out/tiles"
for look in initial randomize chaos; do
    tiles=()
    for seed in $(seq 1 24); do
        tile="$out/tiles/$look-$seed.png"
        {
            printf 'tick 80\ntapnode titleScreen.playGame\ntick 2\n'
            [ "$look" = initial ] || printf 'tapnode characters.#top.panels.panels1.%s\ntick 1\n' "$look"
            printf 'shot %s\n' "$tile.full.png"
        } | "$play" --size 375x812 --seed "$seed" - > /dev/null
        # The head at zoom 4 fills the top of the display, above the menu.
        convert "$tile.full.png" -crop 375x420+0+0 +repage -resize 50% "$tile"
        rm -f "$tile.full.png"
        tiles+=("$tile")
    done
    montage "${tiles[@]}" -tile 6x4 -geometry +4+4 -background '#fff7f3' "$out/$look.png"
done
echo "wrote $out/initial.png $out/randomize.png $out/chaos.png"
