// Placeholder until the settings store lands: memory only.
#include "engine/storage/Prefs.h"

#include <map>

namespace eng {
namespace {
class MemoryPrefs : public Prefs {
public:
    int getInt(std::string_view k, int d) override { auto it = i_.find(std::string(k)); return it == i_.end() ? d : it->second; }
    void setInt(std::string_view k, int v) override { i_[std::string(k)] = v; }
    float getFloat(std::string_view k, float d) override { auto it = f_.find(std::string(k)); return it == f_.end() ? d : it->second; }
    void setFloat(std::string_view k, float v) override { f_[std::string(k)] = v; }
    std::string getString(std::string_view k, std::string_view d) override { auto it = s_.find(std::string(k)); return it == s_.end() ? std::string(d) : it->second; }
    void setString(std::string_view k, std::string_view v) override { s_[std::string(k)] = std::string(v); }
    bool hasKey(std::string_view k) override { std::string s(k); return i_.count(s) || f_.count(s) || s_.count(s); }
    void deleteKey(std::string_view k) override { std::string s(k); i_.erase(s); f_.erase(s); s_.erase(s); }
    void deleteAll() override { i_.clear(); f_.clear(); s_.clear(); }
private:
    std::map<std::string, int> i_;
    std::map<std::string, float> f_;
    std::map<std::string, std::string> s_;
};
} // namespace
std::unique_ptr<Prefs> Prefs::open(const std::string&, std::string_view) { return std::make_unique<MemoryPrefs>(); }
} // namespace eng
