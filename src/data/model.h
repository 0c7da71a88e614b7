// SPDX-License-Identifier: MIT
// The tables seen as records of values, read from a file image by the field facts: which records
// a table lists, the value of a field, the range its editor writes, and what a value names in
// another table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/image.h"
#include "scenario/fields.h"

namespace vk::data {

using fields::Field;
using fields::Kind;
using fields::Table;

// A run of values, lo..hi.
struct Range {
    int lo;
    int hi;
};

// ---- Facts worked out once per table ----

// What a field's value names (fields::refers) and what the other commands ask of it for every
// cell, looked up once so that the work per cell is a few array reads.
struct FieldFacts {
    fields::Refers refers = fields::Refers::Nothing;
    fields::Named named = fields::Named::Nothing;
    bool home = false;  // home_field
    bool name_column = false;  // has_name_column
    std::vector<Range> written;  // written_ranges
};
struct TableFacts {
    std::vector<FieldFacts> fields;  // by position in table.fields
    int inside_first = 0;  // the slots that lie inside every column of the table:
    int inside_end = 0;  // inside_first..inside_end - 1
    const Field* name = nullptr;  // the table's name field, or null
    std::vector<const Field*> references;  // the fields whose value names a record of a table
};
// The facts of one of the fifteen tables.
const TableFacts& facts_of(const Table& table);
inline size_t field_index(const Table& table, const Field& field) {
    return static_cast<size_t>(&field - table.fields.data());
}
inline const FieldFacts& facts_of(const Table& table, const Field& field) {
    return facts_of(table).fields[field_index(table, field)];
}

// ---- Records ----

bool is_map(const Table& table);
// The record numbers the table lists, in order: those its editor reaches whose cells all lie
// inside the table.
const std::vector<int>& listed_records(const Table& table);
// "5", or for a location of a map "x,y".
std::string record_label(const Table& table, int number);
// The records the table lists as record_label writes them: "1..99", a single record alone.
std::string listed_range_text(const Table& table);
// "table number field" (a map location as x,y), as a message names a cell.
std::string cell_name(const Table& table, int number, const Field& field);
// The record named by a label as record_label writes it (a map location also as its cell index);
// false when the text names no record the table lists.
bool parse_record(const Table& table, std::string_view text, int& number);
inline int slot_of(const Table& table, int number) { return table.numbers.slot(number); }

// True when a cell of the record lies past the end of the file.
bool record_cut(const Image& image, const Table& table, int number);
// True when the two columns are one: the same cells, whichever slots each table reaches.
inline bool same_column(const Column& a, const Column& b) { return a.base == b.base && a.width == b.width; }
// True when the table is the home of the field's column: of the tables that hold the column, the
// one that lists the most records (the counter table for the counter cells that corps/division
// units and HQs show as their position).
bool home_field(const Table& table, const Field& field);
// True when the slot lies inside every column of the table.
inline bool slot_inside(const Table& table, int slot) {
    const TableFacts& t = facts_of(table);
    return slot >= t.inside_first && slot < t.inside_end;
}
// fields::record_in_table from the facts: reached by the editor and inside every column.
inline bool is_listed(const Table& table, int number) {
    return number >= table.numbers.first && number <= table.numbers.last_selectable &&
           slot_inside(table, table.numbers.slot(number));
}
// True when every byte of the record's cells in its own columns is zero: a slot nothing uses.
bool record_blank(const Image& image, const Table& table, int number);

// ---- Values ----

// A byte as 0..255, a word as a signed 16-bit number.
int number_value(const Image& image, const Field& field, int slot);
// The values a number cell of the kind holds: a byte 0..255, a word -32768..32767.
inline Range cell_range(Kind kind) {
    return kind == Kind::Word ? Range{INT16_MIN, INT16_MAX} : Range{0, 255};
}
// The bytes of a number cell that holds the value, a word's low byte first.
std::string number_bytes(Kind kind, int value);
// The name's bytes up to its zero byte, never past its cell.
std::string name_bytes(const Image& image, const Column& column, int slot);
// True when the name holds no character: its cell begins with its zero byte.
inline bool name_empty(const Image& image, const Column& column, int slot) {
    return image.byte(column.at(slot)) == 0;
}
// The name as UTF-8.
std::string name_value(const Image& image, const Field& field, int slot);
// The table's name field, or null.
inline const Field* name_field(const Table& table) { return facts_of(table).name; }

// ---- What the editor writes ----

// The values an entry of the field stores, as ordered, disjoint ranges (a name: its length,
// 0..name_slot).
std::vector<Range> written_ranges(const Field& field);
// The same, worked out once.
inline const std::vector<Range>& written_of(const Table& table, const Field& field) {
    return facts_of(table, field).written;
}
bool in_ranges(const std::vector<Range>& ranges, int value);
// "0..99, 100..199"; a range of one value as the value alone.
std::string ranges_text(const std::vector<Range>& ranges);
// The values a choice of a menu entry stores.
std::vector<Range> choice_ranges(const fields::Choice& choice, Kind kind);

// ---- References ----

struct Target {
    enum class What {
        None,  // the value names nothing (a product code 7..100, location 0 for no city)
        Record,  // a record its table lists
        Unshown,  // a slot of the table that its editor never shows (weapon slot 0, ...)
        PastTable,  // a slot past the end of the table
        Fixed,  // a fixed kind of production
        Delay,  // a delay in turns, not a reference
    };
    What what = What::None;
    const Table* table = nullptr;  // Record, Unshown, PastTable
    int number = 0;  // the record number (slot) in that table
};
// fields::refers, looked up once per field.
inline fields::Refers refers_of(const Table& table, const Field& field) {
    return facts_of(table, field).refers;
}
// What the field of the record names; None for a field that names nothing.
Target resolve(const Image& image, const Table& table, const Field& field, int slot);
// The same with what the field refers to already looked up.
Target resolve_as(const Image& image, fields::Refers refers, const Field& field, int slot);
// What a value names by the numbering scheme (any but DivisionMark, whose target lies in the
// bytes after the mark).
Target target_of(fields::Refers refers, int value);
// The stored values of a reference (of a cell of the kind) that name a record of each table it
// refers to, lowest..highest, in order of value: what a user types to reach those records.
struct StoredRange {
    const Table* table;
    int lo, hi;
};
const std::vector<StoredRange>& stored_ranges(fields::Refers refers, Kind kind);
// Export adds a `<field>_name` column after the field: a reference to a record of a table, or a
// coded value named by a vocabulary.
inline bool has_name_column(const Table& table, const Field& field) {
    return facts_of(table, field).name_column;
}
// That column's heading: `<field>_name`.
inline std::string name_column_heading(const Field& field) { return std::string(field.name) + "_name"; }
// Export adds a `shown_name` column after a name that may stand for a division's (the corps/division
// unit's): the name the editor shows.
inline bool has_shown_name(const Table& table, const Field& field) {
    return facts_of(table, field).refers == fields::Refers::DivisionMark;
}
inline constexpr std::string_view kShownNameColumn = "shown_name";
// The name the editor shows beside the value, as UTF-8 (a vocabulary's name without the spaces
// it is padded with); empty where it shows none.
std::string looked_up_name(const Image& image, const Table& table, const Field& field, int slot);
// The same for a value of the field that need not be in its cell.
std::string looked_up_name_of(const Image& image, const Table& table, const Field& field, int value);
// The record's own name as UTF-8 (a corps/division unit standing for a division: the division's);
// empty for a table without names.
std::string record_name(const Image& image, const Table& table, int number);
// The same in the file's bytes (code page 437).
std::string record_name_bytes(const Image& image, const Table& table, int number);
// How every report names a record: the table, the record's number (a map location as x,y) and,
// for a table with names, the name in double quotes, a quote inside doubled:
// `weapons 7 "Panzer I"`, `counters 12`.
std::string record_title(const Image& image, const Table& table, int number);

}  // namespace vk::data
