// SPDX-License-Identifier: MIT
#include "data/check.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "data/text.h"
#include "data/untraced.h"
#include "scenario/layout.h"
#include "scenario/mapgrid.h"

namespace vk::data {

namespace L = layout;

namespace {

// A record of a table in the editors' words: "weapon", "corps/division unit".
struct Noun {
    std::string_view table;
    std::string_view one;  // "weapon"
    std::string_view article;  // "a" or "an"
};
constexpr Noun kNouns[] = {
    {"weapons", "weapon", "a"},       {"aircraft", "aircraft", "an"},
    {"airunits", "air unit", "an"},   {"subunits", "sub-unit", "a"},
    {"divisions", "division", "a"},   {"corps", "corps/division unit", "a"},
    {"counters", "counter", "a"},     {"hqs", "HQ", "an"},
    {"commanders", "commander", "a"}, {"cities", "city", "a"},
    {"factories", "factory", "a"},
};

const Noun& noun_of(const Table& t) {
    for (const Noun& n : kNouns)
        if (n.table == t.name) return n;
    return kNouns[0];
}

// The stored values through which the reference names a record of the table: the range a user
// types to reach them.
std::string stored_range_text(fields::Refers refers, Kind kind, const Table& table) {
    for (const StoredRange& r : stored_ranges(refers, kind))
        if (r.table == &table) return ranges_text({{r.lo, r.hi}});
    return "none";
}

// The stored value of a reference as the user would have typed it: the number, or for a
// division reference in a name its "x" and the two bytes after it.
std::string stored_text(const Image& image, const Field& f, int slot) {
    if (f.kind != Kind::Name) return std::to_string(number_value(image, f, slot));
    const int32_t at = f.column.at(slot);
    return "\"x\" and the bytes " + std::to_string(image.byte(at + 1)) + ", " +
           std::to_string(image.byte(at + 2));
}

long width_of(const std::vector<Range>& r) {
    long w = 0;
    for (Range x : r) w += static_cast<long>(x.hi) - x.lo + 1;
    return w;
}

// What each value of a byte or word reference names, and where the name of a record it names
// begins (-1 for a table without names): the same for every file. Every value of a byte is looked
// up, and a word's values 0..kWordValuesLookedUp - 1; any other value is worked out in full, so
// the bound is only a matter of speed (the records a word reference names lie below it: the
// highest, HQ 49 as an attachment, is 2049).
struct ValueTarget {
    Target::What what;
    int32_t name_pos;
};
constexpr int kWordValuesLookedUp = 4096;

const std::vector<ValueTarget>& value_targets(fields::Refers refers, Kind kind) {
    static std::map<std::pair<fields::Refers, Kind>, std::vector<ValueTarget>> cache;
    const auto key = std::make_pair(refers, kind);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    std::vector<ValueTarget> targets(kind == Kind::Word ? kWordValuesLookedUp : 256);
    for (size_t v = 0; v < targets.size(); ++v) {
        const Target t = target_of(refers, static_cast<int>(v));
        const Field* name = t.what == Target::What::Record ? name_field(*t.table) : nullptr;
        targets[v] = {t.what, name ? name->column.at(slot_of(*t.table, t.number)) : -1};
    }
    return cache.emplace(key, std::move(targets)).first->second;
}

// Every reference of a listed record, worked out once per kind of file.
struct ReferenceCell {
    uint32_t record;  // in the run of all tables (see CellChecks)
    fields::Refers refers;
    const Table* table;
    const Field* field;
    int number;
    int32_t pos;  // of the cell
    const std::vector<ValueTarget>* by_value;  // a byte or word reference: what its values name; else null
};

// True when the reference holds the usual value: one that names a record whose name is not empty,
// or nothing at all. Other references are looked at in full (check_reference).
bool plainly_fine(const Image& image, const ReferenceCell& r) {
    if (!r.by_value) return false;
    const int v = r.field->kind == Kind::Word ? image.word(r.pos) : image.byte(r.pos);
    if (v < 0 || static_cast<size_t>(v) >= r.by_value->size()) return false;
    const ValueTarget& b = (*r.by_value)[static_cast<size_t>(v)];
    return b.what == Target::What::Record ? b.name_pos < 0 || image.byte(b.name_pos) != 0
                                          : b.what != Target::What::PastTable;
}

void check_reference(const Image& image, const ReferenceCell& r, std::vector<Finding>& out) {
    const Table& t = *r.table;
    const Field& f = *r.field;
    const int n = r.number;
    const int slot = slot_of(t, n);
    const Target target = resolve_as(image, r.refers, f, slot);
    if (target.what != Target::What::PastTable && target.what != Target::What::Record) return;
    const Noun& noun = noun_of(*target.table);
    if (target.what == Target::What::PastTable) {
        out.push_back({Severity::PastTable, &t, n, &f,
                       stored_text(image, f, slot) + (f.kind == Kind::Name ? " are" : " is") + " read as " +
                           std::string(noun.article) + " " + std::string(noun.one) + ", outside the table (" +
                           stored_range_text(r.refers, f.kind, *target.table) + ")"});
    } else if (target.what == Target::What::Record) {
        const Field* nf = name_field(*target.table);
        if (nf && name_empty(image, nf->column, slot_of(*target.table, target.number)))
            out.push_back({Severity::EmptyName, &t, n, &f,
                           stored_text(image, f, slot) + (f.kind == Kind::Name ? " are" : " is") +
                               " read as " + std::string(noun.one) + " " +
                               record_label(*target.table, target.number) + ", whose name is empty"});
    }
}

// One finding per circle of HQs that report to each other, on its lowest member, naming every
// member.
void check_circles(const Image& image, std::vector<Finding>& out) {
    const Table& hqs = *fields::find_table("hqs");
    const Field& to = *fields::find_field(hqs, "reporting_to");
    const std::vector<int>& numbers = listed_records(hqs);
    auto next = [&](int h) {
        const int v = number_value(image, to, slot_of(hqs, h));
        return is_listed(hqs, v) ? v : -1;
    };
    for (int h : numbers) {
        if (record_cut(image, hqs, h)) continue;
        // h lies on a circle when following the chain from it comes back to it.
        std::vector<int> chain{h};
        int v = next(h);
        while (v > h && chain.size() <= numbers.size() &&
               std::find(chain.begin(), chain.end(), v) == chain.end()) {
            chain.push_back(v);
            v = next(v);
        }
        if (v != h || chain.size() < 2) continue;
        std::string path;
        for (int c : chain)
            path += record_label(hqs, c) + " " + in_quotes(record_name(image, hqs, c)) + " -> ";
        out.push_back({Severity::Circle, &hqs, h, &to,
                       "the reporting-to chain runs in a circle: " + path + record_label(hqs, h)});
    }
}

// ---- Values outside the range the editor writes ----
//
// Every cell of a listed record that some editor writes as a number, worked out once per kind of
// file. A cell that several editors write (the counter cells of a corps/division unit or an HQ,
// the scenario ID) is judged once: a value is outside the range only when no editor of the cell
// writes it, and the finding goes to the owner with the widest range, then the most records. The
// records of all tables are numbered in one run, table after table, so that which of them hold
// something is one flat list per file.

// The values the owners of a cell write, with what makes a value a finding: for a byte, `fine`
// says at once whether a value is one they write and, for a map position, on the map.
struct Allowed {
    bool word = false;
    bool x = false, y = false;  // a counter's map position
    std::vector<Range> ranges;  // of all owners, in the order of the owners
    std::array<bool, 256> fine{};
};

struct CellCheck {
    int32_t pos;
    uint32_t owners;  // in CellChecks::owner_records, `owner_count` of them
    uint16_t owner_count;
    uint16_t allowed;  // in CellChecks::allowed
};

// Cells next to each other in the file, one after the other in the records of every owner, with
// the same values allowed: cell k of the run is at pos + k * width and belongs to record
// owner_records[owners + j] + k of each owner j. Most runs are a whole column.
struct CellRun {
    int32_t pos;
    int32_t width;
    uint32_t count;
    uint32_t owners;
    uint16_t owner_count;
    uint16_t allowed;
    uint32_t first_cell;  // in CellChecks::homes
};

// The owner a finding about the cell goes to.
struct Home {
    const Table* table;
    const Field* field;
    int number;
    uint32_t range_text;  // in CellChecks::range_texts: the values the field's editor writes
};

struct CellChecks {
    std::vector<CellCheck> cells;  // by position in the file
    std::vector<CellRun> runs;  // the cells in runs
    std::vector<Home> homes;  // by cell
    std::vector<uint32_t> owner_records;  // records in the run of all tables
    std::vector<Allowed> allowed;
    uint32_t records = 0;
    std::vector<ReferenceCell> references;  // in table, record and field order
    std::vector<int32_t> record_end;  // by record in the run: one past its last byte
    std::vector<uint8_t> table_of;  // by record in the run: its table's index
    // The cells of the records in their own columns (the bytes record_blank reads), column by
    // column: record first + k holds the `width` bytes at pos + k * width.
    struct HomeColumn {
        uint32_t first;
        int32_t pos, width;
    };
    std::vector<HomeColumn> home_columns;
    struct TableRecords {
        uint32_t first;  // its first record in the run
        uint32_t home_begin, home_end;  // its columns in home_columns
    };
    std::vector<TableRecords> tables;  // by table index
    std::vector<std::string> range_texts;  // by field that writes numbers, in table order
};

uint16_t allowed_index(CellChecks& checks, Allowed a) {
    for (size_t i = 0; i < checks.allowed.size(); ++i) {
        const Allowed& b = checks.allowed[i];
        if (b.word == a.word && b.x == a.x && b.y == a.y && b.ranges.size() == a.ranges.size() &&
            std::equal(b.ranges.begin(), b.ranges.end(), a.ranges.begin(),
                       [](Range p, Range q) { return p.lo == q.lo && p.hi == q.hi; }))
            return static_cast<uint16_t>(i);
    }
    if (!a.word)
        for (int v = 0; v < 256; ++v)
            a.fine[static_cast<size_t>(v)] =
                in_ranges(a.ranges, v) && !(a.x && v >= mapgrid::kWidth) && !(a.y && v >= mapgrid::kHeight);
    checks.allowed.push_back(std::move(a));
    return static_cast<uint16_t>(checks.allowed.size() - 1);
}

CellChecks worked_out(FileKind kind) {
    struct Owner {
        int32_t pos;
        uint32_t record;  // in the run of all tables
        uint32_t field;  // in `fields`
        int number;
    };
    struct FieldOf {
        const Table* table;
        const Field* field;
        std::vector<Range> ranges;
        long values;  // how many values the ranges hold
        size_t listed;  // records of its table
    };
    CellChecks checks;
    std::vector<FieldOf> fields;
    std::vector<Owner> owners;
    for (const Table& t : tables_of(kind)) {
        const std::vector<int>& listed = listed_records(t);
        const uint32_t first = checks.records;
        for (const Field& f : t.fields) {
            if (f.kind == Kind::Name) continue;
            std::vector<Range> ranges = written_ranges(f);
            const long values = width_of(ranges);
            fields.push_back({&t, &f, std::move(ranges), values, listed.size()});
            checks.range_texts.push_back(ranges_text(fields.back().ranges));
            for (size_t ri = 0; ri < listed.size(); ++ri)
                owners.push_back({f.column.at(slot_of(t, listed[ri])), first + static_cast<uint32_t>(ri),
                                  static_cast<uint32_t>(fields.size() - 1), listed[ri]});
        }
        const TableFacts& facts = facts_of(t);
        for (int n : listed) {
            const int slot = slot_of(t, n);
            int32_t end = 0;
            for (const Field& f : t.fields) end = std::max(end, f.column.at(slot) + f.column.width);
            checks.record_end.push_back(end);
            checks.table_of.push_back(static_cast<uint8_t>(checks.tables.size()));
        }
        // The listed records of a table are one run of numbers, so each column's cells are too.
        const uint32_t home_begin = static_cast<uint32_t>(checks.home_columns.size());
        for (size_t fi = 0; fi < t.fields.size() && !listed.empty(); ++fi)
            if (facts.fields[fi].home)
                checks.home_columns.push_back(
                    {first, t.fields[fi].column.at(slot_of(t, listed.front())), t.fields[fi].column.width});
        checks.tables.push_back({first, home_begin, static_cast<uint32_t>(checks.home_columns.size())});
        for (size_t ri = 0; ri < listed.size(); ++ri)
            for (const Field* f : facts.references) {
                const fields::Refers refers = refers_of(t, *f);
                const bool number = (f->kind == Kind::Byte || f->kind == Kind::Word) &&
                                    refers != fields::Refers::DivisionMark;
                checks.references.push_back({first + static_cast<uint32_t>(ri), refers, &t, f, listed[ri],
                                             f->column.at(slot_of(t, listed[ri])),
                                             number ? &value_targets(refers, f->kind) : nullptr});
            }
        checks.records += static_cast<uint32_t>(listed.size());
    }
    // The owners by position, those of one cell in the order they were found: counted for each
    // byte of the tables, then placed.
    std::vector<uint32_t> at(static_cast<size_t>(tables_end(kind)) + 1, 0);
    for (const Owner& o : owners) ++at[static_cast<size_t>(o.pos) + 1];
    for (size_t i = 1; i < at.size(); ++i) at[i] += at[i - 1];
    std::vector<Owner> by_pos(owners.size());
    for (const Owner& o : owners) by_pos[at[static_cast<size_t>(o.pos)]++] = o;
    // The values allowed in a cell of one owner, by its field.
    std::vector<int> allowed_of_field(fields.size(), -1);
    for (size_t i = 0; i < by_pos.size();) {
        size_t end = i;
        while (end < by_pos.size() && by_pos[end].pos == by_pos[i].pos) ++end;
        size_t home = i;
        for (size_t k = i; k < end; ++k) {
            const FieldOf& o = fields[by_pos[k].field];
            const FieldOf& h = fields[by_pos[home].field];
            if (o.values > h.values || (o.values == h.values && o.listed > h.listed)) home = k;
        }
        const FieldOf& h = fields[by_pos[home].field];
        CellCheck c{by_pos[i].pos, static_cast<uint32_t>(checks.owner_records.size()),
                    static_cast<uint16_t>(end - i), 0};
        for (size_t k = i; k < end; ++k) checks.owner_records.push_back(by_pos[k].record);
        int& single = allowed_of_field[by_pos[i].field];
        if (end - i == 1 && single >= 0) {
            c.allowed = static_cast<uint16_t>(single);
        } else {
            Allowed a;
            a.word = h.field->kind == Kind::Word;
            a.x = same_column(h.field->column, L::counter_x);
            a.y = same_column(h.field->column, L::counter_y);
            for (size_t k = i; k < end; ++k) {
                const std::vector<Range>& r = fields[by_pos[k].field].ranges;
                a.ranges.insert(a.ranges.end(), r.begin(), r.end());
            }
            c.allowed = allowed_index(checks, std::move(a));
            if (end - i == 1) single = c.allowed;
        }
        checks.cells.push_back(c);
        checks.homes.push_back({h.table, h.field, by_pos[home].number, by_pos[home].field});
        i = end;
    }
    for (size_t ci = 0; ci < checks.cells.size(); ++ci) {
        const CellCheck& c = checks.cells[ci];
        const int32_t width = checks.allowed[c.allowed].word ? 2 : 1;
        if (!checks.runs.empty()) {
            CellRun& run = checks.runs.back();
            bool next = run.allowed == c.allowed && run.owner_count == c.owner_count &&
                        c.pos == run.pos + static_cast<int32_t>(run.count) * width;
            for (uint16_t j = 0; j < c.owner_count && next; ++j)
                next = checks.owner_records[c.owners + j] == checks.owner_records[run.owners + j] + run.count;
            if (next) {
                ++run.count;
                continue;
            }
        }
        checks.runs.push_back(
            {c.pos, width, 1, c.owners, c.owner_count, c.allowed, static_cast<uint32_t>(ci)});
    }
    return checks;
}

const CellChecks& cell_checks(FileKind kind) {
    static std::array<std::optional<CellChecks>, 3> cache;
    std::optional<CellChecks>& checks = cache[static_cast<size_t>(kind)];
    if (!checks) checks = worked_out(kind);
    return *checks;
}

void check_cut(const Image& image, std::vector<Finding>& out) {
    if (image.size() >= tables_end(image.kind)) return;
    const CellChecks& checks = cell_checks(image.kind);
    const auto tables = tables_of(image.kind);
    for (size_t ti = 0; ti < tables.size(); ++ti) {
        const Table& t = tables[ti];
        const std::vector<int>& numbers = listed_records(t);
        int cut = 0, first = -1, last = -1;
        for (size_t ri = 0; ri < numbers.size(); ++ri)
            if (checks.record_end[checks.tables[ti].first + ri] > image.size()) {
                const int n = numbers[ri];
                ++cut;
                if (first < 0) first = n;
                last = n;
            }
        if (!cut) continue;
        std::string which = cut == static_cast<int>(numbers.size())
                                ? "all of its records"
                                : std::to_string(cut) + " of its " + std::to_string(numbers.size()) +
                                      " records (" + record_label(t, first) + ".." + record_label(t, last) +
                                      ")";
        out.push_back({Severity::Cut, &t, -1, nullptr,
                       "the file ends at byte " + std::to_string(image.size()) + ", which cuts " + which});
    }
}

// Which listed records hold something: not cut by the end of the file and not blank. A record is
// looked at the first time a finding about it is in question: most cells hold a value their
// editors write and most references name a record with a name, whatever their record holds.
struct UsedRecords {
    const CellChecks& checks;
    const Image& image;
    std::vector<uint8_t> known;  // by record in the run of all tables: 0 not yet, 1 used, 2 not used
};

UsedRecords used_records(const CellChecks& checks, const Image& image) {
    return {checks, image, std::vector<uint8_t>(checks.records, 0)};
}

VK_UNTRACED bool holds_something(const CellChecks& checks, const Image& image, uint32_t record) {
    if (checks.record_end[record] > image.size()) return false;
    const CellChecks::TableRecords& t = checks.tables[checks.table_of[record]];
    for (uint32_t i = t.home_begin; i < t.home_end; ++i) {
        const CellChecks::HomeColumn& c = checks.home_columns[i];
        const uint8_t* cell = image.bytes.data() + c.pos + static_cast<int32_t>(record - c.first) * c.width;
        for (int32_t k = 0; k < c.width; ++k)
            if (cell[k]) return true;
    }
    return false;
}

bool record_used(UsedRecords& used, uint32_t record) {
    uint8_t& known = used.known[record];
    if (!known) known = holds_something(used.checks, used.image, record) ? 1 : 2;
    return known == 1;
}

// The first cell from k on of the run, below `end`, that holds a value its editors do not write
// or that lies off the map; `end` when there is none. The usual cell is passed over here; the
// cells below `end` lie inside the file.
VK_UNTRACED uint32_t next_to_look_at(const CellRun& run, const Allowed& a, const uint8_t* bytes, uint32_t k,
                                     uint32_t end) {
    if (k >= end) return end;  // bytes may be null: a file of no bytes
    const uint8_t* p = bytes + run.pos + static_cast<int32_t>(k) * run.width;
    if (!a.word) {
        for (; k < end; ++k, p += run.width)
            if (!a.fine[*p]) return k;
        return end;
    }
    for (; k < end; ++k, p += run.width) {
        const int v = static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
        bool written = false;
        for (const Range& r : a.ranges) written |= v >= r.lo && v <= r.hi;
        if (!written) return k;
    }
    return end;
}

void check_values(const Image& image, UsedRecords& used, std::vector<Finding>& out) {
    const CellChecks& checks = used.checks;
    // A cell whose value already refers past a table is not reported again as out of range.
    std::vector<int32_t> reported;
    for (const Finding& f : out)
        if (f.severity == Severity::PastTable && f.field->kind != Kind::Name)
            reported.push_back(f.field->column.at(slot_of(*f.table, f.number)));
    std::sort(reported.begin(), reported.end());
    const uint8_t* bytes = image.bytes.data();
    const int32_t size = image.size();
    for (const CellRun& run : checks.runs) {
        const Allowed& a = checks.allowed[run.allowed];
        const uint32_t* owners = checks.owner_records.data() + run.owners;
        // A cell not wholly inside the file belongs to records the end of the file cuts.
        const uint32_t inside = static_cast<uint32_t>(
            std::clamp<int32_t>((size - run.pos) / run.width, 0, static_cast<int32_t>(run.count)));
        for (uint32_t k = next_to_look_at(run, a, bytes, 0, inside); k < inside;
             k = next_to_look_at(run, a, bytes, k + 1, inside)) {
            bool in_use = false;
            for (uint16_t j = 0; j < run.owner_count && !in_use; ++j)
                in_use = record_used(used, owners[j] + k);
            if (!in_use) continue;
            const int32_t pos = run.pos + static_cast<int32_t>(k) * run.width;
            const int v = a.word ? image.word(pos) : image.byte(pos);
            const Home& home = checks.homes[run.first_cell + k];
            if ((a.x && v >= mapgrid::kWidth) || (a.y && v >= mapgrid::kHeight)) {
                out.push_back({Severity::OffMap, home.table, home.number, home.field,
                               std::string(a.x ? "X " : "Y ") + std::to_string(v) +
                                   " lies outside the map (" +
                                   (a.x ? "0.." + std::to_string(mapgrid::kWidth - 1)
                                        : "0.." + std::to_string(mapgrid::kHeight - 1)) +
                                   ")"});
                continue;
            }
            if (std::binary_search(reported.begin(), reported.end(), pos)) continue;
            out.push_back({Severity::OutOfRange, home.table, home.number, home.field,
                           std::to_string(v) + " lies outside the range the editor writes (" +
                               checks.range_texts[home.range_text] + ")"});
        }
    }
}

int table_index(const Image& image, const Table* t) {
    const auto tables = tables_of(image.kind);
    return static_cast<int>(t - tables.data());
}

int field_index(const Table* t, const Field* f) { return f ? static_cast<int>(f - t->fields.data()) : -1; }

}  // namespace

std::vector<Finding> check_image(const Image& image) {
    std::vector<Finding> out;
    check_cut(image, out);
    const CellChecks& checks = cell_checks(image.kind);
    UsedRecords used = used_records(checks, image);
    for (const ReferenceCell& r : checks.references)
        if (!plainly_fine(image, r) && record_used(used, r.record)) check_reference(image, r, out);
    if (image.kind == FileKind::Scenario) check_circles(image, out);
    check_values(image, used, out);
    std::stable_sort(out.begin(), out.end(), [&](const Finding& a, const Finding& b) {
        if (a.severity != b.severity) return a.severity < b.severity;
        const int ta = table_index(image, a.table), tb = table_index(image, b.table);
        if (ta != tb) return ta < tb;
        if (a.number != b.number) return a.number < b.number;
        return field_index(a.table, a.field) < field_index(b.table, b.field);
    });
    return out;
}

std::string finding_line(const Image& image, const Finding& f) {
    std::string line = image.name + ": ";
    line += f.number >= 0 ? record_title(image, *f.table, f.number) : std::string(f.table->name);
    if (f.field) (line += ' ') += f.field->name;
    line += ": ";
    line += f.message;
    return line;
}

}  // namespace vk::data
