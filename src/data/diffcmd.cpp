// SPDX-License-Identifier: MIT
// vkdata diff A B [TABLE]...: field by field, and per untouched region outside the tables.
#include <ostream>

#include "data/commands.h"
#include "data/diff.h"

namespace vk::data {

// Compares two files and tells the outcome by the exit code: one for no difference, one for
// differences, one for trouble. Both files are opened and their kinds compared before anything
// else, since the tables are then looked up by A's kind alone. The differences go to the output as
// lines or as JSON.
int run_diff(const std::string& a_name, const std::string& b_name, std::optional<FileKind> kind,
             const std::vector<std::string>& table_names, bool json, Io& io) {
    Image a, b;
    if (!open_image(a_name, kind, a, io) || !open_image(b_name, kind, b, io)) return kExitTrouble;
    note_kind_doubt(a, io);
    note_kind_doubt(b, io);
    if (a.kind != b.kind) {
        io.err << "vkdata: " << b_name << ": a " << kind_name(b.kind) << " file, and " << a_name << " a "
               << kind_name(a.kind) << " file: they cannot be compared\n";
        return kExitTrouble;
    }
    std::vector<const Table*> tables;
    for (const std::string& name : table_names) {
        const Table* t = table_for(a, name, io);
        if (!t) return kExitTrouble;
        tables.push_back(t);
    }
    // Without table names the bytes outside the tables and the lengths are compared too; with
    // names, only those tables count towards the exit code.
    const bool all = tables.empty();
    if (all)
        for (const Table& t : tables_of(a.kind)) tables.push_back(&t);
    const Diff d = diff_images(a, b, tables, all);
    if (json) {
        io.out << diff_json(d).dump(2) << "\n";
    } else {
        for (const std::string& line : diff_lines(d)) io.out << line << "\n";
    }
    // Buffered output may fail only when flushed, so the stream is tested after this.
    io.out.flush();
    if (!io.out) return kExitTrouble;
    return d.empty() ? kExitOk : kExitFound;
}

}  // namespace vk::data
