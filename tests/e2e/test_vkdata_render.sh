# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# vkdata render as the installed program runs it, on the demo files: the PNG of a map data plane is
# a PNG of the map's size; the SVG of the demo scenario over its terrain map reads as XML, holds
# one titled mark per city and per counter on the map (counted here from the file's bytes), each
# city's name as a text label and the raster as PNG data, and rsvg-convert draws it as vkdata's own
# PNG is drawn away from the marks; a scenario without a VK.MAP beside it is only a notice; an
# output that is an input is refused in one line with exit 2 and no file changed.
. "$(dirname "$0")/vkdata_lib.sh" "$@"
LAYOUT=$("$3") || { echo "vklayout failed" >&2; exit 1; }
# The layout's columns as variables (city_x=1820, ...).
eval "$LAYOUT"
demo_files_in "$WORK"
cd "$WORK" || exit 1
for f in DEMO.OB DEMO.MD VK.MAP; do cp "$f" "before.$f"; done

# The pixels of a PNG file (8-bit RGB or RGBA) as "width height", then one "r g b" line per pixel
# asked for as x,y in the arguments.
cat >png.py <<'PY'
import struct, sys, zlib
def read(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat = 8, b""
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            w, h, depth, colour = struct.unpack(">IIBB", body[:10])
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    assert depth == 8 and colour in (2, 6), "not 8-bit RGB or RGBA"
    bpp = 3 if colour == 2 else 4
    raw, stride, rows, prev = zlib.decompress(idat), w * bpp, [], bytearray(w * bpp)
    for y in range(h):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b, c = prev[i], prev[i - bpp] if i >= bpp else 0
            if f == 1: line[i] = (line[i] + a) & 255
            elif f == 2: line[i] = (line[i] + b) & 255
            elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return w, h, bpp, rows
w, h, bpp, rows = read(sys.argv[1])
print(w, h)
for xy in sys.argv[2:]:
    x, y = map(int, xy.split(","))
    print(*rows[y][x * bpp:x * bpp + 3])
PY

"$VKDATA" render DEMO.MD -o control.png 2>err.txt || fail "render of DEMO.MD: $(cat err.txt)"
[ ! -s err.txt ] || fail "render of DEMO.MD said: $(cat err.txt)"
read -r width height < <(python3 png.py control.png)
{ [ "$width" = 440 ] && [ "$height" -gt 400 ]; } || fail "control.png is $width x $height"

"$VKDATA" render DEMO.OB -o demo.svg 2>err.txt || fail "render of DEMO.OB: $(cat err.txt)"
[ ! -s err.txt ] || fail "render of DEMO.OB beside its VK.MAP said: $(cat err.txt)"
"$VKDATA" render DEMO.OB -o demo.png || fail "PNG of DEMO.OB"

# The SVG as XML against the file's own bytes: one mark per city and per counter on the map, its
# title naming it, every city's name as a label, the raster of the picture's size.
# shellcheck disable=SC2154
python3 - demo.svg DEMO.OB "$city_name" "$city_control" "$city_x" "$city_y" "$counter_x" "$counter_y" \
    "$counter_symbol" <<'PY' || fail "the SVG"
import base64, sys, xml.etree.ElementTree as ET
svg_path, ob = sys.argv[1], open(sys.argv[2], "rb").read()
name, control, cx, cy, ux, uy, us = map(int, sys.argv[3:])
ns = {"s": "http://www.w3.org/2000/svg"}
root = ET.parse(svg_path).getroot()
assert root.tag == "{http://www.w3.org/2000/svg}svg", root.tag
cities, counters = {}, {}
for n in range(1, 140):
    x, y, cell = ob[cx + n], ob[cy + n], ob[name + 12 * n:name + 12 * n + 12]
    if x < 110 and y < 100 and (x or y or ob[control + n] or any(cell)):
        cities[n] = cell.split(b"\0")[0].decode("cp437")
for n in range(1, 250):
    x, y = ob[ux + n], ob[uy + n]
    if x < 110 and y < 100 and (x or y or ob[us + n]):
        counters[n] = (x, y)
city_titles = [g.find("s:title", ns).text for g in root.iter("{http://www.w3.org/2000/svg}g")
               if g.get("class") == "city"]
unit_titles = [g.find("s:title", ns).text for g in root.iter("{http://www.w3.org/2000/svg}g")
               if g.get("class") == "unit"]
assert len(city_titles) == len(cities) > 0, (len(city_titles), len(cities))
assert len(unit_titles) == len(counters) > 0, (len(unit_titles), len(counters))
for n, city in cities.items():
    assert ("City %d %s" % (n, city)).strip() in city_titles, n
for title in unit_titles:
    first = title.split("\n")[0].split(" ")
    n = int(first[1])
    assert n in counters, title
    assert first[0] == ("Unit" if n < 200 else "Counter"), title
    assert (n <= 49) == ("\nHQ %d" % n in title), title
labels = [t.text or "" for t in root.iter("{http://www.w3.org/2000/svg}text")]
assert sorted(labels) == sorted(cities.values()), "the city labels"
image = root.find("s:image", ns)
href = image.get("{http://www.w3.org/1999/xlink}href")
assert href.startswith("data:image/png;base64,")
png = base64.b64decode(href.split(",", 1)[1])
assert png[:8] == b"\x89PNG\r\n\x1a\n"
w, h = int.from_bytes(png[16:20], "big"), int.from_bytes(png[20:24], "big")
assert (str(w), str(h)) == (root.get("width"), root.get("height")), (w, h)
PY

# rsvg-convert draws the SVG; away from the marks it is vkdata's own PNG.
if command -v rsvg-convert >/dev/null; then
    rsvg-convert demo.svg -o drawn.png || fail "rsvg-convert could not draw the SVG"
    # Locations with no mark or label on or near them: the middle of their blocks.
    points=$(python3 - DEMO.OB "$city_x" "$city_y" "$counter_x" "$counter_y" <<'PY'
import sys
ob = open(sys.argv[1], "rb").read()
cx, cy, ux, uy = map(int, sys.argv[2:])
cities = {(ob[cx + n], ob[cy + n]) for n in range(140)}
counters = {(ob[ux + n], ob[uy + n]) for n in range(250)}
# A city's name runs to the right of its mark, up to 16 locations, and stands about two rows high.
free = [(x, y) for y in range(0, 100, 3) for x in range(0, 110, 3)
        if not any((x - dx, y + dy) in cities for dx in range(-1, 18) for dy in range(-1, 4))
        and not any((x + dx, y + dy) in counters for dx in range(-1, 2) for dy in range(-1, 2))]
print(" ".join("%d,%d" % (4 * x + 2, 4 * y + 2) for x, y in free[:40]))
PY
)
    [ -n "$points" ] || fail "no free locations in the demo"
    # shellcheck disable=SC2086
    [ "$(python3 png.py drawn.png $points)" = "$(python3 png.py demo.png $points)" ] ||
        fail "rsvg-convert's drawing differs from vkdata's PNG"
fi

# A scenario file without a VK.MAP beside it: a notice, a picture all the same.
mkdir alone && cp DEMO.OB alone/
"$VKDATA" render alone/DEMO.OB -o alone.png 2>err.txt || fail "render without VK.MAP: $(cat err.txt)"
{ [ "$(wc -l <err.txt)" -eq 1 ] && grep -q "no VK.MAP in its folder" err.txt; } ||
    fail "notice: $(cat err.txt)"
[ -s alone.png ] || fail "no picture without VK.MAP"

# An output that is one of the inputs, by another name: refused, nothing changed.
ln DEMO.MD same.png
ln -s VK.MAP map.svg
ln -s DEMO.OB scen.png
for args in "DEMO.MD -o same.png" "DEMO.OB -o map.svg" "VK.MAP -o scen.png --scenario DEMO.OB"; do
    # shellcheck disable=SC2086
    "$VKDATA" render $args 2>err.txt
    [ $? -eq 2 ] || fail "render $args did not exit 2"
    { [ "$(wc -l <err.txt)" -eq 1 ] && grep -q "is the same file as the input" err.txt; } ||
        fail "render $args: $(cat err.txt)"
done
"$VKDATA" render DEMO.MD -o p.png --plane terrain 2>err.txt
{ [ $? -eq 2 ] && [ "$(wc -l <err.txt)" -eq 1 ]; } || fail "an unknown plane: $(cat err.txt)"
"$VKDATA" render DEMO.MD -o p.png --scale 17 2>err.txt
{ [ $? -eq 2 ] && [ "$(wc -l <err.txt)" -eq 1 ]; } || fail "scale 17: $(cat err.txt)"
[ ! -e p.png ] || fail "a refused render wrote its picture"
for f in DEMO.OB DEMO.MD VK.MAP; do cmp -s "$f" "before.$f" || fail "$f changed"; done
echo PASS
