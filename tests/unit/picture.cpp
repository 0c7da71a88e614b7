// SPDX-License-Identifier: MIT
#include "picture.h"

#include <cstdint>
#include <sstream>
#include <vector>

#include "scenario/cp437.h"

namespace vk::test {
namespace {

// The index is one half of an attribute byte: 0 gives K, 7 W, 8 k and 15 w, so 0x1F is written as
// "wB". filled() searches the same string to recognise a mark, so both depend on its letters.
constexpr char kColourLetters[] = "KBGCRMYWkbgcrmyw";

// Writes one to three bytes and has no four-byte form, so it holds only for code points below
// 0x10000, which covers the code page 437 glyphs. U+2588 comes out as E2 96 88.
void append_utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

void append_glyph(std::string& out, uint8_t ch) {
    if (ch == '{' || ch == '}') {
        out += static_cast<char>(ch);
        out += static_cast<char>(ch);
    } else if (ch >= 32 && ch < 127) {
        out += static_cast<char>(ch);
    } else {
        append_utf8(out, cp437::to_unicode(ch));
    }
}

std::string row_picture(const Screen& s, int r) {
    // Trailing spaces on black are cut because expected_rows cuts them from the other side too;
    // otherwise the two could not be equal. A space on a coloured background stops the cut, since
    // it can be seen.
    int end = kCols;
    while (end > 0 && s.at(r, end - 1).ch == ' ' && (s.at(r, end - 1).attr >> 4) == 0) --end;
    std::string out;
    int open = kClearedAttr;  // the attribute of the mark being written
    for (int c = 0; c < end; ++c) {
        const ScreenCell& cell = s.at(r, c);
        // A change of attribute closes the old mark before it opens the next, and the cleared
        // colour opens none. An "A" in attribute 15 followed by a cleared "b" gives "{w:A}b".
        if (cell.attr != open) {
            if (open != kClearedAttr) out += '}';
            if (cell.attr != kClearedAttr) {
                out += '{';
                out += kColourLetters[cell.attr & 15];
                if (cell.attr >> 4) out += kColourLetters[cell.attr >> 4];
                out += ':';
            }
            open = cell.attr;
        }
        append_glyph(out, cell.ch);
    }
    // Each row closes its own mark, so rows can be compared and reported one at a time.
    if (open != kClearedAttr) out += '}';
    return out;
}

std::vector<std::string> expected_rows(std::string_view expected) {
    if (!expected.empty() && expected.front() == '\n') expected.remove_prefix(1);
    std::vector<std::string> rows;
    while (!expected.empty()) {
        const size_t nl = expected.find('\n');
        std::string line(expected.substr(0, nl));
        while (!line.empty() && line.back() == ' ') line.pop_back();
        rows.push_back(line);
        // A last line without a newline ends here. Going on would add 1 to npos, which wraps to 0,
        // and the loop would never advance.
        if (nl == std::string_view::npos) break;
        expected.remove_prefix(nl + 1);
    }
    return rows;
}

std::string numbered(const std::vector<std::string>& rows) {
    std::ostringstream out;
    for (size_t r = 0; r < rows.size(); ++r) out << (r < 10 ? " " : "") << r << "|" << rows[r] << "\n";
    return out.str();
}

}  // namespace

std::string picture(const Screen& s) {
    std::string out;
    for (int r = 0; r < kRows; ++r) out += row_picture(s, r) + "\n";
    return out;
}

::testing::AssertionResult looks_like(const Screen& s, std::string_view expected) {
    std::vector<std::string> want = expected_rows(expected);
    // This has to come before the resize below, which would silently drop the surplus rows.
    if (want.size() > static_cast<size_t>(kRows))
        return ::testing::AssertionFailure() << "the expected picture has " << want.size()
                                             << " rows, the screen " << kRows;
    // Rows left out at the end become empty strings, which is also what row_picture returns for a
    // blank row.
    want.resize(kRows);
    std::vector<std::string> got;
    got.reserve(kRows);
    for (int r = 0; r < kRows; ++r) got.push_back(row_picture(s, r));
    if (got == want) return ::testing::AssertionSuccess();

    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << "the screen differs from the picture\n";
    for (int r = 0; r < kRows; ++r) {
        if (got[size_t(r)] == want[size_t(r)]) continue;
        failure << "row " << r << "\n  expected: " << want[size_t(r)] << "\n  shown:    " << got[size_t(r)]
                << "\n";
    }
    failure << "expected picture:\n" << numbered(want) << "picture of the screen:\n" << numbered(got);
    return failure;
}

std::string filled(std::string_view pattern, const std::vector<std::string>& texts) {
    std::string out;
    size_t next = 0;
    for (const char ch : pattern) {
        if (ch != '$') {
            out += ch;
            continue;
        }
        // With too few texts the place stays empty but is still counted, so the failure below can
        // give the full number of places. A "$" inside a text is not expanded again.
        if (next < texts.size()) out += texts[next];
        ++next;
    }
    if (next != texts.size())
        ADD_FAILURE() << "the pattern has " << next << " places, " << texts.size() << " texts were given";
    // Drop the empty marks: "{" and one or two colour letters, then ":}", not after an escaped "{".
    const std::string_view letters(kColourLetters);
    std::string kept;
    for (size_t i = 0; i < out.size(); ++i) {
        const bool opens = out[i] == '{' && (i == 0 || out[i - 1] != '{');
        if (opens) {
            size_t j = i + 1;
            while (j < out.size() && j < i + 3 && letters.find(out[j]) != std::string_view::npos) ++j;
            if (j > i + 1 && out.compare(j, 2, ":}") == 0) {
                // Moves to the closing brace, and the loop's own step passes it. For "{w:}" at 0,
                // j is 2 and i becomes 3.
                i = j + 1;
                continue;
            }
        }
        kept += out[i];
    }
    return kept;
}

}  // namespace vk::test
