// SPDX-License-Identifier: MIT
#include "data/names.h"

#include "data/text.h"
#include "scenario/cp437_case.h"

namespace vk::data {

namespace {

// At most this many candidates are listed; the rest are counted.
constexpr size_t kCandidatesShown = 20;

}  // namespace

bool folded_text(std::string_view utf8, std::string& folded) {
    std::string bad;
    if (!encode_name(utf8, folded, bad)) return false;
    folded = cp437_fold(folded);
    return true;
}

// A name with a character the file's character set lacks equals nothing, not even itself, because
// folded_text fails on it before the comparison.
bool same_name(std::string_view a, std::string_view b) {
    std::string fa, fb;
    return folded_text(trimmed(a), fa) && folded_text(trimmed(b), fb) && fa == fb;
}

// Lists a field on first request and keeps the list under the field's address, so a Field must
// stay where it is while this object is used, and later changes to the image do not show. Map
// nodes don't move on insertion, so the references and NamedValue pointers handed out last as long
// as this object.
const ValueNames::Listed& ValueNames::listed(const Table& table, const Field& field) {
    const auto it = listed_.find(&field);
    if (it != listed_.end()) return it->second;
    Listed l;
    if (field.kind != Kind::Name && has_name_column(table, field)) {
        for (const Range r : written_of(table, field)) {
            for (int v = r.lo; v <= r.hi; ++v) {
                std::string name = looked_up_name_of(image_, table, field, v);
                if (name.empty()) continue;
                std::string folded, key;
                // Two foldings are needed: `folded` keeps outer spaces for the substring search in
                // holding, `key` drops them for the exact lookup in whole.
                if (!folded_text(name, folded) || !folded_text(trimmed(name), key)) continue;
                // The index is taken before the push below, so it is that of the value about to be
                // added; the two lines must stay in this order. Values sharing a name collect
                // under one key: if the first and third listed match, the key holds {0, 2}.
                l.by_folded[key].push_back(l.values.size());
                l.values.push_back({v, std::move(name), std::move(folded)});
            }
        }
    }
    return listed_.emplace(&field, std::move(l)).first->second;
}

const std::vector<NamedValue>& ValueNames::of(const Table& table, const Field& field) {
    return listed(table, field).values;
}

std::vector<const NamedValue*> ValueNames::whole(const Table& table, const Field& field,
                                                 std::string_view text) {
    std::vector<const NamedValue*> out;
    std::string folded;
    if (!folded_text(trimmed(text), folded)) return out;
    const Listed& l = listed(table, field);
    const auto it = l.by_folded.find(folded);
    if (it != l.by_folded.end())
        for (size_t i : it->second) out.push_back(&l.values[i]);
    return out;
}

std::vector<const NamedValue*> ValueNames::holding(const Table& table, const Field& field,
                                                   std::string_view text) {
    std::vector<const NamedValue*> out;
    std::string folded;
    if (!folded_text(text, folded)) return out;
    // The text is not trimmed, so a space in it counts: "tank " is found in "Tank Regt" but not in
    // "Anti-Tank".
    for (const NamedValue& v : listed(table, field).values)
        if (v.folded.find(folded) != std::string::npos) out.push_back(&v);
    return out;
}

std::string candidates_text(const std::vector<const NamedValue*>& candidates) {
    std::string out;
    for (size_t i = 0; i < candidates.size() && i < kCandidatesShown; ++i) {
        if (i) out += ", ";
        out += candidates[i]->name + " (" + std::to_string(candidates[i]->value) + ")";
    }
    // With 23 candidates, 20 are written out and " and 3 more" follows.
    if (candidates.size() > kCandidatesShown)
        out += " and " + std::to_string(candidates.size() - kCandidatesShown) + " more";
    return out;
}

}  // namespace vk::data
