#include "resources/stages/StageNeeds.h"

namespace blixes {

std::vector<ObjectNeed> stage3Needs() { return {}; }

}  // namespace blixes
