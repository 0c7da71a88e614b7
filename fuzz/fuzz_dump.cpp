// SPDX-License-Identifier: MIT
// libFuzzer target: the text form of a file both ways. An input that begins with "length" is a
// dump: undump refuses it or builds a file whose dump undumps to the same bytes and dumps to the
// same text again. Any other input is a file: its first byte picks the kind, the rest are its
// bytes, and dump then undump gives them back exactly.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/dump_lines.h"
#include "data/image.h"

namespace {

// Files past this length are left out: a dump's length line could ask for gigabytes.
constexpr int64_t kLongest = 200000;

vk::data::Image undumped(std::string_view text) {
    vk::data::Image image;
    std::vector<vk::data::DumpError> errors;
    if (!vk::data::undump_text(text, image, errors, kLongest)) __builtin_trap();
    return image;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vk;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (input.substr(0, 6) == "length") {
        data::Image image;
        std::vector<data::DumpError> errors;
        if (!data::undump_text(input, image, errors, kLongest)) {
            if (errors.empty() || !image.bytes.empty()) __builtin_trap();
            return 0;
        }
        const std::string text = data::dump_text(image);
        const data::Image again = undumped(text);
        if (again.bytes != image.bytes || again.kind != image.kind || data::dump_text(again) != text)
            __builtin_trap();
        return 0;
    }
    if (size < 1) return 0;
    data::Image image;
    image.kind = static_cast<data::FileKind>(data[0] % 3);
    image.bytes.assign(data + 1, data + size);
    // Short inputs are spread over the whole file when the first byte asks, so that names and
    // words everywhere take the fuzzer's bytes.
    if (data[0] & 0x80) {
        const size_t full = static_cast<size_t>(data::tables_end(image.kind)) + (data[0] & 0x40 ? 100 : 0);
        std::vector<uint8_t> spread(full, 0);
        for (size_t i = 1; i < size; ++i) spread[(i * 2654435761u) % full] = data[i];
        image.bytes = std::move(spread);
    }
    const data::Image back = undumped(data::dump_text(image));
    if (back.bytes != image.bytes || back.kind != image.kind) __builtin_trap();
    return 0;
}
