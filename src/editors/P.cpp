// The pool editor: the twelve words of the pool block, one record without a number, so no
// stepping, select or list. The cursor keys are not tested: Up arrives as "H" and edits the
// Allied AA like "h", Left arrives as "K" and edits the amphibious points like "k", while Right
// ("M") and Down ("P") do nothing. The screen lists the political points before the preparation
// points, although the file holds them after.
#include "editors/editors.h"
#include "editors/record_editor.h"

namespace vk {

namespace {

namespace L = layout;

Field pool_word(char letter, int row, const char* label, Cell cell, const char* prompt) {
    return word_field(letter, row, label, single(cell), prompt, upto(32000));
}

const EditorDesc& pool_editor() {
    static const EditorDesc desc = single_record_editor(
        "Valdremarkton Pool Editor", {20, "Esc to quit", kWhite},
        {
            pool_word('a', 2, "German Squads", L::pool_german_squads, "Enter German Squads"),
            pool_word('b', 3, "Allied Squads", L::pool_allied_squads, "Enter Allied Squads"),
            pool_word('c', 4, "German Artillery", L::pool_german_artillery, "Enter German Artillery"),
            pool_word('d', 5, "Allied Artillery", L::pool_allied_artillery, "Enter Allied Artillery"),
            pool_word('e', 6, "German ATG", L::pool_german_atg, "Enter German ATG"),
            pool_word('f', 7, "Allied ATG", L::pool_allied_atg, "Enter Allied ATG"),
            pool_word('g', 8, "German Flak", L::pool_german_flak, "Enter German FLAK"),
            pool_word('h', 9, "Allied AA", L::pool_allied_aa, "Enter Allied AA"),
            pool_word('i', 10, "German Political", L::pool_german_political, "Enter German Political Points"),
            pool_word('j', 11, "Allied Political", L::pool_allied_political, "Enter Allied Political Points"),
            pool_word('k', 12, "Amphibious Prep Pts", L::pool_amphibious_points,
                      "Enter Amphibious Preparation Points"),
            pool_word('l', 13, "Airborne Prep Pts", L::pool_airborne_points,
                      "Enter Airborne Preparation Points"),
        });
    return desc;
}

}  // namespace

void P(Console& con, const std::string& file_name) { run_record_editor(con, file_name, pool_editor()); }

}  // namespace vk
