// SPDX-License-Identifier: MIT
#include <ostream>

#include "data/commands.h"
#include "data/text.h"

namespace vk::data {

bool open_image(const std::string& file, std::optional<FileKind> kind, Image& image, Io& io, int64_t limit) {
    std::string error;
    const bool ok = load_image(file, kind.value_or(kind_of_name(file)), image, error, limit);
    image.kind_given = kind.has_value();
    image.doubt_told = false;
    if (ok) return true;
    io.err << "vkdata: " << error << "\n";
    return false;
}

void note_kind_doubt(const Image& image, Io& io) {
    if (image.doubt_told) return;
    const std::string doubt = kind_doubt(image);
    if (!doubt.empty()) io.err << "vkdata: " << image.name << ": " << doubt << "\n";
    image.doubt_told = true;
}

const fields::Table* table_for(const Image& image, const std::string& name, Io& io) {
    const fields::Table* t = fields::find_table(name);
    const std::string doubt = image.doubt_told ? "" : kind_doubt(image);
    const std::string tail = doubt.empty() ? "" : "; " + doubt;
    if (!t) {
        io.err << "vkdata: " << image.name << ": no table is named " << in_quotes(name) << tail << "\n";
        image.doubt_told = true;
        return nullptr;
    }
    if (kind_of_table(*t) != image.kind) {
        io.err << "vkdata: " << image.name << ": a " << kind_name(image.kind) << " file holds no table "
               << name << " (a " << kind_name(kind_of_table(*t)) << " file does)" << tail << "\n";
        image.doubt_told = true;
        return nullptr;
    }
    note_kind_doubt(image, io);
    return t;
}

}  // namespace vk::data
