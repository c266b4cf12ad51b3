#pragma once
// The retention day counter, before the first frame of its scene: the first start stores
// today's date ("timeSpan", a date code of local midnight) and day 0 ("dayVal"); a start on a
// later calendar day than the stored one counts one more day and stores today. Days are
// calendar dates in the device's zone, so a day of 23 or 25 hours (a daylight-saving change)
// is one day like any other; the counter moves by one at most per start, however many days
// passed. A stored date that cannot be read counts as none.

#include <cstdint>

#include "engine/core/Component.h"

namespace game {

class Retention : public eng::Component {
public:
    // Calendar days from the stored day to today, as the last start worked them out.
    int64_t daysSinceStored() const { return days_; }

protected:
    void start() override;

private:
    int64_t tempLong1 = 0;      // the stored date code's instant
    int64_t differenceval = 0;  // the stored day's midnight
    int64_t days_ = 0;
};

} // namespace game
