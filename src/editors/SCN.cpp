#include "editors/editors.h"

namespace vk {

void SCN(Console& con, const std::string&) { not_built_yet(con, "Scenario Data"); }

}  // namespace vk
