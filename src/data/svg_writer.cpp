// SPDX-License-Identifier: MIT
#include "data/svg_writer.h"

#include <algorithm>
#include <cstdio>

#include "data/text.h"

namespace vk::data {

namespace {

using mapscheme::Mark;
using mapscheme::Rgb;

// Builds the SVG as one string: the PNG as a base64 image at the bottom, then the cities, then the
// units, since later elements are painted over earlier ones. One SVG unit is one pixel of the
// picture, and a location's block starts at its x and y times the scale. Titles and names pass
// through xml_text before they enter the markup.
std::string base64(const std::string& bytes) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t left = bytes.size() - i;
        // Three bytes form 24 bits, written as four digits of 6 bits. A short last group is filled
        // with zero bits and "=": the single byte "M" becomes "TQ==". The unsigned casts matter
        // because a negative char would spread its sign over the other bits.
        uint32_t v = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        if (left > 1) v |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        if (left > 2) v |= static_cast<unsigned char>(bytes[i + 2]);
        out += kDigits[v >> 18 & 63];
        out += kDigits[v >> 12 & 63];
        out += left > 1 ? kDigits[v >> 6 & 63] : '=';
        out += left > 2 ? kDigits[v & 63] : '=';
    }
    return out;
}

// Text for XML content and attribute values: the five special characters as references, the line
// end as a character reference.
std::string xml_text(std::string_view text) {
    // One pass over the source, so the "&" of a reference just written is not escaped again.
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        case '\n': out += "&#10;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string hex(Rgb c) {
    // Room for "#", six digits and the closing null.
    char text[8];
    (void)std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

// %g drops trailing zeros, so 16.0 is written "16" and 0.125 stays "0.125".
std::string num(double v) {
    char text[32];
    (void)std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// A mark at a location: the city's square or the unit's diamond filling its block, with its title.
void add_mark(std::string& svg, Mark mark, int x, int y, int scale, const std::string& title) {
    // A stroke is centred on its shape's edge, so shapes are drawn half a stroke inside the block.
    // At scale 8 and x 2 the block starts at 16 and the stroke is 1 wide: the square runs from
    // 16.5 with width 7, and its paint covers exactly 16 to 24.
    const double s = scale, left = x * s, top = y * s, stroke = s / 8;
    const std::string paint = "fill=\"" + hex(mapscheme::mark_rgb(mark)) + "\" stroke=\"" +
                              hex(mapscheme::mark_outline_rgb()) + "\" stroke-width=\"" + num(stroke) + "\"";
    svg += "<g class=\"" + std::string(mark == Mark::City ? "city" : "unit") + "\"><title>" +
           xml_text(title) + "</title>";
    if (mark == Mark::City) {
        svg += "<rect x=\"" + num(left + stroke / 2) + "\" y=\"" + num(top + stroke / 2) + "\" width=\"" +
               num(s - stroke) + "\" height=\"" + num(s - stroke) + "\" " + paint + "/>";
    } else {
        const double cx = left + s / 2, cy = top + s / 2, r = s / 2 - stroke / 2;
        svg += "<polygon points=\"" + num(cx) + "," + num(cy - r) + " " + num(cx + r) + "," + num(cy) + " " +
               num(cx) + "," + num(cy + r) + " " + num(cx - r) + "," + num(cy) + "\" " + paint + "/>";
    }
    svg += "</g>\n";
}

}  // namespace

// `png` must be the encoding of `picture`, whose width and height size the image and the view.
// With no things on the map both groups are written empty.
std::string svg_text(const MapPicture& m, const Picture& picture, const std::string& png,
                     const std::string& title) {
    const std::string w = std::to_string(picture.width), h = std::to_string(picture.height);
    std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
        "width=\"" +
        w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\">\n";
    svg += "<title>" + xml_text(title) + "</title>\n";
    svg += "<image x=\"0\" y=\"0\" width=\"" + w + "\" height=\"" + h +
           "\" image-rendering=\"pixelated\" style=\"image-rendering:pixelated\" "
           "xlink:href=\"data:image/png;base64," +
           base64(png) + "\"/>\n";

    // The cities, each with its name beside it; then the counters over them, one mark per counter
    // (a counter 1..49 names its unit and its HQ in one title).
    const double font = std::max(8, 2 * m.scale);
    svg += "<g id=\"cities\">\n";
    for (const mapmarks::Thing& t : m.things) {
        if (t.kind != mapmarks::Kind::City) continue;
        add_mark(svg, Mark::City, t.x, t.y, m.scale, decode_name(mapmarks::label(t)));
        // The name starts one unit right of the block with its baseline on the block's lower edge.
        // Painting the stroke first keeps the black outline behind the letters.
        svg += "<text x=\"" + num((t.x + 1) * m.scale + 1) + "\" y=\"" + num((t.y + 1) * m.scale) +
               "\" font-family=\"sans-serif\" font-size=\"" + num(font) + "\" fill=\"" +
               hex(mapscheme::mark_rgb(Mark::City)) + "\" stroke=\"#000000\" stroke-width=\"" +
               num(font / 6) + "\" paint-order=\"stroke\">" + xml_text(decode_name(t.name)) + "</text>\n";
    }
    svg += "</g>\n<g id=\"units\">\n";
    // The index moves inside the body, because one pass may take several things. Merging relies on
    // things with the same number standing next to each other in m.things; if they were apart,
    // each would get its own mark.
    for (size_t i = 0; i < m.things.size();) {
        const mapmarks::Thing& t = m.things[i];
        if (t.kind == mapmarks::Kind::City) {
            ++i;
            continue;
        }
        std::string names = decode_name(mapmarks::label(t));
        // Labels after the first are joined by line ends, which xml_text turns into references in
        // the title. The mark stands where the first thing of the group is.
        for (++i; i < m.things.size() && m.things[i].kind != mapmarks::Kind::City &&
                  m.things[i].number == t.number;
             ++i)
            (names += '\n') += decode_name(mapmarks::label(m.things[i]));
        add_mark(svg, Mark::Unit, t.x, t.y, m.scale, names);
    }
    svg += "</g>\n</svg>\n";
    return svg;
}

}  // namespace vk::data
