// SPDX-License-Identifier: MIT
#include <ostream>

#include "data/commands.h"
#include "data/text.h"

namespace vk::data {

bool open_image(const std::string& file, std::optional<FileKind> kind, Image& image, Io& io, int64_t limit) {
    std::string error;
    if (load_image(file, kind.value_or(kind_of_name(file)), image, error, limit)) return true;
    io.err << "vkdata: " << error << "\n";
    return false;
}

const fields::Table* table_for(const Image& image, const std::string& name, Io& io) {
    const fields::Table* t = fields::find_table(name);
    if (!t) {
        io.err << "vkdata: " << image.name << ": no table is named " << in_quotes(name) << "\n";
        return nullptr;
    }
    if (kind_of_table(*t) != image.kind) {
        io.err << "vkdata: " << image.name << ": a " << kind_name(image.kind) << " file holds no table "
               << name << " (a " << kind_name(kind_of_table(*t)) << " file does)\n";
        return nullptr;
    }
    return t;
}

}  // namespace vk::data
