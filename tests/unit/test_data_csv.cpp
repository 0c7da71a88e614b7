// SPDX-License-Identifier: MIT
// The CSV reader and writer: RFC 4180 records, CRLF or LF, and malformed text refused with its
// line, never read past.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/csv.h"

namespace vk::test {
namespace {

using data::CsvError;
using data::CsvRow;

TEST(DataCsv, ReadsQuotedFieldsAndEitherLineEnd) {
    std::vector<CsvRow> rows;
    CsvError error;
    // Packs the edge cases into one text: a byte order mark that must not stick to "number", both
    // line ends, doubled quotes, a blank line that yields no row, a line break inside quotes and
    // an empty last field.
    const std::string text = "\xEF\xBB\xBFnumber,name\r\n1,\"a, \"\"b\"\"\"\n\n2,\"two\r\nlines\"\r\n3,\r\n";
    ASSERT_TRUE(data::read_csv(text, rows, error)) << error.message;
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].fields, (std::vector<std::string>{"number", "name"}));
    EXPECT_EQ(rows[1].fields, (std::vector<std::string>{"1", "a, \"b\""}));
    EXPECT_EQ(rows[2].fields, (std::vector<std::string>{"2", "two\r\nlines"}));
    EXPECT_EQ(rows[2].line, 4);
    EXPECT_EQ(rows[3].fields, (std::vector<std::string>{"3", ""}));
    EXPECT_EQ(rows[3].line, 6);
}

TEST(DataCsv, WritesWhatItReads) {
    std::string out;
    // The comma, the quotes and the leading space each force quoting; the empty field and the
    // non-ASCII heart are written bare.
    const std::vector<std::string> fields = {"plain", "with,comma", "say \"hi\"", " padded", "", "\u2665"};
    data::append_csv_row(out, fields);
    EXPECT_EQ(out, "plain,\"with,comma\",\"say \"\"hi\"\"\",\" padded\",,\u2665\r\n");
    std::vector<CsvRow> rows;
    CsvError error;
    ASSERT_TRUE(data::read_csv(out, rows, error));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].fields, fields);
}

TEST(DataCsv, MalformedTextIsAnErrorWithItsLine) {
    struct Case {
        const char* what;
        std::string text;
        int line;
        const char* message;
    };
    // 1048578 bytes before the line feed, well past the limit of 65536.
    const std::string long_line = "1," + std::string(1 << 20, 'a') + "\n";
    // An unclosed quote is reported on the line where it opens, 2, though the field runs on to the
    // end of the text. The NUL case passes its length, 18, because a plain literal would be cut at
    // the zero byte.
    const Case cases[] = {
        {"open quote", "number,name\n1,\"never closed\n2,b\n", 2, "a quoted field is not closed"},
        {"NUL byte", std::string("number,name\n1,a\0b\n", 18), 2, "a NUL byte"},
        {"1 MB line", "number,name\n" + long_line, 2, "the line is longer than 65536 bytes"},
        {"invalid UTF-8", "number,name\n1,ok\n2,\xC3\x28\n", 3, "bytes that are not UTF-8"},
        {"overlong UTF-8", "number\n\xC0\xAF\n", 2, "bytes that are not UTF-8"},
        {"text after a quote", "number,name\n1,\"a\"b\n", 2, "text after a closing quote"},
        {"quote inside", "number,name\n1,a\"b\n", 2, "a quote inside a field that does not begin with one"},
        {"bare CR", "number,name\r1,a\n", 1, "a carriage return without a line feed"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a line or message left by one case cannot satisfy the next.
        std::vector<CsvRow> rows;
        CsvError error;
        EXPECT_FALSE(data::read_csv(c.text, rows, error)) << c.what;
        EXPECT_EQ(error.line, c.line) << c.what;
        EXPECT_EQ(error.message, c.message) << c.what;
        // Columns count from 1; the exact column is not pinned down.
        EXPECT_GE(error.column, 1) << c.what;
    }
}

}  // namespace
}  // namespace vk::test
