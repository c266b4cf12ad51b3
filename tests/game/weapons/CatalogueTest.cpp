// The catalogue table: 31 rows in number order that agree with the weapon manager's own
// (objects per side, the pools it keeps), names the command line takes, and the listing.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "content/weapons/Catalogue.h"
#include "game/weapons/WeaponManager.h"

namespace kit = content::weapons;

TEST(Catalogue, EveryRowAgreesWithTheWeaponManagersRow) {
    const std::set<int> pooled = {7, 15, 16, 25, 27, 30, 31};   // the pools the selection keeps
    std::set<std::string> names;
    ASSERT_EQ(kit::catalogue().size(), size_t(game::WeaponManager::kWeaponCount));
    for (const kit::CatalogueRow& r : kit::catalogue()) {
        SCOPED_TRACE(r.name);
        // Compares addresses: the lookup must return this very element of the table. Two rows
        // sharing a number would fail here, as the lookup can give only one of them.
        EXPECT_EQ(&kit::catalogueRow(r.number), &r);
        const game::WeaponManager::Row& m = game::WeaponManager::row(r.number);
        // An empty second slot means one object per side, and blue and red must both agree with
        // the catalogue.
        EXPECT_EQ(r.objects, m.blue[1] ? 2 : 1);
        EXPECT_EQ(r.objects, m.red[1] ? 2 : 1);
        // Holds in both directions: row 7 must name a pool, and row 8 must not.
        EXPECT_EQ(std::string(r.pool).empty(), pooled.count(r.number) == 0);
        EXPECT_NE(r.build, nullptr);
        EXPECT_TRUE(names.insert(r.name).second) << "names are unique";
    }
    // The same set of names is carried on, so a component without a row may not reuse a catalogue
    // name either. Its number is 0, which no weapon has.
    for (const kit::CatalogueRow& r : kit::componentsWithoutRow()) {
        EXPECT_EQ(r.number, 0);
        EXPECT_TRUE(names.insert(r.name).second) << r.name;
    }
}

struct NameCase {
    // Becomes the test's suffix, so it must be unique and made of letters, digits or underscores.
    const char* name;
    const char* text;
    int number;           // -1: refused
    const char* reason;   // part of the reason for a refusal
};

class WeaponNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(WeaponNames, ANameOrNumberGivesItsRowOrAReason) {
    const NameCase& c = GetParam();
    std::string why;
    EXPECT_EQ(kit::weaponNumber(c.text, &why), c.number);
    // Zero is a valid answer, given for "0" and "random", so only a negative number counts as a
    // refusal.
    if (c.number < 0) {
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }
}

// Both ends of the range are tried from either side: 0 and 31 are taken, -1 and 32 refused. A
// known component without a row gets a different reason from an unknown word, and an empty text is
// refused as a name.
INSTANTIATE_TEST_SUITE_P(Catalogue, WeaponNames,
                         ::testing::Values(NameCase{"Hammer", "hammer", 2, ""}, NameCase{"Katana", "katana", 14, ""},
                                           NameCase{"Hyphenated", "electric-axe", 31, ""},
                                           NameCase{"Number", "2", 2, ""}, NameCase{"Zero", "0", 0, ""},
                                           NameCase{"Random", "random", 0, ""}, NameCase{"Last", "31", 31, ""},
                                           NameCase{"PastTheLast", "32", -1, "0 to 31"},
                                           NameCase{"Negative", "-1", -1, "0 to 31"},
                                           NameCase{"NoRow", "whip", -1, "no catalogue row"},
                                           NameCase{"CaseMatters", "Hammer", -1, "no weapon is called 'Hammer'"},
                                           NameCase{"Empty", "", -1, "no weapon is called ''"}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(Catalogue, TheListingShowsEveryRowAndTheComponentsNoRowUses) {
    const std::string text = kit::listing();
    for (const kit::CatalogueRow& r : kit::catalogue()) {
        SCOPED_TRACE(r.name);
        // The spaces on both sides make it a whole-word search: "two-player-sword" cannot stand in
        // for "sword", because a hyphen comes before it there.
        EXPECT_NE(text.find(std::string(" ") + r.name + " "), std::string::npos);
    }
    // The padding is part of the match, so changing a column's width means changing these two
    // strings.
    EXPECT_NE(text.find("sword              melee     Sword             built"), std::string::npos) << text;
    EXPECT_NE(text.find("punch              powers    Gauntlet          built"), std::string::npos) << text;
    const auto& rows = kit::catalogue();
    // Asked only while some row has no built power; once all have one, the listing need not
    // contain the phrase.
    if (std::any_of(rows.begin(), rows.end(), [](const kit::CatalogueRow& r) { return !r.powerBuilt; }))
        EXPECT_NE(text.find("not yet (plain weapon)"), std::string::npos) << "a row still plain says so";
    EXPECT_NE(text.find("Components no catalogue row uses"), std::string::npos);
    EXPECT_NE(text.find("two-player-sword"), std::string::npos);
}
