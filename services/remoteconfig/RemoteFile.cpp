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
        out[it.key()] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return out;
}

FetchStep readStep(const nlohmann::json& v, const std::string& where, double latency) {
    const std::initializer_list<std::string_view> names = {"success", "cancelled", "error", "throttled", "pending"};
    FetchStep step;
    step.latency = latency;
    if (v.is_string()) {
        step.outcome = FetchOutcome(choiceOf(v, where, names));
        return step;
    }
    JsonFields f(v, where);
    if (!f.has("outcome")) throw JsonInputError(where + ": needs an \"outcome\" (" + listOfNames(names) + ")");
    step.outcome = FetchOutcome(f.choice("outcome", 0, names));
    step.latency = f.number("latency", latency, 0, 3600);
    if (f.has("throttleSeconds") && step.outcome != FetchOutcome::Throttled)
        throw JsonInputError(f.pathOf("throttleSeconds") + ": applies to throttled only");
    step.throttleSeconds = f.number("throttleSeconds", step.throttleSeconds, 1, 7 * 86400);
    step.message = f.text("message", "");
    f.finish();
    return step;
}

Result<RemoteFile> fromDocument(const nlohmann::json& doc, std::string_view source) {
    RemoteFile file;
    try {
        JsonFields f(doc, "");
        if (const nlohmann::json* v = f.child("values")) file.values = readValues(*v, f.pathOf("values"));
        const double latency = f.number("latency", file.fetches.front().latency, 0, 3600);
        if (const nlohmann::json* l = f.child("fetches")) {
            const std::string where = f.pathOf("fetches");
            requireList(*l, where);
            if (l->empty()) throw JsonInputError(where + ": is empty (leave it out for fetches that succeed)");
            file.fetches.clear();
            for (size_t i = 0; i < l->size(); ++i) file.fetches.push_back(readStep((*l)[i], itemPath(where, i), latency));
        } else {
            file.fetches.front().latency = latency;
        }
        if (const nlohmann::json* e = f.child("experiments")) {
            JsonFields x(*e, f.pathOf("experiments"));
            if (const nlohmann::json* v = x.child("values")) file.experimentValues = readValues(*v, x.pathOf("values"));
            file.experimentsReady = x.flag("ready", file.experimentsReady);
            file.experimentsReadyAfter = x.number("readyAfter", file.experimentsReadyAfter, 0, 3600);
            x.finish();
        }
        f.finish();
    } catch (const JsonInputError& e) {
        return Result<RemoteFile>::failure(inputError(kWhat, source, e.what()));
    }
    return file;
}

} // namespace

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
    auto doc = parseJson(text, kWhat, source);
    if (!doc) return Result<RemoteFile>::failure(doc.error());
    return fromDocument(doc.value(), source);
}

Result<RemoteFile> RemoteFile::read(const std::string& path) {
    auto doc = readJsonFile(path, kWhat);
    if (!doc) return Result<RemoteFile>::failure(doc.error());
    return fromDocument(doc.value(), path);
}

} // namespace services
