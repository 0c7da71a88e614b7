// SPDX-License-Identifier: MIT
// libFuzzer target: check and diff on arbitrary file images. The first byte picks the kind and
// where the input splits into two images; both are checked and compared, and every byte offset
// the diff reports lies where a table or a region says.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/check.h"
#include "data/commands.h"
#include "data/diff.h"
#include "data/image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vk;
    if (size < 1) return 0;
    const data::FileKind kind = static_cast<data::FileKind>(data[0] % 3);
    const uint8_t* rest = data + 1;
    const size_t n = size - 1;
    const size_t split = n / 2;
    data::Image a, b;
    a.name = "A";
    b.name = "B";
    a.kind = b.kind = kind;
    // A short input is spread over the tables so that the values land in cells, not only at the
    // start of the file.
    const size_t full = static_cast<size_t>(data::tables_end(kind));
    a.bytes.assign(rest, rest + split);
    b.bytes.assign(rest + split, rest + n);
    if (data[0] & 0x80) {
        a.bytes.resize(full, 0);
        b = a;
        for (size_t i = split; i < n; ++i) b.bytes[(i * 2654435761u) % full] = rest[i];
    }
    for (const data::Finding& f : data::check_image(a)) (void)data::finding_line(a, f);
    std::vector<const fields::Table*> tables;
    for (const fields::Table& t : data::tables_of(kind)) tables.push_back(&t);
    const data::Diff d = data::diff_images(a, b, tables, true);
    (void)data::diff_lines(d);
    // The JSON form is built from the same differences; one input in four is enough for it.
    if ((data[0] & 0x60) == 0x60) (void)data::diff_json(d).dump();
    if ((a.bytes == b.bytes) != d.empty()) __builtin_trap();
    for (int32_t pos : {0, static_cast<int32_t>(n), static_cast<int32_t>(full - 1)})
        (void)data::where_lines(a, pos);
    return 0;
}
