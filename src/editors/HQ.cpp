#include "editors/editors.h"

namespace vk {

void HQ(Console& con, const std::string&) { not_built_yet(con, "HQ"); }

}  // namespace vk
