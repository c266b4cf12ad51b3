#include "content/FightRefs.h"

namespace content {
void wireDuel(eng::Scene&, FightRefs&) {}
} // namespace content
