// SPDX-License-Identifier: MIT
// vkdata check FILE...: the integrity report of each file in turn.
#include <ostream>

#include "data/check.h"
#include "data/commands.h"

namespace vk::data {

int run_check(const std::vector<std::string>& files, std::optional<FileKind> kind, Io& io) {
    bool trouble = false, found = false;
    Image image;
    std::string text;
    for (const std::string& file : files) {
        // The tables end at a fixed byte: nothing after it is read.
        const FileKind k = kind.value_or(kind_of_name(file));
        if (!open_image(file, kind, image, io, tables_end(k))) {
            trouble = true;
            continue;
        }
        text.clear();
        // A length that says the file is of another kind comes first: the findings after it may
        // mean nothing.
        if (const std::string doubt = kind_doubt(image); !doubt.empty()) {
            text.append(file).append(": ").append(doubt).append("\n");
            found = true;
        }
        for (const Finding& f : check_image(image)) {
            text += finding_line(image, f);
            text += '\n';
            found = true;
        }
        io.out << text;
    }
    io.out.flush();
    if (trouble || !io.out) return kExitTrouble;
    return found ? kExitFound : kExitOk;
}

}  // namespace vk::data
