// SPDX-License-Identifier: MIT
#include "data/render.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "data/render_font.h"
#include "scenario/mapgrid.h"

namespace vk::data {

namespace {

namespace G = mapgrid;
using mapscheme::Mark;
using mapscheme::Rgb;

// The legend in units of `unit` pixels: a square swatch, its label beside it, entries in rows that
// wrap at the picture's width.
constexpr int kSwatch = 5;
constexpr int kLabelGap = 1;
constexpr int kEntryGap = 3;
constexpr int kRowHeight = 7;
constexpr int kMargin = 2;
constexpr Rgb kLegendGround{0, 0, 0};
constexpr Rgb kLegendText{255, 255, 255};
constexpr Rgb kSwatchRim{170, 170, 170};

int legend_unit(int scale) { return std::max(1, (scale + 1) / 2); }

void fill(Picture& p, int x, int y, int w, int h, Rgb colour) {
    for (int yy = std::max(y, 0); yy < std::min(y + h, p.height); ++yy)
        for (int xx = std::max(x, 0); xx < std::min(x + w, p.width); ++xx) p.at(xx, yy) = colour;
}

// A mark in a square of `size` pixels: a city a square, a unit a diamond, each in its colour with
// a black outline one pixel wide. Below 3 pixels the square is all the mark's colour.
void draw_mark(Picture& p, int x, int y, int size, Mark mark) {
    const Rgb colour = mapscheme::mark_rgb(mark);
    if (size < 3) {
        fill(p, x, y, size, size, colour);
        return;
    }
    const int n = size - 1;
    for (int dy = 0; dy < size; ++dy) {
        for (int dx = 0; dx < size; ++dx) {
            bool inside = true, edge = false;
            if (mark == Mark::City) {
                edge = dx == 0 || dy == 0 || dx == n || dy == n;
            } else {
                // In half pixels from the centre: inside the diamond, and within a pixel of its rim.
                const int d = std::abs(2 * dx - n) + std::abs(2 * dy - n);
                inside = d <= n;
                edge = d > n - 2;
            }
            if (inside && x + dx < p.width && y + dy < p.height)
                p.at(x + dx, y + dy) = edge ? mapscheme::mark_outline_rgb() : colour;
        }
    }
}

void draw_text(Picture& p, int x, int y, int unit, std::string_view text) {
    for (char c : text) {
        const auto rows = font::rows_of(c);
        for (int r = 0; r < font::kHeight; ++r)
            for (int col = 0; col < font::kWidth; ++col)
                if ((rows[static_cast<size_t>(r)] >> (font::kWidth - 1 - col)) & 1)
                    fill(p, x + col * unit, y + r * unit, unit, unit, kLegendText);
        x += font::kAdvance * unit;
    }
}

struct Entry {
    std::optional<mapscheme::Look> look;
    std::optional<Mark> mark;
    std::string label;
};

std::vector<Entry> legend_entries(const MapPicture& m) {
    std::vector<Entry> entries;
    if (m.plane)
        for (const mapscheme::LegendEntry& e : mapscheme::legend(*m.plane))
            entries.push_back({e.look, {}, e.label});
    if (m.with_marks)
        for (Mark mark : {Mark::City, Mark::Unit})
            entries.push_back({{}, mark, std::string(mapscheme::mark_name(mark))});
    return entries;
}

int entry_width(const Entry& e) {
    return kSwatch + kLabelGap + static_cast<int>(e.label.size()) * font::kAdvance - 1 + kEntryGap;
}

// Places the entries in rows within `width` units; returns the rows used.
struct Placed {
    int x, y;  // in units, from the strip's top left
};
std::vector<Placed> place(const std::vector<Entry>& entries, int width, int& rows) {
    std::vector<Placed> out;
    int x = kMargin, y = kMargin;
    rows = entries.empty() ? 0 : 1;
    for (const Entry& e : entries) {
        if (x > kMargin && x + entry_width(e) - kEntryGap > width - kMargin) {
            x = kMargin;
            y += kRowHeight;
            ++rows;
        }
        out.push_back({x, y});
        x += entry_width(e);
    }
    return out;
}

}  // namespace

Picture draw_picture(const MapPicture& m, bool marks_in_pixels) {
    const int n = m.scale;
    const int map_w = G::kWidth * n, map_h = G::kHeight * n;
    const int unit = legend_unit(n);
    const std::vector<Entry> entries = legend_entries(m);
    int rows = 0;
    const std::vector<Placed> places = place(entries, map_w / unit, rows);
    const int legend_h = rows == 0 ? 0 : (2 * kMargin + rows * kRowHeight - (kRowHeight - kSwatch)) * unit;

    Picture p;
    p.width = map_w;
    p.height = map_h + legend_h;
    p.pixels.assign(static_cast<size_t>(p.width) * static_cast<size_t>(p.height), kLegendGround);

    for (int i = 0; i < G::kCells; ++i) {
        const int v = static_cast<size_t>(i) < m.values.size()
                          ? static_cast<unsigned char>(m.values[static_cast<size_t>(i)])
                          : 0;
        const Rgb colour =
            m.plane ? mapscheme::pixel_of(mapscheme::look_of(*m.plane, v)) : mapscheme::plain_ground();
        fill(p, G::x_of(i) * n, G::y_of(i) * n, n, n, colour);
    }
    if (marks_in_pixels) {
        // Units over cities, as on the screen.
        for (Mark mark : {Mark::City, Mark::Unit})
            for (const mapmarks::Thing& t : m.things)
                if (mapmarks::mark_of(t) == mark) draw_mark(p, t.x * n, t.y * n, n, mark);
    }

    for (size_t k = 0; k < entries.size(); ++k) {
        const Entry& e = entries[k];
        const int x = places[k].x * unit, y = map_h + places[k].y * unit, size = kSwatch * unit;
        if (e.mark) {
            draw_mark(p, x, y, size, *e.mark);
        } else {
            fill(p, x, y, size, size, kSwatchRim);
            fill(p, x + 1, y + 1, size - 2, size - 2, mapscheme::pixel_of(*e.look));
        }
        draw_text(p, x + (kSwatch + kLabelGap) * unit, y, unit, e.label);
    }
    return p;
}

}  // namespace vk::data
