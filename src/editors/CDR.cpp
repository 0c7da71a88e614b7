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

const EditorDesc& commander_editor() {
    static const EditorDesc desc{
        .title = "Valdremarkton Commander Editor",
        .number_label = "Commander:",
        // Commander 99 is reached by select only.
        .numbers = {.first = 1, .last_stepped = kLastStepped, .last_selectable = kLastCommander},
        .fields =
            {
                Field{.letter = 'a', .row = 3, .label = "Name", .kind = FieldKind::Name, .column = L::commander_name,
                      .shown = kNameWidth, .prompt = "Enter new commander name", .name_slot = kNameWidth},
                Field{.letter = 'b', .row = 4, .label = "Leadership", .column = L::commander_leadership,
                      .prompt = "Enter leadership value", .clamp = within(0, 100)},
                Field{.letter = 'c', .row = 5, .label = "Political Rating", .column = L::commander_political,
                      .prompt = "Enter Political Rating", .clamp = within(1, 100)},
                service_field('d', 6, L::commander_service, vocab::ServiceVariant::Commander,
                              "Enter Service assigned"),
                Field{.letter = 'e', .row = 7, .label = "Unknown 1", .column = L::commander_delay,
                      .prompt = "Enter Unknown 1", .clamp = upto(222)},
            },
        .commands = {{'s', 9, "Select Commander by Number", go(Go::Select)},
                     {'v', 10, "View Commander List",
                      show_list(commander_list_view(
                          "    No.   Name             Command   Political   Service     Unk 1",
                          "Press (s) to select a Commander, (q) to Quit or any other key to continue",
                          vocab::ServiceVariant::Commander))},
                     {'/', 0, {}, find_by_name()}},
        .help = {{19, "Use cursors to select commander"}, {20, "Esc to quit"}},
        .select_prompt = "Enter Commander Number",
    };
    return desc;
}

}  // namespace

void CDR(Console& con, const std::string& file_name) { run_record_editor(con, file_name, commander_editor()); }

}  // namespace vk
