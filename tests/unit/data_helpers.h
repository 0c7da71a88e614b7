// SPDX-License-Identifier: MIT
// Shared pieces of the vkdata tests: images built in memory with a few values set.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "data/changes.h"
#include "data/image.h"
#include "data/model.h"

namespace vk::test {

// A negative size stands for the full length of the kind's tables; a smaller explicit size gives a
// cut-off image.
inline data::Image blank_image(data::FileKind kind = data::FileKind::Scenario, int32_t size = -1) {
    data::Image im;
    im.name = "T.OB";
    im.kind = kind;
    im.bytes.assign(static_cast<size_t>(size < 0 ? data::tables_end(kind) : size), 0);
    return im;
}

// Words are stored low byte first: 300 becomes 44, then 1, while a byte field keeps just the 44.
// The field must exist in the table.
inline void put(data::Image& im, const data::Table& t, int number, std::string_view field, int value) {
    const data::Field& f = *fields::find_field(t, field);
    const int32_t at = f.column.at(data::slot_of(t, number));
    im.bytes.at(static_cast<size_t>(at)) = static_cast<uint8_t>(value & 0xFF);
    if (f.kind == fields::Kind::Word)
        im.bytes.at(static_cast<size_t>(at + 1)) = static_cast<uint8_t>((value >> 8) & 0xFF);
}

// The closing zero is written when the name is shorter than its column; one that fills the width
// has none. Bytes after the zero keep their old values, and the length is not checked against the
// width.
inline void put_name(data::Image& im, const data::Table& t, int number, std::string_view field,
                     std::string_view cp437) {
    const data::Field& f = *fields::find_field(t, field);
    const int32_t at = f.column.at(data::slot_of(t, number));
    for (size_t i = 0; i < cp437.size(); ++i)
        im.bytes.at(static_cast<size_t>(at) + i) = static_cast<uint8_t>(cp437[i]);
    if (cp437.size() < static_cast<size_t>(f.column.width))
        im.bytes.at(static_cast<size_t>(at) + cp437.size()) = 0;
}

inline const data::Table& table(std::string_view name) { return *fields::find_table(name); }

// A value given for a field, as one cell of an import gives it.
inline data::Given given(const data::Field& field, std::string text) {
    data::Given g;
    g.field = &field;
    g.text = std::move(text);
    g.where = "arg";
    return g;
}

}  // namespace vk::test
