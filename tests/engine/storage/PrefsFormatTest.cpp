// The type column is the file format (docs/storage.md): 0 = int, 1 = float, 2 = string. Each
// kind of write is checked with plain SQL on the file, and rows written by hand, including
// rows whose value SQLite holds as another type than their tag says, read back as their tag
// says.

#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "StoreTestSupport.h"
#include "engine/storage/Prefs.h"

namespace {

using eng::Prefs;
using eng::PrefsEntry;
using storetest::TempFolder;

// What the file holds for a key: the type tag, SQLite's own type of the value and the value
// as SQL text; "absent" when there is no row.
std::string rowOf(const std::string& path, const std::string& key) {
    sqlite3* db = nullptr;
    std::string out = "cannot open";
    // Read-only access keeps the check from creating or changing the file. If the open fails,
    // "cannot open" is returned, which matches no expected row.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        // quote() keeps the kinds apart: the text 1000 comes back as '1000' with quotes, the
        // integer as 1000. For a NULL value both functions still return text ("null" and "NULL"),
        // so the columns read below are not null pointers.
        sqlite3_prepare_v2(db, "SELECT type, typeof(value), quote(value) FROM prefs WHERE key = ?1", -1, &st, nullptr);
        sqlite3_bind_text(st, 1, key.data(), int(key.size()), SQLITE_STATIC);
        if (sqlite3_step(st) == SQLITE_ROW)
            out = std::to_string(sqlite3_column_int(st, 0)) + " " +
                  reinterpret_cast<const char*>(sqlite3_column_text(st, 1)) + " " +
                  reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
        else
            out = "absent";
        // The statement has to go before the connection, because sqlite3_close refuses to close
        // while a statement is still open.
        sqlite3_finalize(st);
    }
    // Stands outside the if because SQLite usually hands out a handle even when opening fails, and
    // that handle must be closed too. A null handle is ignored.
    sqlite3_close(db);
    return out;
}

// The name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
struct WriteCase {
    const char* name;
    std::function<void(Prefs&)> write;   // writes key "k"
    const char* row;                     // rowOf(k) after it
};
// GoogleTest finds this by the argument's type and prints the case name instead of raw bytes.
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

// The floats are exact in binary, so widening them to SQLite's double adds no digits: 12.5f is
// quoted as 12.5, where 0.1f would not come back as 0.1. SQLite stores NaN as NULL, which leaves
// the tag 1 as the only sign that the row is a float.
const WriteCase kWrites[] = {
    {"SetInt", [](Prefs& p) { p.setInt("k", 42); }, "0 integer 42"},
    {"SetNegativeInt", [](Prefs& p) { p.setInt("k", -7); }, "0 integer -7"},
    {"SetFloat", [](Prefs& p) { p.setFloat("k", 12.5f); }, "1 real 12.5"},
    {"SetFloatNaN", [](Prefs& p) { p.setFloat("k", std::nanf("")); }, "1 null NULL"},
    {"SetString", [](Prefs& p) { p.setString("k", "Professional"); }, "2 text 'Professional'"},
    {"SetStringThatLooksLikeANumber", [](Prefs& p) { p.setString("k", "1000"); }, "2 text '1000'"},
    {"SetFloatOverAnInt",
     [](Prefs& p) {
         // Tag and value must both change: "0 integer 3" becomes "1 real 0.25".
         p.setInt("k", 3);
         p.setFloat("k", 0.25f);
     },
     "1 real 0.25"},
    {"AddInt", [](Prefs& p) { p.addInt("k", 100); }, "0 integer 100"},
    {"AddIntOverAString",
     [](Prefs& p) {
         // The text is read as a number and the sum stored as an int: 250 + 100 = 350, and the tag
         // goes from 2 to 0.
         p.setString("k", "250");
         p.addInt("k", 100);
     },
     "0 integer 350"},
    {"RaiseInt", [](Prefs& p) { p.raiseInt("k", 9); }, "0 integer 9"},
    {"RaiseFloat", [](Prefs& p) { p.raiseFloat("k", 2.5f); }, "1 real 2.5"},
    {"SetIntIfUnset", [](Prefs& p) { p.setIntIfUnset("k", 1); }, "0 integer 1"},
    {"ChangeWritingAnInt",
     [](Prefs& p) {
         p.update([](eng::PrefsTransaction& t) {
             t.setInt("k", 5);
             return true;
         });
     },
     "0 integer 5"},
    {"ChangeWritingAFloat",
     [](Prefs& p) {
         p.update([](eng::PrefsTransaction& t) {
             t.setFloat("k", 0.5f);
             return true;
         });
     },
     "1 real 0.5"},
    {"ChangeWritingAString",
     [](Prefs& p) {
         p.update([](eng::PrefsTransaction& t) {
             t.setString("k", "x");
             return true;
         });
     },
     "2 text 'x'"},
    {"RestoreOfAFloatEntry",
     [](Prefs& p) {
         PrefsEntry e;
         e.key = "k";
         e.type = PrefsEntry::Type::Float;
         e.f = 1.5;
         p.restore({e});
     },
     "1 real 1.5"},
    {"RestoreOfAStringEntry",
     [](Prefs& p) {
         PrefsEntry e;
         e.key = "k";
         e.type = PrefsEntry::Type::String;
         e.s = "12";
         p.restore({e});
     },
     "2 text '12'"},
    {"DeleteKey",
     [](Prefs& p) {
         p.setInt("k", 1);
         p.deleteKey("k");
     },
     "absent"},
};

// Each case gets its own fixture and so its own folder. The folder is declared before the path
// because the path is built from it.
class StoredTypeTag : public ::testing::TestWithParam<WriteCase> {
protected:
    TempFolder folder;
    std::string path = folder.file("settings.db");
};

INSTANTIATE_TEST_SUITE_P(Store, StoredTypeTag, ::testing::ValuesIn(kWrites),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_P(StoredTypeTag, IsTheDocumentedOneAfterEachKindOfWrite) {
    auto prefs = Prefs::open(path, "settings");
    GetParam().write(*prefs);
    // Read through a second connection, so the write must already be committed when the call
    // returns, not only held in memory.
    EXPECT_EQ(rowOf(path, "k"), GetParam().row) << "while the store is open";
    prefs.reset();
    EXPECT_EQ(rowOf(path, "k"), GetParam().row) << "after a clean close";
}

// A write kept in memory under another program's lock keeps its tag when it lands later.
TEST(StoredTypeTags, AreKeptByWritesStoredAfterALock) {
    TempFolder folder;
    const std::string path = folder.file("settings.db");
    auto prefs = Prefs::open(path, "settings");
    // Creates the file and gives "i" an old row before the lock is taken, so 42 later shows that
    // the delayed write replaced a stored value.
    prefs->setInt("i", 0);
    {
        storetest::LogRecorder quiet;
        storetest::LockHolder lock(path);
        ASSERT_TRUE(lock.holding());
        prefs->setInt("i", 42);
        prefs->setFloat("f", 12.5f);
        prefs->setString("s", "7");
        // The lock goes first, then the store closes. No other write follows, so closing is the
        // last chance for the three values to reach the file.
        ASSERT_TRUE(lock.release());
        prefs.reset();
    }
    EXPECT_EQ(rowOf(path, "i"), "0 integer 42");
    EXPECT_EQ(rowOf(path, "f"), "1 real 12.5");
    EXPECT_EQ(rowOf(path, "s"), "2 text '7'");
}

struct HandRow {
    const char* name;
    const char* sql;   // the row's type and value
    // The type entries() must report, which differs from the tag in the SQL when that tag is
    // unknown: 7 with 2.5 counts as Float.
    PrefsEntry::Type type;
    std::string asString;
    int asInt;         // read with default -1
    float asFloat;     // read with default -1
};
void PrintTo(const HandRow& r, std::ostream* os) { *os << r.name; }

// The tag is applied before a getter converts: 12.5 tagged int reads as 12 even through getFloat.
// Text that is no number, and NaN read as an int, give the caller's default, here -1.
const HandRow kHandRows[] = {
    {"IntTagIntValue", "0, 42", PrefsEntry::Type::Int, "42", 42, 42.0f},
    {"FloatTagRealValue", "1, 12.5", PrefsEntry::Type::Float, "12.5", 12, 12.5f},
    {"StringTagTextValue", "2, 'Best Score : 12'", PrefsEntry::Type::String, "Best Score : 12", -1, -1.0f},
    {"StringTagNumberAsText", "2, '1000'", PrefsEntry::Type::String, "1000", 1000, 1000.0f},
    // The tag decides, not SQLite's type of the value.
    {"StringTagIntValue", "2, 42", PrefsEntry::Type::String, "42", 42, 42.0f},
    {"FloatTagIntValue", "1, 3", PrefsEntry::Type::Float, "3", 3, 3.0f},
    {"IntTagRealValue", "0, 12.5", PrefsEntry::Type::Int, "12", 12, 12.0f},
    {"FloatTagNull", "1, NULL", PrefsEntry::Type::Float, "nan", -1, std::nanf("")},
    // A tag the store never writes: SQLite's own type of the value decides.
    {"UnknownTagRealValue", "7, 2.5", PrefsEntry::Type::Float, "2.5", 2, 2.5f},
    {"UnknownTagTextValue", "-1, 'abc'", PrefsEntry::Type::String, "abc", -1, -1.0f},
};

class RowWrittenByHand : public ::testing::TestWithParam<HandRow> {};

INSTANTIATE_TEST_SUITE_P(Store, RowWrittenByHand, ::testing::ValuesIn(kHandRows),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_P(RowWrittenByHand, ReadsBackAsItsTagSays) {
    const HandRow& r = GetParam();
    TempFolder folder;
    const std::string path = folder.file("settings.db");
    // The temporary store is destroyed at the end of this statement, so the file and its table
    // exist and are closed before SQLite opens them below.
    Prefs::open(path, "settings")->setInt("other", 1);   // a store of ours, cleanly closed
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // The type and value are pasted in as SQL literals, so each row picks its own SQLite type, as
    // in VALUES('k', 2, 42).
    const std::string sql = std::string("INSERT INTO prefs(key, type, value) VALUES('k', ") + r.sql + ")";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);

    auto prefs = Prefs::open(path, "settings");
    std::vector<PrefsEntry> all = prefs->entries();
    // The row "other" is the second entry. "k" is expected first although it was inserted last.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].key, "k");
    EXPECT_EQ(int(all[0].type), int(r.type));
    EXPECT_EQ(prefs->getString("k"), r.asString);
    EXPECT_EQ(prefs->getInt("k", -1), r.asInt);
    const float f = prefs->getFloat("k", -1.0f);
    // NaN is unequal to itself, so EXPECT_EQ would fail even on the right result.
    if (std::isnan(r.asFloat)) EXPECT_TRUE(std::isnan(f));
    else EXPECT_EQ(f, r.asFloat);
}

} // namespace
