// SPDX-License-Identifier: MIT
// Reading and writing one cell of a table column for a record, with the guard that keeps every
// read and write inside the column: a slot the column does not hold reads as nothing and is
// never written.
#pragma once

#include <string>
#include <string_view>

#include "scenario/layout.h"
#include "scenario/scenario_file.h"

namespace vk {

using layout::single;

int read_byte_at(ScenarioFile& file, const Column& column, int slot);
int16_t read_word_at(ScenarioFile& file, const Column& column, int slot);
// The name in the slot's cell, up to its zero byte, cut to `cut` characters; never more than
// the cell holds, so a full cell never shows the start of the next one.
std::string read_name_at(ScenarioFile& file, const Column& column, int slot, int cut);

// The shown forms: a number in the 6-character field, or the empty text for a slot the column
// does not hold.
std::string byte_text(ScenarioFile& file, const Column& column, int slot);
std::string word_text(ScenarioFile& file, const Column& column, int slot);

// What became of a write.
enum class WriteResult { Written, OutsideTable, Failed };

WriteResult write_byte_at(ScenarioFile& file, const Column& column, int slot, int value);
WriteResult write_word_at(ScenarioFile& file, const Column& column, int slot, int16_t value);
// Slot-fill form with a slot of k bytes: a text shorter than k is written with its zero byte,
// a longer one as its first k characters without one. Never more than k bytes.
WriteResult write_name_at(ScenarioFile& file, const Column& column, int slot, std::string_view text, int k);

// The notice for a write that did not happen; empty for one that did.
std::string write_notice(WriteResult result, const ScenarioFile& file);

class Console;
// A notice stands on row 23 in light magenta, cut to one row; the current colour is kept.
void show_notice(Console& con, std::string_view notice);
// Blanks a notice still showing on row 23, so a prompt or an entry landing there leaves none of
// it behind.
void clear_notice(Console& con);
// Closes an editor's file. The system may report a failed write only now (on a network disk, or
// over a quota): then a notice says so, on a cleared screen, until a key is pressed.
void close_editor_file(Console& con, ScenarioFile& file);

}  // namespace vk
