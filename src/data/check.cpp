#include "data/check.h"

#include <algorithm>
#include <array>
#include <map>

#include "data/text.h"
#include "scenario/layout.h"
#include "scenario/mapgrid.h"

namespace vk::data {

namespace L = layout;

namespace {

bool same_column(const Column& a, const Column& b) { return a.base == b.base && a.width == b.width; }

std::string target_text(const Target& t) {
    return std::string(t.table->name) + " " + record_label(*t.table, t.number);
}

// A cell that several editors write (the counter cells of a corps/division unit or an HQ, the
// scenario ID) is judged once: a value is outside the range only when no editor of the cell
// writes it, and the finding goes to the owner with the widest range, then the most records.
struct Owner {
    const Table* table;
    const Field* field;
    int number;
    std::vector<Range> ranges;
    size_t table_index;   // in tables_of(kind)
    size_t record_index;  // in listed_records(*table)
};

bool has_reference(const Table& t, const Field& f) {
    return refers_of(t, f) != fields::Refers::Nothing;
}

long width_of(const std::vector<Range>& r) {
    long w = 0;
    for (Range x : r) w += static_cast<long>(x.hi) - x.lo + 1;
    return w;
}

void check_cut(const Image& image, std::vector<Finding>& out) {
    for (const Table& t : tables_of(image.kind)) {
        const std::vector<int>& numbers = listed_records(t);
        int cut = 0, first = -1, last = -1;
        for (int n : numbers)
            if (record_cut(image, t, n)) {
                ++cut;
                if (first < 0) first = n;
                last = n;
            }
        if (!cut) continue;
        std::string which = cut == static_cast<int>(numbers.size())
                                ? "all of its records"
                                : std::to_string(cut) + " of its " + std::to_string(numbers.size()) + " records (" +
                                      record_label(t, first) + ".." + record_label(t, last) + ")";
        out.push_back({Severity::Cut, &t, -1, nullptr,
                       "the file ends at byte " + std::to_string(image.size()) + ", which cuts " + which});
    }
}

void check_references(const Image& image, const Table& t, int n, std::vector<Finding>& out) {
    const int slot = slot_of(t, n);
    for (const Field& f : t.fields) {
        if (!has_reference(t, f)) continue;
        const Target target = resolve(image, t, f, slot);
        if (target.what == Target::What::PastTable) {
            const std::vector<int>& listed = listed_records(*target.table);
            std::string value = f.kind == Kind::Name ? "a division reference" : std::to_string(number_value(image, f, slot));
            out.push_back({Severity::PastTable, &t, n, &f,
                           value + " refers to " + target_text(target) + ", outside the table (" +
                               record_label(*target.table, listed.front()) + ".." +
                               record_label(*target.table, listed.back()) + ")"});
        } else if (target.what == Target::What::Record) {
            const Field* nf = name_field(*target.table);
            if (nf && name_bytes(image, nf->column, slot_of(*target.table, target.number)).empty())
                out.push_back({Severity::EmptyName, &t, n, &f,
                               "refers to " + target_text(target) + ", whose name is empty"});
        }
    }
}

void check_circles(const Image& image, std::vector<Finding>& out) {
    const Table& hqs = *fields::find_table("hqs");
    const Field& to = *fields::find_field(hqs, "reporting_to");
    const std::vector<int>& numbers = listed_records(hqs);
    auto next = [&](int h) {
        const int v = number_value(image, to, slot_of(hqs, h));
        return fields::record_in_table(hqs, v) ? v : -1;
    };
    for (int h : numbers) {
        if (record_cut(image, hqs, h)) continue;
        // h lies on a circle when following the chain from it comes back to it.
        std::vector<int> chain{h};
        int v = next(h);
        while (v >= 0 && v != h && chain.size() <= numbers.size() && std::find(chain.begin(), chain.end(), v) == chain.end()) {
            chain.push_back(v);
            v = next(v);
        }
        if (v != h || chain.size() < 2) continue;
        std::string path;
        for (int c : chain) path += std::to_string(c) + " -> ";
        out.push_back({Severity::Circle, &hqs, h, &to, "the reporting-to chain runs in a circle: " + path + std::to_string(h)});
    }
}

// Every cell of a listed record that some editor writes as a number, with all its owners, worked
// out once per kind of file.
struct CellCheck {
    int32_t pos;
    std::vector<Owner> owners;
    size_t home;   // the owner a finding goes to
    bool x, y;     // a counter's map position
};

const std::vector<CellCheck>& cell_checks(FileKind kind) {
    static std::array<std::vector<CellCheck>, 3> cache;
    std::vector<CellCheck>& checks = cache[static_cast<size_t>(kind)];
    if (!checks.empty()) return checks;
    std::map<int32_t, std::vector<Owner>> cells;
    const auto tables = tables_of(kind);
    for (size_t ti = 0; ti < tables.size(); ++ti) {
        const Table& t = tables[ti];
        for (const Field& f : t.fields) {
            if (f.kind == Kind::Name) continue;
            const std::vector<Range> ranges = written_ranges(f);
            const std::vector<int>& listed = listed_records(t);
            for (size_t ri = 0; ri < listed.size(); ++ri)
                cells[f.column.at(slot_of(t, listed[ri]))].push_back({&t, &f, listed[ri], ranges, ti, ri});
        }
    }
    for (auto& [pos, owners] : cells) {
        size_t home = 0;
        for (size_t i = 0; i < owners.size(); ++i) {
            const long w = width_of(owners[i].ranges), hw = width_of(owners[home].ranges);
            if (w > hw || (w == hw && listed_records(*owners[i].table).size() > listed_records(*owners[home].table).size()))
                home = i;
        }
        const Column& c = owners[home].field->column;
        checks.push_back({pos, std::move(owners), home, same_column(c, L::counter_x), same_column(c, L::counter_y)});
    }
    return checks;
}

// Which listed records hold something: not cut by the end of the file and not blank.
struct Used {
    std::vector<std::vector<bool>> used;  // by table index, then by index in listed_records
    bool at(const Owner& o) const { return used[o.table_index][o.record_index]; }
};

Used used_records(const Image& image) {
    Used u;
    for (const Table& t : tables_of(image.kind)) {
        std::vector<bool>& v = u.used.emplace_back();
        for (int n : listed_records(t)) v.push_back(!record_cut(image, t, n) && !record_blank(image, t, n));
    }
    return u;
}

void check_values(const Image& image, const Used& used, std::vector<Finding>& out) {
    // A cell whose value already refers past a table is not reported again as out of range.
    std::vector<int32_t> reported;
    for (const Finding& f : out)
        if (f.severity == Severity::PastTable && f.field->kind != Kind::Name)
            reported.push_back(f.field->column.at(slot_of(*f.table, f.number)));
    for (const CellCheck& c : cell_checks(image.kind)) {
        if (std::none_of(c.owners.begin(), c.owners.end(), [&](const Owner& o) { return used.at(o); }))
            continue;
        const Owner& home = c.owners[c.home];
        const int v = home.field->kind == Kind::Word ? image.word(c.pos) : image.byte(c.pos);
        if ((c.x && v >= mapgrid::kWidth) || (c.y && v >= mapgrid::kHeight)) {
            out.push_back({Severity::OffMap, home.table, home.number, home.field,
                           std::string(c.x ? "X " : "Y ") + std::to_string(v) + " lies outside the 110 x 100 map"});
            continue;
        }
        if (std::any_of(c.owners.begin(), c.owners.end(), [v](const Owner& o) { return in_ranges(o.ranges, v); }))
            continue;
        if (std::find(reported.begin(), reported.end(), c.pos) != reported.end()) continue;
        out.push_back({Severity::OutOfRange, home.table, home.number, home.field,
                       std::to_string(v) + " lies outside the range the editor writes (" + ranges_text(home.ranges) + ")"});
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
    const Used used = used_records(image);
    const auto tables = tables_of(image.kind);
    for (size_t ti = 0; ti < tables.size(); ++ti) {
        const Table& t = tables[ti];
        if (std::none_of(t.fields.begin(), t.fields.end(), [&](const Field& f) { return has_reference(t, f); }))
            continue;
        const std::vector<int>& listed = listed_records(t);
        for (size_t ri = 0; ri < listed.size(); ++ri)
            if (used.used[ti][ri]) check_references(image, t, listed[ri], out);
    }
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
    std::string line = image.name + ": " + std::string(f.table->name);
    if (f.number >= 0) (line += ' ') += record_label(*f.table, f.number);
    if (f.field) (line += ' ') += f.field->name;
    return (line += ": ") += f.message;
}

}  // namespace vk::data
