// SPDX-License-Identifier: MIT
// What the terrain editor and the map data editor share: one location of the 110 x 100 grid on
// screen, the four stepping keys, a location typed as "xxyy", the entry of a field's value and a
// one-byte write that says so when it did not happen. Neither editor is a record editor; each
// runs its own small key loop over these pieces.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "editors/record_editor.h"
#include "scenario/fields.h"
#include "scenario/scenario_file.h"

namespace vk::mapscreen {

// The next key, lower-cased (A..Z only). Extended keys arrive as the letter of their scan code.
int next_key(Console& con);

// The location after a stepping key (x next X, z previous X, y next Y, t previous Y), or -1 for
// any other key.
int step(int key, int i);

// The headings "X" and "Y" on row 3, light cyan.
void draw_headings(Console& con);
// X and Y of cell i on row 4 at columns 20 and 30, white, so their last digits stand under the
// headings.
void draw_location(Console& con, int i);
// A byte of the map file at (row, 20), white; returns the byte.
int draw_byte(Console& con, ScenarioFile& file, int row, int32_t offset);

// Asks for a location typed as "xxyy" at row 22 and returns its cell, clamped into the grid;
// nothing when the entry was cancelled.
std::optional<int> ask_location(Console& con);
// A value typed for a map field, read as its entry reads it: a number, clamped by the field's
// clamp; for a field with choices (the control), a line that is exactly one choice's key, which
// stores what that choice stores. Nothing when the entry was cancelled or the line is no choice.
std::optional<int> enter_value(Console& con, const fields::Field& field);
// Asks for the field's value at row 22 after `prompt`, read as enter_value reads it.
std::optional<int> ask_value(Console& con, std::string_view prompt, const fields::Field& field);

// Writes one byte; when the write does not happen, `notice` says why.
void put_byte(ScenarioFile& file, int32_t offset, int value, std::string& notice);
// Shows the notice at row 23 in light magenta, then forgets it. The current colour is kept.
void show_notice(Console& con, std::string& notice);

}  // namespace vk::mapscreen
