// SPDX-License-Identifier: MIT
// What import and set would write: every value checked against its field, clamped as its editor
// clamps it, and turned into the bytes of the one cell that changes. Nothing is written here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/image.h"
#include "data/model.h"

namespace vk::data {

struct Change {
    const Table* table = nullptr;
    int number = 0;
    const Field* field = nullptr;
    int32_t offset = 0;
    std::string bytes;  // written at offset
};

// One value given for a field, with where it was given ("FILE:3:4" or "argument 4") for messages.
struct Given {
    const Field* field = nullptr;
    std::string text;
    std::string where;
};

class Plan {
public:
    Plan(const Image& image, const Table& table) : image_(image), table_(table) {}

    // The values given for one record. A value equal to the cell's is left alone; every other
    // goes through the field's clamp (a clamped value leaves a note) and becomes a change.
    void record(int number, const std::vector<Given>& values);
    void error(std::string message) { errors_.push_back(std::move(message)); }

    const std::vector<std::string>& errors() const { return errors_; }
    const std::vector<std::string>& notes() const { return notes_; }
    const std::vector<Change>& changes() const { return changes_; }

private:
    void number(int slot, const Given& g);
    void name(int slot, const Given& g);

    const Image& image_;
    const Table& table_;
    std::vector<std::string> errors_;
    std::vector<std::string> notes_;
    std::vector<Change> changes_;
    int number_ = 0;
};

// The image with the changes made, grown where a change lies past its end.
Image applied(const Image& image, const std::vector<Change>& changes);

// A field of the table named by a column or argument; the name columns export adds are
// `ignored`. Null when the name is neither.
const Field* field_named(const Table& table, std::string_view name, bool& ignored);

}  // namespace vk::data
