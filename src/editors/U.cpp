// The unit counter editor: counters 1 to 249, counter n in slot n. Counters 1 to 199 belong to
// the corps/division units of the same slot; from 200 on they are HQ counters and show "HQ"
// beside their number. X is clamped to 222, past the map, as it always has been.
#include "editors/common_lists.h"
#include "editors/editors.h"
#include "editors/record_editor.h"

namespace vk {

namespace {

namespace L = layout;

constexpr int kLastCounter = L::kCounterSlots - 1;  // 249
constexpr int kFirstHqCounter = L::kCorpsSlots;     // 200

// "HQ" at (2, 35) for an HQ counter, three spaces otherwise. The cursor stays where the field
// values left it.
void hq_mark(Record& r) {
    Screen& s = r.con.screen();
    const int row = s.row;
    const int col = s.col;
    r.con.print_at(2, 35, r.n >= kFirstHqCounter ? "HQ" : "   ");
    r.con.set_cursor(row, col);
}

ListView counter_list() {
    ListView list;
    list.header = "    No.        X         Y      Symbol    Unknown 1";
    list.first = 1;
    list.last = kLastCounter;
    // Pages of 22 rows, with a short page ending at 100 and at 200 and a last page of 5.
    list.breaks = paged_by_hundreds(kLastCounter);
    list.prompt = kSelectUnitOrContinue;
    list.columns = {number_column(0), byte_column(10, L::counter_x), byte_column(20, L::counter_y),
                    byte_column(30, L::counter_symbol), byte_column(40, L::counter_unknown1)};
    return list;
}

const EditorDesc& counter_editor() {
    static const EditorDesc desc = [] {
        EditorDesc d;
        d.title = "Valdremarkton Unit Counter Editor";
        d.number_label = "Unit Number:";
        d.first = 1;
        d.step_limit = kLastCounter;
        d.lo = 1;
        d.hi = kLastCounter;
        d.value_col = 25;
        d.blank = 51;
        d.help = {{14, "(s)  Select Unit by Number"},
                  {15, "(v)  View Unit Counter List"},
                  {19, "Use cursors to select Unit"},
                  {20, "Esc to quit"}};
        d.fields = {
            Field{.letter = 'a', .row = 3, .label = "(a)  X Location:", .column = L::counter_x,
                  .prompt = "Enter X", .clamp = upto(222)},
            Field{.letter = 'b', .row = 4, .label = "(b)  Y Location:", .column = L::counter_y,
                  .prompt = "Enter Y", .clamp = upto(99)},
            Field{.letter = 'c', .row = 5, .label = "(c)  Counter Symbol:", .column = L::counter_symbol,
                  .prompt = "Enter Symbol", .clamp = upto(100)},
            Field{.letter = 'd', .row = 6, .label = "(d)  Unknown 1:", .column = L::counter_unknown1,
                  .prompt = "Enter Unknown 1", .clamp = upto(255)},
        };
        d.select_prompt = "Enter Unit Number";
        d.lists = {counter_list()};
        d.keys = {{'s', go(Go::Select)}, {'v', list_action(0)}};
        d.after_values = hq_mark;
        return d;
    }();
    return desc;
}

}  // namespace

void U(Console& con, const std::string& file_name) { run_record_editor(con, file_name, counter_editor()); }

}  // namespace vk
