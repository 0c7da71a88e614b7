// SPDX-License-Identifier: MIT
// vkdata where FILE OFFSET: the table, record and field a byte belongs to, or its untouched
// region, with the value there. A byte two tables share names both owners.
#include <charconv>
#include <cstdint>
#include <ostream>

#include "data/commands.h"
#include "data/diff.h"
#include "data/model.h"
#include "data/regions.h"

namespace vk::data {

namespace {

// Takes the whole text or nothing: "12a" is refused because from_chars stops before its end.
// `value` may have been set even when the result is false.
bool parse_offset(std::string_view text, int64_t& value) {
    int base = 10;
    // Needs a character after the prefix. A bare "0x" is read as decimal, stops at the x and is
    // refused below.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    // Tested after the prefix is cut off, so 0x-5 is refused just as -5 is; from_chars alone would
    // accept the minus.
    if (text.empty() || text.front() == '-' || text.front() == '+') return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The upper limit makes the offset fit the int32_t that run_where casts it to.
    return ec == std::errc{} && end == text.data() + text.size() && value <= INT32_MAX;
}

// True when a table lists the record whose cell of this column holds the byte.
bool listed_elsewhere(const Image& image, const Column& column, int slot) {
    // Tables that share a column may number its slots differently, so the slot is turned into a
    // record number with each table's own offset.
    for (const Table& t : tables_of(image.kind))
        for (const Field& f : t.fields)
            if (same_column(f.column, column) && fields::record_in_table(t, slot - t.numbers.slot_offset))
                return true;
    return false;
}

}  // namespace

std::vector<std::string> where_lines(const Image& image, int32_t pos) {
    std::vector<std::string> lines;
    const std::string head = image.name + ": " + std::to_string(pos) + ": ";
    const std::string byte_text =
        pos < image.size() ? "byte " + std::to_string(image.byte(pos))
                           : "past the end of the file (" + std::to_string(image.size()) + " bytes)";
    for (const Table& t : tables_of(image.kind)) {
        for (const Field& f : t.fields) {
            const Column& c = f.column;
            // Each column is tried in each table, with no stop at the first hit, so a shared byte
            // gets one line per owner.
            if (pos < c.begin() || pos >= c.end()) continue;
            // With base 100 and width 2, position 205 falls in slot 52. Record n sits in slot n +
            // slot_offset, so an offset of -1 makes that record 53.
            const int slot = static_cast<int>((pos - c.base) / c.width);
            const int n = slot - t.numbers.slot_offset;
            const bool listed = fields::record_in_table(t, n);
            // A slot this table does not list is left out when another table does list it, so the
            // line names the real owner. If none lists it, the line stays and says so.
            if (!listed && listed_elsewhere(image, c, slot)) continue;
            std::string line = head + (listed ? record_title(image, t, n)
                                              : std::string(t.name) + " slot " + std::to_string(slot));
            (line += ' ') += f.name;
            if (!listed) line += " (a slot its editor does not show)";
            if (c.width > 1)
                line += ", byte " + std::to_string(pos - c.at(slot) + 1) + " of " + std::to_string(c.width);
            line += ": ";
            // A position can belong to a table and still lie beyond a file cut short; there is no
            // value to show then.
            if (pos >= image.size())
                line += byte_text;
            else
                line += shown_value(image, t, f, slot) + (c.width > 1 ? "; " + byte_text : "");
            lines.push_back(std::move(line));
        }
    }
    // r is used without a test, so the untouched regions have to cover each offset that no column
    // holds, those past the end of the file included.
    if (lines.empty()) {
        const Region* r = untouched_region_at(image.kind, pos);
        std::string line = head + "untouched " + std::to_string(r->begin) + "..";
        // INT32_MAX marks a region without an end, printed as "N.." with nothing after the dots.
        if (r->last != INT32_MAX) line += std::to_string(r->last);
        lines.push_back(line + " (no table): " + byte_text);
    }
    return lines;
}

int run_where(const std::string& file, std::optional<FileKind> kind, const std::string& offset, Io& io) {
    int64_t pos = 0;
    // Checked before the file is opened, so a bad offset is reported even if the file cannot be
    // read.
    if (!parse_offset(offset, pos)) {
        io.err << "vkdata: " << file << ": " << offset
               << " is not a byte offset (0 or more, decimal or 0x hex)\n";
        return kExitTrouble;
    }
    Image image;
    if (!open_image(file, kind, image, io)) return kExitTrouble;
    for (const std::string& line : where_lines(image, static_cast<int32_t>(pos))) io.out << line << "\n";
    // Flushed before the stream is tested, so output that fails only when it leaves the buffer, as
    // on a full disk, still changes the exit status.
    io.out.flush();
    return io.out ? kExitOk : kExitTrouble;
}

}  // namespace vk::data
