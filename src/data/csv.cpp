// SPDX-License-Identifier: MIT
#include "data/csv.h"

#include <charconv>

#include "data/text.h"

namespace vk::data {

// Writes fields as CSV text and reads CSV text back into rows. The append functions add to the
// caller's string and quote a field only where it needs it. read_csv goes over the text twice:
// first to check the length and bytes of the lines, then to split it, collecting a field until a
// separator, a line feed or the end of the text closes it. A Cursor follows the second pass, so
// that an error has its line and column. On failure the rows read so far stay in `rows`, so a
// caller must go by the result.
bool csv_separator_allowed(char c) { return c == '\t' || (c > ' ' && c < 0x7F && c != '"'); }

bool parse_separator(std::string_view text, char& separator) {
    if (text.size() != 1 || !csv_separator_allowed(text[0])) return false;
    separator = text[0];
    return true;
}

// An empty text is written as nothing, without quotes. With a comma as separator, a"b becomes
// "a""b" and a;b stays as it is.
void append_csv_field(std::string& out, std::string_view text, char separator) {
    bool quote = !text.empty() && (text.front() == ' ' || text.back() == ' ');
    for (size_t i = 0; i < text.size() && !quote; ++i)
        quote = text[i] == separator || text[i] == '"' || text[i] == '\r' || text[i] == '\n';
    if (!quote) {
        out += text;
        return;
    }
    out += '"';
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

void append_csv_number(std::string& out, int value, char separator) {
    // The longest 32-bit value, -2147483648, takes 11 characters, so to_chars has room and its
    // error code needs no test.
    char digits[16];
    const std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, value);
    const std::string_view text(digits, static_cast<size_t>(r.ptr - digits));
    // Only a separator that is a digit or the minus sign can make a number need quotes.
    if ((separator >= '0' && separator <= '9') || separator == '-')
        append_csv_field(out, text, separator);
    else
        out += text;
}

void append_csv_row(std::string& out, const std::vector<std::string>& fields, char separator) {
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i) out += separator;
        append_csv_field(out, fields[i], separator);
    }
    out += "\r\n";
}

namespace {

// Line and column of a byte of the text.
struct Cursor {
    std::string_view text;
    size_t line_start = 0;
    int line = 1;

    CsvError error_at(size_t pos, std::string message) const {
        int col = 1;
        // UTF-8 continuation bytes (binary 10xxxxxx) are not counted, so the column is in
        // characters: in "é;x" the x is byte 3 but column 3 and not 4, as é takes two bytes.
        for (size_t i = line_start; i < pos && i < text.size(); ++i)
            if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++col;
        return CsvError{line, col, std::move(message)};
    }
};

}  // namespace

bool read_csv(std::string_view text, std::vector<CsvRow>& rows, CsvError& error, char separator) {
    rows.clear();
    size_t i = 0;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") i = 3;
    Cursor cur{text, i, 1};

    // The text is checked as a whole first, so that every later step sees valid UTF-8 without NUL
    // bytes and short lines.
    {
        int line = 1;
        size_t start = i;
        // k runs up to text.size() itself, so that a last line without a line feed is checked as
        // well.
        for (size_t k = i; k <= text.size(); ++k) {
            if (k == text.size() || text[k] == '\n') {
                const std::string_view l = text.substr(start, k - start);
                Cursor at{text, start, line};
                if (l.size() > kCsvMaxLine) {
                    error = at.error_at(start,
                                        "the line is longer than " + std::to_string(kCsvMaxLine) + " bytes");
                    return false;
                }
                const size_t nul = l.find('\0');
                const size_t bad = invalid_utf8_at(l);
                // Of a NUL and a malformed sequence on one line, the one that comes first is
                // reported.
                if (nul != std::string_view::npos && (bad == std::string_view::npos || nul < bad)) {
                    error = at.error_at(start + nul, "a NUL byte");
                    return false;
                }
                if (bad != std::string_view::npos) {
                    error = at.error_at(start + bad, "bytes that are not UTF-8");
                    return false;
                }
                ++line;
                start = k + 1;
            }
        }
    }

    CsvRow row;
    std::string field;
    bool row_open = false;  // a field has begun on this record
    auto end_field = [&] {
        row.fields.push_back(std::move(field));
        field.clear();
    };
    // Runs at each line feed outside quotes and once more at the end of the text. After a final
    // line feed no row is open, so that last call adds nothing.
    auto end_row = [&] {
        if (row_open) {
            end_field();
            // A line holding nothing at all is no record.
            if (!(row.fields.size() == 1 && row.fields[0].empty())) rows.push_back(std::move(row));
        }
        row = CsvRow{};
        row_open = false;
    };
    // Called for line feeds inside quotes too, which keeps error positions right; row.line was set
    // when the record began and does not move with it.
    auto new_line = [&](size_t next) {
        ++cur.line;
        cur.line_start = next;
    };

    while (i < text.size()) {
        if (!row_open) {
            row.line = cur.line;
            row_open = true;
        }
        const char c = text[i];
        // The line start is tested first, so text[i - 1] is not read at index 0. After a byte
        // order mark the first line starts at 3, and a quote there still opens a field.
        if (c == '"' && field.empty() && (i == cur.line_start || text[i - 1] == separator)) {
            // A quoted field, up to the quote that is not doubled.
            const size_t open = i;
            // Line feeds in the field move `cur`, so a copy is kept to report an unclosed field at
            // its opening quote.
            const Cursor opened = cur;
            ++i;
            for (;;) {
                if (i >= text.size()) {
                    error = opened.error_at(open, "a quoted field is not closed");
                    return false;
                }
                const char q = text[i];
                if (q == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                if (q == '\n') new_line(i + 1);
                // Line ends inside quotes are kept as they stand, a carriage return included.
                field += q;
                ++i;
            }
            if (i < text.size() && text[i] != separator && text[i] != '\n' && text[i] != '\r') {
                error = cur.error_at(i, "text after a closing quote");
                return false;
            }
            // The field is not ended here: the separator, line end or end of text that follows
            // does that in the main loop.
            continue;
        }
        if (c == separator) {
            end_field();
            ++i;
            continue;
        }
        if (c == '\r') {
            if (i + 1 >= text.size() || text[i + 1] != '\n') {
                error = cur.error_at(i, "a carriage return without a line feed");
                return false;
            }
            // Only the carriage return is skipped; the line feed after it ends the record on the
            // next turn.
            ++i;
            continue;
        }
        if (c == '\n') {
            end_row();
            ++i;
            new_line(i);
            continue;
        }
        if (c == '"') {
            error = cur.error_at(i, "a quote inside a field that does not begin with one");
            return false;
        }
        field += c;
        ++i;
    }
    // Takes the last record when no line feed follows it.
    end_row();
    return true;
}

}  // namespace vk::data
