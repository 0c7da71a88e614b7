// SPDX-License-Identifier: MIT
// Names looked up in other tables, and the readiness/delay display and menu that the sub-unit and
// division editors share. Every lookup stays inside the table it reads: a number that points past
// it gives the empty name.
#pragma once

#include <string>

#include "editors/record_editor.h"
#include "scenario/scenario_file.h"

namespace vk {

// A corps/division unit whose name cell begins with "x" stands for a division.
bool is_division_reference(ScenarioFile& file, int corps_slot);
// The unit's name cut to 10, or for a division reference the division's name cut to 9.
std::string corps_display_name(ScenarioFile& file, int corps_slot);

// The readiness/delay row: a stored value of 100 or less is the readiness, in white; above 100,
// "Appears in      " over the label from column 5, the delay at the value column and "turns" at
// column 35, all in light magenta; the colour is white again afterwards.
void show_readiness_delay(RunningEditor& ed, const Field& field);
// The readiness/delay menu: "(a)  Enter Readiness" or "(b)  Enter Delay in Turns"; only a and b
// are taken; the field's choices give what each stores (a readiness as typed, a delay of d turns
// as 100 + d).
Go edit_readiness_delay(RunningEditor& ed, const Field& field);
// The "readiness_delay" field of the table on its row, shown and edited as above.
Field readiness_field(const fields::Table& table, int row);

}  // namespace vk
