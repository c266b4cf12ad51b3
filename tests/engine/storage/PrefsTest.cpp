// The settings store's values: defaults, the three types and reads across types, and what
// survives closing and reopening the file.

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "engine/storage/Prefs.h"
#include "StoreTestSupport.h"

namespace {

using eng::Prefs;
using storetest::TempFolder;

// Every behaviour of values holds for the in-memory store (tests) and the file store alike.
class PrefsValues : public ::testing::TestWithParam<bool> {
protected:
    // An empty path opens the in-memory store; a parameter of true gives a file in this test's own
    // temporary folder instead. The fixture is built anew for each test, so no keys carry over
    // from one test to the next.
    void SetUp() override { prefs = Prefs::open(GetParam() ? folder.file("settings.db") : "", "settings"); }
    // Declared before prefs on purpose: members are destroyed in reverse order, so the store
    // closes its file before the folder is deleted.
    TempFolder folder;
    std::unique_ptr<Prefs> prefs;
};

// The lambda turns the bool into a readable suffix, so a failure shows as
// Store/PrefsValues.DeleteKeyAndDeleteAll/File, not as /1. The suffixes must stay unique and free
// of spaces and punctuation, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Store, PrefsValues, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "File" : "Memory"; });

TEST_P(PrefsValues, KeysNeverWrittenReadTheirDefaults) {
    EXPECT_EQ(prefs->getInt("Coins"), 0);
    EXPECT_EQ(prefs->getInt("skin", 1), 1);
    EXPECT_EQ(prefs->getInt("Audio", 1), 1);
    EXPECT_EQ(prefs->getFloat("HighScore"), 0.0f);
    EXPECT_EQ(prefs->getFloat("HighScore", 3.5f), 3.5f);
    EXPECT_EQ(prefs->getString("timeRemainig"), "");
    EXPECT_EQ(prefs->getString("timeSpan", "none"), "none");
    EXPECT_FALSE(prefs->hasKey("WeaponLocked7"));
    EXPECT_TRUE(prefs->healthy());
    // After an ordinary open neither kind of store names a backup.
    EXPECT_EQ(prefs->backupPath(), "");
}

TEST_P(PrefsValues, ValuesReadBackExactlyAndIgnoreTheDefault) {
    // Zero is in the list because a store must not confuse it with a missing key; the two limits
    // would show any narrowing or overflow on the way through storage.
    const int ints[] = {0, 1, -1, 1000, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    const float floats[] = {12.5f, 0.1f, -0.0f, 1e-40f /* subnormal */, std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::infinity(), 16777217.0f};
    // The length 10 is needed for the string with a NUL inside: built from the literal alone it
    // would stop at the NUL and hold just "nul".
    const std::string strings[] = {"", "1767225600", "Best Score : 12", "caf\xc3\xa9 \xf0\x9f\x8e\xae",
                                   std::string("nul\0inside", 10), std::string(5000, 'x')};
    for (int v : ints) {
        prefs->setInt("Coins", v);
        // 77 is not among the written values, so a read that wrongly fell back to its default
        // would fail here.
        EXPECT_EQ(prefs->getInt("Coins", 77), v);
    }
    for (float v : floats) {
        prefs->setFloat("HighScore", v);
        float back = prefs->getFloat("HighScore", 77);
        // Comparing with == would accept 0.0 in place of -0.0, so the bytes are compared.
        EXPECT_EQ(std::memcmp(&back, &v, sizeof v), 0) << v;   // bit for bit, -0 included
    }
    for (const auto& v : strings) {
        prefs->setString("timeRemainig", v);
        EXPECT_EQ(prefs->getString("timeRemainig", "default"), v);
    }
    prefs->setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    // NaN never equals itself, so an equality check would fail even for a correct read.
    EXPECT_TRUE(std::isnan(prefs->getFloat("nan")));
}

// Keys are data, never SQL: quotes, keywords and odd bytes are just names.
TEST_P(PrefsValues, KeysWithSqlOrOddCharactersAreOrdinaryKeys) {
    // The empty string counts as a key too, and the % _ * key would match other keys if lookups
    // used SQL patterns. The length 4 keeps the bytes after the NUL in the last key.
    const std::string keys[] = {"'; DROP TABLE prefs; --", "a\"b", "%_*", "", "WeaponLocked" + std::to_string(7),
                                std::string("k\0ey", 4)};
    int n = 0;
    // All keys are written with different numbers, 1 to 6, before any is read back. Two keys that
    // the store took for the same one would then show the later number for both.
    for (const auto& k : keys) prefs->setInt(k, ++n);
    n = 0;
    for (const auto& k : keys) {
        EXPECT_TRUE(prefs->hasKey(k)) << k;
        EXPECT_EQ(prefs->getInt(k), ++n) << k;
    }
    // This is what the last key would have become had it been cut at its NUL byte.
    EXPECT_FALSE(prefs->hasKey("k"));
    EXPECT_TRUE(prefs->healthy());
}

// What a key written with one type reads as with another.
TEST_P(PrefsValues, ReadsAcrossTypesConvert) {
    struct Case {
        const char* name;
        // Each row writes to the same key "k", so apart from the first every row also overwrites
        // the value, and often the type, that the row before left there.
        std::function<void(Prefs&)> write;
        // No row converts to -7, so -7 in this column or the next means that the stored value
        // could not be read as a number and the default came back.
        int asInt;        // read with default -7
        float asFloat;    // read with default -7
        std::string asString;
    };
    // The rows fix the conversion rules. Floats lose their fraction towards zero (-2.75 gives -2,
    // not -3), and numbers too large for an int stop at its maximum. NaN has no int value, so the
    // default is returned. Text counts as a number only when all of it is one: "2.5" reads as 2,
    // but "12 coins" gives the default, not 12. Floats become short text, so 0.1f reads "0.1"
    // without its rounding digits.
    const Case cases[] = {
        {"int", [](Prefs& p) { p.setInt("k", 42); }, 42, 42.0f, "42"},
        {"negative int", [](Prefs& p) { p.setInt("k", -3); }, -3, -3.0f, "-3"},
        {"float", [](Prefs& p) { p.setFloat("k", 12.5f); }, 12, 12.5f, "12.5"},
        {"negative float", [](Prefs& p) { p.setFloat("k", -2.75f); }, -2, -2.75f, "-2.75"},
        {"float 0.1", [](Prefs& p) { p.setFloat("k", 0.1f); }, 0, 0.1f, "0.1"},
        {"huge float", [](Prefs& p) { p.setFloat("k", 1e30f); }, std::numeric_limits<int>::max(), 1e30f, "1e+30"},
        {"nan", [](Prefs& p) { p.setFloat("k", std::nanf("")); }, -7, std::nanf(""), "nan"},
        {"numeric text", [](Prefs& p) { p.setString("k", "1000"); }, 1000, 1000.0f, "1000"},
        {"decimal text", [](Prefs& p) { p.setString("k", "2.5"); }, 2, 2.5f, "2.5"},
        {"64-bit time text", [](Prefs& p) { p.setString("k", "638712345678901234"); },
         std::numeric_limits<int>::max(), float(638712345678901234.0), "638712345678901234"},
        {"words", [](Prefs& p) { p.setString("k", "Professional"); }, -7, -7.0f, "Professional"},
        {"number then words", [](Prefs& p) { p.setString("k", "12 coins"); }, -7, -7.0f, "12 coins"},
        {"empty text", [](Prefs& p) { p.setString("k", ""); }, -7, -7.0f, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.write(*prefs);
        EXPECT_EQ(prefs->getInt("k", -7), c.asInt);
        float f = prefs->getFloat("k", -7);
        // The NaN row needs its own check, since EXPECT_EQ on two NaNs fails.
        if (std::isnan(c.asFloat)) EXPECT_TRUE(std::isnan(f));
        else EXPECT_EQ(f, c.asFloat);
        // The empty text row expects "" and not "default": an empty string is a stored value, and
        // the key exists even when its number reads fall back.
        EXPECT_EQ(prefs->getString("k", "default"), c.asString);
        EXPECT_TRUE(prefs->hasKey("k"));
    }
    // A float written over an int takes the key's type: the float reads exactly.
    prefs->setInt("HighScore", 3);
    // Had the key stayed an int, the fraction would be lost and the read would give 12.
    prefs->setFloat("HighScore", 12.5f);
    EXPECT_EQ(prefs->getFloat("HighScore"), 12.5f);
}

TEST_P(PrefsValues, DeleteKeyAndDeleteAll) {
    prefs->setInt("Coins", 1000);
    prefs->setFloat("HighScore", 12.5f);
    prefs->setString("timeSpan", "x");
    prefs->deleteKey("Coins");
    // Deleting a key that does not exist must do nothing, and HighScore below must still be there.
    prefs->deleteKey("never-written");
    EXPECT_FALSE(prefs->hasKey("Coins"));
    EXPECT_EQ(prefs->getInt("Coins", 5), 5);
    EXPECT_TRUE(prefs->hasKey("HighScore"));
    prefs->deleteAll();
    EXPECT_FALSE(prefs->hasKey("HighScore"));
    EXPECT_FALSE(prefs->hasKey("timeSpan"));
    prefs->setInt("Coins", 3);   // the store goes on after a wipe
    EXPECT_EQ(prefs->getInt("Coins"), 3);
}

// A whole store copied into a fresh one (what a replay does with its recorded settings) reads
// the same for every key, bit for bit, whatever type each key holds.
TEST_P(PrefsValues, EntriesCopyIntoAnotherStoreExactly) {
    // The values are picked to lose something if the copy went through another type or a text
    // form: the smallest int, a negative zero, a subnormal float and a string with a NUL inside.
    prefs->setInt("Coins", std::numeric_limits<int>::min());
    prefs->setInt("SkinLocked7", 1);
    prefs->setFloat("HighScore", -0.0f);
    prefs->setFloat("tiny", 1e-40f);
    prefs->setString("timeSpan", std::string("nul\0inside", 10));
    prefs->setString("Levels", "12");   // a string that reads as a number stays a string
    prefs->setInt("gone", 4);
    prefs->deleteKey("gone");

    std::vector<eng::PrefsEntry> all = prefs->entries();
    // Seven keys were written and one deleted. The test stops here on a wrong count.
    ASSERT_EQ(all.size(), 6u);
    // The comparison is strict, so a key listed twice would fail as well as a wrong order.
    for (size_t i = 1; i < all.size(); ++i) EXPECT_LT(all[i - 1].key, all[i].key) << "key order";

    std::unique_ptr<Prefs> copy = Prefs::open("", "copy");
    copy->restore(all);
    for (const eng::PrefsEntry& e : all) {
        SCOPED_TRACE(e.key);
        // Every key is read with all three getters, whatever its type, so the conversions must
        // agree too: "Levels" gives 12 as an int from both stores.
        EXPECT_EQ(copy->getInt(e.key, 99), prefs->getInt(e.key, 99));
        float a = copy->getFloat(e.key, 99), b = prefs->getFloat(e.key, 99);
        EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
        EXPECT_EQ(copy->getString(e.key, "none"), prefs->getString(e.key, "none"));
    }
    std::vector<eng::PrefsEntry> again = copy->entries();
    ASSERT_EQ(again.size(), all.size());
    // Reads alone cannot tell the int 12 from the text "12", since both convert to the same
    // results, so the stored types are compared as well.
    for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(again[i].type, all[i].type) << all[i].key;
    EXPECT_FALSE(copy->hasKey("gone"));
}

// ---- persistence ----

class PrefsFile : public ::testing::Test {
protected:
    void reopen() {
        // The old store must be closed first. With the assignment alone, the new store would be
        // opened while the old one still had the file open.
        prefs.reset();
        prefs = Prefs::open(path, "settings");
    }
    TempFolder folder;
    // These initialisers depend on declaration order: path needs folder, and prefs needs path.
    // Destruction runs the other way, closing the store before its folder goes.
    std::string path = folder.file("settings.db");
    std::unique_ptr<Prefs> prefs = Prefs::open(path, "settings");
};

TEST_F(PrefsFile, EveryKindOfChangeSurvivesReopening) {
    prefs->setInt("Coins", 1000);
    prefs->setInt("Coins", 1100);   // overwrite
    prefs->setFloat("HighScore", 12.5f);
    prefs->setString("timeRemainig", "638712345678901234");
    prefs->setInt("WeaponLocked0", 1);
    prefs->setInt("gone", 1);
    prefs->deleteKey("gone");
    prefs->setInt("retyped", 4);
    prefs->setString("retyped", "four");
    prefs->setFloat("nan", std::nanf(""));
    for (int i = 0; i < 300; ++i) prefs->setInt("SkinLocked" + std::to_string(i), 1);
    reopen();
    EXPECT_TRUE(prefs->healthy());
    EXPECT_EQ(prefs->getInt("Coins"), 1100);
    EXPECT_EQ(prefs->getFloat("HighScore"), 12.5f);
    EXPECT_EQ(prefs->getString("timeRemainig"), "638712345678901234");
    EXPECT_EQ(prefs->getInt("WeaponLocked0"), 1);
    EXPECT_FALSE(prefs->hasKey("gone"));
    EXPECT_EQ(prefs->getString("retyped"), "four");
    // "four" is no number, so the default is expected; a leftover of the first write would read 4.
    EXPECT_EQ(prefs->getInt("retyped", -1), -1);
    EXPECT_TRUE(std::isnan(prefs->getFloat("nan")));
    for (int i = 0; i < 300; ++i) EXPECT_EQ(prefs->getInt("SkinLocked" + std::to_string(i)), 1) << i;
}

TEST_F(PrefsFile, DeleteAllSurvivesReopening) {
    prefs->setInt("Coins", 1000);
    prefs->setString("timeSpan", "123");
    prefs->deleteAll();
    // Written after the wipe, so it must survive: saving the changes in the wrong order would
    // delete this key too.
    prefs->setInt("FirstNew", 1);
    reopen();
    EXPECT_FALSE(prefs->hasKey("Coins"));
    EXPECT_FALSE(prefs->hasKey("timeSpan"));
    EXPECT_EQ(prefs->getInt("FirstNew"), 1);
}

// The game's settings and the device's application preferences sit side by side and never
// see each other's keys.
TEST_F(PrefsFile, TwoStoresInOneFolderAreSeparate) {
    auto device = Prefs::open(folder.file("device-preferences.db"), "device preferences");
    device->setString("IABTCF_PurposeConsents", "1111");
    prefs->setInt("Coins", 5);
    EXPECT_FALSE(prefs->hasKey("IABTCF_PurposeConsents"));
    EXPECT_FALSE(device->hasKey("Coins"));
    device.reset();
    reopen();
    EXPECT_FALSE(prefs->hasKey("IABTCF_PurposeConsents"));
    // The second argument differs from the one used at the first open, yet the value is found, so
    // the path alone decides which data is read.
    EXPECT_EQ(Prefs::open(folder.file("device-preferences.db"), "x")->getString("IABTCF_PurposeConsents"), "1111");
}

// A store opened for full power-loss durability reads and writes the same file.
TEST_F(PrefsFile, PowerLossDurabilityUsesTheSameFormat) {
    prefs->setInt("Coins", 7);
    // The store is closed before each change of durability. The file goes from the default mode to
    // PowerLoss and, through reopen(), back again, so each mode reads what the other wrote.
    prefs.reset();
    prefs = Prefs::open(path, "settings", eng::Durability::PowerLoss);
    EXPECT_EQ(prefs->getInt("Coins"), 7);
    prefs->setFloat("HighScore", 12.5f);
    reopen();
    EXPECT_EQ(prefs->getFloat("HighScore"), 12.5f);
}

} // namespace
