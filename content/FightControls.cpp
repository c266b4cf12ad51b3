#include "content/FightRefs.h"

namespace content {
void wireControls(eng::Scene&, FightRefs&) {}
} // namespace content
