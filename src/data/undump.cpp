// SPDX-License-Identifier: MIT
// vkdata undump DUMP [-o FILE]: the file a dump describes, byte for byte.
#include <iostream>

#include <unistd.h>

#include "data/commands.h"
#include "data/dump_lines.h"
#include "data/output.h"

namespace vk::data {

namespace {

// Further refusals are only counted, so a dump with 13 of them prints ten lines and then "3 more
// lines refused".
constexpr size_t kRefusalsShown = 10;

}  // namespace

int run_undump(const std::string& dump, const std::string& out_path, bool backup, Io& io) {
    // All three must hold: a caller that passes another stream as io.out, or a redirected stdout,
    // gets the bytes.
    if (is_standard_output(out_path) && &io.out == &std::cout && ::isatty(STDOUT_FILENO)) {
        io.err << "vkdata: the file's bytes would go to the terminal; name the file with -o FILE\n";
        return kExitTrouble;
    }
    // Asked before the dump is read, so an output that is the dump itself is turned down at once.
    if (!output_allowed(out_path, {dump}, io)) return kExitTrouble;
    std::string text;
    if (!read_input_text(dump, text, io)) return kExitTrouble;
    Image image;
    std::vector<DumpError> errors;
    if (!undump_text(text, image, errors)) {
        const std::string name = dump == "-" ? "stdin" : dump;
        for (size_t i = 0; i < errors.size() && i < kRefusalsShown; ++i) {
            io.err << "vkdata: " << name;
            // A line number of 0 means the error belongs to no single line, so none is printed.
            if (errors[i].line) io.err << ":" << errors[i].line;
            io.err << ": " << errors[i].message << "\n";
        }
        if (errors.size() > kRefusalsShown)
            io.err << "vkdata: " << name << ": " << errors.size() - kRefusalsShown << " more lines refused\n";
        // A refused dump ends with kExitFound, while trouble reading or writing ends with
        // kExitTrouble.
        io.err << "vkdata: " << name << ": nothing written\n";
        return kExitFound;
    }
    const std::string bytes(image.bytes.begin(), image.bytes.end());
    return write_output(out_path, {dump}, bytes, io, backup) ? kExitOk : kExitTrouble;
}

}  // namespace vk::data
