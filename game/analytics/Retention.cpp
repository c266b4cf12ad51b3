/*
 * Does all its work in start(): seed a missing stamp, read it back, compare calendar dates, then
 * count and restamp.
 */
#include "game/analytics/Retention.h"

#include <string>

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "game/GameContext.h"
#include "services/common/DeviceTime.h"
#include "services/rewards/StoredMoment.h"

namespace game {

void Retention::start() {
    Store store = storeOf(*this);
    services::StoredMoment stamp(runtime().prefs(), std::string(keys::TimeSpan.name), services::UnreadableMoment::MeansAbsent);
    const int64_t now = runtime().device().nowSeconds();
    if (!stamp.read(now)) {
        stamp.write(services::localMidnight(now));
        store.set(keys::DayVal, 0);
        eng::logInfo("retention", "Day0");
    }
    // Read again so that a stamp just written gives zero days and the first start skips the count
    // below.
    tempLong1 = stamp.read(now).value_or(services::localMidnight(now));
    differenceval = services::localMidnight(tempLong1);
    // Dates are compared, not elapsed seconds, so 23:55 to 00:05 is one day.
    days_ = services::daysBetween(services::localDate(tempLong1), services::localDate(now));
    eng::logDebug("retention", "calendar days since the stored day: " + std::to_string(days_));
    if (days_ >= 1) {
        const int day = store.add(keys::DayVal, 1);
        // Stamping today makes a second start on the same day count nothing.
        stamp.write(services::localMidnight(now));
        eng::logInfo("retention", "Day" + std::to_string(day));
    }
}

} // namespace game
