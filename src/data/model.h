// The tables seen as records of values, read from a file image by the field facts: which records
// a table lists, the value of a field, the range its editor writes, and what a value names in
// another table.
#pragma once

#include <string>
#include <vector>

#include "data/image.h"
#include "scenario/fields.h"

namespace vk::data {

using fields::Field;
using fields::Kind;
using fields::Table;

// ---- Records ----

bool is_map(const Table& table);
// The record numbers the table lists, in order: those its editor reaches whose cells all lie
// inside the table.
const std::vector<int>& listed_records(const Table& table);
// "5", or for a location of a map "x,y".
std::string record_label(const Table& table, int number);
// The record named by a label as record_label writes it (a map location also as its cell index);
// false when the text names no record the table lists.
bool parse_record(const Table& table, std::string_view text, int& number);
inline int slot_of(const Table& table, int number) { return table.numbers.slot(number); }

// True when a cell of the record lies past the end of the file.
bool record_cut(const Image& image, const Table& table, int number);
// True when the table is the home of the field's column: of the tables that hold the column, the
// one that lists the most records (the counter table for the counter cells that corps/division
// units and HQs show as their position).
bool home_field(const Table& table, const Field& field);
// True when every byte of the record's cells in its own columns is zero: a slot nothing uses.
bool record_blank(const Image& image, const Table& table, int number);

// ---- Values ----

// A byte as 0..255, a word as a signed 16-bit number.
int number_value(const Image& image, const Field& field, int slot);
// The name's bytes up to its zero byte, never past its cell.
std::string name_bytes(const Image& image, const Column& column, int slot);
// The name as UTF-8.
std::string name_value(const Image& image, const Field& field, int slot);
// The table's name field, or null.
const Field* name_field(const Table& table);

// ---- What the editor writes ----

struct Range {
    int lo;
    int hi;
};
// The values an entry of the field stores, as ordered, disjoint ranges (a name: its length,
// 0..name_slot).
std::vector<Range> written_ranges(const Field& field);
bool in_ranges(const std::vector<Range>& ranges, int value);
// "0..99, 100..199"; a range of one value as the value alone.
std::string ranges_text(const std::vector<Range>& ranges);
// The values a choice of a menu entry stores.
std::vector<Range> choice_ranges(const fields::Choice& choice, Kind kind);

// ---- References ----

struct Target {
    enum class What {
        None,       // the value names nothing (a product code 7..100, location 0 for no city)
        Record,     // a record its table lists
        Unshown,    // a slot of the table that its editor never shows (weapon slot 0, ...)
        PastTable,  // a slot past the end of the table
        Fixed,      // a fixed kind of production
        Delay,      // a delay in turns, not a reference
    };
    What what = What::None;
    const Table* table = nullptr;  // Record, Unshown, PastTable
    int number = 0;                // the record number (slot) in that table
};
// fields::refers, looked up once per field.
fields::Refers refers_of(const Table& table, const Field& field);
// What the field of the record names; None for a field that names nothing.
Target resolve(const Image& image, const Table& table, const Field& field, int slot);
// Export adds a `<field>_name` column after the field.
bool has_name_column(const Table& table, const Field& field);
// The name the editor shows beside the value, as UTF-8; empty where it shows none.
std::string looked_up_name(const Image& image, const Table& table, const Field& field, int slot);
// The record's own name as UTF-8 (a corps/division unit standing for a division: the division's);
// empty for a table without names.
std::string record_name(const Image& image, const Table& table, int number);

}  // namespace vk::data
