#include "editors/editors.h"

namespace vk {

void F(Console& con, const std::string&) { not_built_yet(con, "Factory"); }

}  // namespace vk
