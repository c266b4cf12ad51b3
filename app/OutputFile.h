#pragma once
// A file a run writes: the round report, the recording, a screenshot. It is opened before the
// run starts, so a path that cannot be written is refused before anything ran, and it is
// written to a temporary file beside its target and renamed over the target at commit(), so a
// failed or interrupted run never truncates the file that was there.
//
// Where the path leads: a symbolic link is followed and its target replaced (the link stays);
// an existing device or pipe (/dev/stdout, /dev/null, a FIFO) is written straight through, never
// replaced; a folder is refused.
//
// Writes are buffered; the first write or commit that fails logs one error line naming the
// file and the reason, and every later call does nothing and returns false.

#include <string>
#include <string_view>
#include <vector>

namespace app {

class OutputFile {
public:
    // `what` names the file in messages ("the round report").
    explicit OutputFile(std::string what = "the output file");
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile();   // an uncommitted file is discarded

    // Makes `path` ready to write; false with a one-line reason when it cannot be written
    // (no such folder, no right to write there, a folder, a pipe nobody reads).
    bool open(const std::string& path, std::string& error);
    // Checks that `path` could be opened as open() does and leaves nothing behind.
    static bool check(const std::string& path, std::string& error, const std::string& what = "the output file");

    bool write(std::string_view bytes);
    bool write(const void* data, size_t size) { return write(std::string_view(static_cast<const char*>(data), size)); }
    // Hands the buffered bytes to the system (a device or pipe sees them now).
    bool flush();
    // Flushes, syncs and renames the file over its target (a device is flushed and closed).
    // False when anything failed, then or before; the target is left as it was.
    bool commit();
    // Drops what was written; the target is left as it was.
    void discard();

    bool isOpen() const { return fd_ >= 0; }
    bool failed() const { return failed_; }
    const std::string& error() const { return error_; }
    const std::string& path() const { return path_; }

private:
    bool fail(const std::string& why);
    void closeFd();

    std::string what_;
    std::string path_;     // as given
    std::string target_;   // where the bytes end up (links followed)
    std::string temp_;     // the temporary file; empty when writing straight through
    unsigned mode_ = 0644; // the final file's permissions
    int fd_ = -1;
    std::vector<char> buffer_;
    bool failed_ = false;
    std::string error_;
};

} // namespace app
