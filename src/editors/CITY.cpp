// The city editor: cities 1 to 139, city n in slot n. Values stand at column 20, the name at 22,
// shown no longer than its 12-byte cell. x and y edit the position; the list has no header and
// "q" at a page break only turns the page.
#include "editors/common_lists.h"
#include "editors/editors.h"
#include "editors/record_editor.h"
#include "scenario/vocab.h"

namespace vk {

namespace {

namespace L = layout;

constexpr int kLastCity = L::kCitySlots - 1;  // 139

ListView city_list() {
    ListView list;
    list.first = 1;
    list.last = kLastCity;
    list.breaks = every(22, 132, kLastCity);
    list.prompt = "Press (s) to select a city or any other key to continue";
    list.q_ends = false;
    list.on_s = Go::Select;
    list.on_end = Go::First;
    list.columns = city_list_columns();
    return list;
}

const EditorDesc& city_editor() {
    static const EditorDesc desc = [] {
        EditorDesc d;
        d.title = "Valdremarkton City Editor";
        d.number_label = "City Number:";
        d.first = 1;
        d.step_limit = kLastCity;
        d.lo = 1;
        d.hi = kLastCity;
        d.value_col = 20;
        d.blank = 56;
        d.help = {{8, "(s)  Select City by Number"},
                  {9, "(v)  View City List"},
                  {19, "Use cursors to select city"},
                  {20, "Esc to quit"}};
        d.fields = {
            Field{.letter = 'a', .row = 3, .label = "(a)  Name:", .kind = FieldKind::Name,
                  .column = L::city_name, .shown = static_cast<int>(L::city_name.width), .value_col = 22,
                  .prompt = "Enter new city name", .name_slot = static_cast<int>(L::city_name.width)},
            Field{.letter = 'b', .row = 4, .label = "(b)  Control:", .column = L::city_control,
                  .prompt = std::string(vocab::kCityControlPrompt), .clamp = within(0, 1)},
            Field{.letter = 'x', .row = 5, .label = "(x)  X Position:", .column = L::city_x,
                  .prompt = "Enter New X Position", .clamp = upto(109)},
            Field{.letter = 'y', .row = 6, .label = "(y)  Y Position:", .column = L::city_y,
                  .prompt = "Enter Y Position", .clamp = upto(99)},
        };
        d.select_prompt = "Enter City Number";
        d.lists = {city_list()};
        d.keys = {{'s', go(Go::Select)}, {'v', list_action(0)}};
        return d;
    }();
    return desc;
}

}  // namespace

void CITY(Console& con, const std::string& file_name) { run_record_editor(con, file_name, city_editor()); }

}  // namespace vk
