// SPDX-License-Identifier: MIT
// The commands of vkdata, each one procedure that reads its files, writes its report to `out`,
// its trouble to `err`, and returns the exit status: 0 done (same, clean), 1 different, findings
// or input refused, 2 trouble (a file that cannot be read, a wrong kind, a failed write).
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "data/image.h"

namespace vk::data {

struct Io {
    std::ostream& out;
    std::ostream& err;
    std::istream& in;
};

inline constexpr int kExitOk = 0;
inline constexpr int kExitFound = 1;
inline constexpr int kExitTrouble = 2;

int run_tables(const std::optional<std::string>& table, bool json, Io& io);
// CSV with the separator (a comma unless -d gives another), or JSON.
int run_export(const std::string& file, std::optional<FileKind> kind, const std::string& table, bool json,
               const std::string& out_path, char separator, Io& io);
// csv "-" or empty reads standard input; JSON where `json` or the name ends in ".json".
int run_import(const std::string& file, std::optional<FileKind> kind, const std::string& table,
               const std::string& csv, bool dry_run, char separator, bool json, Io& io);
// `which` and `conditions` select the records (select.h), each given every assignment.
int run_set(const std::string& file, std::optional<FileKind> kind, const std::string& table,
            const std::string& which, const std::vector<std::string>& conditions,
            const std::vector<std::string>& assignments, bool dry_run, Io& io);
// Every record of the tables (all the file's tables with names when none is given) whose name, as
// the editors show it, holds the text in any case.
int run_find(const std::string& file, std::optional<FileKind> kind, const std::string& text,
             const std::vector<std::string>& tables, Io& io);
int run_diff(const std::string& a, const std::string& b, std::optional<FileKind> kind,
             const std::vector<std::string>& tables, bool json, Io& io);
int run_check(const std::vector<std::string>& files, std::optional<FileKind> kind, Io& io);
int run_refs(const std::string& file, std::optional<FileKind> kind, const std::string& table,
             const std::string& number, Io& io);
int run_where(const std::string& file, std::optional<FileKind> kind, const std::string& offset, Io& io);

// ---- Shared by the commands ----

// Reads the file as the given kind, or the kind its name says; on failure one line on err.
// The lines where prints for the byte at pos.
std::vector<std::string> where_lines(const Image& image, int32_t pos);

bool open_image(const std::string& file, std::optional<FileKind> kind, Image& image, Io& io,
                int64_t limit = -1);
// The table by name, held by the image's kind; on failure one line on err.
const fields::Table* table_for(const Image& image, const std::string& name, Io& io);

}  // namespace vk::data
