#include "resources/stages/StageNeeds.h"

namespace blixes {

std::vector<ObjectNeed> stage4Needs() { return {}; }

}  // namespace blixes
