#include "engine/core/DataFolderLock.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <regex>
#include <sys/file.h>
#include <unistd.h>

namespace sf {
namespace {

long ReadHolder(int fd) {
    char buf[32] = {};
    const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
    if (n <= 0) return 0;
    char* end = nullptr;
    const long pid = std::strtol(buf, &end, 10);
    return pid > 0 ? pid : 0;
}

// What WriteFileAtomic leaves when it dies: "<name>.<pid>.tmp", or "<name>.json.tmp"
// from builds before the process id was in the name.
bool IsTemporaryName(const std::string& name) {
    static const std::regex Pattern(R"(^[^.].*(\.[0-9]+|\.json)\.tmp$)");
    return std::regex_match(name, Pattern);
}

}  // namespace

DataFolderLock::~DataFolderLock() { Release(); }

DataFolderLock::Result DataFolderLock::Acquire(const std::filesystem::path& dir, std::string& why, long* holder) {
    Release();
    if (holder) *holder = 0;
    const std::filesystem::path file = dir / FileName;
    const int f = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (f < 0) {
        why = std::strerror(errno);
        return Result::Failed;
    }
    int rc;
    do rc = ::flock(f, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int err = errno;
        if (err == EWOULDBLOCK) {
            if (holder) *holder = ReadHolder(f);
            ::close(f);
            why = "the folder is in use by another game";
            return Result::HeldByOther;
        }
        ::close(f);
        why = std::strerror(err);
        return Result::Failed;
    }
    // Only the holder writes the file, so a reader sees either the old id or this one.
    const std::string pid = std::to_string(static_cast<long>(::getpid())) + "\n";
    if (::ftruncate(f, 0) == 0) (void)!::pwrite(f, pid.data(), pid.size(), 0);
    fd = f;
    return Result::Locked;
}

void DataFolderLock::Release() {
    if (fd < 0) return;
    ::close(fd);  // closing the last descriptor drops the lock
    fd = -1;
}

int RemoveStaleTemporaryFiles(const std::filesystem::path& dir) {
    int removed = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file(ec) || entry.is_symlink(ec)) continue;
        if (!IsTemporaryName(entry.path().filename().string())) continue;
        if (std::filesystem::remove(entry.path(), ec)) ++removed;
    }
    return removed;
}

}  // namespace sf
