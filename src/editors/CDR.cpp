#include "editors/editors.h"

namespace vk {

void CDR(Console& con, const std::string&) { not_built_yet(con, "Leader"); }

}  // namespace vk
