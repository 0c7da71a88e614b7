// The scenario data editor: the single scenario header (date, scenario ID, map bounds, player,
// weather). One record without a number, so no stepping, select or list. The cursor keys are not
// tested: Up arrives as "H" and edits the maximum Y like "h".
#include "editors/editors.h"
#include "editors/record_editor.h"
#include "scenario/vocab.h"

namespace vk {

namespace {

namespace L = layout;

// The short name of a coded header byte at column 35; a code without a name shows the number alone.
Draw code_name(int row, Cell cell, std::string (*name_of)(int)) {
    return [row, cell, name_of](RunningEditor& ed) {
        const std::string name = name_of(ed.byte(single(cell)));
        if (!name.empty()) ed.con.print_at(row, kLookupCol, name);
    };
}

Field header_byte(char letter, int row, const char* label, Cell cell, std::string_view prompt, Clamp clamp,
                  std::string (*name_of)(int) = nullptr) {
    Field f = byte_field(letter, row, label, single(cell), std::string(prompt), clamp);
    if (name_of) f.extra = code_name(row, cell, name_of);
    return f;
}

const EditorDesc& scenario_data_editor() {
    static const EditorDesc desc = single_record_editor(
        "Valdremarkton Scenario Data Editor", {20, "Esc to quit"},
        {
            header_byte('a', 2, "Date", L::header_date, "Enter Date", within(1, 31)),
            header_byte('b', 3, "Month", L::header_month, "Enter Month (1 - 12)", within(1, 12)),
            header_byte('c', 4, "Year", L::header_year,
                        "Enter Year (1940 = 40, 1943 = 43, 1944 = 44, etc)", upto(99)),
            header_byte('d', 5, "Scenario ID Number", L::header_scenario_id, "Enter Scenario ID", upto(99)),
            header_byte('e', 6, "Map Minimum X", L::header_min_x, "Enter Minimum X", upto(100)),
            header_byte('f', 7, "Map Minimum Y", L::header_min_y, "Enter Minimum Y", upto(90)),
            header_byte('g', 8, "Map Maximum X", L::header_max_x, "Enter Maximum X", upto(109)),
            header_byte('h', 9, "Map Maximum Y", L::header_max_y, "Enter Maximum Y", upto(99)),
            header_byte('i', 10, "Player", L::header_player, vocab::kPlayerPrompt, upto(1), vocab::player_name),
            header_byte('j', 11, "Weather", L::header_weather, vocab::kWeatherPrompt, upto(4), vocab::weather_name),
        });
    return desc;
}

}  // namespace

void SCN(Console& con, const std::string& file_name) { run_record_editor(con, file_name, scenario_data_editor()); }

}  // namespace vk
