// The record editor: one component that runs an editor description. A description gives the
// screen texts, the numbering, the fields with their clamps and write forms, the key table and
// the list views; an editor's own departures are small functions the description points at.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "console/console.h"
#include "editors/cells.h"
#include "scenario/clamp.h"
#include "scenario/layout.h"
#include "scenario/scenario_file.h"

namespace vk {

// Where the key loop goes next.
enum class Go {
    Poll,    // wait for the next key
    Values,  // redraw the values without clearing the screen
    Screen,  // redraw the whole record screen of the same record
    First,   // the record screen of the first record
    Next,    // step forward
    Prev,    // step back
    Select,  // select by number
    Leave,   // close the file and return to the shell
};

enum class FieldKind { Byte, Word, Name };

struct EditorDesc;
struct Field;

// The state of a running record editor, handed to every departure function.
struct Record {
    Console& con;
    ScenarioFile& file;
    const EditorDesc& desc;
    int n = 0;             // the record number shown
    std::string notice;    // shown after the next full redraw, then forgotten

    int slot() const;
    // Reads and writes of a column's cell for the current record; writes leave a notice when
    // they do not happen.
    int byte(const Column& column) const { return read_byte_at(file, column, slot()); }
    int16_t word(const Column& column) const { return read_word_at(file, column, slot()); }
    std::string name(const Column& column, int cut) const { return read_name_at(file, column, slot(), cut); }
    void put_byte(const Column& column, int value);
    void put_word(const Column& column, int16_t value);
    void put_name(const Column& column, std::string_view text, int k);
    void note(WriteResult result);
};

using Action = std::function<Go(Record&)>;
using Draw = std::function<void(Record&)>;

struct Field {
    char letter = 0;
    int row = 0;
    std::string label;
    FieldKind kind = FieldKind::Byte;
    Column column{};
    int shown = 0;              // names: characters shown on the record screen
    int value_col = -1;         // where the value stands; -1 for the editor's value column
    std::string prompt;
    int prompt_row = 22;
    int prompt_colour = -1;     // -1: the current colour
    Clamp clamp{};
    int name_slot = 0;          // names: k of the slot-fill form
    const std::vector<std::string>* help = nullptr;  // printed on a cleared screen before the prompt
    Draw extra{};               // drawn after the value (a looked-up name, a note)
    Draw show{};                // replaces the value display
    Action edit{};              // replaces the standard edit
};

struct HelpLine {
    int row;
    std::string text;
    int colour = kYellow;
};

struct ListRow {
    ScenarioFile& file;
    int number;  // the number shown in the first column
    int slot;    // the slot its values are read from
};

struct ListColumn {
    int col;
    std::function<std::string(ListRow&)> text;
};

struct ListView {
    std::string header;          // empty: no header, row 0 stays empty
    int first = 0;               // the numbers listed, first..last
    int last = 0;
    int slot_offset = 0;         // slot = number + slot_offset
    std::vector<int> breaks;     // numbers after which the list pauses
    std::string prompt;
    bool s_selects = true;       // false: "s" turns the page like any other key
    Go on_s = Go::Select;        // "s" prints the blank text, then goes here
    Go on_q = Go::First;         // "q" goes here
    Go on_end = Go::First;       // any other key after the last page
    bool q_ends = true;          // false: "q" continues like any other key
    bool blank_before_q = false; // "q" prints the blank text first
    int row_colour = 0;          // 0: rows alternate white and light cyan; else every row in it
    bool header_after_first_row = false;  // on later pages the header comes after the first row
    std::vector<ListColumn> columns;
};

struct KeyBinding {
    char key;
    Action act;
};

struct EditorDesc {
    std::string title;
    int title_colour = kWhite;
    std::string number_label;    // empty: a single record without a number
    int first = 1;               // F
    int step_limit = 1;          // T
    int lo = 1, hi = 1;          // select range
    int slot_offset = 0;         // slot of number n = n + slot_offset
    int value_col = 25;          // C
    int blank = 51;              // Lb
    std::vector<HelpLine> help;
    std::vector<Field> fields;
    std::string select_prompt;
    std::vector<ListView> lists;
    std::vector<KeyBinding> keys;  // bindings besides the field letters; they take precedence
    bool cursor_keys = true;       // Right/Up/Left/Down (and "M", "H", "K", "P") step
    bool above_z_redraws = true;   // keys ordering above "z" redraw the values
    Draw after_values{};           // drawn after every field value
};

// The description of an editor of a single record (the pool block, the scenario header): no
// number, no stepping, select or list, the cursor keys not tested, and no blanking text, since
// every draw starts from a cleared screen. Its fields live in slot 0 of one-slot columns.
EditorDesc single_record_editor(std::string title, HelpLine leave);

// Runs the editor on the named file until the user leaves it.
void run_record_editor(Console& con, const std::string& file_name, const EditorDesc& desc);

// Pieces for the departures of an editor.
Go edit_field(Record& r, const Field& field);
Go select_by_number(Record& r);
Go run_list(Record& r, const ListView& list);
// Actions for key bindings.
Action list_action(size_t index);
Action go(Go where);
Action edit_letter(char letter);
// The help lines printed on a cleared screen before a prompt.
void print_help(Console& con, const std::vector<std::string>& lines);
// A reference list: numbers first..last with a name at column 10, all light cyan, no header,
// pausing after each break; "q" and the end return to the same record.
ListView reference_list(int first, int last, int slot_offset, std::vector<int> breaks,
                        std::function<std::string(ListRow&)> name);
// Break numbers every `step` from `step` up to `upto`, then `last`.
std::vector<int> every(int step, int upto, int last);
// Pauses after 22, 44, 66, 88 and 100 of every hundred numbers from base on, and after last.
std::vector<int> paged_by_hundreds(int last, int base = 0);
// Column helpers for list views.
ListColumn number_column(int col);
ListColumn byte_column(int col, Column column);
ListColumn word_column(int col, Column column);
ListColumn name_column(int col, Column column, int cut);

// Field builders for the usual forms: a number entry clamped and written as a byte or a word,
// and a name written in the slot-fill form with a slot of k. Prompts are white.
Field byte_field(char letter, int row, std::string label, Column column, std::string prompt, Clamp clamp,
                 int prompt_row = 22);
Field word_field(char letter, int row, std::string label, Column column, std::string prompt, Clamp clamp,
                 int prompt_row = 22);
Field name_field(char letter, int row, std::string label, Column column, int shown, std::string prompt, int k,
                 int prompt_row = 22);
// Draws a text of the record at (row, col) in the current colour, e.g. a name looked up for the
// value beside it.
Draw beside(int row, int col, std::function<std::string(Record&)> text);

// The blank text of n spaces.
std::string spaces(int n);

}  // namespace vk
