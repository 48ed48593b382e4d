#include "resources/stages/StageNeeds.h"

namespace blixes {

std::vector<ObjectNeed> stage2Needs() { return {}; }

}  // namespace blixes
