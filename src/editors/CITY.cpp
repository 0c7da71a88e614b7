#include "editors/editors.h"

namespace vk {

void CITY(Console& con, const std::string&) { not_built_yet(con, "City"); }

}  // namespace vk
