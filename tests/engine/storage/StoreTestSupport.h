#pragma once
// Helpers for the settings store tests: a temporary folder per test, a log recorder, a way
// to run a piece of the test in a child process (for crashes, file size limits and dropping
// root rights) and another program that holds a store's lock.

#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace storetest {

namespace fs = std::filesystem;

// A fresh folder under the test temp dir, removed (with everything in it) at the end.
class TempFolder {
public:
    TempFolder() {
        std::string tmpl = (fs::path(::testing::TempDir()) / "duel-store-XXXXXX").string();
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back('\0');
        char* made = mkdtemp(buf.data());
        EXPECT_NE(made, nullptr) << "could not make a temp folder from " << tmpl;
        path_ = made ? made : tmpl;
    }
    ~TempFolder() {
        std::error_code ec;
        // Undo any read-only marks so the folder can be removed.
        for (auto it = fs::recursive_directory_iterator(path_, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const fs::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

struct LogLine {
    eng::LogLevel level;
    std::string category;
    std::string message;
};

// Records every log line of info level and above while alive.
class LogRecorder {
public:
    LogRecorder() : previous_(eng::Log::level()) {
        eng::Log::setLevel(eng::LogLevel::Info);
        eng::Log::setSink([this](eng::LogLevel l, std::string_view c, std::string_view m) {
            lines.push_back({l, std::string(c), std::string(m)});
        });
    }
    ~LogRecorder() {
        if (std::getenv("DUEL_TEST_LOG")) std::fprintf(stderr, "%s", all().c_str());
        eng::Log::setSink({});
        eng::Log::setLevel(previous_);
    }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    std::string all() const {
        std::string out;
        for (auto& l : lines) out += "  [" + l.category + "] " + l.message + "\n";
        return out;
    }

    std::vector<LogLine> lines;

private:
    eng::LogLevel previous_;
};

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Runs `body` in a forked child. The body returns an empty string on success or a
// description of what went wrong; a child that dies is reported as such.
inline std::string runInChild(const std::function<std::string()>& body) {
    int fds[2];
    if (pipe(fds) != 0) return "pipe failed";
    pid_t pid = fork();
    if (pid < 0) return "fork failed";
    if (pid == 0) {
        close(fds[0]);
        std::string result = body();
        size_t off = 0;
        while (off < result.size()) {
            ssize_t n = write(fds[1], result.data() + off, result.size() - off);
            if (n <= 0) break;
            off += size_t(n);
        }
        close(fds[1]);
        _exit(0);
    }
    close(fds[1]);
    std::string out;
    char buf[4096];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) out.append(buf, size_t(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFSIGNALED(status)) out += "child died with signal " + std::to_string(WTERMSIG(status));
    return out;
}

// Another program holding the write lock of a store file: a child process that opens the
// file with SQLite alone, begins an exclusive transaction, runs `sql` in it and keeps it
// open until release(), which commits it (or the holder is destroyed, which rolls it back).
class LockHolder {
public:
    explicit LockHolder(const std::string& path, const std::string& sql = "") {
        int toChild[2], toParent[2];
        if (pipe(toChild) != 0 || pipe(toParent) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(toChild[1]);
            close(toParent[0]);
            sqlite3* db = nullptr;
            char state = 'L';
            if (sqlite3_open(path.c_str(), &db) != SQLITE_OK ||
                sqlite3_exec(db, ("BEGIN EXCLUSIVE;" + sql).c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
                state = 'E';
            if (write(toParent[1], &state, 1) != 1) _exit(3);
            char order = 0;
            if (read(toChild[0], &order, 1) != 1) order = 'r';
            state = sqlite3_exec(db, order == 'c' ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK
                        ? 'D'
                        : 'E';
            sqlite3_close(db);
            if (write(toParent[1], &state, 1) != 1) _exit(3);
            _exit(0);
        }
        close(toChild[0]);
        close(toParent[1]);
        toChild_ = toChild[1];
        fromChild_ = toParent[0];
        char state = 0;
        holding_ = pid_ > 0 && read(fromChild_, &state, 1) == 1 && state == 'L';
    }
    ~LockHolder() { finish('r'); }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    // Whether the child holds the lock (its transaction began and ran `sql`).
    bool holding() const { return holding_; }
    // Commits the transaction and lets the file go; true when the commit worked.
    bool release() { return finish('c'); }

private:
    bool finish(char order) {
        if (pid_ <= 0) return false;
        char state = 0;
        bool ok = write(toChild_, &order, 1) == 1 && read(fromChild_, &state, 1) == 1 && state == 'D';
        close(toChild_);
        close(fromChild_);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
        holding_ = false;
        return ok;
    }

    pid_t pid_ = -1;
    int toChild_ = -1, fromChild_ = -1;
    bool holding_ = false;
};

} // namespace storetest
