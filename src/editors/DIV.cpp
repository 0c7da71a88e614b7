#include "editors/editors.h"

namespace vk {

void DIV(Console& con, const std::string&) { not_built_yet(con, "Division"); }

}  // namespace vk
