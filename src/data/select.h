// SPDX-License-Identifier: MIT
// The little language of `vkdata set`: which records (WHICH and --where COND) and what to do to
// them (FIELD=VALUE, FIELD+=N, FIELD-=N, FIELD*=F), and the values given in it and in import: a
// number, or a name the field's values go by.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/image.h"
#include "data/model.h"
#include "data/names.h"

namespace vk::data {

// ---- Values ----

enum class ValueRead { Ok, Empty, NotANumber, TooLarge, NoName, Ambiguous };

// A number as the file stores it ("+5", "-5", spaces around it allowed), within 32 bits.
ValueRead read_number(std::string_view text, int& value);

// A value given for a number field: its number, or, for a field with a name column, a name it
// goes by, whole and in any case (ValueNames). Otherwise `error` says why, in the words of a
// message that begins with the field's name: `type "Tank": one of Tank Regt (17), ...`,
// `attack: "abc" is not a number`.
ValueRead read_value(ValueNames& names, const Table& table, const Field& field, std::string_view text,
                     int& value, std::string& error);

// ---- Which records ----

// WHICH: a record number, a list (3,7,12), a range (10-20), a list of numbers and ranges, or
// `all`; in the map tables a location x,y (or its cell index) or `all`. The numbers in order,
// each once; false with `error` set when the text names a record the table does not list.
bool parse_which(const Table& table, std::string_view text, std::vector<int>& numbers, std::string& error);

// --where COND: FIELD=V, FIELD!=V, FIELD<V, FIELD<=V, FIELD>V, FIELD>=V (V a value as read_value
// reads it; a name field takes = and != with a name, in any case) and FIELD~TEXT (the field's
// name, or the name export shows beside its value, holds TEXT in any case).
struct Condition {
    enum class Op { Eq, Ne, Lt, Le, Gt, Ge, Holds };
    const Field* field = nullptr;
    Op op = Op::Eq;
    int value = 0;  // number fields, all but Holds
    std::string folded;  // Holds, and = and != on a name field: the text case folded
};
bool parse_condition(ValueNames& names, const Table& table, std::string_view text, Condition& condition,
                     std::string& error);
bool condition_holds(const Image& image, const Table& table, const Condition& condition, int number);

// ---- What to do to them ----

// FIELD=VALUE (a value as read_value reads it, or a name for a name field), FIELD+=N, FIELD-=N
// (N a whole number) and FIELD*=F (F a decimal such as 1.1 or -0.25).
struct Assignment {
    enum class Op { Set, Add, Subtract, Multiply };
    const Field* field = nullptr;
    Op op = Op::Set;
    int value = 0;  // Set of a number, Add, Subtract
    int64_t mantissa = 0;  // Multiply: the factor is mantissa / scale
    int64_t scale = 1;
    std::string text;  // Set of a name: the name as given; otherwise the whole argument
};
bool parse_assignment(ValueNames& names, const Table& table, std::string_view text, Assignment& assignment,
                      std::string& error);
// The number an assignment gives a cell's value (a byte or a 16-bit word): the exact decimal product
// rounded half away from zero for a factor. Before any clamp; a 64-bit number, for the caller to judge.
int64_t assigned_value(const Assignment& assignment, int current);

}  // namespace vk::data
