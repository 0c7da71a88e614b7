// SPDX-License-Identifier: MIT
// The pool editor: the twelve words of the pool block, one record without a number, so no
// stepping, select or list. The cursor keys are not tested: Up arrives as "H" and edits the
// Allied AA like "h", Left arrives as "K" and edits the amphibious points like "k", while Right
// ("M") and Down ("P") do nothing. The screen lists the political points before the preparation
// points, although the file holds them after.
#include "editors/editors.h"
#include "editors/record_editor.h"

namespace vk {

namespace {

const EditorDesc& pool_editor() {
    static const fields::Table& t = table_facts("pools");
    static const EditorDesc desc = single_record_editor(
        t, "Valdremarkton Pool Editor", {20, "Esc to quit", kWhite},
        {
            entry_field(t, "german_squads", 2, "Enter German Squads"),
            entry_field(t, "allied_squads", 3, "Enter Allied Squads"),
            entry_field(t, "german_artillery", 4, "Enter German Artillery"),
            entry_field(t, "allied_artillery", 5, "Enter Allied Artillery"),
            entry_field(t, "german_atg", 6, "Enter German ATG"),
            entry_field(t, "allied_atg", 7, "Enter Allied ATG"),
            entry_field(t, "german_flak", 8, "Enter German FLAK"),
            entry_field(t, "allied_aa", 9, "Enter Allied AA"),
            entry_field(t, "german_political", 10, "Enter German Political Points"),
            entry_field(t, "allied_political", 11, "Enter Allied Political Points"),
            entry_field(t, "amphibious_prep", 12, "Enter Amphibious Preparation Points"),
            entry_field(t, "airborne_prep", 13, "Enter Airborne Preparation Points"),
        });
    return desc;
}

}  // namespace

void P(Console& con, const std::string& file_name) { run_record_editor(con, file_name, pool_editor()); }

}  // namespace vk
