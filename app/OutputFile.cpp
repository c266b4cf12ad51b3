/*
 * Writes a run's output through a temporary file that takes the target's place only at the end, or
 * straight into a device or pipe. open() follows links, picks one of the two ways and leaves the
 * choice in temp_, which is empty for the straight way; commit() and discard() read it there.
 * Bytes pass from write() through buffer_ to writeAll(). The first failure is kept by fail() and
 * stops later writes until the next open().
 */
#include "app/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"

namespace app {
namespace {

constexpr size_t kBufferSize = 64 * 1024;
// Bounds the walk along a chain of links, so two links naming each other end in an error instead
// of a loop.
constexpr int kMaxLinks = 40;

std::string reason(int err) { return std::strerror(err); }

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Follows symbolic links (a dangling one leads to the file it would create). False when the
// chain is too long or a link cannot be read.
bool followLinks(const std::string& path, std::string& out, std::string& why) {
    out = path;
    for (int i = 0; i < kMaxLinks; ++i) {
        struct stat st {};
        // A path lstat() cannot find ends the walk as a success: the file may not exist yet, and
        // open() looks at it again with stat().
        if (lstat(out.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        std::vector<char> buf(size_t(st.st_size > 0 ? st.st_size : 255) + 1);
        const ssize_t n = readlink(out.c_str(), buf.data(), buf.size());
        if (n < 0) {
            why = reason(errno);
            return false;
        }
        std::string link(buf.data(), size_t(n));
        // A relative link counts from the folder that holds it, not from the working folder: /a/b
        // pointing to c/d becomes /a/c/d.
        out = (link.empty() || link[0] == '/') ? link : folderOf(out) + "/" + link;
    }
    why = "too many levels of symbolic links";
    return false;
}

// write() may take only part of the data, so the loop goes on from where it stopped; a call
// interrupted by a signal is repeated.
bool writeAll(int fd, const char* data, size_t size, int& err) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}

} // namespace

OutputFile::OutputFile(std::string what) : what_(std::move(what)) {}

OutputFile::~OutputFile() { discard(); }

bool OutputFile::open(const std::string& path, std::string& error) {
    discard();
    failed_ = false;
    error_.clear();
    path_ = path;
    auto refuse = [&](const std::string& why) {
        error = what_ + " " + path + " cannot be written: " + why;
        return false;
    };
    if (path.empty()) return refuse("no file name");
    std::string why;
    if (!followLinks(path, target_, why)) return refuse(why);
    if (!target_.empty() && target_.back() == '/') return refuse("it names a folder");

    struct stat st {};
    if (stat(target_.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return refuse("it is a folder");
        if (!S_ISREG(st.st_mode)) {
            // A device or a pipe: written straight through. Not blocking on a pipe nobody
            // reads (the open fails at once instead), then blocking writes as usual.
            fd_ = ::open(target_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
            if (fd_ < 0) return refuse(errno == ENXIO ? "nobody reads the pipe" : reason(errno));
            const int flags = fcntl(fd_, F_GETFL);
            if (flags >= 0) fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
            temp_.clear();
            return true;
        }
        mode_ = unsigned(st.st_mode & 07777);   // a replaced file keeps its permissions
        // rename() needs rights on the folder only, so without this test a write-protected file
        // would be replaced.
        if (access(target_.c_str(), W_OK) != 0) return refuse(reason(errno));
    } else if (errno != ENOENT) {
        return refuse(reason(errno));
    } else {
        // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives
        // 0666 & ~022 = 0644.
        const mode_t mask = umask(0);
        umask(mask);
        mode_ = unsigned(0666 & ~mask);
    }
    // The temporary file lies in the target's folder because rename() works only within one file
    // system.
    std::string pattern = folderOf(target_) + "/." + nameOf(target_) + ".tmpXXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    fd_ = mkostemp(name.data(), O_CLOEXEC);
    if (fd_ < 0) return refuse(reason(errno));
    temp_ = name.data();
    return true;
}

bool OutputFile::check(const std::string& path, std::string& error, const std::string& what) {
    OutputFile probe(what);
    return probe.open(path, error);   // the destructor removes the temporary file
}

bool OutputFile::fail(const std::string& why) {
    if (!failed_) {
        failed_ = true;
        error_ = "cannot write " + what_ + " " + path_ + ": " + why;
        eng::logError("app", error_);
    }
    return false;
}

bool OutputFile::write(std::string_view bytes) {
    if (failed_ || fd_ < 0) return false;
    // What is buffered goes out first so the bytes keep their order: 60000 waiting plus 10000 new
    // pass 65536, so the 60000 are flushed.
    if (buffer_.size() + bytes.size() > kBufferSize && !flush()) return false;
    if (bytes.size() >= kBufferSize) {
        int err = 0;
        return writeAll(fd_, bytes.data(), bytes.size(), err) || fail(reason(err));
    }
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
    return true;
}

bool OutputFile::flush() {
    if (failed_ || fd_ < 0) return false;
    int err = 0;
    const bool ok = writeAll(fd_, buffer_.data(), buffer_.size(), err);
    buffer_.clear();
    return ok || fail(reason(err));
}

bool OutputFile::commit() {
    if (fd_ < 0) return false;
    if (!flush()) {
        discard();
        return false;
    }
    if (temp_.empty()) {
        const int rc = ::close(fd_);
        fd_ = -1;
        return rc == 0 || fail(reason(errno));
    }
    // mkostemp() creates the file as 0600, so the wanted permissions are set here. The sync comes
    // before the rename, or a crash could leave the target's name on incomplete data.
    if (fsync(fd_) != 0 || fchmod(fd_, mode_t(mode_)) != 0) {
        fail(reason(errno));
        discard();
        return false;
    }
    const int rc = ::close(fd_);
    // Cleared before the result is looked at, so discard() does not close the same number again.
    fd_ = -1;
    if (rc != 0) {
        fail(reason(errno));
        discard();
        return false;
    }
    if (std::rename(temp_.c_str(), target_.c_str()) != 0) {
        fail(reason(errno));
        discard();
        return false;
    }
    temp_.clear();
    return true;
}

void OutputFile::discard() {
    buffer_.clear();
    closeFd();
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
        temp_.clear();
    }
}

void OutputFile::closeFd() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

} // namespace app
