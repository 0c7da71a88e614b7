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

// The options of a command that writes into FILE: -n/--dry-run, --force, -B/--backup, --verbose,
// --quiet.
struct WriteFlags {
    bool dry_run = false;  // write nothing; print what would change
    bool force = false;    // write into a file that is not of its kind (write_checks.h)
    bool backup = false;   // keep FILE~ before the first change, as vkedit -B
    bool verbose = false;  // a line per changed cell after the success line
    bool quiet = false;    // no success line and no notes; errors still
};

inline constexpr int kExitOk = 0;
inline constexpr int kExitFound = 1;
inline constexpr int kExitTrouble = 2;

int run_tables(const std::optional<std::string>& name, bool as_json, Io& io);
// CSV with the separator (a comma unless -d gives another), or JSON.
int run_export(const std::string& file, std::optional<FileKind> kind, const std::string& table, bool json,
               const std::string& out_path, char separator, Io& io);
// csv "-" or empty reads standard input; JSON where `json` or the name ends in ".json".
int run_import(const std::string& file, std::optional<FileKind> kind, const std::string& table,
               const std::string& csv, const WriteFlags& flags, char separator, bool json, Io& io);
// `which` and `conditions` select the records (select.h), each given every assignment.
int run_set(const std::string& file, std::optional<FileKind> kind, const std::string& table,
            const std::string& which, const std::vector<std::string>& conditions,
            const std::vector<std::string>& assignments, const WriteFlags& flags, Io& io);
// Every record of the tables (all the file's tables with names when none is given) whose name, as
// the editors show it, holds the text in any case.
int run_find(const std::string& file, std::optional<FileKind> kind, const std::string& text,
             const std::vector<std::string>& table_names, Io& io);
int run_diff(const std::string& a_name, const std::string& b_name, std::optional<FileKind> kind,
             const std::vector<std::string>& table_names, bool json, Io& io);
int run_check(const std::vector<std::string>& files, std::optional<FileKind> kind, Io& io);
int run_refs(const std::string& file, std::optional<FileKind> kind, const std::string& table,
             const std::string& number, Io& io);
int run_where(const std::string& file, std::optional<FileKind> kind, const std::string& offset, Io& io);
int run_dump(const std::string& file, std::optional<FileKind> kind, Io& io);
// dump "-" reads standard input; out "" or "-" writes standard output.
int run_undump(const std::string& dump, const std::string& out, bool backup, Io& io);
// out "" is OURS; name_path, when given, is the name whose kind counts; prefer "", "ours" or "theirs".
int run_merge(const std::string& base, const std::string& ours, const std::string& theirs,
              const std::string& out, std::optional<FileKind> kind, const std::string& name_path,
              const std::string& prefer, bool dry_run, bool backup, Io& io);
// plane and scenario empty when not given.
int run_render(const std::string& file, std::optional<FileKind> kind, const std::string& out,
               const std::string& plane, int scale, const std::string& scenario, Io& io);

// ---- Shared by the commands ----

// The lines where prints for the byte at pos.
std::vector<std::string> where_lines(const Image& image, int32_t pos);

// Reads the file as the given kind, or the kind its name says; on failure one line on err.
bool open_image(const std::string& file, std::optional<FileKind> kind, Image& image, Io& io,
                int64_t limit = -1);
// The table by name, held by the image's kind; on failure one line on err (with kind_doubt when
// the length says the file is of another kind). On success kind_doubt, if any, is a note on err.
const fields::Table* table_for(const Image& image, const std::string& name, Io& io);
// kind_doubt as one line on err ("vkdata: FILE: 11000 bytes, ..."), once per image; for a command
// that reads a FILE without table_for.
void note_kind_doubt(const Image& image, Io& io);
// The whole text a command reads (a CSV, a dump): standard input for "-", else the file, read as
// load_image reads one. With `limit` >= 0 the reading stops once more than `limit` bytes are held,
// for the command to refuse the text. On failure one line on err.
bool read_input_text(const std::string& path, std::string& text, Io& io, int64_t limit = -1);

}  // namespace vk::data
