/*
 * Hands out the configuration either from a path, opened again at each read, or from text held in
 * memory, parsed again at each read. A source with neither gives a failure, so callers test none()
 * first.
 */
#include "services/remoteconfig/RemoteSource.h"

#include "services/common/JsonInput.h"

namespace services {

RemoteSource RemoteSource::file(std::string path) {
    RemoteSource s;
    if (path.empty()) return s;
    s.kind_ = Kind::File;
    s.name_ = std::move(path);
    return s;
}

RemoteSource RemoteSource::pinned(std::string name, Result<std::string> text) {
    RemoteSource s;
    s.kind_ = Kind::Pinned;
    s.name_ = std::move(name);
    // Only one of text_ and error_ is assigned; read() chooses by whether text_ is set, so an
    // empty text still counts as text.
    if (text) s.text_ = std::move(text).value();
    else s.error_ = text.error();
    return s;
}

Result<RemoteFile> RemoteSource::read() const {
    switch (kind_) {
    case Kind::File: return RemoteFile::read(name_);
    case Kind::Pinned: return text_ ? RemoteFile::parse(*text_, name_) : Result<RemoteFile>::failure(error_);
    case Kind::None: break;
    }
    return Result<RemoteFile>::failure("there is no remote configuration file");
}

RemoteSource RemoteSource::pinnedNow() const {
    if (kind_ != Kind::File) return *this;
    return pinned(name_, readInputText(name_, "remote configuration"));
}

} // namespace services
