// SPDX-License-Identifier: MIT
#include "data/dump_lines.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "data/cells.h"
#include "data/model.h"
#include "data/regions.h"
#include "data/text.h"

namespace vk::data {

namespace {

// ---- Words of a line ----

bool blank(char c) { return c == ' ' || c == '\t'; }

std::string_view without_blanks(std::string_view s) {
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    return s;
}

// The next word of `rest`, which is left after it.
std::string_view next_word(std::string_view& rest) {
    // At the end of the line the word is empty, which the readers refuse where they need one. "#"
    // does not end a word: in "12 #x" the value is 12, but "12#x" is one word and no number.
    rest = without_blanks(rest);
    size_t end = 0;
    while (end < rest.size() && !blank(rest[end])) ++end;
    const std::string_view word = rest.substr(0, end);
    rest.remove_prefix(end);
    return word;
}

// True when nothing but blanks and a comment after "#" is left.
bool only_comment(std::string_view rest) {
    rest = without_blanks(rest);
    return rest.empty() || rest.front() == '#';
}

// A decimal integer, "-" allowed, nothing else.
bool read_integer(std::string_view word, int64_t& value) {
    if (word.empty() || word.front() == '+') return false;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // A value too large for 64 bits sets ec, and text after the digits, as in 12x, leaves `end`
    // short of the word's end; both are refused.
    return ec == std::errc{} && end == word.data() + word.size();
}

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// ---- Values: each written and read side by side ----

// A number cell: decimal, a byte 0..255, a word signed.
void write_number(const Image& image, const FileCell& c, std::string& out) {
    out += std::to_string(number_value(image, *c.field, slot_of(*c.table, c.number)));
}
// Like the other readers, returns an empty string when the value was read and otherwise the reason
// it was refused. `rest` is left after the value, for the caller to check what follows.
std::string read_number(std::string_view& rest, const FileCell& c, std::string& bytes) {
    const std::string_view word = next_word(rest);
    int64_t v = 0;
    if (!read_integer(word, v)) return in_quotes(word) + " is not a number";
    const Range cell = cell_range(c.field->kind);
    // Checked as 64 bits, before the cast to int below could change a large value into one that
    // fits.
    if (v < cell.lo || v > cell.hi)
        return std::string(word) + " is outside a " + (c.field->kind == Kind::Word ? "word" : "byte") + " (" +
               std::to_string(cell.lo) + ".." + std::to_string(cell.hi) + ")";
    bytes = number_bytes(c.field->kind, static_cast<int>(v));
    return {};
}

// A name cell: see quoted_cell.
void write_name(const Image& image, const FileCell& c, std::string& out) {
    out += quoted_cell(image, c.at, c.width);
}
// Gives `bytes` the full width of the cell. In a cell of 6, "AB\x00C" becomes 41 42 00 43 00 00 in
// hex.
std::string read_name(std::string_view& rest, const FileCell& c, std::string& bytes) {
    rest = without_blanks(rest);
    if (rest.empty() || rest.front() != '"') return "a name is written in double quotes";
    bytes.clear();
    size_t i = 1;
    for (;;) {
        if (i >= rest.size()) return "the name has no closing quote";
        const char ch = rest[i];
        if (ch == '"') {
            ++i;
            break;
        }
        if (ch == '\\') {
            // A backslash at the very end of the line leaves e as a NUL, which matches no escape
            // and is refused below.
            const char e = i + 1 < rest.size() ? rest[i + 1] : '\0';
            if (e == '"' || e == '\\') {
                bytes += e;
                i += 2;
                continue;
            }
            // The backslash is at i and the x at i + 1, so the digits are at i + 2 and i + 3; \x4a
            // gives 4 * 16 + 10 = 74. A missing digit counts as a bad one.
            const int hi = i + 2 < rest.size() ? hex_value(rest[i + 2]) : -1;
            const int lo = i + 3 < rest.size() ? hex_value(rest[i + 3]) : -1;
            if (e != 'x' || hi < 0 || lo < 0)
                return "the name holds an escape other than \\\", \\\\ and \\xNN";
            bytes += static_cast<char>(hi * 16 + lo);
            i += 4;
            continue;
        }
        // A stretch up to the next quote or backslash is encoded in one go. Both are ASCII and
        // never part of a longer UTF-8 sequence, so the cut does not split a character.
        size_t end = i;
        while (end < rest.size() && rest[end] != '"' && rest[end] != '\\') ++end;
        std::string cp437, bad;
        if (!encode_name(rest.substr(i, end - i), cp437, bad))
            return "the name holds " + bad + ", which code page 437 has no byte for";
        bytes += cp437;
        i = end;
    }
    rest.remove_prefix(i);
    // The width is measured in encoded bytes, not in characters of the dump: an escape of four
    // characters takes one byte of the cell.
    if (bytes.size() > static_cast<size_t>(c.width))
        return "the name has " + std::to_string(bytes.size()) + " bytes, more than its cell of " +
               std::to_string(c.width);
    // The zeros fill the rest of the cell, so what is stored covers it whole.
    bytes.resize(static_cast<size_t>(c.width), '\0');
    return {};
}

// The untouched bytes: lower-case hex, two digits a byte.
void write_hex(const Image& image, int32_t from, int32_t count, std::string& out) {
    for (int32_t i = 0; i < count; ++i) append_hex(out, image.byte(from + i));
}
std::string read_hex(std::string_view word, std::string& bytes) {
    // An empty word is refused, so an accepted region line holds at least one byte.
    if (word.empty() || word.size() % 2 != 0) return "the bytes are not pairs of hex digits";
    bytes.clear();
    for (size_t i = 0; i < word.size(); i += 2) {
        const int hi = hex_value(word[i]), lo = hex_value(word[i + 1]);
        if (hi < 0 || lo < 0) return "the bytes are not pairs of hex digits";
        bytes += static_cast<char>(hi * 16 + lo);
    }
    return {};
}

// ---- Line forms ----

// What the reader knows so far.
struct Reader {
    Reader(int64_t longest_length, Image& into) : longest(longest_length), image(into) {}
    int64_t longest;
    Image& image;
    int line = 0;
    bool have_length = false, have_kind = false;
    // Kept apart from have_length and have_kind so that a refused line gives its own error only,
    // and not also the one for a missing line.
    bool length_seen = false, kind_seen = false;  // a line of the form came, read or refused
    std::vector<int> cell_line;  // per cell of file_cells: the line that gave it, 0 none
    // The cell lines of a table come one after the other: the table of the last cell line read, by
    // the name it was given as (a part of the text).
    std::string_view table_name;
    const Table* table = nullptr;
    struct Span {
        // `end` is one past the last byte, so spans that only touch do not overlap.
        int32_t begin, end;
        int line;
    };
    std::vector<Span> region_spans;
    int32_t length() const { return image.size(); }
};

std::string ready_for_cells(const Reader& r) {
    // A cell or region needs the kind to know which bytes belong to fields, and the length to know
    // which bytes exist.
    if (!r.have_length || !r.have_kind) return "the length and kind lines come before every other";
    return {};
}

// length N
void write_length(const Image& image, std::string& out) {
    out += "length " + std::to_string(image.size()) + "\n";
}
std::string read_length(Reader& r, std::string_view, std::string_view rest) {
    r.length_seen = true;
    if (r.have_length) return "the length is given twice";
    const std::string_view word = next_word(rest);
    int64_t n = 0;
    if (!read_integer(word, n) || n < 0 || !only_comment(rest)) return "the length is not a number of bytes";
    // Tested before the bytes are set aside, so a huge number in the text cannot ask for that much
    // memory.
    if (n > r.longest)
        return "a length of " + std::string(word) + " bytes is more than " + std::to_string(r.longest);
    // Bytes start as 0, so what no later line gives stays 0.
    r.image.bytes.assign(static_cast<size_t>(n), 0);
    r.have_length = true;
    return {};
}

// kind scenario|terrain|mapdata
void write_kind(const Image& image, std::string& out) {
    out += "kind " + std::string(kind_name(image.kind)) + "\n";
}
std::string read_kind(Reader& r, std::string_view, std::string_view rest) {
    r.kind_seen = true;
    if (r.have_kind) return "the kind is given twice";
    const std::string_view word = next_word(rest);
    const std::optional<FileKind> kind = parse_kind(word);
    if (!kind || !only_comment(rest))
        return in_quotes(word) + " is not a kind (scenario, terrain or mapdata)";
    r.image.kind = *kind;
    // Sized here because the number of cells depends on the kind. 0 can stand for "not given" as
    // lines count from 1.
    r.cell_line.assign(file_cells(*kind).size(), 0);
    r.have_kind = true;
    return {};
}

// TABLE RECORD FIELD VALUE [# looked-up name]
void write_cells(const Image& image, std::string& out) {
    // The cells of a record come one after the other: its "TABLE RECORD " is worked out once.
    std::string head;
    const FileCell* head_of = nullptr;
    for (const FileCell& c : file_cells(image.kind)) {
        // A cell that starts inside the file but runs past its end is still written, its bytes
        // past the end reading as 0; read_cell takes it back under the same rule.
        if (c.at >= image.size()) continue;
        if (!head_of || c.table != head_of->table || c.number != head_of->number) {
            head_of = &c;
            head.assign(c.table->name).append(" ").append(record_label(*c.table, c.number)).append(" ");
        }
        out += head;
        out += c.field->name;
        out += ' ';
        if (c.field->kind == Kind::Name) {
            write_name(image, c, out);
        } else {
            write_number(image, c, out);
            if (has_name_column(*c.table, *c.field)) {
                const std::string shown =
                    looked_up_name(image, *c.table, *c.field, slot_of(*c.table, c.number));
                // The name follows "#", so the reader passes over it and only the number counts
                // when a dump is edited.
                if (!shown.empty()) out += "  # " + shown;
            }
        }
        out += '\n';
    }
}
std::string read_cell(Reader& r, std::string_view table_name, std::string_view rest) {
    if (std::string e = ready_for_cells(r); !e.empty()) return e;
    const FileKind kind = r.image.kind;
    // The lookup is skipped while lines name the same table as the last cell line. A table is
    // remembered only once it is known to fit the kind, so a refused one is refused again on its
    // next line.
    if (!r.table || table_name != r.table_name) {
        const Table* found = fields::find_table(table_name);
        if (!found) return "no table is named " + in_quotes(table_name);
        if (kind_of_table(*found) != kind)
            return "a " + std::string(kind_name(kind)) + " file holds no table " + std::string(table_name);
        r.table_name = table_name;
        r.table = found;
    }
    const Table* t = r.table;
    const std::string_view record = next_word(rest);
    int number = 0;
    if (!parse_record(*t, record, number))
        return std::string(table_name) + " lists no record " + in_quotes(record);
    const std::string_view field_name = next_word(rest);
    const Field* f = fields::find_field(*t, field_name);
    if (!f) return std::string(table_name) + " has no field " + in_quotes(field_name);
    auto cell_as_given = [&] {
        return std::string(table_name) + " " + std::string(record) + " " + std::string(field_name);
    };
    // The cell is found by its byte offset, not by the names, so fields of two tables that share a
    // column lead to one cell, and giving both is refused as given twice.
    const int index = cell_holding(kind, f->column.at(slot_of(*t, number)));
    const FileCell& c = file_cells(kind)[static_cast<size_t>(index)];
    int& given = r.cell_line[static_cast<size_t>(index)];
    if (given) return cell_as_given() + " is given twice (first on line " + std::to_string(given) + ")";
    // Set before the value is read: a line with a bad value still counts as having given the cell,
    // and a second line for it is refused as well.
    given = r.line;
    if (c.at >= r.length())
        return cell_as_given() + " lies past the length of " + std::to_string(r.length()) + " bytes";
    std::string bytes;
    std::string e = c.field->kind == Kind::Name ? read_name(rest, c, bytes) : read_number(rest, c, bytes);
    if (!e.empty()) return cell_as_given() + ": " + e;
    if (!only_comment(rest)) return cell_as_given() + ": more follows the value than a comment after #";
    for (size_t i = 0; i < bytes.size(); ++i) {
        const int32_t pos = c.at + static_cast<int32_t>(i);
        // With a length of 11, a word cell at 10 stores its first byte, and its second must be 0,
        // since there is no place to keep it. Bytes stored before a refusal do not matter, as
        // undump_text empties the image after any error.
        if (pos < r.length())
            r.image.bytes[static_cast<size_t>(pos)] = static_cast<uint8_t>(bytes[i]);
        else if (bytes[i] != '\0')
            return cell_as_given() + ": the cell runs past the length of " + std::to_string(r.length()) +
                   " bytes, and its bytes past it are not 0";
    }
    return {};
}

// region OFFSET HEX: the bytes of an untouched region, at most 32 a line
void write_regions(const Image& image, std::string& out) {
    for (const Region& region : untouched_regions(image.kind)) {
        // Relies on the regions being in ascending order: once one starts past the end, the later
        // ones do too.
        if (region.begin >= image.size()) break;
        const int32_t last = std::min(region.last, image.size() - 1);
        // A region of bytes 100..170 gives lines at 100, 132 and 164, holding 32, 32 and 7 bytes.
        for (int32_t at = region.begin; at <= last; at += kRegionBytesPerLine) {
            out += "region " + std::to_string(at) + " ";
            write_hex(image, at, std::min(kRegionBytesPerLine, last - at + 1), out);
            out += '\n';
        }
    }
}
std::string read_region(Reader& r, std::string_view, std::string_view rest) {
    if (std::string e = ready_for_cells(r); !e.empty()) return e;
    const std::string_view offset = next_word(rest);
    int64_t at = 0;
    if (!read_integer(offset, at) || at < 0) return in_quotes(offset) + " is not a byte offset";
    std::string bytes;
    if (std::string e = read_hex(next_word(rest), bytes); !e.empty()) return e;
    if (!only_comment(rest)) return "more follows the bytes than a comment after #";
    const int64_t end = at + static_cast<int64_t>(bytes.size());
    if (end > r.length())
        return "the bytes " + std::to_string(at) + ".." + std::to_string(end - 1) +
               " run past the length of " + std::to_string(r.length()) + " bytes";
    for (int32_t pos = static_cast<int32_t>(at); pos < end; ++pos) {
        // Each byte is looked up, not just the first, because a line can begin in a region and run
        // on into a table's cell. A negative index means that no cell holds the byte.
        const int held = cell_holding(r.image.kind, pos);
        if (held >= 0) {
            const FileCell& c = file_cells(r.image.kind)[static_cast<size_t>(held)];
            return "byte " + std::to_string(pos) + " is in " + cell_name(*c.table, c.number, *c.field) +
                   ", not in an untouched region";
        }
        r.image.bytes[static_cast<size_t>(pos)] = static_cast<uint8_t>(bytes[static_cast<size_t>(pos - at)]);
    }
    // Only accepted lines are kept, to be compared with each other once the whole text has been
    // read.
    r.region_spans.push_back({static_cast<int32_t>(at), static_cast<int32_t>(end), r.line});
    return {};
}

// Ties the writer and the reader of a form together, so a change to one side of the format has to
// be matched in the other for a dump to read back.
struct LineForm {
    std::string_view first_word;  // empty: a cell line, whose first word is its table's name
    void (*write)(const Image& image, std::string& out);  // every line of the form for the file
    // Read through form_of(), which cppcheck does not follow.
    // cppcheck-suppress unusedStructMember
    std::string (*read)(Reader& r, std::string_view first_word, std::string_view rest);  // "" or why not
};

// In the order the dump writes them.
constexpr LineForm kLineForms[] = {
    {"length", write_length, read_length},
    {"kind", write_kind, read_kind},
    {"", write_cells, read_cell},
    {"region", write_regions, read_region},
};

// Fixed words are tried first, so a table named like one of them could not be reached; other words
// go to the cell form, whose reader reports an unknown table.
const LineForm& form_of(std::string_view first_word) {
    for (const LineForm& f : kLineForms)
        if (f.first_word == first_word) return f;
    for (const LineForm& f : kLineForms)
        if (f.first_word.empty()) return f;
    return kLineForms[0];
}

// Region bytes given by two lines: the later line is refused.
void refuse_overlapping_regions(Reader& r, std::vector<DumpError>& errors) {
    std::vector<Reader::Span>& spans = r.region_spans;
    // Sorted by offset, with the earlier line first at the same offset, so that one pass finds the
    // overlaps.
    std::sort(spans.begin(), spans.end(), [](const Reader::Span& a, const Reader::Span& b) {
        return a.begin != b.begin ? a.begin < b.begin : a.line < b.line;
    });
    Reader::Span reach{0, 0, 0};  // the span that reaches furthest so far
    for (const Reader::Span& s : spans) {
        if (s.begin < reach.end) {
            const Reader::Span& later = s.line > reach.line ? s : reach;
            const Reader::Span& earlier = s.line > reach.line ? reach : s;
            errors.push_back({later.line, "byte " + std::to_string(s.begin) +
                                              " is given twice (first on line " +
                                              std::to_string(earlier.line) + ")"});
        }
        // A short span inside a longer one must not replace it, or an overlap with the longer
        // one's end would be missed.
        if (s.end > reach.end) reach = s;
    }
}

}  // namespace

void append_hex(std::string& out, int byte) {
    static constexpr std::string_view kDigits = "0123456789abcdef";
    // The masks keep the index within 0..15; 10 becomes "0a" and 255 "ff".
    out += kDigits[static_cast<size_t>(byte >> 4 & 15)];
    out += kDigits[static_cast<size_t>(byte & 15)];
}

// Writes the bytes before the first zero as decoded text and those after it as escapes, leaving
// out trailing zeros, which read_name adds again. The bytes 41 42 00 43 00 00 in hex become
// "AB\x00\x43". Without the escapes, bytes left behind a name would be lost in a dump.
std::string quoted_cell(const Image& image, int32_t at, int32_t width) {
    int32_t zero = 0;
    while (zero < width && image.byte(at + zero) != 0) ++zero;
    int32_t tail_end = width;
    while (tail_end > zero && image.byte(at + tail_end - 1) == 0) --tail_end;
    std::string chars;
    for (int32_t i = 0; i < zero; ++i) chars += static_cast<char>(image.byte(at + i));
    std::string out = "\"";
    // Quotes and backslashes are escaped after decoding, as these would otherwise end the name or
    // start an escape when read back.
    for (char ch : decode_name(chars)) {
        if (ch == '"' || ch == '\\') out += '\\';
        out += ch;
    }
    for (int32_t i = zero; i < tail_end; ++i) {
        out += "\\x";
        append_hex(out, image.byte(at + i));
    }
    return out + "\"";
}

std::string dump_text(const Image& image) {
    std::string out;
    out.reserve(static_cast<size_t>(image.size()) * 2 + 4096);
    for (const LineForm& f : kLineForms) f.write(image, out);
    return out;
}

// Reads a whole dump into `image`, going on after a refused line so that the errors of all lines
// come back together. On failure the image has no bytes, though its kind may have been set.
bool undump_text(std::string_view text, Image& image, std::vector<DumpError>& errors, int64_t longest) {
    image.bytes.clear();
    image.kind = FileKind::Scenario;
    errors.clear();
    Reader r(longest, image);
    for (size_t pos = 0; pos < text.size();) {
        const size_t nl = text.find('\n', pos);
        std::string_view line =
            text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() : nl + 1;
        ++r.line;
        // Lets a dump with CRLF line ends be read as well.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (only_comment(line)) continue;
        std::string_view rest = line;
        const std::string_view first = next_word(rest);
        const std::string e = form_of(first).read(r, first, rest);
        if (!e.empty()) errors.push_back({r.line, e});
    }
    refuse_overlapping_regions(r, errors);
    // The overlap errors were added after those of the reading pass, so they are sorted in by
    // line; a stable sort keeps the order of errors that share a line.
    std::stable_sort(errors.begin(), errors.end(),
                     [](const DumpError& a, const DumpError& b) { return a.line < b.line; });
    if (!r.length_seen) errors.push_back({0, "the dump has no length line"});
    if (!r.kind_seen) errors.push_back({0, "the dump has no kind line"});
    if (errors.empty()) return true;
    image.bytes.clear();
    return false;
}

}  // namespace vk::data
