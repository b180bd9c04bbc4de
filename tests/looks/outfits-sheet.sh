#!/bin/bash
# Contact sheets of dressed dolls, played through the dressing panels as a player would: twelve
# complete outfits (a top with its lower part, sleeves, pants or skirts, in colours, patterns 2,
# 8, 10, 18 and others, pattern colours, faded pattern layers and gold) and eight with jackets,
# gloves and collars, each finished with the done button and shot in the scene, at 375x812 and
# at 1170x2532. Writes outfits-375.png, outfits-1170.png, outerwear-375.png and
# outerwear-1170.png into the folder given (default ./outfit-sheets). Needs poppet-play (built)
# and imagemagick's convert and montage.
#   bash tests/looks/outfits-sheet.sh build/poppet-play /tmp/outfits
set -euo pipefail
play=${1:-build/poppet-play}
out=${2:-outfit-sheets}
mkdir -p "$out/tiles"

M=characters.#top.panels

# Where the controls the script drags and taps by position lie, per display: the menu's scale
# (display pixels per menu unit), the display's centre, the centre y of the first style row
# (the garment colour strip; the pattern colour strips follow 74 units apart) and of the
# preview strips of the skirt and the jacket.
layout() {
    case "$1" in
        375x812) scale=0.5208333; cx=187.5; row0=632; previewRow=588 ;;
        1170x2532) scale=1.625; cx=585; row0=1764; previewRow=1627.5 ;;
        *) echo "no layout for $1" >&2; exit 1 ;;
    esac
}

# The display point of menu units u (from the panel's centre line) at screen y.
px() { awk -v u="$1" -v s="$scale" -v c="$cx" 'BEGIN { printf "%.1f", c + u * s }'; }
rowY() { awk -v r="$1" -v s="$scale" -v y="$row0" 'BEGIN { printf "%.1f", y + r * 74 * s }'; }

current=1
# page N: next panel until panel N shows.
page() {
    while [ "$current" -lt "$1" ]; do
        echo "tapnode $M.nextPanel"
        current=$((current + 1))
    done
}
# tap CONTROL: a control of the panel shown.
tap() { echo "tapnode $M.panels$current.$1"; }

# drag Y UNITS: a strip at screen y dragged left by UNITS menu units from x dragFrom (in menu
# units), in strokes that stay inside its window, each held still before the release so the
# strip does not coast on.
drag() {
    local y=$1 units=$2
    while [ "$units" -gt 0 ]; do
        local step=$((units > 240 ? 240 : units))
        echo "press $(px "$dragFrom") $y"
        for i in 1 2 3 4 5 6; do
            echo "move $(px "$(awk -v a="$dragFrom" -v d="$step" -v i="$i" 'BEGIN { print a - d * i / 6 }')") $y"
            echo "tick"
        done
        echo "tick 12"
        echo "release $(px "$(awk -v a="$dragFrom" -v d="$step" 'BEGIN { print a - d }')") $y"
        echo "tick 2"
        units=$((units - step))
    done
}

# colour ROW FAMILY SHADE: the swatch of a colour strip (row 0 the garment colour, 1 and 2 the
# pattern colours) of a family of hues (0 neutrals, 1 pinks, 2 reds, 3 yellows, 4 greens,
# 5 teals, 6 blues, 7 lilacs, 8 greys) and shade (0 light to 4 dark): the strip (45 swatches
# 66 units apart, the first centred 243 units left of the window's right end, at most 2672 units
# of scroll) dragged until the swatch lies inside its window, then the swatch tapped.
colour() {
    local y k want scroll
    y=$(rowY "$1")
    k=$((5 * $2 + $3))
    want=$((k > 3 ? 66 * (k - 3) : 0))
    scroll=$((want > 2672 ? 2672 : want))
    dragFrom=-20
    drag "$y" "$scroll"
    echo "tap $(px $((-243 + 66 * k - scroll))) $y"
}

# preview LIST INDEX: a preview of the skirt's or the jacket's strip, scrolled into view first.
preview() {
    local list=$1 k=$2
    if [ "$k" -gt 3 ]; then
        dragFrom=120
        local pitch=78  # a jacket preview's width and gap; a skirt's are 96
        [ "$list" = skirt ] && pitch=96
        drag "$previewRow" $((pitch * (k - 2)))
    fi
    tap "$list.#$k"
}

# The outfit's steps come from outfitN (below); the doll is finished on panel 17 and shot in the
# scene.
play_outfit() {
    local size=$1 name=$2 tile=$3
    layout "$size"
    current=1
    {
        printf 'tick 80\ntapnode titleScreen.playGame\ntick 2\n'
        "$name"
        page 17
        tap doneDoll
        printf 'tick 3\nshot %s\n' "$tile"
    } > "$out/tiles/$name-$size.txt"
    "$play" --size "$size" "$out/tiles/$name-$size.txt" > /dev/null
}

# ---- A top with its lower part, sleeves, pants or skirts ---------------------------------------

outfit1() {  # a pink baroque blouse with its peplum, puff sleeves, denim jeans
    page 4; tap tab1; tap tops.#0; tap tab2; tap topsBot.#0; tap tab3
    colour 0 1 1; tap topsPattern.pattern2; colour 1 3 3
    page 5; tap sleeves.#1; tap tab2; colour 0 1 1
    page 7; tap pants.#1; tap tab2; colour 0 6 3
}
outfit2() {  # a mint striped top over a green pleated skirt
    page 4; tap tab1; tap tops.#4; tap tab2; tap topsBot.#2; tap tab3
    colour 0 4 0; tap topsPattern.pattern8; colour 1 4 3
    page 8; colour 0 4 3; preview skirt 1
}
outfit3() {  # a lilac top in gold sparkles, long sleeves, black pants
    page 4; tap tab1; tap tops.#6; tap tab2; tap topsBot.#3; tap tab3
    colour 0 7 1; tap topsPattern.pattern10; tap topsGold
    page 5; tap sleeves.#3; tap tab2; colour 0 7 1
    page 7; tap pants.#4; tap tab2; colour 0 8 4
}
outfit4() {  # a coral top in the gradient, fitted sleeves, a white skirt
    page 4; tap tab1; tap tops.#9; tap tab3
    colour 0 2 2; tap topsPattern.pattern18; colour 1 1 2
    page 6; tap tightSleeves.#1; tap tab2; colour 0 2 2
    page 8; colour 0 0 0; preview skirt 0
}
outfit5() {  # an aqua flowered top, camel pants
    page 4; tap tab1; tap tops.#2; tap tab2; tap topsBot.#5; tap tab3
    colour 0 5 1; tap topsPattern.pattern4; colour 1 1 3; colour 2 4 2
    page 7; tap pants.#2; tap tab2; colour 0 0 3
}
outfit6() {  # a grey plaid top, a wine plaid skirt
    page 4; tap tab1; tap tops.#11; tap tab3
    colour 0 8 0; tap topsPattern.pattern11; colour 1 2 3; colour 2 8 4
    page 8; colour 0 2 4; tap skirtPattern.pattern11; colour 1 8 4; preview skirt 2
}
outfit7() {  # a white top with faded navy dots, short sleeves, navy pants
    page 4; tap tab1; tap tops.#7; tap tab2; tap topsBot.#1; tap tab3
    colour 0 0 0; tap topsPattern.pattern6; colour 1 6 3; tap topsPatternsAlpha.#1
    page 5; tap sleeves.#5; tap tab2; colour 0 0 0
    page 7; tap pants.#6; tap tab2; colour 0 6 4
}
outfit8() {  # a yellow sakura top in gold, a yellow skirt in sakura
    page 4; tap tab1; tap tops.#12; tap tab3
    colour 0 3 1; tap topsPattern.pattern14; colour 1 1 2; tap topsGold
    page 8; colour 0 3 1; tap skirtPattern.pattern14; colour 1 1 2; preview skirt 3
}
outfit9() {  # a pink rose top, grey pants
    page 4; tap tab1; tap tops.#5; tap tab2; tap topsBot.#4; tap tab3
    colour 0 1 3; tap topsPattern.pattern17; colour 1 2 4; colour 2 4 3
    page 5; tap sleeves.#2; tap tab2; colour 0 1 3
    page 7; tap pants.#3; tap tab2; colour 0 8 3
}
outfit10() {  # a sky top with arrows, fitted sleeves, a blue skirt with faded arrows
    page 4; tap tab1; tap tops.#13; tap tab3
    colour 0 6 0; tap topsPattern.pattern12; colour 1 6 3
    page 6; tap tightSleeves.#3; tap tab2; colour 0 6 2
    page 8; colour 0 6 3; tap skirtPattern.pattern12; colour 1 6 0; tap skirtPatternsAlpha.#2; preview skirt 4
}
outfit11() {  # a forest monstera top in gold, cream pants with a sheer fill
    page 4; tap tab1; tap tops.#8; tap tab2; tap topsBot.#6; tap tab3
    colour 0 4 4; tap topsPattern.pattern16; colour 1 4 1; tap topsGold
    page 7; tap pants.#7; tap tab2; colour 0 0 1; tap pantsAlpha.#1
}
outfit12() {  # a peach chevron top, a layered skirt in art nouveau
    page 4; tap tab1; tap tops.#10; tap tab2; tap topsBot.#7; tap tab3
    colour 0 2 1; tap topsPattern.pattern9; colour 2 3 1
    page 5; tap sleeves.#6; tap tab2; colour 0 2 1
    page 8; colour 0 5 3; tap skirtPattern.pattern13; colour 1 3 1; preview skirt 6
}

# ---- With jackets, gloves and collars -----------------------------------------------------------

base() {  # a plain top and pants in two colours, under the outerwear
    page 4; tap tab1; tap "tops.#$1"; tap tab3; colour 0 "$2" 1
    page 7; tap "pants.#$3"; tap tab2; colour 0 "$4" 3
}
outer1() {  # a denim jacket, short gloves
    base 0 0 1 6
    page 9; tap tab2; colour 0 6 3; preview jacket 0
    page 10; tap gloves.#0; colour 0 0 0
}
outer2() {  # a blazer in plaid with a collar, long gloves
    base 7 0 4 8
    page 9; tap collar.#1; tap tab2; colour 0 8 3; tap jacketPattern.pattern11; colour 1 2 3; preview jacket 1
    page 10; tap gloves.#1; colour 0 8 4
}
outer3() {  # a cardigan in stripes, fingerless gloves
    base 4 3 2 0
    page 9; tap tab2; colour 0 1 2; tap jacketPattern.pattern8; colour 1 0 0; preview jacket 2
    page 10; tap gloves.#2; colour 0 1 2
}
outer4() {  # a biker jacket in gold sparkles, lace gloves
    base 6 1 5 8
    page 9; tap tab2; colour 0 8 4; tap jacketPattern.pattern10; tap jacketGold; preview jacket 3
    page 10; tap gloves.#3; colour 0 8 4
}
outer5() {  # a bolero in roses, flowered gloves
    base 2 3 0 0
    page 9; tap tab2; colour 0 2 3; tap jacketPattern.pattern17; colour 1 1 1; preview jacket 4
    page 10; tap gloves.#1; colour 0 2 3; tap glovesPattern.pattern4
}
outer6() {  # a long coat in the gradient, a collar, gloves in gold
    base 11 7 6 0
    page 9; tap collar.#3; tap tab2; colour 0 7 2; tap jacketPattern.pattern18; colour 1 7 0; preview jacket 5
    page 10; tap gloves.#0; colour 0 7 3; tap glovesPattern.pattern2; tap glovesGold
}
outer7() {  # a puffer in dots, gloves
    base 9 5 3 6
    page 9; tap tab2; colour 0 5 2; tap jacketPattern.pattern6; colour 1 0 0; preview jacket 6
    page 10; tap gloves.#0; colour 0 5 3
}
outer8() {  # a trench in art nouveau over a skirt-free outfit, sheer gloves
    base 13 0 7 8
    page 9; tap tab2; colour 0 0 4; tap jacketPattern.pattern13; colour 1 3 1; preview jacket 8
    page 10; tap gloves.#1; colour 0 0 4; tap glovesAlpha.#1
}

sheet() {
    local size=$1 sheet=$2 columns=$3; shift 3
    local tiles=()
    for name in "$@"; do
        local full="$out/tiles/$name-$size.png" tile="$out/tiles/$name-$size.tile.png"
        play_outfit "$size" "$name" "$full"
        # The doll stands in the top 80 % of the display, above the backdrop panel.
        local w=${size%x*} h=${size#*x}
        convert "$full" -crop "${w}x$((h * 80 / 100))+0+0" +repage -resize "$([ "$w" -gt 400 ] && echo 40% || echo 60%)" "$tile"
        tiles+=("$tile")
    done
    montage "${tiles[@]}" -tile "${columns}x" -geometry +4+4 -background '#fff7f3' "$out/$sheet-${size%x*}.png"
}

for size in 375x812 1170x2532; do
    sheet "$size" outfits 6 outfit1 outfit2 outfit3 outfit4 outfit5 outfit6 outfit7 outfit8 outfit9 outfit10 outfit11 outfit12
    sheet "$size" outerwear 4 outer1 outer2 outer3 outer4 outer5 outer6 outer7 outer8
done
echo "wrote $out/outfits-375.png $out/outfits-1170.png $out/outerwear-375.png $out/outerwear-1170.png"
