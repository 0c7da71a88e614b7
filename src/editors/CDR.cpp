// SPDX-License-Identifier: MIT
// The commander editor: commanders 1 to 99, commander c in slot c. Stepping runs 1..98;
// commander 99 is reached by select only. The delay byte is labelled "Unknown 1" here.
#include "editors/common_lists.h"
#include "editors/editors.h"
#include "editors/record_editor.h"
#include "scenario/vocab.h"

namespace vk {

namespace {

namespace L = layout;

// Taken from the layout so that the name field follows the width of the stored cell instead of
// repeating a number.
constexpr int kNameWidth = static_cast<int>(L::commander_name.width);

// The list uses the same Commander service variant as the service field of the record screen, so
// both word a service alike. The heading is one fixed string, and its spacing has to match the
// columns that commander_list_view lays out.
ListView commander_list() {
    return commander_list_view("    No.   Name             Command   Political   Service     Unk 1",
                               "Press (s) to select a Commander, (q) to Quit or any other key to continue",
                               vocab::ServiceVariant::Commander);
}

// The list view is built once, together with the description, on the first call. Fields take rows
// 3 to 7 and the labelled commands rows 9 and 10, so a new field needs the commands moved down.
// "delay" is the key of the fact and stays as it is even though the prompt words it differently.
const EditorDesc& commander_editor() {
    static const fields::Table& t = table_facts("commanders");
    static const EditorDesc desc{
        .title = "Valdremarkton Commander Editor",
        .number_label = "Commander:",
        // Commander 99 is reached by select only.
        .numbers = t.numbers,
        .fields = {name_field(t, 3, kNameWidth, "Enter new commander name"),
                   entry_field(t, "leadership", 4, "Enter leadership value"),
                   entry_field(t, "political", 5, "Enter Political Rating"),
                   service_field(t, 6, vocab::ServiceVariant::Commander, "Enter Service assigned"),
                   entry_field(t, "delay", 7, "Enter Unknown 1")},
        .commands = {{'s', 9, "Select Commander by Number", go(Go::Select)},
                     {'v', 10, "View Commander List", show_list(commander_list())},
                     {'/', 0, {}, find_by_name()}},
        .help = {{19, "Use cursors to select commander"}, {20, "Esc to quit"}},
        .select_prompt = "Enter Commander Number",
    };
    return desc;
}

}  // namespace

void CDR(Console& con, const std::string& file_name) {
    run_record_editor(con, file_name, commander_editor());
}

}  // namespace vk
