// SPDX-License-Identifier: MIT
#include "data/cells.h"

#include <array>
#include <optional>

namespace vk::data {

namespace {

// Works out which field cell holds each byte of a file's tables. Every listed field is first a
// candidate, and a claim per byte decides between tables that show the same bytes. The result is
// kept per file kind, and both public functions read it, so an index from cell_holding fits the
// list from file_cells.
struct KindCells {
    std::vector<FileCell> cells;
    std::vector<int32_t> holder;  // per byte below tables_end: the cell's index, or -1
};

KindCells cells_worked_out(FileKind kind) {
    // Every field of every listed record, in dump order; a byte first claimed by a table that lists
    // fewer records is handed to the one that lists more, and the loser drops out.
    std::vector<FileCell> all;
    std::vector<int32_t> claim(static_cast<size_t>(tables_end(kind)), -1);
    // Runs parallel to all: losers are only marked here, because claim holds indices into all and
    // removing an entry would shift them.
    std::vector<bool> lost;
    for (const Table& t : tables_of(kind))
        for (int n : listed_records(t))
            for (const Field& f : t.fields) {
                const FileCell cell{&t, n, &f, f.column.at(slot_of(t, n)), f.column.width};
                // Only the first byte is looked up, so this relies on rival cells covering the
                // same bytes.
                const int32_t held = claim[static_cast<size_t>(cell.at)];
                const int32_t index = static_cast<int32_t>(all.size());
                all.push_back(cell);
                lost.push_back(false);
                if (held < 0) {
                    // The comparison below is strict, so on a tie the table that comes first in
                    // tables_of keeps the cell. If a table listing 10 records holds it and one
                    // listing 40 follows, the earlier cell is marked lost and its bytes point to
                    // the new one.
                    for (int32_t i = 0; i < cell.width; ++i) claim[static_cast<size_t>(cell.at + i)] = index;
                } else if (listed_records(t).size() >
                           listed_records(*all[static_cast<size_t>(held)].table).size()) {
                    lost[static_cast<size_t>(held)] = true;
                    for (int32_t i = 0; i < cell.width; ++i) claim[static_cast<size_t>(cell.at + i)] = index;
                } else {
                    lost.back() = true;
                }
            }
    KindCells k;
    // Maps indices in all to indices in the final list: with four candidates and the second lost,
    // it holds 0, -1, 1, 2.
    std::vector<int32_t> renumbered(all.size(), -1);
    for (size_t i = 0; i < all.size(); ++i)
        if (!lost[i]) {
            renumbered[i] = static_cast<int32_t>(k.cells.size());
            k.cells.push_back(all[i]);
        }
    k.holder.resize(claim.size());
    for (size_t pos = 0; pos < claim.size(); ++pos)
        k.holder[pos] = claim[pos] < 0 ? -1 : renumbered[static_cast<size_t>(claim[pos])];
    return k;
}

const KindCells& cells_of(FileKind kind) {
    // Each kind is worked out on first use and its slot is not refilled, so references handed out
    // stay valid. The kind's value is the index and must be 0 to 2.
    static std::array<std::optional<KindCells>, 3> cache;
    std::optional<KindCells>& k = cache[static_cast<size_t>(kind)];
    if (!k) k = cells_worked_out(kind);
    return *k;
}

}  // namespace

const std::vector<FileCell>& file_cells(FileKind kind) { return cells_of(kind).cells; }

int cell_holding(FileKind kind, int32_t pos) {
    const std::vector<int32_t>& holder = cells_of(kind).holder;
    // The holder list ends at tables_end, so any byte from there on also gives -1.
    if (pos < 0 || static_cast<size_t>(pos) >= holder.size()) return -1;
    return holder[static_cast<size_t>(pos)];
}

}  // namespace vk::data
