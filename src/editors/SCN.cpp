// SPDX-License-Identifier: MIT
// The scenario data editor: the single scenario header (date, scenario ID, map bounds, player,
// weather). One record without a number, so no stepping, select or list. The cursor keys are not
// tested: Up arrives as "H" and edits the maximum Y like "h".
#include "editors/editors.h"
#include "editors/record_editor.h"
#include "scenario/vocab.h"

namespace vk {

namespace {

// The short name of a coded header byte beside it; a code without a name shows the number alone.
Field coded(const fields::Table& t, std::string_view name, int row, std::string_view prompt,
            std::string (*name_of)(int)) {
    Field f = entry_field(t, name, row, std::string(prompt));
    f.extra = [row, column = f.column(), name_of](RunningEditor& ed) {
        const std::string text = name_of(ed.byte(column));
        if (!text.empty()) ed.con.print_at(row, kLookupCol, text);
    };
    return f;
}

const EditorDesc& scenario_data_editor() {
    static const fields::Table& t = table_facts("scenario");
    static const EditorDesc desc = single_record_editor(
        t, "Valdremarkton Scenario Data Editor", {20, "Esc to quit"},
        {
            entry_field(t, "date", 2, "Enter Date"),
            entry_field(t, "month", 3, "Enter Month (1 - 12)"),
            entry_field(t, "year", 4, "Enter Year (1940 = 40, 1943 = 43, 1944 = 44, etc)"),
            entry_field(t, "scenario_id", 5, "Enter Scenario ID"),
            entry_field(t, "min_x", 6, "Enter Minimum X"),
            entry_field(t, "min_y", 7, "Enter Minimum Y"),
            entry_field(t, "max_x", 8, "Enter Maximum X"),
            entry_field(t, "max_y", 9, "Enter Maximum Y"),
            coded(t, "player", 10, vocab::kPlayerPrompt, vocab::player_name),
            coded(t, "weather", 11, vocab::kWeatherPrompt, vocab::weather_name),
        });
    return desc;
}

}  // namespace

void SCN(Console& con, const std::string& file_name) {
    run_record_editor(con, file_name, scenario_data_editor());
}

}  // namespace vk
