#include "editors/entry.h"

namespace vk {

std::optional<std::string> enter_text(Console& con) { return con.input_text(); }
std::optional<int> enter_int(Console& con) { return con.input_int(); }
std::optional<int32_t> enter_long(Console& con) { return con.input_long(); }

}  // namespace vk
