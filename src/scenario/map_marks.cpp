// SPDX-License-Identifier: MIT
#include "scenario/map_marks.h"

#include <string_view>

#include "scenario/layout.h"
#include "scenario/mapgrid.h"
#include "scenario/unit_name.h"

namespace vk::mapmarks {

namespace {

namespace L = layout;

// Slot 0 is passed over in both loops: a city value of 0 means no city, and counters are numbered
// from 1.
constexpr int kFirstCity = 1;
constexpr int kFirstCounter = 1;
// Counter n takes its names from corps slot n and HQ slot n, so these bounds also keep the name
// lookups inside those shorter columns.
constexpr int kLastUnitCounter = L::kCorpsSlots - 1;  // 199
constexpr int kLastHqCounter = L::kHqSlots - 1;  // 49

// A whole column read at once, its cells looked at in memory; bytes past the file's end read 0.
class ColumnBlock {
public:
    ColumnBlock(const ReadBlock& read, const Column& column)
        : column_(column), bytes_(read(column.begin(), column.end() - column.begin())) {
        // A short read is padded to the full column, so any slot the column holds can be indexed
        // without a further length check.
        bytes_.resize(static_cast<size_t>(column.end() - column.begin()), '\0');
    }
    // The cast keeps bytes of 128 and above from turning negative where char is signed; on_map
    // relies on that, as it tests only the upper bounds.
    int byte(int slot) const { return static_cast<unsigned char>(bytes_[offset(slot)]); }
    // The view points into this block's own bytes and must not outlive it.
    std::string_view cell(int slot) const {
        return std::string_view(bytes_).substr(offset(slot), static_cast<size_t>(column_.width));
    }
    bool cell_is_zero(int slot) const { return cell(slot).find_first_not_of('\0') == std::string_view::npos; }

private:
    // Gives (slot - first) * width, so slot 12 of the 12-byte city names starts at 144. The slot
    // is not checked here; callers stay within the column.
    size_t offset(int slot) const { return static_cast<size_t>(column_.at(slot) - column_.begin()); }
    Column column_;
    std::string bytes_;
};

bool on_map(int x, int y) { return x < mapgrid::kWidth && y < mapgrid::kHeight; }

// Whether the things standing at (x, y) are to be named.
bool named(const std::optional<Place>& names_at, int x, int y) {
    return !names_at || (names_at->x == x && names_at->y == y);
}

void add_cities(const ReadBlock& read, const std::optional<Place>& names_at, std::vector<Thing>& out) {
    // The names are read even when none will be shown, since the test for an empty slot needs
    // them.
    const ColumnBlock names(read, L::city_name), control(read, L::city_control), xs(read, L::city_x),
        ys(read, L::city_y);
    for (int c = kFirstCity; c < L::kCitySlots; ++c) {
        const int x = xs.byte(c), y = ys.byte(c);
        if (!on_map(x, y)) continue;
        // (0, 0) is a real location, so a city there is dropped only if its control and name bytes
        // are zero too.
        if (x == 0 && y == 0 && control.byte(c) == 0 && names.cell_is_zero(c)) continue;
        out.push_back({Kind::City, c, x, y,
                       named(names_at, x, y) ? unit_name::cell_text(names.cell(c), L::city_name.width) : ""});
    }
}

void add_counters(const ReadBlock& read, const std::optional<Place>& names_at, std::vector<Thing>& out) {
    const ColumnBlock xs(read, L::counter_x), ys(read, L::counter_y), symbols(read, L::counter_symbol);
    // Filled at the first name that needs them and kept for the rest of the loop, so a call that
    // names nothing never reads these columns.
    std::optional<ColumnBlock> units, divisions, hqs;
    auto unit_name_of = [&](int slot) {
        if (!units) units.emplace(read, L::corps_name);
        return unit_name::shown(units->cell(slot), [&](int d) -> std::string {
            // A division number built from two name bytes can exceed 799; it then yields an empty
            // name instead of indexing past the block.
            if (!L::division_name.has(d)) return {};
            if (!divisions) divisions.emplace(read, L::division_name);
            return unit_name::cell_text(divisions->cell(d), unit_name::kDivisionCut);
        });
    };
    auto hq_name_of = [&](int slot) {
        if (!hqs) hqs.emplace(read, L::hq_name);
        return unit_name::cell_text(hqs->cell(slot), L::hq_name.width);
    };
    for (int n = kFirstCounter; n < L::kCounterSlots; ++n) {
        const int x = xs.byte(n), y = ys.byte(n);
        if (!on_map(x, y) || (x == 0 && y == 0 && symbols.byte(n) == 0)) continue;
        if (n > kLastUnitCounter) {
            out.push_back({Kind::Counter, n, x, y, {}});
            continue;
        }
        const bool name = named(names_at, x, y);
        out.push_back({Kind::Unit, n, x, y, name ? unit_name_of(n) : ""});
        if (n <= kLastHqCounter) out.push_back({Kind::Hq, n, x, y, name ? hq_name_of(n) : ""});
    }
}

}  // namespace

std::string label(const Thing& t) {
    // Indexed by the value of Kind, so the words must stay in the order of that enum.
    static constexpr std::string_view kWords[] = {"City", "Unit", "HQ", "Counter"};
    std::string text = std::string(kWords[static_cast<size_t>(t.kind)]) + " " + std::to_string(t.number);
    if (!t.name.empty()) text += " " + t.name;
    return text;
}

mapscheme::Mark mark_of(const Thing& t) {
    return t.kind == Kind::City ? mapscheme::Mark::City : mapscheme::Mark::Unit;
}

std::vector<Thing> things_on_map(const ReadBlock& read, bool cities, bool counters,
                                 std::optional<Place> names_at) {
    std::vector<Thing> out;
    if (cities) add_cities(read, names_at, out);
    if (counters) add_counters(read, names_at, out);
    return out;
}

}  // namespace vk::mapmarks
