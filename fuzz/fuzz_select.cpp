// SPDX-License-Identifier: MIT
// libFuzzer target: the language of `vkdata set` and the look-up of names. The first byte picks the
// table, the second how the file is filled (names from the input spread over the tables, or one
// byte everywhere); the rest is lines, each read as WHICH, as a --where condition, as an assignment
// and as a value of every field. Nothing may crash, and what is read must say what it was given:
// a name matched whole is the name of its value, a condition's records are the table's, a change
// stays in its cell, a product rounds half away from zero.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/changes.h"
#include "data/image.h"
#include "data/model.h"
#include "data/names.h"
#include "data/select.h"

namespace {

using namespace vk;

void check_value(data::ValueNames& names, const data::Table& t, const data::Field& f, std::string_view text) {
    int value = 0;
    std::string error;
    const data::ValueRead r = data::read_value(names, t, f, text, value, error);
    if (r != data::ValueRead::Ok) {
        if (error.empty()) __builtin_trap();
        return;
    }
    int number = 0;
    if (data::read_number(text, number) == data::ValueRead::Ok) {
        if (number != value) __builtin_trap();
        return;
    }
    // Read as a name: the name of the value it gives.
    if (!data::same_name(text, data::looked_up_name_of(names.image(), t, f, value))) __builtin_trap();
    for (const data::NamedValue* v : names.whole(t, f, text))
        if (!data::same_name(v->name, text)) __builtin_trap();
}

void check_line(data::ValueNames& names, const data::Table& t, std::string_view line) {
    const data::Image& image = names.image();
    std::string error;
    std::vector<int> numbers;
    if (data::parse_which(t, line, numbers, error)) {
        for (int n : numbers)
            if (!data::is_listed(t, n)) __builtin_trap();
    }
    data::Condition c;
    const std::vector<int>& listed = data::listed_records(t);
    if (data::parse_condition(names, t, line, c, error)) {
        // A few records, not all 11000 locations of a map.
        for (size_t i = 0; i < listed.size(); i += 1 + listed.size() / 16)
            (void)data::condition_holds(image, t, c, listed[i]);
    }
    data::Assignment a;
    if (data::parse_assignment(names, t, line, a, error)) {
        const int n = listed[static_cast<size_t>(line.size()) % listed.size()];
        const int current = a.field->kind == fields::Kind::Name
                                ? 0
                                : data::number_value(image, *a.field, data::slot_of(t, n));
        if (a.op == data::Assignment::Op::Multiply) {
            // |result * scale - current * mantissa| is at most scale / 2, and half goes away from zero.
            const int64_t result = data::assigned_value(a, current);
            const int64_t exact = static_cast<int64_t>(current) * a.mantissa;
            const int64_t off = result * a.scale - exact;
            if (2 * std::llabs(off) > a.scale) __builtin_trap();
            if (2 * std::llabs(off) == a.scale && (off > 0) != (exact > 0)) __builtin_trap();
        }
        data::Plan plan(image, t);
        plan.assign(n, a, "fuzz");
        for (const data::Change& ch : plan.changes())
            if (ch.offset != a.field->column.at(data::slot_of(t, n)) ||
                ch.bytes.size() > static_cast<size_t>(a.field->column.width))
                __builtin_trap();
    }
    for (const data::Field& f : t.fields)
        if (f.kind != fields::Kind::Name) check_value(names, t, f, line);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const std::vector<const fields::Table*>& tables = fields::all_tables();
    const fields::Table& table = *tables[data[0] % tables.size()];
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
    vk::data::Image image;
    image.name = "F.OB";
    image.kind = vk::data::kind_of_table(table);
    const size_t full = static_cast<size_t>(vk::data::tables_end(image.kind));
    image.bytes.assign(full, data[1]);
    if (data[1] & 0x80)
        for (size_t i = 0; i < text.size(); ++i)
            image.bytes[(i * 2654435761u) % full] = static_cast<uint8_t>(text[i]);
    vk::data::ValueNames names(image);
    size_t start = 0;
    for (int lines = 0; start <= text.size() && lines < 8; ++lines) {
        const size_t end = std::min(text.find('\n', start), text.size());
        check_line(names, table, text.substr(start, end - start));
        start = end + 1;
    }
    return 0;
}
