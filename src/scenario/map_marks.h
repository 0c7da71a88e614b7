// SPDX-License-Identifier: MIT
// What stands on the map in a scenario file: its cities and its unit counters, where each stands
// and how it is named. Read from blocks of the file's bytes, one read per column, so that an
// editor's open file and a file read whole into memory serve alike.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "scenario/map_scheme.h"

namespace vk::mapmarks {

// Up to `count` bytes of the scenario file from `pos` on; fewer past its end, where the rest reads
// as 0.
using ReadBlock = std::function<std::string(int32_t pos, int32_t count)>;

enum class Kind {
    City,  // a city 1..139
    Unit,  // counter 1..199: the corps/division unit of that slot
    Hq,  // counter 1..49 is also the position of the HQ of that slot
    Counter,  // counter 200..249
};

struct Thing {
    Kind kind;
    int number;  // the city's or the counter's number
    int x, y;  // on the map: x 0..109, y 0..99
    std::string name;  // as the editors show it, in code page 437; empty for a Counter
};

// How the view and the pictures name a thing: "City 12 Minsk", "Unit 5 Pz Corps", "HQ 5 Army N",
// "Counter 201" (a thing without a name by its kind and number alone).
std::string label(const Thing& thing);
// The mark a thing is drawn with.
mapscheme::Mark mark_of(const Thing& thing);

struct Place {
    int x, y;
};

// The cities whose X and Y lie on the map and whose cells are not all zero, and the counters
// 1..249 whose X and Y lie on the map and whose X, Y and symbol are not all zero: cities first,
// then the counters in their order, a counter 1..49 as its unit and then as its HQ. With
// `names_at`, only what stands there is named (the rest has empty names). Only the columns of
// what is asked for are read, each once.
std::vector<Thing> things_on_map(const ReadBlock& read, bool cities = true, bool counters = true,
                                 std::optional<Place> names_at = std::nullopt);

}  // namespace vk::mapmarks
