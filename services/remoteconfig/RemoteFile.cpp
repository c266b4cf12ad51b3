/*
 * Builds a RemoteFile from JSON, whether it comes from a path or is already in memory; both ways
 * go through readFile, so the same rules hold. The readers here reject bad input by throwing
 * JsonInputError with the path of the field at fault. Fields left out keep the defaults that
 * RemoteFile and FetchStep start with.
 */
#include "services/remoteconfig/RemoteFile.h"

#include "services/common/JsonInput.h"

namespace services {
namespace {

constexpr const char* kWhat = "remote configuration";
constexpr size_t kMaxKeyLength = 256;

std::map<std::string, std::string> readValues(const nlohmann::json& v, const std::string& where) {
    if (!v.is_object()) throw JsonInputError(where + ": expected an object of keys and values");
    if (v.size() > kMaxJsonListLength) throw JsonInputError(where + ": has too many keys");
    std::map<std::string, std::string> out;
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (it.key().empty() || it.key().size() > kMaxKeyLength)
            throw JsonInputError(where + ": a key must have 1 to " + std::to_string(kMaxKeyLength) + " characters");
        const nlohmann::json& value = it.value();
        if (value.is_null()) throw JsonInputError(where + "." + it.key() + ": null is not a value (leave the key out)");
        // dump() would put quotes round a string, so strings are taken directly; the number 45
        // becomes the text 45, and a list becomes text such as [1,2].
        out[it.key()] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return out;
}

FetchStep readStep(const nlohmann::json& v, const std::string& where, double latency) {
    FetchStep step;
    step.latency = latency;
    // The position of the name in this list is cast to FetchOutcome, so the list must keep the
    // enum's order: "throttled" is at index 3, as Throttled is.
    step.outcome = FetchOutcome(stepChoice(
        v, where, "outcome", {"success", "cancelled", "error", "throttled", "pending"}, [&](JsonFields& f, int choice) {
            step.latency = f.number("latency", latency, 0, 3600);
            // A throttle time on another outcome would have no effect, so it is refused rather
            // than ignored.
            if (f.has("throttleSeconds") && FetchOutcome(choice) != FetchOutcome::Throttled)
                throw JsonInputError(f.pathOf("throttleSeconds") + ": applies to throttled only");
            step.throttleSeconds = f.number("throttleSeconds", step.throttleSeconds, 1, 7 * 86400);
            step.message = f.text("message", "");
        }));
    return step;
}

void readFile(const nlohmann::json& doc, RemoteFile& file) {
    JsonFields f(doc, "");
    if (const nlohmann::json* v = f.child("values")) file.values = readValues(*v, f.pathOf("values"));
    // Read before the steps because each takes it as its default: with 0.5 here, a step that gives
    // 2 answers after 2 seconds, the others after 0.5. front() relies on the one step a new
    // RemoteFile holds.
    const double latency = f.number("latency", file.fetches.front().latency, 0, 3600);
    if (const nlohmann::json* l = f.child("fetches")) {
        file.fetches = readStepList<FetchStep>(
            *l, f.pathOf("fetches"), "leave it out for fetches that succeed",
            [&](const nlohmann::json& v, const std::string& at) { return readStep(v, at, latency); });
    } else {
        file.fetches.front().latency = latency;
    }
    // Without this part the experiments still become ready, after 1 second and with no values.
    if (const nlohmann::json* e = f.child("experiments")) {
        JsonFields x(*e, f.pathOf("experiments"));
        if (const nlohmann::json* v = x.child("values")) file.experimentValues = readValues(*v, x.pathOf("values"));
        file.experimentsReady = x.flag("ready", file.experimentsReady);
        file.experimentsReadyAfter = x.number("readyAfter", file.experimentsReadyAfter, 0, 3600);
        x.finish();
    }
    f.finish();
}

}   // namespace

const char* fetchOutcomeName(FetchOutcome outcome) {
    switch (outcome) {
    case FetchOutcome::Success: return "success";
    case FetchOutcome::Cancelled: return "cancelled";
    case FetchOutcome::Error: return "error";
    case FetchOutcome::Throttled: return "throttled";
    case FetchOutcome::Pending: return "pending";
    }
    return "?";
}

Result<RemoteFile> RemoteFile::parse(std::string_view text, std::string_view source) {
    return fromJsonText<RemoteFile>(text, kWhat, source, readFile);
}

Result<RemoteFile> RemoteFile::read(const std::string& path) {
    return fromJsonFile<RemoteFile>(path, kWhat, readFile);
}

}   // namespace services
