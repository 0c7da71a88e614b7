// SPDX-License-Identifier: MIT
// vkdata find FILE TEXT [TABLE]...: the records whose name, as the editors show it, holds the text
// in any case, the way the editors' find compares names.
#include <ostream>

#include "data/commands.h"
#include "data/model.h"
#include "data/names.h"
#include "data/text.h"
#include "scenario/cp437_case.h"

namespace vk::data {

// Compares names in the file's own character set: the wanted text is folded to bytes once, and
// each record's name bytes go through cp437_fold before the search. Named tables are checked
// before the search starts, so a bad one gives no partial list. The exit code tells matches
// (kExitOk) from none (kExitFound).
int run_find(const std::string& file, std::optional<FileKind> kind, const std::string& text,
             const std::vector<std::string>& table_names, Io& io) {
    Image image;
    if (!open_image(file, kind, image, io)) return kExitTrouble;
    std::vector<const Table*> tables;
    for (const std::string& name : table_names) {
        const Table* t = table_for(image, name, io);
        if (!t) return kExitTrouble;
        if (!name_field(*t)) {
            io.err << "vkdata: " << file << ": the records of " << t->name << " have no names\n";
            return kExitTrouble;
        }
        tables.push_back(t);
    }
    if (tables.empty())
        for (const Table& t : tables_of(image.kind))
            if (name_field(t)) tables.push_back(&t);
    std::string wanted;
    if (!folded_text(text, wanted)) {
        io.err << "vkdata: " << in_quotes(text)
               << ": bytes that are not UTF-8, or a character the file's character set has no byte for\n";
        return kExitTrouble;
    }
    std::string out;
    for (const Table* t : tables)
        for (int n : listed_records(*t)) {
            const std::string name = record_name_bytes(image, *t, n);
            // Records without a name are dropped first, since an empty wanted text is found in any
            // string and would list them too.
            if (name.empty() || cp437_fold(name).find(wanted) == std::string::npos) continue;
            out += record_title(image, *t, n);
            out += '\n';
        }
    io.out << out;
    // A failed write may show only when the buffer is flushed, so the stream is tested afterwards.
    io.out.flush();
    if (!io.out) return kExitTrouble;
    return out.empty() ? kExitFound : kExitOk;
}

}  // namespace vk::data
