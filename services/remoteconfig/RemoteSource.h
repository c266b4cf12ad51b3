#pragma once
// Where the remote configuration comes from in a run: no server file (every fetch succeeds
// with no values), a file read afresh at every fetch (editing it while the game runs is a new
// server answer), or the text a file had when the run started, pinned for the whole run: a
// recorded run reads its file once and keeps what it read, so that its replay, on any
// machine, gets the very same answers (a file that could not be read keeps its reason).

#include <optional>
#include <string>

#include "services/common/Result.h"
#include "services/remoteconfig/RemoteFile.h"

namespace services {

class RemoteSource {
public:
    RemoteSource() = default;
    static RemoteSource file(std::string path);
    // `name` is the file's name in messages; `text` what it held, or why it could not be read.
    static RemoteSource pinned(std::string name, Result<std::string> text);

    bool none() const { return kind_ == Kind::None; }
    bool isPinned() const { return kind_ == Kind::Pinned; }
    const std::string& name() const { return name_; }
    // Pinned: the text, or null when the file could not be read (error() says why).
    const std::string* text() const { return text_ ? &*text_ : nullptr; }
    const std::string& error() const { return error_; }

    // The server's answer as it is now. Not to be called on none().
    Result<RemoteFile> read() const;
    // This source as it reads now, pinned (none stays none).
    RemoteSource pinnedNow() const;

private:
    enum class Kind { None, File, Pinned };
    Kind kind_ = Kind::None;
    std::string name_;
    std::optional<std::string> text_;
    std::string error_;
};

} // namespace services
