// SPDX-License-Identifier: MIT
// vkdata refs FILE TABLE NUMBER: every record that refers to the record, each named once.
#include <ostream>

#include "data/commands.h"
#include "data/diff.h"
#include "data/model.h"
#include "data/text.h"

namespace vk::data {

namespace {

// The tables whose record n shares the counter cells of counter slot n: corps/division units
// and HQs.
bool shares_counter(const Table& t) { return t.name == "corps" || t.name == "hqs"; }

}  // namespace

int run_refs(const std::string& file, std::optional<FileKind> kind, const std::string& table_name,
             const std::string& number_text, Io& io) {
    Image image;
    if (!open_image(file, kind, image, io)) return kExitTrouble;
    const Table* target = table_for(image, table_name, io);
    if (!target) return kExitTrouble;
    int number = 0;
    if (!parse_record(*target, number_text, number)) {
        io.err << "vkdata: " << file << ": " << in_quotes(number_text) << " is no record of " << target->name
               << "\n";
        return kExitTrouble;
    }
    const std::string target_text = record_title(image, *target, number);
    std::string out;
    for (const Table& t : tables_of(image.kind)) {
        for (int n : listed_records(t)) {
            if (record_blank(image, t, n)) continue;
            const int slot = slot_of(t, n);
            for (const Field& f : t.fields) {
                const Target r = resolve(image, t, f, slot);
                if (r.table != target || r.number != number || r.what == Target::What::PastTable) continue;
                out.append(file).append(": ").append(record_title(image, t, n)).append(" ").append(f.name);
                out.append(": refers to ").append(target_text).append("\n");
            }
        }
    }
    // A corps/division unit and an HQ keep their map position and symbol in the counter of the
    // same slot.
    const bool counters = target->name == "counters";
    if (counters || shares_counter(*target)) {
        const int slot = slot_of(*target, number);
        for (const Table& t : tables_of(image.kind)) {
            if (&t == target || !(t.name == "counters" || shares_counter(t))) continue;
            if (!counters && t.name != "counters") continue;
            const int n = slot - t.numbers.slot_offset;
            if (!fields::record_in_table(t, n)) continue;
            out += file + ": " + record_title(image, t, n) + ": ";
            out += counters ? "stands on the map as " + target_text : "the counter of " + target_text;
            out += "\n";
        }
    }
    io.out << out;
    io.out.flush();
    return io.out ? kExitOk : kExitTrouble;
}

}  // namespace vk::data
