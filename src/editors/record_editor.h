// SPDX-License-Identifier: MIT
// The record editor: one component that runs an editor description. A description gives the
// screen texts, the numbering, the fields with their clamps and write forms, and one command
// table (key, help line, action); an editor's own departures are small functions the description
// points at.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "console/console.h"
#include "editors/cells.h"
#include "scenario/clamp.h"
#include "scenario/fields.h"
#include "scenario/layout.h"
#include "scenario/scenario_file.h"
#include "scenario/vocab.h"

namespace vk {

// Where the key loop goes next.
enum class Go {
    WaitKey,  // wait for the next key
    Values,   // redraw the values without clearing the screen
    Screen,   // redraw the whole record screen of the same record
    First,    // the record screen of the first record
    Next,     // step forward
    Prev,     // step back
    Select,   // select by number
    Leave,    // close the file and return to the shell
};

using fields::Kind;
using fields::Numbering;

struct EditorDesc;

// A record editor while it runs: the file, the record shown and the notice still to show. Every
// departure function is handed one.
struct RunningEditor {
    Console& con;
    ScenarioFile& file;
    const EditorDesc& desc;
    int n = 0;           // the record number shown
    std::string notice{};  // shown after the next full redraw, then forgotten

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

using Action = std::function<Go(RunningEditor&)>;
using Draw = std::function<void(RunningEditor&)>;

struct Field;
using FieldDraw = std::function<void(RunningEditor&, const Field&)>;
using FieldAction = std::function<Go(RunningEditor&, const Field&)>;

// A field on the record screen. What it is (name, label, letter, column, kind, clamp, name slot,
// menu choices) are its facts, shared with every other program that reads the file; the rest is
// where and how the screen shows and asks for it.
struct Field {
    const fields::Field* fact = nullptr;
    int row = 0;
    int shown = 0;           // names: characters shown on the record screen
    int value_col = -1;      // where the value stands; -1 for the editor's value column
    std::string prompt{};
    int prompt_row = 22;
    int prompt_colour = -1;  // -1: the current colour
    const std::vector<std::string>* help = nullptr;  // printed on a cleared screen before the prompt
    Draw extra{};            // drawn after the value (a looked-up name, a note)
    FieldDraw show{};        // replaces the value display
    FieldAction edit{};      // replaces the standard edit

    char letter() const { return fact->letter; }
    const Column& column() const { return fact->column; }
    Kind kind() const { return fact->kind; }
    Clamp clamp() const { return fact->clamp; }
    // The menu choice of a key, or null.
    const fields::Choice* choice(int key) const;
};

// The facts of a table's field by its name; a name the table lacks is a fault of the program and
// ends it at once.
const fields::Table& table_facts(std::string_view table);
const fields::Field* fact(const fields::Table& table, std::string_view name);

// The label as the record screen shows it: "(a)  Name:".
// A text as a key's line shows it: "(v)  View Unit List".
std::string keyed_text(char key, std::string_view text);
std::string field_label(const fields::Field& fact);
std::string field_label(const Field& field);

// A line of the record screen that belongs to no key ("Use cursors to select Unit").
struct HelpLine {
    int row;
    std::string text{};
    int colour = kYellow;
};

// A key of the record screen and what it does. A command with a row has a yellow help line
// there, its text after the key drawn as "(s)  ".
struct Command {
    char key = 0;
    int row = 0;       // 0: no help line
    std::string text{};
    Action action{};
};

// The help line of a command: "(s)  Select Unit by Number".
std::string command_line(const Command& command);

struct ListRow {
    ScenarioFile& file;
    int number;  // the number shown in the first column
    int slot;    // the slot its values are read from
};

struct ListColumn {
    int col;
    std::function<std::string(ListRow&)> text{};
};

struct ListView {
    std::string header{};            // empty: no header, row 0 stays empty
    int first = 0;                   // the numbers listed, first..last
    int last = 0;
    int slot_offset = 0;             // slot = number + slot_offset
    std::vector<int> breaks{};       // numbers after which the list pauses
    std::string prompt{};
    bool s_selects = true;           // false: "s" turns the page like any other key
    Go on_s = Go::Select;            // "s" prints the blank text, then goes here
    Go on_q = Go::First;             // "q" goes here
    Go on_end = Go::First;           // any other key after the last page
    bool q_ends = true;              // false: "q" continues like any other key
    bool blank_before_q = false;     // "q" prints the blank text first
    int row_colour = 0;              // 0: rows alternate white and light cyan; else every row in it
    bool header_after_first_row = false;  // on later pages the header comes after the first row
    std::vector<ListColumn> columns{};
};

// What a key that orders above "z" does on the record screen.
enum class AboveZ { Nothing, Values, Screen };

struct EditorDesc {
    std::string title{};
    int title_colour = kWhite;
    std::string number_label{};      // empty: a single record without a number
    Numbering numbers;
    int value_col = 25;              // where the values stand
    int blank = 51;                  // the spaces written over a value before it is drawn
    std::vector<Field> fields{};
    std::vector<Command> commands{};  // looked up before the field letters
    std::vector<HelpLine> help{};
    std::string select_prompt{};
    bool cursor_keys = true;         // Right/Up/Left/Down (and "M", "H", "K", "P") step
    AboveZ above_z = AboveZ::Values;
    Draw after_values{};             // drawn after every field value
    // The name of a record as the screen shows it, for find by name; unset: the first name field.
    std::function<std::string(ScenarioFile&, int slot)> shown_name{};
};

// The description of an editor of a single record (the pool block, the scenario header): no
// number, no stepping, select or list, the cursor keys not tested, and no blanking text, since
// every draw starts from a cleared screen. Its fields live in slot 0 of one-slot columns.
EditorDesc single_record_editor(const fields::Table& table, std::string title, HelpLine leave,
                                std::vector<Field> fields);

// Runs the editor on the named file until the user leaves it.
void run_record_editor(Console& con, const std::string& file_name, const EditorDesc& desc);

// Pieces for the departures of an editor.
Go edit_field(RunningEditor& ed, const Field& field);
Go select_by_number(RunningEditor& ed);
// The number entry of a menu choice: `prompt` at row 22, then clamp.apply(entry) + add stored in
// the field's cell; nothing when the entry is cancelled. Ends on the record screen.
Go enter_choice(RunningEditor& ed, const Field& field, const fields::Choice& choice, std::string_view prompt);
Go run_list(RunningEditor& ed, const ListView& list);
// Actions for commands.
Action show_list(ListView list);
Action go(Go where);
Action edit_letter(char letter);
// "/": asks for a text and shows the next record whose name holds it.
Action find_by_name();
// The text of the last find by name in this run of the program, which an empty entry finds again
// in any editor; empty before the first find.
std::string& last_find();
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

// The column where looked-up names stand beside their values on the record screens.
inline constexpr int kLookupCol = 35;

// Field builders for the usual forms: a number entry or a name with a white prompt, and the unit
// type and service bytes, whose help list comes before the prompt and whose short name in the
// given variant stands beside the value.
Field entry_field(const fields::Table& table, std::string_view name, int row, std::string prompt,
                  int prompt_row = 22);
Field name_field(const fields::Table& table, int row, int shown, std::string prompt, int prompt_row = 22);
Field type_field(const fields::Table& table, int row, vocab::TypeVariant variant,
                 std::string prompt = "Enter Type");
Field service_field(const fields::Table& table, int row, vocab::ServiceVariant variant,
                    std::string prompt = "Enter Service");
// The X, Y and symbol of a unit's counter on three rows from first_row, as the counter, corps and
// HQ editors all ask for them.
std::vector<Field> counter_fields(const fields::Table& table, int first_row);
// The fields of `head` followed by those of `tail`.
std::vector<Field> joined(std::vector<Field> head, std::vector<Field> tail);
// Draws a text of the record at (row, col) in the current colour, e.g. a name looked up for the
// value beside it.
Draw beside(int row, int col, std::function<std::string(RunningEditor&)> text);

// The blank text of n spaces.
std::string spaces(int n);

}  // namespace vk
