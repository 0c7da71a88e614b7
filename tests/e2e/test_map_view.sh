# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# The whole-map view through the real terminal: "l" opens it from both map editors, whose screens
# show its help line in yellow; on a prepared terrain map every level of row 0 is drawn in a look of
# its own and a repeated level alike; the cursor keys move in both cursor-key modes, Shift+Right
# moves and paints, "=" paints and becomes the brush, each paint one byte; Enter leaves on the
# cursor, Esc where the view was opened; Tab and Shift+Tab step through the map data editor's
# planes; row 0 names a city and a counter of the demo scenario, and "c" and "u" hide them.
. "$(dirname "$0")/lib.sh" "$@"

hex() { tm send-keys -t "$SESSION" -H "$@"; }

# Row r shows the text in a colour (SGR code: 93 yellow), as drawn.
expect_colour() {
    screen_escapes | sed -n "$(($1 + 1))p" | sed 's/\x1b\[40m//g' | grep -qF $'\e['"$2"'m'"$3" ||
        fail "row $1: '$3' is not drawn in colour $2"
}

# The cells of screen row r as "glyph fg bg" lines, colours as the terminal was told them. The
# capture gives each colour only where it changes, from the top of the screen on.
cells_of_row() {
    screen_escapes | python3 -c '
import re, sys
wanted = int(sys.argv[1])
fg = bg = "default"
for r, line in enumerate(sys.stdin.buffer.read().decode("utf-8").split("\n")):
    for part in re.split(r"(\x1b\[[0-9;]*m)", line):
        if part.startswith("\x1b["):
            codes = [int(c) if c else 0 for c in part[2:-1].split(";")]
            i = 0
            while i < len(codes):
                c = codes[i]
                if c == 0: fg = bg = "default"
                elif 30 <= c <= 37: fg = str(c - 30)
                elif 90 <= c <= 97: fg = str(c - 82)
                elif 40 <= c <= 47: bg = str(c - 40)
                elif 100 <= c <= 107: bg = str(c - 92)
                elif c in (38, 48) and i + 2 < len(codes) and codes[i + 1] == 5:
                    if c == 38: fg = str(codes[i + 2])
                    else: bg = str(codes[i + 2])
                    i += 2
                elif c == 39: fg = "default"
                elif c == 49: bg = "default"
                i += 1
            continue
        if r == wanted:
            for ch in part:
                print(ch, fg, bg)
' "$1"
}

make_demo
# Row 0 of the terrain map holds the levels 0..55, then level 7 again up to the window's edge;
# row 1 level 0.
python3 - "$WORK/run/VK.MAP" <<'PY'
import sys
path = sys.argv[1]
data = bytearray(open(path, "rb").read())
for x in range(80):
    data[x] = x if x < 56 else 7
    data[110 + x] = 0
open(path, "wb").write(data)
PY
cp "$WORK/run/VK.MAP" "$WORK/before.MAP"
start_vkedit
wait_row 22 "?"
type_text "DEMO.OB"
keys Enter
wait_for "Select Editing Option"

keys n
wait_row 0 "Valdremarkton Map Terrain Editor"
wait_row 12 "(l)  Look at the Whole Map"
expect_colour 12 93 "(l)  Look at the Whole Map"
# Out of the way of the cities and counters of the demo: the top left corner.
keys l
wait_row 0 "Whole Map: Terrain"
wait_row 23 "X 0 Y 0  Terrain 0"
wait_row 24 "Space/Shift+arrows paint  = value  c/u cities/units  Enter go there  Esc back"
expect_colour 24 93 "Space/Shift+arrows paint"

# Every level a look of its own, level 7 always the same look; the cursor stands on level 0 in
# reverse: the colours of level 0 the other way round.
cells=$(cells_of_row 1)
[ "$(echo "$cells" | wc -l)" -ge 80 ] || fail "row 1 has $(echo "$cells" | wc -l) cells"
distinct=$(echo "$cells" | sed -n '2,56p' | sort -u | wc -l)
expect_eq "$distinct" 55 "distinct looks of levels 1..55"
seven=$(echo "$cells" | sed -n 8p)
[ "$(echo "$cells" | sed -n '57,80p' | sort -u)" = "$seven" ] || fail "level 7 does not always look the same"
level0=$(cells_of_row 2 | sed -n 1p)
echo "$cells" | sed -n '2,56p' | grep -qxF "$level0" && fail "level 0 looks like another level"
expect_eq "$(echo "$cells" | sed -n 1p)" "$(echo "$level0" | awk '{print $1, $3, $2}')" "the cursor's cell"

# Right in normal mode, then in application mode; Left back; Shift+Right has no brush yet.
hex 1b 5b 43
wait_row 23 "X 1 Y 0  Terrain 1"
hex 1b 4f 43
wait_row 23 "X 2 Y 0  Terrain 2"
hex 1b 4f 44
wait_row 23 "X 1 Y 0  Terrain 1"
hex 1b 5b 31 3b 32 43
wait_row 23 "No value to paint yet: enter one with = first."
screen_escapes | sed -n 24p | grep -qF $'\e[95m' || fail "the notice is not light magenta"

# "=" paints X 2 and becomes the brush; Shift+Right paints X 3; Space paints X 4 after Right.
keys '='
wait_row 23 "Paint value: ?"
type_text "60"
keys Enter
wait_row 23 "X 2 Y 0  Terrain 55"
hex 1b 5b 31 3b 32 43
wait_row 23 "X 3 Y 0  Terrain 55"
keys Right Space
wait_row 23 "X 4 Y 0  Terrain 55"
changed=$(cmp -l "$WORK/before.MAP" "$WORK/run/VK.MAP" | awk '{print $1 - 1 ":" $3}' | tr '\n' ' ')
expect_eq "$changed" "2:67 3:67 4:67 " "offsets and new values (octal) in VK.MAP"

# Enter leaves on the cursor; Esc where the view was opened.
keys Enter
wait_row 0 "Valdremarkton Map Terrain Editor"
wait_at 4 20 "     4         0"
wait_at 5 20 "    55"
keys l
wait_row 0 "Whole Map: Terrain"
keys Down Down Escape
wait_row 0 "Valdremarkton Map Terrain Editor"
wait_at 4 20 "     4         0"
keys q
wait_for "Select Editing Option"

# A city of the demo that stands alone, found in DEMO.OB (the layout's names come from lib.sh).
# shellcheck disable=SC2154
read -r CITY CITY_X CITY_Y CITY_NAME <<<"$(python3 - "$WORK/run/DEMO.OB" "$city_name" "$city_control" \
    "$city_x" "$city_y" "$counter_x" "$counter_y" "$counter_symbol" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
name, control, cx, cy, ux, uy, us = map(int, sys.argv[2:])
places = {}
for n in range(1, 140):
    x, y = data[cx + n], data[cy + n]
    cell = data[name + 12 * n: name + 12 * n + 12]
    if x < 110 and y < 100 and (x or y or data[control + n] or any(cell)):
        places.setdefault((x, y), []).append(("city", n, cell.split(b"\0")[0].decode("latin-1")))
for n in range(1, 250):
    x, y = data[ux + n], data[uy + n]
    if x < 110 and y < 100 and (x or y or data[us + n]):
        places.setdefault((x, y), []).append(("counter", n, ""))
for (x, y), things in sorted(places.items(), key=lambda p: p[1][0][1]):
    if len(things) == 1 and things[0][0] == "city" and things[0][2].isalpha():
        print(things[0][1], x, y, things[0][2])
        break
PY
)"
[ -n "$CITY_NAME" ] || fail "the demo has no city standing alone"

cp "$WORK/run/DEMO.MD" "$WORK/before.MD"
open_demo_map_data
wait_row 21 "(l)  Look at the Whole Map"
expect_colour 21 93 "(l)  Look at the Whole Map"
keys s
wait_row 23 "?"
type_text "$(printf '%d%02d' "$CITY_X" "$CITY_Y")"
keys Enter
wait_at 4 20 "$(printf '%6d    %6d' "$CITY_X" "$CITY_Y")"
keys l
wait_row 0 "Whole Map: Control"
wait_at 0 40 "City $CITY $CITY_NAME"
wait_row 24 "Space/Shift+arrows paint  = value  Tab/1-5 plane  c/u marks  Enter go  Esc back"
keys c
wait_gone 0 "City $CITY"
expect_eq "$(row 0)" "Whole Map: Control" "row 0 with the cities hidden"
keys c
wait_at 0 40 "City $CITY $CITY_NAME"

# The planes: Tab, Shift+Tab (in its terminal form), the digits; the control value on row 23.
keys Tab
wait_row 0 "Whole Map: Unknown 1"
hex 1b 5b 5a
wait_row 0 "Whole Map: Control"
hex 1b 5b 5a
wait_row 0 "Whole Map: Supply Level"
keys 4
wait_row 0 "Whole Map: HQ"
keys 5 Tab
wait_row 0 "Whole Map: Supply Level"
wait_row 23 "X $CITY_X Y $CITY_Y  Supply "
keys Escape
wait_row 0 "Valdremarkton Map Data Editor"
keys l
wait_row 0 "Whole Map: Supply Level"
keys Escape
wait_row 0 "Valdremarkton Map Data Editor"
keys q
wait_for "Select Editing Option"
cmp -s "$WORK/before.MD" "$WORK/run/DEMO.MD" || fail "looking at the map data changed DEMO.MD"
quit_and_check
pass
