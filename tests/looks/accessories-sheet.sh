#!/bin/bash
# A contact sheet of a fully accessorised doll in eight combinations, each dressed through the
# menu as a player would: on panel 11 a shoe style in two colours and two items in a colour of
# their own, on panel 12 wings and a belt in two colours each and glasses, on panel 13 the four
# jewellery pieces, on panel 14 the hood, the cape and the scarf in one colour; then the whole
# doll standing in the scene after the done button (the dressing views hide the feet or the
# head behind the menu). Strip colours further along a strip are reached by swiping it
# first, as a player would. Writes accessories.png (and each tile) into the folder given
# (default ./accessories-sheet). Needs poppet-play (built) and imagemagick.
#   bash tests/looks/accessories-sheet.sh build/poppet-play /tmp/sheet
set -euo pipefail
play=${1:-build/poppet-play}
out=${2:-accessories-sheet}
mkdir -p "$out/tiles"

# The display the sheet is played on: a tall phone at twice 375 x 812. The rows below are the
# display y of each colour strip's swatches there; every strip scrolls in a window that takes
# a press from x 60 to x 320.
size=750x1624
shoeRow1=1418 shoeRow2=1512 zoneRow1=1350 zoneRow2=1467
menu='characters.#top.panels'

# One swipe of a strip to the left, 260 display pixels (about 250 menu units, 3.8 swatches),
# held still before the release so it does not coast.
swipe() {
    local y=$1
    printf 'press 320 %d\n' "$y"
    for s in $(seq 1 13); do printf 'move %d %d\ntick\n' $((320 - s * 20)) "$y"; done
    printf 'tick 12\nrelease 60 %d\ntick 30\n' "$y"
}

# Scrolls a fresh strip until swatch K shows in its window, then taps it. Swatches are 66
# menu units apart; a strip ends its scroll where its last swatch meets the window's right end.
pickStrip() {
    local panel=$1 strip=$2 y=$3 k=$4
    local passes
    passes=$(awk -v k="$k" 'BEGIN { n = (66 * k - 250) / 249.6; p = int(n); if (p < n) p++; if (p < 0) p = 0; print p }')
    for _ in $(seq 1 "$passes"); do swipe "$y"; done
    printf 'tapnode %s.panels%d.%s.#%d\n' "$menu" "$panel" "$strip" "$k"
}

tapPanel() { printf 'tapnode %s.panels%d.%s\n' "$menu" "$1" "$2"; }
next() { printf 'tapnode %s.nextPanel\n' "$menu"; }

# shoe, its two strip colours, the items' strip colour and two items; wings style and its two
# strip colours and the second zone's alpha button; belt style and colours; glasses style and
# palette colour; headband, earrings, necklace, bracelets style and palette colour each; the
# hood, cape and scarf buttons to tap; the cape palette colour.
combos=(
    "1 8 3 12 2 5   0 27 29 3   0 2 4    0 8    0 1  1 5  0 1  0 1   hood,scarf 0"
    "2 4 44 18 4 9  1 13 16 3   1 9 37   3 0    2 6  3 12 2 12 4 12  cape 4"
    "3 39 43 33 1 7 2 0 4 1     4 25 28  1 6    4 19 0 9  3 9  1 9   scarf 7"
    "4 32 40 6 3 12 3 44 37 3   2 33 35  2 12   1 3  4 2  1 2  2 2   hood,cape,scarf 9"
    "5 23 22 27 6 10 4 22 24 0  5 7 8    4 16   5 14 5 14 5 14 5 14  cape,scarf 2"
    "6 43 19 9 8 14 5 35 30 2   3 42 44  5 2    3 7  2 17 4 17 3 7   hood,cape 5"
    "2 18 8 23 11 13 0 7 9 3    2 29 26  0 18   0 13 1 11 0 11 0 13  hood 3"
    "1 28 25 38 5 14 3 17 34 1  1 19 20  3 10   1 15 3 8  2 8  5 15  cape,scarf 8"
)

tiles=()
i=0
for combo in "${combos[@]}"; do
    read -r shoe sc1 sc2 stuff itemA itemB wings wc1 wc2 wa2 belt bc1 bc2 glasses gc hb hbc ear earc neck neckc br brc caped capec <<< "$combo"
    i=$((i + 1))
    tile="$out/tiles/combo-$i.png"
    {
        printf 'tick 80\ntapnode titleScreen.playGame\ntick 2\n'
        for _ in $(seq 1 10); do next; done
        tapPanel 11 "shoes.shoes$shoe"
        pickStrip 11 shoesColours "$shoeRow1" "$sc1"
        pickStrip 11 shoesColours2 "$shoeRow2" "$sc2"
        tapPanel 11 tab2
        pickStrip 11 shoeStuffColours "$shoeRow1" "$stuff"
        tapPanel 11 "items.item$itemA"
        tapPanel 11 "items.item$itemB"
        next
        tapPanel 12 "wings.#$wings"
        pickStrip 12 wingsColours "$zoneRow1" "$wc1"
        pickStrip 12 wingsColours2 "$zoneRow2" "$wc2"
        tapPanel 12 "wingsAlpha2.#$wa2"
        tapPanel 12 tab2
        tapPanel 12 "belt.#$belt"
        pickStrip 12 beltColours "$zoneRow1" "$bc1"
        pickStrip 12 beltColours2 "$zoneRow2" "$bc2"
        tapPanel 12 tab3
        tapPanel 12 "glassesColours.#$gc"
        tapPanel 12 "glasses.#$glasses"
        next
        tapPanel 13 "headbandColours.#$hbc"
        tapPanel 13 "headband.#$hb"
        tapPanel 13 tab2
        tapPanel 13 "earringColours.#$earc"
        tapPanel 13 "earrings.#$ear"
        tapPanel 13 tab3
        tapPanel 13 "necklaceColours.#$neckc"
        tapPanel 13 "necklace.#$neck"
        tapPanel 13 tab4
        tapPanel 13 "braceletColours.#$brc"
        tapPanel 13 "bracelets.#$br"
        next
        tapPanel 14 "capeColours.#$capec"
        for button in ${caped//,/ }; do tapPanel 14 "$button"; done
        for _ in $(seq 1 3); do next; done
        printf 'tapnode %s.panels17.doneDoll\ntick 2\nshot %s\n' "$menu" "$tile.full.png"
    } | "$play" --size "$size" - > /dev/null
    # The doll stands above the backdrop panel, which starts at y 1340 of the display.
    convert "$tile.full.png" -crop 750x1336+0+0 +repage -resize 50% "$tile"
    rm -f "$tile.full.png"
    tiles+=("$tile")
done
montage "${tiles[@]}" -tile 4x2 -geometry +4+4 -background '#fff7f3' "$out/accessories.png"
echo "wrote $out/accessories.png"
