// The files a run writes: nothing reaches the target before the commit, a write that fails or a
// run that ends without committing leaves the old file whole, links are followed, devices and
// pipes are written straight through, and a path that cannot be written is refused at open.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "app/OutputFile.h"
#include "engine/storage/StoreTestSupport.h"

namespace fs = std::filesystem;
using app::OutputFile;

namespace {

// Gives each test a fresh temporary folder and log recorder, since gtest builds a new fixture
// object per test. The helpers take bare names and place them in the folder, so a test compares
// what is on disk, how many entries the folder holds and which errors were logged.
class OutputFileTest : public ::testing::Test {
protected:
    storetest::TempFolder folder;
    storetest::LogRecorder log;
    // A reference into folder, bound during construction: members are initialised in the order
    // they are declared, so folder has to stay above this line.
    const fs::path& dir = folder.path();

    std::string file(const char* name) const { return folder.file(name); }
    static std::string read(const std::string& path) { return storetest::readFile(path); }
    static void put(const std::string& path, const std::string& text) { storetest::writeFile(path, text); }
    // Files in the folder.
    size_t entries() const { return size_t(std::distance(fs::directory_iterator(dir), fs::directory_iterator())); }
    // Lines logged at other levels are left out, so they cannot fail a test; the messages keep the
    // order in which they were recorded.
    std::vector<std::string> errors() const {
        std::vector<std::string> out;
        for (const storetest::LogLine& l : log.lines)
            if (l.level == eng::LogLevel::Error) out.push_back(l.message);
        return out;
    }
};

TEST_F(OutputFileTest, TheTargetChangesOnlyAtTheCommit) {
    const std::string path = file("report.json");
    put(path, "the last run\n");
    OutputFile out("the round report");
    std::string error;
    ASSERT_TRUE(out.open(path, error)) << error;
    // Flushing before the commit matters here: even text already pushed out of the buffer must not
    // show up in the target read below.
    ASSERT_TRUE(out.write("line 1\n") && out.flush());
    ASSERT_TRUE(out.write(std::string(200'000, 'x')));   // larger than the buffer
    EXPECT_EQ(read(path), "the last run\n") << "the old file stays whole while the run writes";
    ASSERT_TRUE(out.commit());
    EXPECT_EQ(read(path), "line 1\n" + std::string(200'000, 'x'));
    EXPECT_EQ(entries(), 1u) << "no temporary file is left";
    EXPECT_TRUE(errors().empty());
}

TEST_F(OutputFileTest, AnUncommittedFileLeavesTheOldOneWhole) {
    const std::string path = file("run.rpl");
    put(path, "precious");
    {
        // The block ends the object's life without a commit, so its destructor has run by the time
        // the file is read again.
        OutputFile out("the recording");
        std::string error;
        ASSERT_TRUE(out.open(path, error)) << error;
        out.write("half a recording");
    }
    EXPECT_EQ(read(path), "precious");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(OutputFileTest, AReplacedFileKeepsItsPermissions) {
    const std::string path = file("shot.png");
    put(path, "old");
    // 0640 differs from the 0600 mkstemp gives and from the 0644 a new file gets under the common
    // 022 umask, so neither default could pass for the kept mode.
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    OutputFile out;
    std::string error;
    ASSERT_TRUE(out.open(path, error)) << error;
    ASSERT_TRUE(out.write("new") && out.commit());
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(OutputFileTest, ALinkIsFollowedAndStaysALink) {
    fs::create_directories(dir / "shots");
    const std::string target = file("shots/real.png");
    put(target, "old");
    // A relative link resolves against the folder that holds the link, here to shots/real.png
    // under dir, and not against the working directory.
    fs::create_symlink("shots/real.png", dir / "link.png");
    fs::create_symlink(dir / "missing.png", dir / "dangling.png");
    for (const char* name : {"link.png", "dangling.png"}) {
        OutputFile out;
        std::string error;
        ASSERT_TRUE(out.open(file(name), error)) << error;
        ASSERT_TRUE(out.write(name) && out.commit());
        EXPECT_TRUE(fs::is_symlink(dir / name)) << name;
    }
    EXPECT_EQ(read(target), "link.png");
    EXPECT_EQ(read(file("missing.png")), "dangling.png") << "a dangling link gets its file";
}

TEST_F(OutputFileTest, APipeIsWrittenStraightThroughAndStaysAPipe) {
    const std::string path = file("fifo");
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    OutputFile out;
    std::string error;
    EXPECT_FALSE(out.open(path, error)) << "nobody reads it: refused at once, not a hang";
    EXPECT_NE(error.find("nobody reads the pipe"), std::string::npos) << error;

    // The read end opens at once with O_NONBLOCK although there is no writer yet. It has to exist
    // before the second open, which uses the same object again after the refusal.
    const int reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ASSERT_TRUE(out.open(path, error)) << error;
    ASSERT_TRUE(out.write("seen at once\n") && out.flush());
    char buf[64] = {};
    // 12 characters and the newline make 13; had nothing arrived, the non-blocking read would
    // return at once with no bytes instead of waiting.
    EXPECT_EQ(::read(reader, buf, sizeof buf), 13) << "a flushed line reaches the reader before the commit";
    EXPECT_TRUE(out.commit());
    ::close(reader);
    struct stat st {};
    ASSERT_EQ(lstat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "never replaced by a file";
}

TEST_F(OutputFileTest, AFullDeviceFailsWithOneLine) {
    OutputFile out("the round report");
    std::string error;
    // Linux's /dev/full can be opened for writing but fails each write with ENOSPC, so the error
    // appears at the flush and not here.
    ASSERT_TRUE(out.open("/dev/full", error)) << error;
    EXPECT_TRUE(out.write("a line\n")) << "buffered";
    EXPECT_FALSE(out.flush());
    // The line is as short as the one buffered above, but a failure sticks: write and commit go on
    // returning false after the flush that failed.
    EXPECT_FALSE(out.write("another line\n"));
    EXPECT_FALSE(out.commit());
    EXPECT_TRUE(out.failed());
    ASSERT_EQ(errors().size(), 1u) << "one line, however many writes failed";
    EXPECT_EQ(errors()[0], "cannot write the round report /dev/full: No space left on device");
}

TEST_F(OutputFileTest, PathsThatCannotBeWrittenAreRefusedAtOpen) {
    // Serves as the parent in the "Not a directory" case and is the single entry counted after the
    // loop.
    put(file("file"), "x");
    struct Case {
        std::string path;
        const char* says;
    };
    const Case cases[] = {
        {file("no-such-folder/report.json"), "No such file or directory"},
        {dir.string(), "it is a folder"},
        {file("sub/"), "folder"},
        {file("file/report.json"), "Not a directory"},
        {"", "no file name"},
    };
    for (const Case& c : cases) {
        OutputFile out("the round report");
        std::string error;
        EXPECT_FALSE(out.open(c.path, error)) << c.path;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.path << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
        EXPECT_FALSE(OutputFile::check(c.path, error)) << c.path;
    }
    EXPECT_EQ(entries(), 1u) << "a refused path leaves nothing behind";
    std::string error;
    EXPECT_TRUE(OutputFile::check(file("fresh.png"), error)) << error;
    EXPECT_FALSE(fs::exists(file("fresh.png"))) << "a check writes nothing";
    EXPECT_EQ(entries(), 1u);
}

} // namespace
