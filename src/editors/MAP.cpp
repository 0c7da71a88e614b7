#include "editors/editors.h"

namespace vk {

void MAP(Console& con, const std::string&) { not_built_yet(con, "Map Data"); }

}  // namespace vk
