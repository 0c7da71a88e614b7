#include "editors/editors.h"

namespace vk {

void C(Console& con, const std::string&) { not_built_yet(con, "Corps & Division"); }

}  // namespace vk
