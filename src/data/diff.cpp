// SPDX-License-Identifier: MIT
#include "data/diff.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

#include "data/text.h"
#include "data/untraced.h"
#include "scenario/mapgrid.h"

namespace vk::data {

namespace {

// Compares two images of one kind and turns the result into text lines or JSON. diff_images walks
// the bytes that differ, looks up in an index which fields hold them, and makes a FieldDiff for
// each changed field of the tables asked for; bytes outside the tables are counted by region in a
// separate pass. The Diff holds copies of the values and names and pointers to the tables and
// fields, so diff_lines and diff_json work from it without the images. The index is built on the
// first use for a kind and kept.
std::string number_text(int n, const std::string& name, bool lookup) {
    std::string s = std::to_string(n);
    if (lookup && !name.empty()) s += " (" + name + ")";
    return s;
}

// The region's last byte in the longer file: the region that runs to the end of the file ends
// there.
int32_t shown_last(const Region& r, int32_t size) {
    // A region from 900 with an open end is shown as 900..999 in a file of 1000 bytes. The max
    // keeps the end from falling below the beginning.
    return r.last == INT32_MAX ? std::max(size - 1, r.begin) : r.last;
}

std::string region_text(const Region& r, int32_t size) {
    return "untouched " + std::to_string(r.begin) + ".." + std::to_string(shown_last(r, size));
}

}  // namespace

std::string shown_value(const Image& image, const Table& table, const Field& field, int slot) {
    if (field.kind == Kind::Name) return in_quotes(name_value(image, field, slot));
    return number_text(number_value(image, field, slot), looked_up_name(image, table, field, slot),
                       has_name_column(table, field));
}

namespace {

// A field of a listed record.
struct FieldCell {
    const Table* table;
    int number;
    uint32_t field;  // index in table->fields
};

// For every byte of the tables of a kind, the listed records' fields that hold it (several where
// tables share a column): owners[first[pos]..first[pos + 1]). Worked out once per kind.
struct ByteOwners {
    // Holds one entry more than there are bytes, so the last byte has an end too. With first = {0,
    // 2, 3}, byte 0 has owners 0 and 1, and byte 1 has owner 2.
    std::vector<uint32_t> first;
    std::vector<FieldCell> owners;
};

ByteOwners byte_owners_worked_out(FileKind kind) {
    const int32_t end = tables_end(kind);
    // Every (byte, field) pair twice: once to count the owners of each byte, once to place them.
    auto each_owner = [&](auto at) {
        for (const Table& t : tables_of(kind))
            for (int n : listed_records(t))
                for (size_t fi = 0; fi < t.fields.size(); ++fi) {
                    const Column& c = t.fields[fi].column;
                    for (int32_t i = 0; i < c.width; ++i)
                        at(static_cast<size_t>(c.at(slot_of(t, n)) + i),
                           FieldCell{&t, n, static_cast<uint32_t>(fi)});
                }
    };
    ByteOwners o;
    o.first.assign(static_cast<size_t>(end) + 1, 0);
    // Counts go one place up, so that the running sum below turns them into starts: three bytes
    // with 1, 0 and 2 owners give {0, 1, 0, 2}, then {0, 1, 1, 3}.
    each_owner([&](size_t pos, const FieldCell&) { ++o.first[pos + 1]; });
    for (size_t i = 1; i < o.first.size(); ++i) o.first[i] += o.first[i - 1];
    o.owners.resize(o.first.back());
    // The next free place of each byte. It is a copy, because placing an owner advances it while
    // `first` must keep the starts.
    std::vector<uint32_t> next(o.first.begin(), o.first.end() - 1);
    each_owner([&](size_t pos, const FieldCell& cell) { o.owners[next[pos]++] = cell; });
    return o;
}

const ByteOwners& byte_owners(FileKind kind) {
    // The kind's value is the index, so it must stay below 3. The cells point to the tables that
    // tables_of() gave, which must stay in place as long as this cache, that is, until the program
    // ends.
    static std::array<std::optional<ByteOwners>, 3> cache;
    std::optional<ByteOwners>& o = cache[static_cast<size_t>(kind)];
    if (!o) o = byte_owners_worked_out(kind);
    return *o;
}

// Calls `at(pos)` for every position below `end` where the bytes differ, a byte past the end of
// an image reading as 0. Equal blocks are passed over whole.
template <typename At>
VK_UNTRACED void each_differing_byte(const Image& a, const Image& b, int32_t end, At at) {
    constexpr int32_t kBlock = 64;
    // With sizes 100 and 130 and an end of 120, bytes 0..99 are compared in blocks of 64 and 36,
    // and bytes 100..119 of the longer image are reported where they are not 0.
    const int32_t common = std::min({a.size(), b.size(), end});
    for (int32_t block = 0; block < common; block += kBlock) {
        const int32_t len = std::min(kBlock, common - block);
        if (std::memcmp(a.bytes.data() + block, b.bytes.data() + block, static_cast<size_t>(len)) == 0)
            continue;
        for (int32_t i = block; i < block + len; ++i)
            if (a.bytes[static_cast<size_t>(i)] != b.bytes[static_cast<size_t>(i)]) at(i);
    }
    const Image& longer = a.size() > b.size() ? a : b;
    for (int32_t i = common; i < std::min(end, longer.size()); ++i)
        if (longer.bytes[static_cast<size_t>(i)] != 0) at(i);
}

}  // namespace

Diff diff_images(const Image& a, const Image& b, const std::vector<const Table*>& tables, bool outside) {
    Diff d;
    d.size_a = a.size();
    d.size_b = b.size();
    d.sizes_shown = outside;
    // The sizes are set before this return, so a Diff without changes still carries them for
    // diff_json.
    if (a.bytes == b.bytes) return d;
    // The fields holding a byte that differs, then in table, record and field order.
    const ByteOwners& owners = byte_owners(a.kind);
    std::vector<FieldCell> changed;
    each_differing_byte(a, b, tables_end(a.kind), [&](int32_t pos) {
        for (uint32_t i = owners.first[static_cast<size_t>(pos)];
             i < owners.first[static_cast<size_t>(pos) + 1]; ++i)
            changed.push_back(owners.owners[i]);
    });
    // Sorting by table address only brings the cells of a table together; std::less is used
    // because plain < gives no sure order for pointers to unrelated objects. The order of the
    // tables in the result comes from `tables`.
    std::sort(changed.begin(), changed.end(), [](const FieldCell& x, const FieldCell& y) {
        if (x.table != y.table) return std::less<const Table*>{}(x.table, y.table);
        if (x.number != y.number) return x.number < y.number;
        return x.field < y.field;
    });
    // A field comes once for each of its bytes that differs, so a word with both bytes changed
    // stands here twice and would be shown twice.
    changed.erase(std::unique(changed.begin(), changed.end(),
                              [](const FieldCell& x, const FieldCell& y) {
                                  return x.table == y.table && x.number == y.number && x.field == y.field;
                              }),
                  changed.end());
    for (const Table* t : tables) {
        // Finds the table's first changed cell; the loop below does nothing for a table without
        // changes.
        auto it = std::lower_bound(
            changed.begin(), changed.end(), t,
            [](const FieldCell& c, const Table* table) { return std::less<const Table*>{}(c.table, table); });
        for (; it != changed.end() && it->table == t; ++it) {
            const int n = it->number;
            const int slot = slot_of(*t, n);
            const Field& f = t->fields[it->field];
            const int32_t at = f.column.at(slot);
            FieldDiff fd;
            fd.table = t;
            fd.number = n;
            fd.field = &f;
            if (name_field(*t)) {
                // Title and record name are taken from the same image, so the two agree when a
                // record was renamed.
                const bool a_named = !record_name_bytes(a, *t, n).empty();
                const Image& by = a_named ? a : b;
                fd.title = record_title(by, *t, n);
                fd.record_name = record_name(by, *t, n);
            } else {
                fd.title = record_title(a, *t, n);
            }
            if (f.kind == Kind::Name) {
                fd.old_text = name_value(a, f, slot);
                fd.new_text = name_value(b, f, slot);
                // Names that read the same can still differ behind their zero byte. These bytes
                // are counted, as the line would otherwise show equal old and new names with no
                // reason for being there.
                if (fd.old_text == fd.new_text)
                    for (int32_t i = 0; i < f.column.width; ++i)
                        fd.tail_bytes += a.byte(at + i) != b.byte(at + i);
            } else {
                fd.old_number = number_value(a, f, slot);
                fd.new_number = number_value(b, f, slot);
                if (has_name_column(*t, f)) {
                    // Each name is looked up in its own image, so an unchanged name under a new
                    // number, or a renamed entry, shows as it is in that file.
                    fd.old_text = looked_up_name(a, *t, f, slot);
                    fd.new_text = looked_up_name(b, *t, f, slot);
                }
            }
            d.fields.push_back(std::move(fd));
        }
    }
    if (!outside) return d;
    const int32_t end = std::max(a.size(), b.size());
    for (const Region& r : untouched_regions(a.kind)) {
        // Stopping here relies on the regions coming in ascending order.
        if (r.begin >= end) break;
        const int32_t last = std::min(r.last, end - 1);
        int count = 0;
        // A byte that only one file has counts as different even if it is 0, unlike in the table
        // pass: with sizes 100 and 103, a region holding bytes 100..102 counts 3.
        for (int32_t i = r.begin; i <= last; ++i)
            count += (i < a.size()) != (i < b.size()) || a.byte(i) != b.byte(i);
        if (count) d.regions.push_back({r, count});
    }
    return d;
}

std::vector<std::string> diff_lines(const Diff& d) {
    std::vector<std::string> out;
    for (const FieldDiff& f : d.fields) {
        std::string line = f.title + " " + std::string(f.field->name) + ": ";
        if (f.field->kind == Kind::Name) {
            line += in_quotes(f.old_text) + " -> " + in_quotes(f.new_text);
            if (f.tail_bytes) line += " (" + std::to_string(f.tail_bytes) + " bytes after the name differ)";
        } else {
            const bool lookup = has_name_column(*f.table, *f.field);
            line += number_text(f.old_number, f.old_text, lookup) + " -> " +
                    number_text(f.new_number, f.new_text, lookup);
        }
        out.push_back(std::move(line));
    }
    // The longer size closes an open-ended region, as diff_images counted up to there.
    const int32_t size = std::max(d.size_a, d.size_b);
    for (const RegionDiff& r : d.regions)
        out.push_back(region_text(r.region, size) + ": " + std::to_string(r.bytes) +
                      (r.bytes == 1 ? " byte differs" : " bytes differ"));
    if (d.sizes_shown && d.size_a != d.size_b)
        out.push_back("length: " + std::to_string(d.size_a) + " -> " + std::to_string(d.size_b) + " bytes");
    return out;
}

nlohmann::ordered_json diff_json(const Diff& d) {
    using json = nlohmann::ordered_json;
    json changes = json::array();
    for (const FieldDiff& f : d.fields) {
        json j;
        j["table"] = f.table->name;
        if (is_map(*f.table)) {
            // A map table's record number is a square's position, so it is given as coordinates
            // and not as a number.
            j["x"] = mapgrid::x_of(f.number);
            j["y"] = mapgrid::y_of(f.number);
        } else {
            j["number"] = f.number;
        }
        if (name_field(*f.table)) j["record_name"] = f.record_name;
        j["field"] = f.field->name;
        if (f.field->kind == Kind::Name) {
            j["old"] = f.old_text;
            j["new"] = f.new_text;
            if (f.tail_bytes) j["bytes_after_name"] = f.tail_bytes;
        } else {
            j["old"] = f.old_number;
            j["new"] = f.new_number;
            if (has_name_column(*f.table, *f.field)) {
                j["old_name"] = f.old_text;
                j["new_name"] = f.new_text;
            }
        }
        changes.push_back(std::move(j));
    }
    json regions = json::array();
    const int32_t size = std::max(d.size_a, d.size_b);
    // Each inner pair begins with a string, which makes nlohmann read the list as an object and
    // not as an array of arrays.
    for (const RegionDiff& r : d.regions)
        regions.push_back(
            {{"begin", r.region.begin}, {"last", shown_last(r.region, size)}, {"bytes", r.bytes}});
    json out;
    out["changes"] = std::move(changes);
    out["untouched"] = std::move(regions);
    if (d.sizes_shown) out["length"] = {{"a", d.size_a}, {"b", d.size_b}};
    return out;
}

}  // namespace vk::data
