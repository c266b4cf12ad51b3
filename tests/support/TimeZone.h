#pragma once
// Runs a test in a given time zone (TZ) and restores the one before.

#include <cstdlib>
#include <ctime>
#include <string>

namespace testsupport {

class InZone {
public:
    explicit InZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~InZone() {
        if (old_.empty()) unsetenv("TZ");
        else setenv("TZ", old_.c_str(), 1);
        tzset();
    }
    InZone(const InZone&) = delete;
    InZone& operator=(const InZone&) = delete;

private:
    std::string old_;
};

} // namespace testsupport
