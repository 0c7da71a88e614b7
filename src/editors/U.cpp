#include "editors/editors.h"

namespace vk {

void U(Console& con, const std::string&) { not_built_yet(con, "Unit Counter"); }

}  // namespace vk
