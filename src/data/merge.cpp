// SPDX-License-Identifier: MIT
// vkdata merge BASE OURS THEIRS [-o OUT]: a three-way merge, by default into OURS.
#include "data/merge.h"

#include <algorithm>
#include <optional>
#include <ostream>

#include "data/cells.h"
#include "data/commands.h"
#include "data/diff.h"
#include "data/dump_lines.h"
#include "data/model.h"
#include "data/text.h"
#include "data/output.h"
#include "scenario/safe_write.h"

namespace vk::data {

namespace {


// Each side's bytes inside the merged length: its own, and past its end the base's (a side that
// does not reach a byte has no say on it); past the base's end too, 0, as every reader reads it.
struct Sides {
    std::vector<uint8_t> base, ours, theirs;
};

std::vector<uint8_t> bytes_inside(const Image& side, const Image& base, int32_t length) {
    std::vector<uint8_t> v(static_cast<size_t>(length));
    for (int32_t p = 0; p < length; ++p)
        v[static_cast<size_t>(p)] = static_cast<uint8_t>(p < side.size() ? side.byte(p) : base.byte(p));
    return v;
}

bool same(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int32_t from, int32_t end) {
    return std::equal(a.begin() + from, a.begin() + end, b.begin() + from);
}

// Which side a unit of bytes from..end takes: the one that changed it; a conflict when both did,
// differently.
enum class Take { Ours, Theirs, Conflict };
Take take_of(const Sides& s, int32_t from, int32_t end) {
    if (same(s.ours, s.theirs, from, end) || same(s.theirs, s.base, from, end)) return Take::Ours;
    if (same(s.ours, s.base, from, end)) return Take::Theirs;
    return Take::Conflict;
}

// The merged length, and whether it is a conflict.
int32_t merged_length(const Image& base, const Image& ours, const Image& theirs, Side prefer,
                      bool& conflict) {
    const int32_t lb = base.size(), lo = ours.size(), lt = theirs.size();
    const int32_t preferred = prefer == Side::Ours ? lo : lt;
    conflict = false;
    if (lo == lt) return lo;
    if (lo != lb && lt != lb) {
        conflict = true;
        return preferred;
    }
    const int32_t length = lo == lb ? lt : lo;
    // One side cut the file: a conflict when the other changed a byte in the part it cut.
    const Image& keeper = lo == lb ? ours : theirs;
    for (int32_t p = length; p < lb; ++p)
        if (keeper.byte(p) != base.byte(p)) {
            conflict = true;
            return preferred;
        }
    return length;
}

std::string hex(const std::vector<uint8_t>& v, int32_t from, int32_t end) {
    std::string out;
    for (int32_t p = from; p < end; ++p) append_hex(out, v[static_cast<size_t>(p)]);
    return out;
}

Image image_of(const std::vector<uint8_t>& v, FileKind kind) {
    Image im;
    im.kind = kind;
    im.bytes = v;
    return im;
}

std::string cell_value(const Image& image, const FileCell& c) {
    if (c.field->kind == Kind::Name) return quoted_cell(image, c.at, c.width);
    return shown_value(image, *c.table, *c.field, slot_of(*c.table, c.number));
}

}  // namespace

MergeOutcome merge_images(const Image& base, const Image& ours, const Image& theirs, Side prefer) {
    MergeOutcome m;
    bool length_conflict = false;
    const int32_t length = merged_length(base, ours, theirs, prefer, length_conflict);
    const FileKind kind = base.kind;
    Sides s{bytes_inside(base, base, length), bytes_inside(ours, base, length),
            bytes_inside(theirs, base, length)};
    const std::vector<uint8_t>& preferred = prefer == Side::Ours ? s.ours : s.theirs;
    std::vector<uint8_t> merged(s.ours);
    auto take = [&](const std::vector<uint8_t>& from, int32_t begin, int32_t end) {
        std::copy(from.begin() + begin, from.begin() + end, merged.begin() + begin);
    };

    // The cells, as whole cells. Shown values come from each side's bytes inside the length.
    std::optional<Image> ours_shown, theirs_shown;
    for (const FileCell& c : file_cells(kind)) {
        if (c.at >= length) continue;
        const int32_t end = std::min(c.at + c.width, length);
        const Take t = take_of(s, c.at, end);
        if (t == Take::Theirs) take(s.theirs, c.at, end);
        if (t != Take::Conflict) continue;
        take(preferred, c.at, end);
        if (!ours_shown) ours_shown = image_of(s.ours, kind), theirs_shown = image_of(s.theirs, kind);
        m.conflicts.push_back(record_title(base, *c.table, c.number) + " " + std::string(c.field->name) +
                              ": " + cell_value(base, c) + " -> " + cell_value(*ours_shown, c) + " | " +
                              cell_value(*theirs_shown, c));
    }

    // The bytes outside the cells, one by one; conflicting bytes side by side are one line, up to
    // 32 bytes.
    int32_t run = -1;  // the first byte of the conflicting run, or -1
    auto end_run = [&](int32_t end) {
        if (run < 0) return;
        m.conflicts.push_back("region " + std::to_string(run) + ": " + hex(s.base, run, end) + " -> " +
                              hex(s.ours, run, end) + " | " + hex(s.theirs, run, end));
        run = -1;
    };
    for (int32_t p = 0; p < length; ++p) {
        const Take t = cell_holding(kind, p) >= 0 ? Take::Ours : take_of(s, p, p + 1);
        if (t == Take::Theirs) merged[static_cast<size_t>(p)] = s.theirs[static_cast<size_t>(p)];
        if (t != Take::Conflict) {
            end_run(p);
            continue;
        }
        merged[static_cast<size_t>(p)] = preferred[static_cast<size_t>(p)];
        if (run >= 0 && (p - run == kRegionBytesPerLine || (p == base.size()))) end_run(p);
        if (run < 0) run = p;
    }
    end_run(length);
    if (length_conflict)
        m.conflicts.push_back("length: " + std::to_string(base.size()) + " -> " +
                              std::to_string(ours.size()) + " | " + std::to_string(theirs.size()));
    m.merged = image_of(merged, kind);
    return m;
}

int run_merge(const std::string& base_name, const std::string& ours_name, const std::string& theirs_name,
              const std::string& out_path, std::optional<FileKind> kind, const std::string& name_path,
              const std::string& prefer, bool dry_run, bool backup, Io& io) {
    const std::string out = out_path.empty() ? ours_name : out_path;
    if (!dry_run && !output_allowed(out, {base_name, theirs_name}, io)) return kExitTrouble;
    if (!kind && !name_path.empty()) kind = kind_of_name(name_path);
    Image base, ours, theirs;
    if (!open_image(base_name, kind, base, io) || !open_image(ours_name, kind, ours, io) ||
        !open_image(theirs_name, kind, theirs, io))
        return kExitTrouble;
    for (const Image* side : {&ours, &theirs})
        if (side->kind != base.kind) {
            io.err << "vkdata: " << side->name << ": a " << kind_name(side->kind) << " file, and "
                   << base.name << " a " << kind_name(base.kind) << " file: they cannot be merged\n";
            return kExitTrouble;
        }
    const MergeOutcome m = merge_images(base, ours, theirs, prefer == "theirs" ? Side::Theirs : Side::Ours);
    for (const std::string& line : m.conflicts) io.out << line << "\n";
    io.out.flush();
    if (!io.out) return kExitTrouble;
    // OUT is OURS as it was: nothing to write.
    const bool unchanged = m.merged.bytes == ours.bytes && output_among_inputs(out, {ours_name}).has_value();
    if (!dry_run && !unchanged) {
        const std::string bytes(m.merged.bytes.begin(), m.merged.bytes.end());
        if (!write_output(out, {base_name, theirs_name}, bytes, io, backup)) return kExitTrouble;
    }
    return m.conflicts.empty() || !prefer.empty() ? kExitOk : kExitFound;
}

}  // namespace vk::data
