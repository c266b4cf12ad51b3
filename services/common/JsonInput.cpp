/*
 * Reads JSON that people write by hand and turns mistakes into messages that say where they are.
 * Loading and parsing a file report failure through Result, while checking the parsed values
 * throws JsonInputError, so a reader can take fields one after another without testing each.
 * JsonFields wraps one object: every getter notes the key it asked for, and finish() then refuses
 * keys nobody asked for. It must therefore be called last, after all the getters.
 */
#include "services/common/JsonInput.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace services {
namespace {

const char* typeName(const nlohmann::json& v) {
    if (v.is_null()) return "null";
    if (v.is_boolean()) return "true or false";
    if (v.is_number()) return "a number";
    if (v.is_string()) return "text";
    if (v.is_array()) return "a list";
    return "an object";
}

// An empty `where` stands for the top of the document, and the message then goes out without a
// path.
[[noreturn]] void fail(const std::string& where, const std::string& message) {
    throw JsonInputError(where.empty() ? message : where + ": " + message);
}

std::string shownText(std::string_view s) {
    std::string out = "\"";
    // Control characters become '?' so that a quoted value cannot break the message into several
    // lines.
    for (char c : s.substr(0, 60)) out += (static_cast<unsigned char>(c) < 0x20) ? '?' : c;
    if (s.size() > 60) out += "...";
    return out + "\"";
}

std::string numberText(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

}   // namespace

// Gives, for example, "settings 'a.json': is a folder, not a file"; without a path the quoted part
// is left out.
std::string inputError(std::string_view what, std::string_view path, std::string_view message) {
    std::string out(what);
    if (!path.empty()) out += " '" + std::string(path) + "'";
    return out + ": " + std::string(message);
}

// The parsed document, or null with `error` set to the library's reason.
static nlohmann::json parseText(std::string_view text, std::string& error) {
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        // The library's text names the byte where it stopped: "[json.exception...] syntax error ...".
        error = e.what();
        // Cuts the library's bracketed tag and keeps the readable reason after it.
        const auto p = error.find("] ");
        if (p != std::string::npos) error = error.substr(p + 2);
    } catch (const std::exception& e) {
        error = e.what();
    }
    return nullptr;
}

Result<nlohmann::json> parseJson(std::string_view text, std::string_view what, std::string_view source) {
    std::string error;
    nlohmann::json doc = parseText(text, error);
    // The test is on `error` and not on the document, because the text "null" is valid JSON and
    // parses to the same null value that a failure returns.
    if (!error.empty()) return Result<nlohmann::json>::failure(inputError(what, source, "not valid JSON: " + error));
    return doc;
}

Result<std::string> readInputText(const std::string& path, std::string_view what) {
    using R = Result<std::string>;
    std::error_code ec;
    // Checked first because on some systems a folder opens as a stream and fails only when read.
    // With `ec` the check itself does not throw, and a missing path falls through to the open
    // below.
    if (std::filesystem::is_directory(path, ec)) return R::failure(inputError(what, path, "is a folder, not a file"));
    std::ifstream in(path, std::ios::binary);
    if (!in) return R::failure(inputError(what, path, "cannot be read (missing or not allowed)"));
    std::string text;
    char buf[16384];
    // The last block is usually short: read() then fails, but gcount() still tells how many bytes
    // arrived, and they must be kept. Testing the size after each block stops a huge file at most
    // one buffer past the limit.
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        text.append(buf, size_t(in.gcount()));
        if (text.size() > kMaxJsonInputBytes)
            return R::failure(
                inputError(what, path, "is larger than " + std::to_string(kMaxJsonInputBytes / 1024) + " KB; refused"));
    }
    // Reaching the end sets eof and fail but not bad, so this catches only real read errors.
    if (in.bad()) return R::failure(inputError(what, path, "could not be read to the end"));
    return text;
}

Result<nlohmann::json> readJsonFile(const std::string& path, std::string_view what) {
    auto text = readInputText(path, what);
    if (!text) return Result<nlohmann::json>::failure(text.error());
    return parseJson(text.value(), what, path);
}

JsonFields::JsonFields(const nlohmann::json& object, std::string where) : object_(object), where_(std::move(where)) {
    if (!object_.is_object()) fail(where_, std::string("expected an object, found ") + typeName(object_));
}

bool JsonFields::has(std::string_view key) const {
    return object_.contains(key);
}

std::string JsonFields::pathOf(std::string_view key) const {
    return where_.empty() ? std::string(key) : where_ + "." + std::string(key);
}

const nlohmann::json* JsonFields::take(std::string_view key) {
    // Noted even when the key is absent, so finish() can name optional keys among the expected
    // ones.
    taken_.emplace_back(key);
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
}

// The fallback is returned as it is, without a range check; `min` and `max` are both allowed
// values.
double JsonFields::number(std::string_view key, double fallback, double min, double max) {
    const nlohmann::json* v = take(key);
    if (!v) return fallback;
    if (!v->is_number()) fail(pathOf(key), std::string("expected a number, found ") + typeName(*v));
    const double d = v->get<double>();
    if (!std::isfinite(d) || d < min || d > max)
        fail(pathOf(key), numberText(d) + " is out of range (" + numberText(min) + " to " + numberText(max) + ")");
    return d;
}

int64_t JsonFields::integer(std::string_view key, int64_t fallback, int64_t min, int64_t max) {
    const nlohmann::json* v = take(key);
    if (!v) return fallback;
    const std::string range = " (" + std::to_string(min) + " to " + std::to_string(max) + ")";
    if (!v->is_number()) fail(pathOf(key), std::string("expected a whole number, found ") + typeName(*v));
    // A number written as 3.0 is accepted as 3, while 3.5 is refused.
    if (v->is_number_float()) {
        const double d = v->get<double>();
        if (!std::isfinite(d) || d != std::floor(d)) fail(pathOf(key), numberText(d) + " is not a whole number");
        if (d < double(min) || d > double(max)) fail(pathOf(key), numberText(d) + " is out of range" + range);
        return int64_t(d);
    }
    // Must come before the signed read: a value above INT64_MAX would turn negative there, and the
    // message would show the wrong number.
    if (v->is_number_unsigned() && v->get<uint64_t>() > uint64_t(INT64_MAX))
        fail(pathOf(key), std::to_string(v->get<uint64_t>()) + " is out of range" + range);
    const auto i = v->get<int64_t>();
    if (i < min || i > max) fail(pathOf(key), std::to_string(i) + " is out of range" + range);
    return i;
}

bool JsonFields::flag(std::string_view key, bool fallback) {
    const nlohmann::json* v = take(key);
    if (!v) return fallback;
    if (!v->is_boolean()) fail(pathOf(key), std::string("expected true or false, found ") + typeName(*v));
    return v->get<bool>();
}

std::string JsonFields::text(std::string_view key, std::string fallback, size_t maxLength) {
    const nlohmann::json* v = take(key);
    if (!v) return fallback;
    if (!v->is_string()) fail(pathOf(key), std::string("expected text, found ") + typeName(*v));
    std::string s = v->get<std::string>();
    if (s.size() > maxLength) fail(pathOf(key), "is longer than " + std::to_string(maxLength) + " characters");
    return s;
}

// Returns the position in `names`, so the list must be in the order of the values the caller maps
// it to.
int JsonFields::choice(std::string_view key, int fallback, std::initializer_list<std::string_view> names) {
    const nlohmann::json* v = take(key);
    if (!v) return fallback;
    return choiceOf(*v, pathOf(key), names);
}

// Marks the key as known but checks nothing: the caller gets null for an absent key and must check
// the type of the rest itself.
const nlohmann::json* JsonFields::child(std::string_view key) {
    return take(key);
}

// Stops at the first unknown key and lists every key asked for so far. This catches misspelt
// optional keys, which would otherwise quietly give their fallback.
void JsonFields::finish() const {
    for (auto it = object_.begin(); it != object_.end(); ++it) {
        if (std::find(taken_.begin(), taken_.end(), it.key()) != taken_.end()) continue;
        if (it.key() == "comment") continue;   // a note for whoever reads the file
        std::vector<std::string_view> known(taken_.begin(), taken_.end());
        std::string expected;
        for (size_t i = 0; i < known.size(); ++i)
            expected += (i == 0 ? "" : i + 1 == known.size() ? " or " : ", ") + std::string(known[i]);
        fail(where_, "unknown key " + shownText(it.key()) + (expected.empty() ? "" : " (expected " + expected + ")"));
    }
}

int choiceOf(const nlohmann::json& value, const std::string& where, std::initializer_list<std::string_view> names) {
    if (!value.is_string()) fail(where, std::string("expected ") + listOfNames(names) + ", found " + typeName(value));
    const std::string s = value.get<std::string>();
    int i = 0;
    // The match is exact, including case; for the names "low" and "high", the text "high" gives 1.
    for (std::string_view n : names) {
        if (s == n) return i;
        ++i;
    }
    fail(where, "unknown value " + shownText(s) + " (expected " + listOfNames(names) + ")");
}

void requireList(const nlohmann::json& value, const std::string& where) {
    if (!value.is_array()) fail(where, std::string("expected a list, found ") + typeName(value));
    if (value.size() > kMaxJsonListLength)
        fail(where, "has " + std::to_string(value.size()) + " entries; at most " + std::to_string(kMaxJsonListLength));
}

// A step may be a bare name or an object with that name under `key` plus further settings. `more`
// runs only for the object form, so a caller must have its defaults in place beforehand. It has to
// read every extra key it allows, since finish() refuses the others.
int stepChoice(const nlohmann::json& value, const std::string& where, std::string_view key,
               std::initializer_list<std::string_view> names,
               const std::function<void(JsonFields&, int choice)>& more) {
    if (value.is_string()) return choiceOf(value, where, names);
    JsonFields f(value, where);
    if (!f.has(key)) fail(where, "needs \"" + std::string(key) + "\" (" + listOfNames(names) + ")");
    // The fallback 0 is never used, as the key is known to be there.
    const int i = f.choice(key, 0, names);
    if (more) more(f, i);
    f.finish();
    return i;
}

// Builds paths such as "steps[2]", counting from 0, for use as `where` in the checks.
std::string itemPath(const std::string& list, size_t index) {
    return list + "[" + std::to_string(index) + "]";
}

std::string listOfNames(std::initializer_list<std::string_view> names) {
    std::string out;
    size_t i = 0;
    for (std::string_view n : names) {
        // Three names give "a, b or c", two give "a or b", and one stands alone.
        out += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + std::string(n);
        ++i;
    }
    return out;
}

}   // namespace services
