// The scenario data editor: the single scenario header (date, scenario ID, map bounds, player,
// weather). One record without a number, so no stepping, select or list. The cursor keys are not
// tested: Up arrives as "H" and edits the maximum Y like "h".
#include "editors/editors.h"
#include "editors/record_editor.h"
#include "scenario/vocab.h"

namespace vk {

namespace {

namespace L = layout;

// Where the player's and the weather's names stand beside their numbers.
constexpr int kNameCol = 35;

// The short name of a coded header byte at column 35; a code without a name shows the number alone.
Draw code_name(int row, Column column, std::string (*name_of)(int)) {
    return [row, column, name_of](Record& r) {
        const std::string name = name_of(r.byte(column));
        if (!name.empty()) r.con.print_at(row, kNameCol, name);
    };
}

Field header_byte(char letter, int row, const char* label, Cell cell, std::string_view prompt, Clamp clamp) {
    return byte_field(letter, row, label, single(cell), std::string(prompt), clamp);
}

const EditorDesc& scenario_data_editor() {
    static const EditorDesc desc = [] {
        EditorDesc d = single_record_editor("Valdremarkton Scenario Data Editor", {20, "Esc to quit"});
        d.fields = {
            header_byte('a', 2, "(a)  Date:", L::header_date, "Enter Date", within(1, 31)),
            header_byte('b', 3, "(b)  Month:", L::header_month, "Enter Month (1 - 12)", within(1, 12)),
            header_byte('c', 4, "(c)  Year:", L::header_year,
                        "Enter Year (1940 = 40, 1943 = 43, 1944 = 44, etc)", upto(99)),
            header_byte('d', 5, "(d)  Scenario ID Number:", L::header_scenario_id, "Enter Scenario ID", upto(99)),
            header_byte('e', 6, "(e)  Map Minimum X:", L::header_min_x, "Enter Minimum X", upto(100)),
            header_byte('f', 7, "(f)  Map Minimum Y:", L::header_min_y, "Enter Minimum Y", upto(90)),
            header_byte('g', 8, "(g)  Map Maximum X:", L::header_max_x, "Enter Maximum X", upto(109)),
            header_byte('h', 9, "(h)  Map Maximum Y:", L::header_max_y, "Enter Maximum Y", upto(99)),
            header_byte('i', 10, "(i)  Player:", L::header_player, vocab::kPlayerPrompt, upto(1)),
            header_byte('j', 11, "(j)  Weather:", L::header_weather, vocab::kWeatherPrompt, upto(4)),
        };
        d.fields[8].extra = code_name(10, single(L::header_player), vocab::player_name);
        d.fields[9].extra = code_name(11, single(L::header_weather), vocab::weather_name);
        return d;
    }();
    return desc;
}

}  // namespace

void SCN(Console& con, const std::string& file_name) { run_record_editor(con, file_name, scenario_data_editor()); }

}  // namespace vk
