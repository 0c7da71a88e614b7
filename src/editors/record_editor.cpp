#include "editors/record_editor.h"

#include <algorithm>

namespace vk {

std::string spaces(int n) { return std::string(static_cast<size_t>(std::max(n, 0)), ' '); }

int Record::slot() const { return n + desc.slot_offset; }

void Record::note(WriteResult result) {
    if (result != WriteResult::Written) notice = write_notice(result, file);
}

void Record::put_byte(const Column& column, int value) { note(write_byte_at(file, column, slot(), value)); }
void Record::put_word(const Column& column, int16_t value) { note(write_word_at(file, column, slot(), value)); }
void Record::put_name(const Column& column, std::string_view text, int k) {
    note(write_name_at(file, column, slot(), text, k));
}

namespace {

void default_show(Record& r, const Field& f) {
    Console& con = r.con;
    con.set_cursor(f.row, f.value_col >= 0 ? f.value_col : r.desc.value_col);
    if (!f.column.has(r.slot())) {
        con.print_line("");
        return;
    }
    switch (f.kind) {
    case FieldKind::Byte:
        con.print_line(Console::format_int(static_cast<int16_t>(r.byte(f.column))));
        break;
    case FieldKind::Word:
        con.print_line(Console::format_int(r.word(f.column)));
        break;
    case FieldKind::Name:
        con.print_line(r.name(f.column, f.shown));
        break;
    }
}

void draw_values(Record& r) {
    const EditorDesc& d = r.desc;
    Console& con = r.con;
    con.set_colour(kWhite);
    if (!d.number_label.empty()) con.print_at(2, d.value_col, Console::format_int(static_cast<int16_t>(r.n)));
    const std::string blank = spaces(d.blank);
    for (const Field& f : d.fields) {
        if (d.blank > 0) con.print_at(f.row, d.value_col, blank);
        if (f.show)
            f.show(r);
        else
            default_show(r, f);
        if (f.extra) f.extra(r);
    }
    if (d.after_values) d.after_values(r);
}

void draw_screen(Record& r) {
    const EditorDesc& d = r.desc;
    Console& con = r.con;
    con.clear_screen();
    con.set_colour(d.title_colour);
    con.print_at(0, 0, d.title);
    con.set_colour(kLightCyan);
    if (!d.number_label.empty()) con.print_at(2, 0, d.number_label);
    for (const Field& f : d.fields) con.print_at(f.row, 0, f.label);
    for (const HelpLine& h : d.help) {
        con.set_colour(h.colour);
        con.print_at(h.row, 0, h.text);
    }
    draw_values(r);
    show_notice(con, r.notice);
    r.notice.clear();
}

Go dispatch(Record& r, int code) {
    const EditorDesc& d = r.desc;
    if (d.cursor_keys) {
        if (code == kKeyRight || code == kKeyUp) return Go::Next;
        if (code == kKeyLeft || code == kKeyDown) return Go::Prev;
    }
    if (code == kKeyEsc) return Go::Leave;
    const int k = lower_key(code);
    if (key_below(k, 'a')) return Go::Poll;
    for (const KeyBinding& b : d.keys)
        if (b.key == k) return b.act(r);
    for (const Field& f : d.fields)
        if (f.letter == k) return edit_field(r, f);
    if (key_above(k, 'z')) return d.above_z_redraws ? Go::Values : Go::Poll;
    return Go::Poll;
}

}  // namespace

void print_help(Console& con, const std::vector<std::string>& lines) {
    con.clear_screen();
    for (const std::string& line : lines) con.print_line(line);
}

Go edit_field(Record& r, const Field& f) {
    if (f.edit) return f.edit(r);
    Console& con = r.con;
    clear_notice(con);
    if (f.help) print_help(con, *f.help);
    if (f.prompt_colour >= 0) con.set_colour(f.prompt_colour);
    con.print_at(f.prompt_row, 0, f.prompt);
    if (f.kind == FieldKind::Name) {
        const std::string text = con.input_text();
        if (!con.entry_cancelled()) r.put_name(f.column, text, f.name_slot);
        return Go::Screen;
    }
    const int value = f.clamp.apply(con.input_int());
    if (con.entry_cancelled()) return Go::Screen;
    if (f.kind == FieldKind::Byte)
        r.put_byte(f.column, value);
    else
        r.put_word(f.column, static_cast<int16_t>(value));
    return Go::Screen;
}

Go select_by_number(Record& r) {
    const EditorDesc& d = r.desc;
    clear_notice(r.con);
    r.con.print_at(23, 0, d.select_prompt);
    const int32_t entry = r.con.input_long();
    if (r.con.entry_cancelled()) return Go::Screen;
    r.n = std::clamp<int32_t>(entry, d.lo, d.hi);
    return Go::Screen;
}

Go run_list(Record& r, const ListView& list) {
    Console& con = r.con;
    auto header = [&] {
        if (list.header.empty()) return;
        con.set_colour(kYellow);
        con.print_at(0, 0, list.header);
    };
    con.clear_screen();
    header();
    con.set_cursor(1, 0);
    int row = 0;
    int colour = kLightCyan;
    bool new_page = false;
    for (int number = list.first; number <= list.last; ++number) {
        ++row;
        if (list.row_colour != 0) {
            colour = list.row_colour;
        } else {
            colour += 4;
            if (colour > 15) colour = kLightCyan;
        }
        ListRow item{r.file, number, number + list.slot_offset};
        for (const ListColumn& c : list.columns) {
            con.set_colour(colour);
            con.print_at(row, c.col, c.text(item));
        }
        if (new_page && list.header_after_first_row) header();
        new_page = false;
        if (std::find(list.breaks.begin(), list.breaks.end(), number) == list.breaks.end()) continue;
        // The prompt stands where the last row left the cursor: the row under it.
        con.set_colour(kYellow);
        con.print_line(list.prompt);
        const int k = lower_key(con.wait_key());
        if (k == 's' && list.s_selects) {
            con.print_line(spaces(r.desc.blank));
            return list.on_s;
        }
        if (k == 'q' && list.q_ends) {
            if (list.blank_before_q) con.print_line(spaces(r.desc.blank));
            return list.on_q;
        }
        if (number >= list.last) break;
        con.reset_screen();
        if (!list.header_after_first_row) header();
        new_page = true;
        row = 0;
    }
    return list.on_end;
}

ListView reference_list(int first, int last, int slot_offset, std::vector<int> breaks,
                        std::function<std::string(ListRow&)> name) {
    ListView v;
    v.first = first;
    v.last = last;
    v.slot_offset = slot_offset;
    v.breaks = std::move(breaks);
    v.prompt = "Press (q) to quit or any other key to continue";
    v.s_selects = false;
    v.on_q = Go::Screen;
    v.on_end = Go::Screen;
    v.blank_before_q = true;
    v.row_colour = kLightCyan;
    v.columns = {number_column(0), ListColumn{10, std::move(name)}};
    return v;
}

std::vector<int> every(int step, int upto, int last) {
    std::vector<int> breaks;
    for (int b = step; b <= upto; b += step) breaks.push_back(b);
    if (breaks.empty() || breaks.back() != last) breaks.push_back(last);
    return breaks;
}

std::vector<int> paged_by_hundreds(int last, int base) {
    std::vector<int> breaks;
    for (int hundred = base; hundred < last; hundred += 100)
        for (int b : {22, 44, 66, 88, 100})
            if (hundred + b < last) breaks.push_back(hundred + b);
    breaks.push_back(last);
    return breaks;
}

Field byte_field(char letter, int row, std::string label, Column column, std::string prompt, Clamp clamp,
                 int prompt_row) {
    Field f;
    f.letter = letter;
    f.row = row;
    f.label = std::move(label);
    f.kind = FieldKind::Byte;
    f.column = column;
    f.prompt = std::move(prompt);
    f.prompt_row = prompt_row;
    f.prompt_colour = kWhite;
    f.clamp = clamp;
    return f;
}

Field word_field(char letter, int row, std::string label, Column column, std::string prompt, Clamp clamp,
                 int prompt_row) {
    Field f = byte_field(letter, row, std::move(label), column, std::move(prompt), clamp, prompt_row);
    f.kind = FieldKind::Word;
    return f;
}

Field name_field(char letter, int row, std::string label, Column column, int shown, std::string prompt, int k,
                 int prompt_row) {
    Field f = byte_field(letter, row, std::move(label), column, std::move(prompt), Clamp{}, prompt_row);
    f.kind = FieldKind::Name;
    f.shown = shown;
    f.name_slot = k;
    return f;
}

EditorDesc single_record_editor(std::string title, HelpLine leave) {
    EditorDesc d;
    d.title = std::move(title);
    d.first = d.step_limit = d.lo = d.hi = 0;
    d.value_col = 25;
    d.blank = 0;
    d.cursor_keys = false;
    d.help = {std::move(leave)};
    return d;
}

Draw beside(int row, int col, std::function<std::string(Record&)> text) {
    return [row, col, text = std::move(text)](Record& r) { r.con.print_at(row, col, text(r)); };
}

ListColumn number_column(int col) {
    return ListColumn{col, [](ListRow& row) { return Console::format_int(static_cast<int16_t>(row.number)); }};
}
ListColumn byte_column(int col, Column column) {
    return ListColumn{col, [column](ListRow& row) { return byte_text(row.file, column, row.slot); }};
}
ListColumn word_column(int col, Column column) {
    return ListColumn{col, [column](ListRow& row) { return word_text(row.file, column, row.slot); }};
}
ListColumn name_column(int col, Column column, int cut) {
    return ListColumn{col, [column, cut](ListRow& row) { return read_name_at(row.file, column, row.slot, cut); }};
}

Action list_action(size_t index) {
    return [index](Record& r) { return run_list(r, r.desc.lists.at(index)); };
}
Action go(Go where) {
    return [where](Record&) { return where; };
}
Action edit_letter(char letter) {
    return [letter](Record& r) {
        for (const Field& f : r.desc.fields)
            if (f.letter == letter) return edit_field(r, f);
        return Go::Poll;
    };
}

void run_record_editor(Console& con, const std::string& file_name, const EditorDesc& desc) {
    ScenarioFile file;
    file.open(file_name);
    Record r{con, file, desc, desc.first, open_notice(file)};
    Go where = Go::Screen;
    for (;;) {
        switch (where) {
        case Go::Poll:
            where = dispatch(r, con.wait_key());
            break;
        case Go::Values:
            draw_values(r);
            where = Go::Poll;
            break;
        case Go::Screen:
            draw_screen(r);
            where = Go::Poll;
            break;
        case Go::First:
            r.n = desc.first;
            where = Go::Screen;
            break;
        case Go::Next:
            if (++r.n > desc.step_limit) r.n = desc.first;
            where = Go::Screen;
            break;
        case Go::Prev:
            if (--r.n < 1) r.n = desc.first;
            where = Go::Screen;
            break;
        case Go::Select:
            where = select_by_number(r);
            break;
        case Go::Leave:
            close_editor_file(con, file);
            return;
        }
    }
}

}  // namespace vk
