#pragma once
// The game's static state (singletons and flags that live for the whole run). Tests reset it
// between cases so that each starts like a fresh launch.

namespace game {
void resetStatics();
}
