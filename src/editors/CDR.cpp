// The commander editor: commanders 1 to 99, commander c in slot c. Stepping runs 1..98;
// commander 99 is reached by select only. The delay byte is labelled "Unknown 1" here.
#include "editors/common_lists.h"
#include "editors/editors.h"
#include "editors/record_editor.h"
#include "scenario/vocab.h"

namespace vk {

namespace {

namespace L = layout;

constexpr int kLastCommander = L::kCommanderSlots - 1;  // 99
constexpr int kLastStepped = 98;                        // stepping and the list stop here
constexpr int kNameWidth = static_cast<int>(L::commander_name.width);  // 13

void service_name(Record& r) {
    r.con.print_at(6, 35, vocab::service_name(r.byte(L::commander_service), vocab::ServiceVariant::Commander));
}

const EditorDesc& commander_editor() {
    static const EditorDesc desc = [] {
        EditorDesc d;
        d.title = "Valdremarkton Commander Editor";
        d.number_label = "Commander:";
        d.first = 1;
        d.step_limit = kLastStepped;
        d.lo = 1;
        d.hi = kLastCommander;
        d.value_col = 25;
        d.blank = 51;
        d.help = {{9, "(s)  Select Commander by Number"},
                  {10, "(v)  View Commander List"},
                  {19, "Use cursors to select commander"},
                  {20, "Esc to quit"}};
        d.fields = {
            Field{.letter = 'a', .row = 3, .label = "(a)  Name:", .kind = FieldKind::Name,
                  .column = L::commander_name, .shown = kNameWidth, .prompt = "Enter new commander name",
                  .name_slot = kNameWidth},
            Field{.letter = 'b', .row = 4, .label = "(b)  Leadership:", .column = L::commander_leadership,
                  .prompt = "Enter leadership value", .clamp = within(0, 100)},
            Field{.letter = 'c', .row = 5, .label = "(c)  Political Rating:", .column = L::commander_political,
                  .prompt = "Enter Political Rating", .clamp = within(1, 100)},
            Field{.letter = 'd', .row = 6, .label = "(d)  Service:", .column = L::commander_service,
                  .prompt = "Enter Service assigned", .clamp = upto(14), .help = &vocab::service_help(),
                  .extra = service_name},
            Field{.letter = 'e', .row = 7, .label = "(e)  Unknown 1:", .column = L::commander_delay,
                  .prompt = "Enter Unknown 1", .clamp = upto(222)},
        };
        d.select_prompt = "Enter Commander Number";
        d.lists = {commander_list_view("    No.   Name             Command   Political   Service     Unk 1",
                                       "Press (s) to select a Commander, (q) to Quit or any other key to continue",
                                       vocab::ServiceVariant::Commander)};
        d.keys = {{'s', go(Go::Select)}, {'v', list_action(0)}};
        return d;
    }();
    return desc;
}

}  // namespace

void CDR(Console& con, const std::string& file_name) { run_record_editor(con, file_name, commander_editor()); }

}  // namespace vk
