#include "editors/editors.h"

namespace vk {

void EDITMAP(Console& con, const std::string&) { not_built_yet(con, "Map Terrain"); }

}  // namespace vk
