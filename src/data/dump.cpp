// SPDX-License-Identifier: MIT
// vkdata dump FILE: the whole file as text (data/dump_lines.h).
#include <ostream>

#include "data/commands.h"
#include "data/dump_lines.h"

namespace vk::data {

int run_dump(const std::string& file, std::optional<FileKind> kind, Io& io) {
    Image image;
    if (!open_image(file, kind, image, io)) return kExitTrouble;
    io.out << dump_text(image);
    io.out.flush();
    return io.out ? kExitOk : kExitTrouble;
}

}  // namespace vk::data
