/*
 * Turns the JSON text or file of a consent script into a ConsentScript, starting from its
 * defaults, so an absent key keeps them. Both entry points hand readScript to the shared JSON
 * helpers, which catch the JsonInputError thrown at a bad key, type or value and return it as a
 * failed Result. A script is handed out only once its whole document has been read.
 */
#include "services/consent/ConsentScript.h"

#include "services/common/JsonInput.h"

namespace services {
namespace {

constexpr const char* kWhat = "consent script";

std::vector<ConsentStep> readSteps(const nlohmann::json& list, const std::string& where, bool neverAllowed) {
    // Copying an initializer_list shares its elements, so both lists are named locals that outlive
    // the use of names.
    const std::initializer_list<std::string_view> withNever = {"ok", "error", "never"}, withoutNever = {"ok", "error"};
    const auto names = neverAllowed ? withNever : withoutNever;
    return readStepList<ConsentStep>(
        list, where, "leave it out for steps that work", [&](const nlohmann::json& v, const std::string& at) {
            ConsentStep step;
            // The index of the name is cast straight to the enum, so the names must keep the order
            // Ok, Error, Never: "error" is index 1, ConsentOutcome::Error.
            step.outcome = ConsentOutcome(
                stepChoice(v, at, "result", names, [&](JsonFields& f, int) { step.message = f.text("message", ""); }));
            return step;
        });
}

void readScript(const nlohmann::json& doc, ConsentScript& s) {
    JsonFields f(doc, "");
    s.latency = f.number("latency", s.latency, 0, 3600);
    s.update = ConsentOutcome(f.choice("update", int(s.update), {"ok", "error", "never"}));
    s.updateError = f.text("updateError", s.updateError);
    s.required = f.flag("required", s.required);
    s.formAvailable = f.choice("form", 0, {"available", "unavailable"}) == 0;
    // A list replaces the default single ok step. An empty one is refused, and load(n) and show(n)
    // depend on that: past the end they index size() - 1.
    if (const nlohmann::json* l = f.child("loads")) s.loads = readSteps(*l, f.pathOf("loads"), true);
    if (const nlohmann::json* l = f.child("shows")) s.shows = readSteps(*l, f.pathOf("shows"), false);
    s.purposes = int(f.integer("purposes", s.purposes, 1, 24));
    if (f.has("answer")) {
        const nlohmann::json& a = *f.child("answer");
        const std::string at = f.pathOf("answer");
        if (!a.is_string()) throw JsonInputError(at + ": expected ask, accept-all, reject-all or a string of 0 and 1");
        const std::string text = a.get<std::string>();
        if (text == "ask")
            s.answer = ConsentAnswer::Ask;
        else if (text == "accept-all")
            s.answer = ConsentAnswer::AcceptAll;
        else if (text == "reject-all")
            s.answer = ConsentAnswer::RejectAll;
        else {
            // "101" passes and is kept as given; "" and "102" are refused.
            if (text.empty() || text.size() > 24 || text.find_first_not_of("01") != std::string::npos)
                throw JsonInputError(at + ": expected ask, accept-all, reject-all or a string of 0 and 1 (at most 24)");
            s.answer = ConsentAnswer::Purposes;
            s.answerPurposes = text;
        }
    }
    s.answerAfter = f.number("answerAfter", s.answerAfter, 0, 3600);
    s.answersNeeded = int(f.integer("answersNeeded", s.answersNeeded, 1, 100));
    // Must stay last: a key that no reader has taken yet would be refused as unknown.
    f.finish();
}

}   // namespace

Result<ConsentScript> ConsentScript::parse(std::string_view text, std::string_view source) {
    return fromJsonText<ConsentScript>(text, kWhat, source, readScript);
}

Result<ConsentScript> ConsentScript::load(const std::string& path) {
    return fromJsonFile<ConsentScript>(path, kWhat, readScript);
}

}   // namespace services
