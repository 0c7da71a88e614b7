#include "editors/editors.h"

namespace vk {

void P(Console& con, const std::string&) { not_built_yet(con, "Pool"); }

}  // namespace vk
