/*
 * Finds the run's two ad networks through its outside services, or gives null without them.
 */
#include "game/ads/AdsContext.h"

#include "services/Services.h"

namespace game {

services::AdNetwork* mediationNetwork() {
    services::Services* s = outside();
    return s ? &s->ads().mediation() : nullptr;
}

services::AdNetwork* secondNetwork() {
    services::Services* s = outside();
    return s ? &s->ads().second() : nullptr;
}

} // namespace game
