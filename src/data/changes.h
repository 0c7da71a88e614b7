// SPDX-License-Identifier: MIT
// What import and set would write: every value checked against its field, clamped as its editor
// clamps it, and turned into the bytes of the one cell that changes. Nothing is written here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/image.h"
#include "data/model.h"
#include "data/names.h"
#include "data/select.h"
#include "data/sheet.h"

namespace vk::data {

struct Change {
    const Table* table = nullptr;
    int number = 0;
    const Field* field = nullptr;
    int32_t offset = 0;
    std::string bytes;  // written at offset
};

// One value given for a field, with where it was given ("FILE:3:4") for messages: `where`, or
// the cell of the sheet; for a field with a name column, also the cell of that column
// (`<field>_name`) when there is one.
struct Given {
    const Field* field = nullptr;
    std::string text;
    std::string where;
    bool has_value = true;  // false where only the `<field>_name` cell is given
    bool has_name = false;
    std::string name_text;
    const Sheet* sheet = nullptr;
    const Sheet::Row* row = nullptr;
    size_t column = 0, name_column = 0;

    std::string value_where() const { return sheet ? sheet->where(row, column) : where; }
    std::string name_where() const { return sheet ? sheet->where(row, name_column) : where; }
};

class Plan {
public:
    Plan(const Image& image, const Table& table) : image_(image), table_(table), names_(image) {}

    // The values given for one record of an import. A value is a number or a name it goes by;
    // where the `<field>_name` cell was changed (it is not empty and names another value than the
    // file holds), its name is taken when the value cell holds what the file holds, and the two
    // must agree otherwise. A value equal to the cell's is left alone; every other goes through
    // the field's clamp (a clamped value leaves a note) and becomes a change.
    void record(int number, const std::vector<Given>& values);
    // One assignment of `set` done to one record, the same way.
    void assign(int number, const Assignment& assignment, const std::string& where);
    void error(std::string message) { errors_.push_back(std::move(message)); }

    const std::vector<std::string>& errors() const { return errors_; }
    const std::vector<std::string>& notes() const { return notes_; }
    const std::vector<Change>& changes() const { return changes_; }
    const Table& table() const { return table_; }
    // The names values go by in the image, for the values read before the records.
    ValueNames& names() { return names_; }

private:
    void number(int slot, const Given& g);
    // Where a value was given, worked out only for a message: the value cell of a Given, or a text.
    struct Where {
        const Given* given = nullptr;
        const std::string* text = nullptr;
        std::string operator()() const { return given ? given->value_where() : *text; }
    };
    void store_number(int slot, const Field& f, int64_t value, Where where);
    void store_name(int slot, const Field& f, const std::string& text, Where where);
    // "WHERE: weapons 5 \"AT Gun I\" ": the start of a message about the record.
    std::string head(const std::string& where) const;

    const Image& image_;
    const Table& table_;
    ValueNames names_;
    std::vector<std::string> errors_;
    std::vector<std::string> notes_;
    std::vector<Change> changes_;
    int number_ = 0;
};

// The image with the changes made, grown where a change lies past its end.
Image applied(const Image& image, const std::vector<Change>& changes);

}  // namespace vk::data
