// SPDX-License-Identifier: MIT
// libFuzzer target: arbitrary text imported as CSV into a table of a scenario file. The first
// byte picks the table; the rest is the CSV. Import must refuse or plan, never crash, and a plan
// must only touch the cells of its own table.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/changes.h"
#include "data/image.h"
#include "data/import.h"
#include "data/model.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vk;
    if (size < 1) return 0;
    const std::vector<const fields::Table*>& tables = fields::all_tables();
    const fields::Table& table = *tables[data[0] % tables.size()];
    data::Image image;
    image.name = "F.OB";
    image.kind = data::kind_of_table(table);
    image.bytes.assign(static_cast<size_t>(data::tables_end(image.kind)), 0x41);
    data::Plan plan(image, table);
    data::plan_csv(plan, table, "fuzz.csv",
                   std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    for (const data::Change& c : plan.changes()) {
        const int32_t at = c.field->column.at(data::slot_of(table, c.number));
        if (c.offset != at || c.bytes.size() > static_cast<size_t>(c.field->column.width)) __builtin_trap();
    }
    const data::Image out = data::applied(image, plan.changes());
    if (out.bytes.size() != image.bytes.size()) __builtin_trap();
    return 0;
}
