/*
 * Writes a round's result as a single JSON object on one line.
 */
#include "game/match/RoundLog.h"

#include <cstdio>

namespace game {

std::string RoundLog::toJson(const RoundResult& r) {
    char buf[512];
    // snprintf limits the text to the buffer. Mode and reason go in unescaped, so they must hold
    // no quotes or backslashes. The seed is cast because uint64_t need not be the type %llu
    // expects.
    std::snprintf(buf, sizeof buf,
                  "{\"round\":%d,\"mode\":\"%s\",\"level\":%d,\"winner\":\"%s\",\"reason\":\"%s\",\"steps\":%lld,"
                  "\"score\":%g,\"hpBlue\":%.4f,\"hpRed\":%.4f,"
                  "\"weaponBlue\":%d,\"weaponRed\":%d,\"aiLevelBlue\":%d,\"aiLevelRed\":%d,\"seed\":%llu,"
                  "\"powersBlue\":%d,\"powersRed\":%d,\"hitsBlue\":%d,\"hitsRed\":%d,"
                  "\"damageBlue\":%.4f,\"damageRed\":%.4f}",
                  r.round, r.mode.c_str(), r.level, r.winnerSide == 0 ? "blue" : (r.winnerSide == 1 ? "red" : "none"),
                  r.reason.c_str(), r.steps, double(r.score), double(r.hpBlue), double(r.hpRed), r.weaponBlue,
                  r.weaponRed, r.aiLevelBlue, r.aiLevelRed, static_cast<unsigned long long>(r.seed), r.blue.powers,
                  r.red.powers, r.blue.hits, r.red.hits, double(r.blue.damage), double(r.red.damage));
    // A string is used from here because the weapon's name is inserted just before the closing
    // brace, outside the buffer's limit.
    std::string out = buf;
    // A practice's weapon is a name of the game's own (a catalogue row's or a component's).
    if (!r.practiceWeapon.empty()) out.insert(out.size() - 1, ",\"practiceWeapon\":\"" + r.practiceWeapon + "\"");
    return out;
}

} // namespace game
