// SPDX-License-Identifier: MIT
// CSV as RFC 4180 has it: fields separated by commas, records by line ends, a field in double
// quotes where it holds a comma, a quote or a line end, a quote inside doubled. Written with CRLF
// line ends; read with CRLF or LF. Another separator (the semicolon of European spreadsheets, a
// tab) takes the comma's place where one is given.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vk::data {

// ---- Writing ----

inline constexpr char kCsvComma = ',';

// True for a character that can separate fields: any printable ASCII character but the quote, or
// a tab.
bool csv_separator_allowed(char c);
// The separator given to -d: one such character. False for any other text.
bool parse_separator(std::string_view text, char& separator);

// One field appended to `out`, quoted where it needs to be (also where it begins or ends with a
// space, so that no reader trims it), and a number as its decimal digits (quoted where the
// separator is a digit or the minus sign).
void append_csv_field(std::string& out, std::string_view text, char separator = kCsvComma);
void append_csv_number(std::string& out, int value, char separator = kCsvComma);
// Appends the fields as one record with its CRLF.
void append_csv_row(std::string& out, const std::vector<std::string>& fields, char separator = kCsvComma);

// ---- Reading ----

inline constexpr size_t kCsvMaxLine = 65536;  // bytes on one line of the text

struct CsvRow {
    int line = 0;                     // the line the record starts on, from 1
    std::vector<std::string> fields;
};

struct CsvError {
    int line = 0;
    int column = 0;  // the character on the line, from 1
    std::string message;
};

// Reads every record of the text. A UTF-8 byte order mark at the start is skipped and empty lines
// are left out. Malformed text (a quote left open, a NUL byte, a line longer than kCsvMaxLine,
// bytes that are not UTF-8, text after a closing quote, a quote inside an unquoted field, a
// carriage return without its line feed) gives false and the first error.
bool read_csv(std::string_view text, std::vector<CsvRow>& rows, CsvError& error, char separator = kCsvComma);

}  // namespace vk::data
