#pragma once
// Defensive reading of the JSON files that drive the stand-ins (ad scripts, the consent
// script, the remote configuration). A file that is missing, too large, not JSON, or holds a
// key, type or value the reader does not expect is refused with one line that names the file
// and the place in it ("mediation.interstitial.loads[2].result: ..."); nothing is half read.
//
// Usage: readJsonFile() or parseJson() for the document, then a JsonFields over each object:
// take every known key with its reader (range-checked), then finish(), which refuses keys
// nobody asked for, so a misspelt key is an error instead of a silent default. A "comment"
// key is allowed in every object, for notes.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/common/Result.h"

namespace services {

// Thrown by JsonFields while a document is read; the reading function turns it into the
// failure of its Result. Never escapes the services layer.
struct JsonInputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Larger files are refused before they are read.
inline constexpr size_t kMaxJsonInputBytes = 1 << 20;
// Longer lists are refused (a script of a million loads is a mistake, not a test).
inline constexpr size_t kMaxJsonListLength = 10000;

// `what` names the file's role in messages ("ads script").
Result<nlohmann::json> readJsonFile(const std::string& path, std::string_view what);
// The text of such a file as it is now, with the same refusals (a folder, missing, larger
// than kMaxJsonInputBytes), unparsed: what a recording keeps of a script.
Result<std::string> readInputText(const std::string& path, std::string_view what);
// `source` names where the text came from in messages (may be empty).
Result<nlohmann::json> parseJson(std::string_view text, std::string_view what, std::string_view source = {});

// "ads script 'path': message", the one line every refusal prints.
std::string inputError(std::string_view what, std::string_view path, std::string_view message);

class JsonFields {
  public:
    // `where` is the path of this object inside the document ("" for the root).
    JsonFields(const nlohmann::json& object, std::string where);

    bool has(std::string_view key) const;
    double number(std::string_view key, double fallback, double min, double max);
    int64_t integer(std::string_view key, int64_t fallback, int64_t min, int64_t max);
    bool flag(std::string_view key, bool fallback);
    std::string text(std::string_view key, std::string fallback, size_t maxLength = 200);
    // One of `names`; returns its index, or `fallback` when the key is absent.
    int choice(std::string_view key, int fallback, std::initializer_list<std::string_view> names);
    // The raw value (for nested objects and lists), marked as known; null when absent.
    const nlohmann::json* child(std::string_view key);

    // The path of a key of this object, for nested readers and messages.
    std::string pathOf(std::string_view key) const;
    // Throws for every key that no reader took.
    void finish() const;

  private:
    const nlohmann::json* take(std::string_view key);
    const nlohmann::json& object_;
    std::string where_;
    std::vector<std::string> taken_;
};

// A value that is one of `names` as text; `where` is its path. Returns the index.
int choiceOf(const nlohmann::json& value, const std::string& where, std::initializer_list<std::string_view> names);
// Throws unless `value` is an array of at most kMaxJsonListLength entries.
void requireList(const nlohmann::json& value, const std::string& where);
std::string itemPath(const std::string& list, size_t index);
// "a, b or c", for messages.
std::string listOfNames(std::initializer_list<std::string_view> names);

// A step of a script list: a name ("fill"), or an object with the name under `key` and
// more fields, which `more` reads (it gets the name's index). Returns the index of the name.
int stepChoice(const nlohmann::json& value, const std::string& where, std::string_view key,
               std::initializer_list<std::string_view> names, const std::function<void(JsonFields&, int choice)>& more);

// The steps of a script list, each read by `read(item, path)`; an empty list is refused
// with `whenEmpty` as the hint ("leave it out for loads that fill").
template <class T, class Read>
std::vector<T> readStepList(const nlohmann::json& list, const std::string& where, std::string_view whenEmpty,
                            Read read) {
    requireList(list, where);
    if (list.empty()) throw JsonInputError(where + ": is empty (" + std::string(whenEmpty) + ")");
    std::vector<T> steps;
    for (size_t i = 0; i < list.size(); ++i) steps.push_back(read(list[i], itemPath(where, i)));
    return steps;
}

// Builds a T from a document: `fill(doc, t)` reads it with JsonFields (and may throw
// JsonInputError); the failure names `what` and `source`.
template <class T, class Fill>
Result<T> fromJsonDocument(const nlohmann::json& doc, std::string_view what, std::string_view source, Fill fill,
                           T start = T{}) {
    try {
        fill(doc, start);
    } catch (const JsonInputError& e) {
        return Result<T>::failure(inputError(what, source, e.what()));
    }
    return start;
}
template <class T, class Fill>
Result<T> fromJsonText(std::string_view text, std::string_view what, std::string_view source, Fill fill,
                       T start = T{}) {
    auto doc = parseJson(text, what, source);
    if (!doc) return Result<T>::failure(doc.error());
    return fromJsonDocument<T>(doc.value(), what, source, fill, std::move(start));
}
template <class T, class Fill>
Result<T> fromJsonFile(const std::string& path, std::string_view what, Fill fill, T start = T{}) {
    auto doc = readJsonFile(path, what);
    if (!doc) return Result<T>::failure(doc.error());
    return fromJsonDocument<T>(doc.value(), what, path, fill, std::move(start));
}

}   // namespace services
