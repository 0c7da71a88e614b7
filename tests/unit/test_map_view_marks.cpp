// SPDX-License-Identifier: MIT
// What stands on the map, read from a scenario file's bytes: which cities and counters are drawn,
// how each is named, and that every column is read once.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "scenario/layout.h"
#include "scenario/map_marks.h"

namespace vk {
namespace {

namespace L = layout;

struct Scenario {
    std::string bytes = std::string(size_t(L::kScenarioFileSize), '\0');
    void set(int32_t pos, int value) { bytes[size_t(pos)] = static_cast<char>(value); }
    void name(const Column& c, int slot, const std::string& text) {
        for (size_t i = 0; i < text.size(); ++i) set(c.at(slot) + static_cast<int32_t>(i), text[i]);
    }
    void city(int n, int x, int y, const std::string& text) {
        set(L::city_x.at(n), x);
        set(L::city_y.at(n), y);
        name(L::city_name, n, text);
    }
    void counter(int n, int x, int y, int symbol) {
        set(L::counter_x.at(n), x);
        set(L::counter_y.at(n), y);
        set(L::counter_symbol.at(n), symbol);
    }
};

// A reader over the bytes that counts the reads of each position.
struct CountingReader {
    const std::string& bytes;
    std::map<int32_t, int> reads;
    mapmarks::ReadBlock reader() {
        return [this](int32_t pos, int32_t count) {
            ++reads[pos];
            return bytes.substr(size_t(pos), size_t(count));
        };
    }
};

std::vector<std::string> labels(const std::vector<mapmarks::Thing>& things) {
    std::vector<std::string> out;
    out.reserve(things.size());
    for (const auto& t : things)
        out.push_back(mapmarks::label(t) + " @" + std::to_string(t.x) + "," + std::to_string(t.y));
    return out;
}

TEST(MapMarks, CitiesAndCountersThatStandOnTheMapWithTheirNames) {
    Scenario s;
    s.city(12, 5, 7, "Minsk");
    s.city(4, 0, 0, "Origin");  // at 0, 0 but named: drawn
    s.set(L::city_control.at(6), 1);  // at 0, 0, no name, but held by a side: drawn
    s.city(8, 110, 3, "Past");  // off the map
    s.city(9, 3, 100, "Below");  // off the map
    s.city(139, 109, 99, "Corner123456");  // a full 12-byte name, then the control column
    s.set(L::city_control.at(0), 1);  // the control column follows the name of city 139

    s.counter(5, 5, 7, 0);
    s.name(L::corps_name, 5, "Pz Corps");
    s.name(L::hq_name, 5, "Army North");
    s.counter(7, 1, 2, 3);
    s.name(L::corps_name, 7, std::string("x\x03\x2d", 3));  // division 345
    s.name(L::division_name, 345, "345th Mtn");
    s.counter(8, 2, 2, 0);
    s.name(L::corps_name, 8, std::string("x\x00\x07", 3));  // division 7: a zero byte after the x
    s.name(L::division_name, 7, "7th Pz");
    s.counter(60, 4, 4, 9);  // past the HQs: a unit alone
    s.counter(150, 0, 0, 1);  // at 0, 0 with a symbol: drawn
    s.name(L::corps_name, 150, "Tenletters+");  // cut to the cell's 10
    s.counter(151, 0, 0, 0);  // all three cells zero: not drawn
    s.counter(201, 9, 9, 0);
    s.counter(249, 109, 99, 0);
    s.counter(10, 110, 0, 1);  // off the map
    s.counter(11, 0, 100, 1);  // off the map

    CountingReader r{s.bytes, {}};
    const auto things = mapmarks::things_on_map(r.reader());
    const std::vector<std::string> expected = {
        "City 4 Origin @0,0",    "City 6 @0,0",
        "City 12 Minsk @5,7",    "City 139 Corner123456 @109,99",
        "Unit 5 Pz Corps @5,7",  "HQ 5 Army North @5,7",
        "Unit 7 345th Mtn @1,2", "HQ 7 @1,2",
        "Unit 8 7th Pz @2,2",    "HQ 8 @2,2",
        "Unit 60 @4,4",          "Unit 150 Tenletters @0,0",
        "Counter 201 @9,9",      "Counter 249 @109,99",
    };
    EXPECT_EQ(labels(things), expected);
    for (const auto& [pos, times] : r.reads) EXPECT_EQ(times, 1) << "position " << pos << " read again";
    EXPECT_LE(r.reads.size(), 10u);

    // Named only where asked: the rest keep their kind and number.
    const auto at_5_7 =
        mapmarks::things_on_map(CountingReader{s.bytes, {}}.reader(), true, true, mapmarks::Place{5, 7});
    ASSERT_EQ(at_5_7.size(), things.size());
    for (size_t k = 0; k < things.size(); ++k) {
        const bool there = things[k].x == 5 && things[k].y == 7;
        EXPECT_EQ(at_5_7[k].name, there ? things[k].name : "") << labels(things)[k];
        EXPECT_EQ(at_5_7[k].number, things[k].number);
    }

    // Asked for the cities alone, nothing of the counters' columns is read, and the other way round.
    CountingReader cities{s.bytes, {}};
    EXPECT_EQ(mapmarks::things_on_map(cities.reader(), true, false).size(), 4u);
    EXPECT_FALSE(cities.reads.count(L::counter_x.begin()));
    CountingReader counters{s.bytes, {}};
    EXPECT_EQ(mapmarks::things_on_map(counters.reader(), false, true).size(), 10u);
    EXPECT_FALSE(counters.reads.count(L::city_x.begin()));
}

TEST(MapMarks, AShortFileReadsAsZerosPastItsEnd) {
    Scenario s;
    s.city(3, 10, 10, "Kiev");
    const std::string cut = s.bytes.substr(0, size_t(L::city_x.end()));  // the cities' Y column is gone
    const auto things = mapmarks::things_on_map([&](int32_t pos, int32_t count) {
        return pos < static_cast<int32_t>(cut.size()) ? cut.substr(size_t(pos), size_t(count))
                                                      : std::string{};
    });
    const std::vector<std::string> expected = {"City 3 Kiev @10,0"};
    EXPECT_EQ(labels(things), expected);
}

}  // namespace
}  // namespace vk
