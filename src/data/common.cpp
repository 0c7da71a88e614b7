// SPDX-License-Identifier: MIT
#include <istream>
#include <ostream>

#include "data/commands.h"
#include "data/text.h"

namespace vk::data {

// Opens a command's input and writes what goes wrong to the error stream, each message led by
// "vkdata: ". open_image comes first and clears the image's doubt_told flag, which note_kind_doubt
// and table_for then share, so that a doubt about the file's kind comes out at most once per
// opened image, as a line of its own or as the tail of a refusal. A null from table_for has
// already been reported.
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

bool read_input_text(const std::string& path, std::string& text, Io& io, int64_t limit) {
    text.clear();
    if (path == "-") {
        char buffer[65536];
        // The read() that meets the end of the input fails though it may have filled part of the
        // buffer; gcount() lets those last bytes be taken too.
        while (io.in.read(buffer, sizeof buffer) || io.in.gcount() > 0) {
            text.append(buffer, static_cast<size_t>(io.in.gcount()));
            // The excess stays in the text, so the result is still true and a size above the limit
            // is the caller's only sign that the input was cut. A negative limit reads to the end.
            if (limit >= 0 && static_cast<int64_t>(text.size()) > limit) break;
        }
        return true;
    }
    Image file;
    std::string error;
    if (!load_image(path, FileKind::Scenario, file, error, limit >= 0 ? limit + 1 : -1)) {
        io.err << "vkdata: " << error << "\n";
        return false;
    }
    text.assign(file.bytes.begin(), file.bytes.end());
    return true;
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
