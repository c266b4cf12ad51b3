#pragma once
// The local file that stands in for the remote configuration server (the future
// `--remote-config FILE`). It holds the values the server would send, what each fetch does,
// in order (the last entry repeats), and the values of the analytics service's experiments:
//
//   {
//     "values": {"timer": 45},
//     "latency": 0.5,
//     "fetches": ["success", {"outcome": "throttled", "throttleSeconds": 3600}],
//     "experiments": {"values": {"menu": "b"}, "readyAfter": 1.5}
//   }
//
// Values are kept as text, as the server sends them: numbers and true/false as their JSON
// text, text as it is, lists and objects as JSON text.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "services/common/Result.h"

namespace services {

enum class FetchOutcome { Success, Cancelled, Error, Throttled, Pending };
const char* fetchOutcomeName(FetchOutcome outcome);

struct FetchStep {
    FetchOutcome outcome = FetchOutcome::Success;
    double latency = 0.5;          // seconds from the fetch to its answer
    double throttleSeconds = 3600; // Throttled: how long further fetches are refused
    std::string message;           // Error: the error text
};

struct RemoteFile {
    std::map<std::string, std::string> values;
    std::vector<FetchStep> fetches{FetchStep{}};
    std::map<std::string, std::string> experimentValues;
    bool experimentsReady = true;      // false: the experiments never become ready
    double experimentsReadyAfter = 1.0;

    const FetchStep& fetch(size_t n) const { return fetches[n < fetches.size() ? n : fetches.size() - 1]; }

    static Result<RemoteFile> parse(std::string_view text, std::string_view source = {});
    static Result<RemoteFile> read(const std::string& path);
};

} // namespace services
