// SPDX-License-Identifier: MIT
// The fifteen sub-editors the menu starts. Each takes the scenario file name and returns when
// the user leaves it.
#pragma once

#include <string>

#include "console/console.h"

namespace vk {

void AFV(Console& con, const std::string& file_name);      // weapons
void SUB(Console& con, const std::string& file_name);      // sub-units
void DIV(Console& con, const std::string& file_name);      // divisions
void C(Console& con, const std::string& file_name);        // corps & divisions
void U(Console& con, const std::string& file_name);        // unit counters
void HQ(Console& con, const std::string& file_name);       // HQs
void AC(Console& con, const std::string& file_name);       // aircraft
void AG(Console& con, const std::string& file_name);       // air units
void CDR(Console& con, const std::string& file_name);      // leaders
void CITY(Console& con, const std::string& file_name);     // cities
void F(Console& con, const std::string& file_name);        // factories
void P(Console& con, const std::string& file_name);        // pools
void SCN(Console& con, const std::string& file_name);      // scenario data
// The two map editors edit map files; the scenario file lends their whole-map view its marks.
void EDITMAP(Console& con, const std::string& scenario);  // map terrain
void MAP(Console& con, const std::string& scenario);      // map data

// The editors keep two things for the rest of a run of the program: the text of the last find by
// name, and which marks the whole-map view shows. This forgets both, as at the start of a run, for
// whatever runs the editors more than once in one process and needs each run to start alike.
void forget_run_memory();

}  // namespace vk
