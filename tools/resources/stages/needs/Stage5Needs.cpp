#include "resources/stages/StageNeeds.h"

namespace blixes {

std::vector<ObjectNeed> stage5Needs() { return {}; }

}  // namespace blixes
