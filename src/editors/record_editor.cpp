// SPDX-License-Identifier: MIT
#include "editors/record_editor.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "editors/entry.h"
#include "scenario/cp437_case.h"

namespace vk {

// A negative count gives an empty text. Without the max, -1 would turn into a huge size_t and the
// string constructor would throw.
std::string spaces(int n) { return std::string(static_cast<size_t>(std::max(n, 0)), ' '); }

// Worked out from `n` on every call, so reads and writes follow a step or a selection at once.
int RunningEditor::slot() const { return desc.numbers.slot(n); }

// The braces build a three-character string from the key, so 'a' with "Name" gives "(a)  Name".
std::string keyed_text(char key, std::string_view text) {
    return std::string{'(', key, ')'} + "  " + std::string(text);
}

std::string field_label(const fields::Field& fact) { return keyed_text(fact.letter, fact.label) + ":"; }
std::string field_label(const Field& field) { return field_label(*field.fact); }

// Returns the first choice with this key, as a pointer into the shared field facts; the caller
// must test for null.
const fields::Choice* Field::choice(int key) const {
    for (const fields::Choice& c : fact->choices)
        if (c.key == key) return &c;
    return nullptr;
}

namespace {
// The views need not end in a null byte, so each is printed with its explicit length. An unknown
// table passes an empty name.
[[noreturn]] void missing_fact(std::string_view table, std::string_view name) {
    (void)std::fprintf(stderr, "vkedit: no field facts for %.*s %.*s\n", static_cast<int>(table.size()),
                       table.data(), static_cast<int>(name.size()), name.data());
    std::abort();
}
}  // namespace

// Never returns without a table, so callers use the reference untested.
const fields::Table& table_facts(std::string_view table) {
    const fields::Table* t = fields::find_table(table);
    if (t == nullptr) missing_fact(table, {});
    return *t;
}

const fields::Field* fact(const fields::Table& table, std::string_view name) {
    const fields::Field* f = fields::find_field(table, name);
    if (f == nullptr) missing_fact(table.name, name);
    return f;
}

std::string command_line(const Command& command) { return keyed_text(command.key, command.text); }

// A successful write leaves an earlier notice standing, so when several writes run before the next
// full redraw, a failure among them still shows.
void RunningEditor::note(WriteResult result) {
    if (result != WriteResult::Written) notice = write_notice(result, file);
}

void RunningEditor::put_byte(const Column& column, int value) {
    note(write_byte_at(file, column, slot(), value));
}
void RunningEditor::put_word(const Column& column, int16_t value) {
    note(write_word_at(file, column, slot(), value));
}
void RunningEditor::put_name(const Column& column, std::string_view text, int k) {
    note(write_name_at(file, column, slot(), text, k));
}

namespace {

// The field's own value column wins over the editor's when it is 0 or more.
void default_show(RunningEditor& ed, const Field& f) {
    Console& con = ed.con;
    con.set_cursor(f.row, f.value_col >= 0 ? f.value_col : ed.desc.value_col);
    // The current slot can lie outside the range this column covers. Nothing is read then, and the
    // value stays empty.
    if (!f.column().has(ed.slot())) {
        con.print_line("");
        return;
    }
    switch (f.kind()) {
    case Kind::Byte:
        con.print_line(Console::format_int(static_cast<int16_t>(ed.byte(f.column()))));
        break;
    case Kind::Word:
        con.print_line(Console::format_int(ed.word(f.column())));
        break;
    case Kind::Name:
        con.print_line(ed.name(f.column(), f.shown));
        break;
    }
}

void draw_values(RunningEditor& ed) {
    const EditorDesc& d = ed.desc;
    Console& con = ed.con;
    con.set_colour(kWhite);
    if (!d.number_label.empty())
        con.print_at(2, d.value_col, Console::format_int(static_cast<int16_t>(ed.n)));
    // With the default value column 25 and 51 blanks, columns 25 to 75 are wiped, which takes in
    // the looked-up names at column 35. The wipe must come before the value and its extra, or it
    // would erase them.
    const std::string blank = spaces(d.blank);
    for (const Field& f : d.fields) {
        if (d.blank > 0) con.print_at(f.row, d.value_col, blank);
        if (f.show)
            f.show(ed, f);
        else
            default_show(ed, f);
        if (f.extra) f.extra(ed);
    }
    if (d.after_values) d.after_values(ed);
}

// Draws the fixed texts first, then the values, then the notice. The notice comes as an argument
// because the main loop has already taken it out of `ed`.
void draw_screen(RunningEditor& ed, std::string_view notice) {
    const EditorDesc& d = ed.desc;
    Console& con = ed.con;
    con.clear_screen();
    con.set_colour(d.title_colour);
    con.print_at(0, 0, d.title);
    con.set_colour(kLightCyan);
    if (!d.number_label.empty()) con.print_at(2, 0, d.number_label);
    for (const Field& f : d.fields) con.print_at(f.row, 0, field_label(f));
    con.set_colour(kYellow);
    // A command with row 0 still works as a key but gets no line; row 0 belongs to the title.
    for (const Command& c : d.commands)
        if (c.row > 0) con.print_at(c.row, 0, command_line(c));
    for (const HelpLine& h : d.help) {
        con.set_colour(h.colour);
        con.print_at(h.row, 0, h.text);
    }
    draw_values(ed);
    show_notice(con, notice);
}

// The name of the values drawn over the record screen.
constexpr char kValuesDraw = 0;

// A number written as the field's kind: one byte or one word.
void store_number(RunningEditor& ed, const Field& f, int value) {
    // The cast keeps only 16 bits, so callers clamp the typed number before it gets here.
    if (f.kind() == Kind::Word)
        ed.put_word(f.column(), static_cast<int16_t>(value));
    else
        ed.put_byte(f.column(), value);
}

// Turns a key into the next state of the main loop. The order of the tests decides who gets a key:
// cursor keys, Esc, commands, then field letters.
Go dispatch(RunningEditor& ed, int code) {
    const EditorDesc& d = ed.desc;
    // Compared before the code is folded to lower case, because the capitals M, H, K and P also
    // count as steps. Folded first, they could no longer be told from the letters m, h, k and p.
    if (d.cursor_keys) {
        if (code == kKeyRight || code == kKeyUp) return Go::Next;
        if (code == kKeyLeft || code == kKeyDown) return Go::Prev;
    }
    if (code == kKeyEsc) return Go::Leave;
    const int k = lower_key(code);
    // Commands come before fields, so a command hides a field with the same letter. The typed key
    // is folded, so letter keys in a description must be lower case.
    for (const Command& c : d.commands)
        if (c.key == k) return c.action(ed);
    // Must follow the command loop: "/" orders below "a" and can be a command, but no field letter
    // is looked up there.
    if (key_below(k, 'a')) return Go::WaitKey;
    for (const Field& f : d.fields)
        if (f.letter() == k) return edit_field(ed, f);
    if (key_above(k, 'z')) {
        switch (d.above_z) {
        case AboveZ::Values: return Go::Values;
        case AboveZ::Screen: return Go::Screen;
        case AboveZ::Nothing: break;
        }
    }
    return Go::WaitKey;
}

}  // namespace

void print_help(Console& con, const std::vector<std::string>& lines) {
    con.clear_screen();
    for (const std::string& line : lines) con.print_line(line);
}

// Ends on a full redraw even when the entry is cancelled, because the prompt, and perhaps a help
// list, has been drawn over the record screen.
Go edit_field(RunningEditor& ed, const Field& f) {
    if (f.edit) return f.edit(ed, f);
    Console& con = ed.con;
    clear_notice(con);
    if (f.help) print_help(con, *f.help);
    // Set after the help list is printed, so the list keeps the colour that was current before; -1
    // changes nothing for the prompt either.
    if (f.prompt_colour >= 0) con.set_colour(f.prompt_colour);
    con.print_at(f.prompt_row, 0, f.prompt);
    if (f.kind() == Kind::Name) {
        if (const auto text = enter_text(con)) ed.put_name(f.column(), *text, f.fact->name_slot);
        return Go::Screen;
    }
    // The clamp works on the whole entry before store_number narrows it, so an oversized number is
    // limited rather than cut to its low bits.
    if (const auto entry = enter_int(con)) store_number(ed, f, f.clamp().apply(*entry));
    return Go::Screen;
}

// The clamp limits the typed number, not the stored one. If it holds 150 down to 99 and `add` is
// 100, then 199 is stored; the sum is not clamped again.
Go enter_choice(RunningEditor& ed, const Field& f, const fields::Choice& choice, std::string_view prompt) {
    ed.con.print_at(22, 0, prompt);
    if (const auto entry = enter_int(ed.con)) store_number(ed, f, choice.clamp.apply(*entry) + choice.add);
    return Go::Screen;
}

// An out-of-range number goes to the nearest end: with records 1 to 200, typing 999 shows 200. A
// cancelled entry keeps the current record.
Go select_by_number(RunningEditor& ed) {
    const EditorDesc& d = ed.desc;
    clear_notice(ed.con);
    ed.con.print_at(23, 0, d.select_prompt);
    if (const auto entry = enter_long(ed.con))
        ed.n = std::clamp<int32_t>(*entry, d.numbers.first, d.numbers.last_selectable);
    return Go::Screen;
}

namespace {

bool pauses_after(const ListView& list, int number) {
    return std::find(list.breaks.begin(), list.breaks.end(), number) != list.breaks.end();
}

// The colour of the next row after a row in `colour`: every row in the list's own colour, or
// white and light cyan by turns.
int next_row_colour(const ListView& list, int colour) {
    // Light cyan is 11 and white is 15: 11 + 4 gives white, then 15 + 4 = 19 passes 15 and goes
    // back to light cyan.
    if (list.row_colour != 0) return list.row_colour;
    colour += 4;
    return colour > 15 ? kLightCyan : colour;
}

// One page of a list: the rows first..last on a cleared screen, the first row in the colour after
// `colour`, then the prompt when the page pauses.
void draw_list_page(RunningEditor& ed, const ListView& list, int first, int last, int colour,
                    bool first_page) {
    Console& con = ed.con;
    auto header = [&] {
        if (list.header.empty()) return;
        con.set_colour(kYellow);
        con.print_at(0, 0, list.header);
    };
    if (first_page) {
        con.clear_screen();
        header();
        con.set_cursor(1, 0);
    } else {
        con.reset_screen();
        if (!list.header_after_first_row) header();
    }
    int row = 0;
    // Rows count from 1 on each page, which keeps row 0 for the header.
    for (int number = first; number <= last; ++number) {
        ++row;
        colour = next_row_colour(list, colour);
        ListRow item{ed.file, number, number + list.slot_offset};
        for (const ListColumn& c : list.columns) {
            // Set again for every column, since header() leaves yellow behind when it runs after
            // the first row.
            con.set_colour(colour);
            con.print_at(row, c.col, c.text(item));
        }
        if (row == 1 && !first_page && list.header_after_first_row) header();
    }
    // A page that does not end on a break gets no prompt; run_list makes the same test and does
    // not wait for a key there.
    if (!pauses_after(list, last)) return;
    // The prompt stands where the last row left the cursor: the row under it.
    con.set_colour(kYellow);
    con.print_line(list.prompt);
}

}  // namespace

// Splits the list into pages at its breaks and waits for a key after each. The queued draw holds
// `ed` and `list` by reference, so both must live until it is drawn or dropped.
Go run_list(RunningEditor& ed, const ListView& list) {
    Console& con = ed.con;
    int colour = kLightCyan;  // the colour of the row before the page
    // For a list of 1 to 50 with breaks 22, 44 and 50, the pages are 1-22, 23-44 and 45-50.
    for (int first = list.first; first <= list.last;) {
        int last = first;
        while (last < list.last && !pauses_after(list, last)) ++last;
        // Drawn when the page is to be seen: pages turned by keys typed ahead are never drawn.
        con.draw_later([&ed, &list, first, last, colour, first_page = first == list.first] {
            draw_list_page(ed, list, first, last, colour, first_page);
        });
        // The colour is carried on here and not in the draw, which may never run. A page with an
        // odd number of rows swaps the starting colour of the next page, an even one keeps it.
        for (int number = first; number <= last; ++number) colour = next_row_colour(list, colour);
        // A list whose last number is not a break ends at once, without waiting for a key.
        if (!pauses_after(list, last)) break;
        const int k = lower_key(con.wait_key());
        if (k == 's' && list.s_selects) {
            con.print_line(spaces(ed.desc.blank));
            return list.on_s;
        }
        if (k == 'q' && list.q_ends) {
            if (list.blank_before_q) con.print_line(spaces(ed.desc.blank));
            return list.on_q;
        }
        // After the last page this passes `list.last`, so the loop ends and the key leads to
        // `on_end`.
        first = last + 1;
    }
    return list.on_end;
}

ListView reference_list(int first, int last, int slot_offset, std::vector<int> breaks,
                        std::function<std::string(ListRow&)> name) {
    return ListView{.first = first,
                    .last = last,
                    .slot_offset = slot_offset,
                    .breaks = std::move(breaks),
                    .prompt = "Press (q) to quit or any other key to continue",
                    .s_selects = false,
                    .on_q = Go::Screen,
                    .on_end = Go::Screen,
                    .blank_before_q = true,
                    .row_colour = kLightCyan,
                    .columns = {number_column(0), ListColumn{10, std::move(name)}}};
}

// every(22, 66, 70) gives 22, 44, 66, 70; with last = 66 the final 66 is not added twice. `step`
// must be positive, or the loop would not advance.
std::vector<int> every(int step, int upto, int last) {
    std::vector<int> breaks;
    for (int b = step; b <= upto; b += step) breaks.push_back(b);
    if (breaks.empty() || breaks.back() != last) breaks.push_back(last);
    return breaks;
}

// For last = 130 and base 0 the breaks are 22, 44, 66, 88, 100, 122, 130. The strict comparison
// keeps `last` from appearing twice, and adding it at the end makes the final page pause too.
std::vector<int> paged_by_hundreds(int last, int base) {
    std::vector<int> breaks;
    for (int hundred = base; hundred < last; hundred += 100)
        for (int b : {22, 44, 66, 88, 100})
            if (hundred + b < last) breaks.push_back(hundred + b);
    breaks.push_back(last);
    return breaks;
}

// A name the table lacks ends the program here, while the description is being built. Members not
// named keep their defaults, so the value stands in the editor's own value column.
Field entry_field(const fields::Table& table, std::string_view name, int row, std::string prompt,
                  int prompt_row) {
    return Field{.fact = fact(table, name),
                 .row = row,
                 .prompt = std::move(prompt),
                 .prompt_row = prompt_row,
                 .prompt_colour = kWhite};
}

Field name_field(const fields::Table& table, int row, int shown, std::string prompt, int prompt_row) {
    Field f = entry_field(table, "name", row, std::move(prompt), prompt_row);
    f.shown = shown;
    return f;
}

// `leave` is only a text on the screen: Esc is handled by dispatch and needs no command. With
// `blank` 0, draw_values wipes nothing, so redrawing values alone could leave parts of older ones.
EditorDesc single_record_editor(const fields::Table& table, std::string title, HelpLine leave,
                                std::vector<Field> fields) {
    return EditorDesc{
        .title = std::move(title),
        .numbers = table.numbers,
        .blank = 0,
        .fields = std::move(fields),
        .help = {std::move(leave)},
        .cursor_keys = false,
        // Every draw starts from a cleared screen, so a key above "z" draws the whole screen again.
        .above_z = AboveZ::Screen,
    };
}

namespace {

// A coded byte: its help list on a cleared screen before the prompt, the name of its code beside
// the value.
Field coded_field(const fields::Table& table, std::string_view name, int row, std::string prompt,
                  const std::vector<std::string>& help, std::function<std::string(int code)> name_of) {
    // The field keeps only the address of `help`, so the list must outlive every copy of the
    // field.
    Field f = entry_field(table, name, row, std::move(prompt));
    f.help = &help;
    // The column is copied into the closure because `f` is a local that moves on to the caller.
    // The code is read afresh at each draw, so the name follows an edit.
    f.extra =
        beside(row, kLookupCol, [column = f.column(), name_of = std::move(name_of)](const RunningEditor& ed) {
            return name_of(ed.byte(column));
        });
    return f;
}

}  // namespace

Field type_field(const fields::Table& table, int row, vocab::TypeVariant variant, std::string prompt) {
    return coded_field(table, "type", row, std::move(prompt), vocab::unit_type_help(),
                       [variant](int code) { return vocab::unit_type_name(code, variant); });
}

Field service_field(const fields::Table& table, int row, vocab::ServiceVariant variant, std::string prompt) {
    return coded_field(table, "service", row, std::move(prompt), vocab::service_help(),
                       [variant](int code) { return vocab::service_name(code, variant); });
}

// The table must hold fields named "x", "y" and "symbol"; they take rows first_row to first_row +
// 2.
std::vector<Field> counter_fields(const fields::Table& table, int first_row) {
    return {entry_field(table, "x", first_row, "Enter X"), entry_field(table, "y", first_row + 1, "Enter Y"),
            entry_field(table, "symbol", first_row + 2, "Enter Symbol")};
}

// The order matters beyond drawing: a letter lookup takes the first field that matches, so `head`
// wins over `tail`.
std::vector<Field> joined(std::vector<Field> head, std::vector<Field> tail) {
    head.insert(head.end(), std::make_move_iterator(tail.begin()), std::make_move_iterator(tail.end()));
    return head;
}

// The text is made when the field is drawn, not when the description is built, so it shows the
// record current at that moment.
Draw beside(int row, int col, std::function<std::string(RunningEditor&)> text) {
    return [row, col, text = std::move(text)](RunningEditor& ed) { ed.con.print_at(row, col, text(ed)); };
}

// The number is shown as a signed 16-bit value: 40000 would appear as -25536.
ListColumn number_column(int col) {
    return ListColumn{col,
                      [](ListRow& row) { return Console::format_int(static_cast<int16_t>(row.number)); }};
}
ListColumn byte_column(int col, Column column) {
    return ListColumn{col, [column](ListRow& row) { return byte_text(row.file, column, row.slot); }};
}
ListColumn word_column(int col, Column column) {
    return ListColumn{col, [column](ListRow& row) { return word_text(row.file, column, row.slot); }};
}
ListColumn name_column(int col, Column column, int cut) {
    return ListColumn{col,
                      [column, cut](ListRow& row) { return read_name_at(row.file, column, row.slot, cut); }};
}

// The closure owns the list, which gives run_list's queued draws something lasting to refer to.
Action show_list(ListView list) {
    return [list = std::move(list)](RunningEditor& ed) { return run_list(ed, list); };
}
Action go(Go where) {
    return [where](RunningEditor&) { return where; };
}
// Lets another key open a field. The field is looked up when the key is pressed, and a letter
// without a field does nothing.
Action edit_letter(char letter) {
    return [letter](RunningEditor& ed) {
        for (const Field& f : ed.desc.fields)
            if (f.letter() == letter) return edit_field(ed, f);
        return Go::WaitKey;
    };
}

namespace {

// The names of records first..last as the screen shows them, in record order. Where the editor
// shows each record's own name cell, the column is read in one go.
std::vector<std::string> shown_names(const EditorDesc& d, ScenarioFile& file, int first, int last) {
    // Every path must return one entry per record, empty where there is no name, since
    // find_by_name indexes the result by n - first.
    std::vector<std::string> names;
    const Numbering& numbers = d.numbers;
    if (d.shown_name) {
        for (int n = first; n <= last; ++n) names.push_back(d.shown_name(file, numbers.slot(n)));
        return names;
    }
    const Field* name = nullptr;
    for (const Field& f : d.fields)
        if (f.kind() == Kind::Name && name == nullptr) name = &f;
    if (name == nullptr) return std::vector<std::string>(static_cast<size_t>(last - first + 1));
    const Column& column = name->column();
    // Limits the read to slots the column really has. If none overlap, lo is above hi and nothing
    // is read.
    const int lo = std::max(numbers.slot(first), column.first);
    const int hi = std::min(numbers.slot(last), column.last());
    // Slots 3 to 5 of a column 12 bytes wide are read as one block of (5 - 3 + 1) * 12 = 36 bytes.
    const std::string block = lo <= hi ? file.read_block(column.at(lo), (hi - lo + 1) * column.width) : "";
    // Held to the cell width, so a large `shown` cannot run on into the next record's name.
    const size_t cut = static_cast<size_t>(std::clamp(name->shown, 0, static_cast<int>(column.width)));
    for (int n = first; n <= last; ++n) {
        const int slot = numbers.slot(n);
        const size_t at = static_cast<size_t>(slot - lo) * static_cast<size_t>(column.width);
        // For a slot below lo, `at` has wrapped to a huge value, and the slot tests catch it. The
        // size test covers a block that came back shorter than asked.
        if (slot < lo || slot > hi || at >= block.size()) {
            names.emplace_back();
            continue;
        }
        std::string text = block.substr(at, std::min(cut, block.size() - at));
        // Ends the name at its first null byte. Without one, find gives npos, the largest size_t,
        // and min keeps the full length.
        text.resize(std::min(text.size(), text.find('\0')));
        names.push_back(std::move(text));
    }
    return names;
}

}  // namespace

std::string& last_find() {
    static std::string text;
    return text;
}

Action find_by_name() {
    return [](RunningEditor& ed) {
        const Numbering& numbers = ed.desc.numbers;
        clear_notice(ed.con);
        ed.con.print_at(23, 0, "Find name:");
        const auto entry = enter_text(ed.con);
        if (!entry) return Go::Screen;
        // An empty entry leaves the stored text alone and so repeats the last search; a cancelled
        // one has already returned.
        if (!entry->empty()) last_find() = *entry;
        // The wanted text and each name go through the same fold, so the comparison does not
        // depend on case.
        const std::string wanted = cp437_fold(last_find());
        if (wanted.empty()) return Go::Screen;
        // From the record after the one shown round to the one shown itself.
        const int count = numbers.last_selectable - numbers.first + 1;
        const std::vector<std::string> names =
            shown_names(ed.desc, ed.file, numbers.first, numbers.last_selectable);
        for (int step = 1; step <= count; ++step) {
            // With records 1 to 10 and 9 shown, step 1 gives 1 + 9 % 10 = 10, step 2 gives 1 + 10
            // % 10 = 1, and step 10 comes back to 9.
            const int n = numbers.first + (ed.n - numbers.first + step) % count;
            if (cp437_fold(names[static_cast<size_t>(n - numbers.first)]).find(wanted) != std::string::npos) {
                ed.n = n;
                return Go::Screen;
            }
        }
        // Quotes the text as typed, not folded. The record stays the same, and the notice appears
        // with the redraw that follows.
        ed.notice = "No name holds \"" + last_find() + "\".";
        return Go::Screen;
    };
}

// Runs as a state machine: each state does its work and names the next, and only WaitKey takes a
// key from the main loop. Any notice from opening the file waits in `ed` for the first draw.
void run_record_editor(Console& con, const std::string& file_name, const EditorDesc& desc) {
    ScenarioFile file;
    file.open(file_name);
    RunningEditor ed{con, file, desc, desc.numbers.first, open_notice(file)};
    // Declared after `file` and `ed`, so it is destroyed before them; the queued draws hold `ed`
    // by reference.
    const DrawScope draws(con);
    Go where = Go::Screen;
    for (;;) {
        switch (where) {
        case Go::WaitKey:
            where = dispatch(ed, con.wait_key());
            break;
        case Go::Values:
            // The address of kValuesDraw is what identifies this draw; its value is not used. A
            // waiting notice stays in `ed`, since only the full screen draw takes it.
            con.draw_over_later(&kValuesDraw, [&ed] { draw_values(ed); });
            where = Go::WaitKey;
            break;
        case Go::Screen:
            // The notice goes with this draw: a later one replaces it, notice and all.
            con.draw_later([&ed, notice = std::exchange(ed.notice, {})] { draw_screen(ed, notice); });
            where = Go::WaitKey;
            break;
        case Go::First:
            ed.n = desc.numbers.first;
            where = Go::Screen;
            break;
        case Go::Next:
            // Steps past the last record go round to the first: with last_stepped 100, 100 becomes
            // 101 and then the first number.
            if (++ed.n > desc.numbers.last_stepped) ed.n = desc.numbers.first;
            where = Go::Screen;
            break;
        case Go::Prev:
            // Stepping back does not go round: with first = 1, record 1 becomes 0 and is set back
            // to 1.
            if (--ed.n < 1) ed.n = desc.numbers.first;
            where = Go::Screen;
            break;
        case Go::Select:
            where = select_by_number(ed);
            break;
        case Go::Leave:
            close_editor_file(con, file);
            return;
        }
    }
}

}  // namespace vk
