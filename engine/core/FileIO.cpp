/*
 * Reads whole files into strings and replaces files through a temporary, reporting failures as a
 * false, -1 or empty result, mostly with a reason in why. Reads go through OpenRegularFile, which
 * vets the opened descriptor before a byte is read. Writes run in a fixed order: check the old
 * file, fill a temporary beside it, flush, close, rename, then flush the folder. No state is kept
 * between calls.
 */
#include "engine/core/FileIO.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sf {

bool ReadTextFile(const std::filesystem::path& file, std::string& out) {
    std::string why;
    return ReadTextFile(file, out, why);
}

int OpenRegularFile(const std::filesystem::path& file, int flags, int mode, std::string& why, long long* size) {
    // Non-blocking open: a FIFO or a device in the file's place must not hang the game.
    int fd = ::open(file.c_str(), flags | O_NONBLOCK | O_CLOEXEC, mode);
    if (fd < 0) {
        why = std::strerror(errno);
        return -1;
    }
    struct stat st {};
    // Checking the descriptor rather than the path means the file examined is the very one that
    // was opened.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = "not a regular file";
        ::close(fd);
        return -1;
    }
    if (size) *size = static_cast<long long>(st.st_size);
    return fd;
}

bool ReadTextFile(const std::filesystem::path& file, std::string& out, std::string& why) {
    long long size = 0;
    int fd = OpenRegularFile(file, O_RDONLY, 0, why, &size);
    if (fd < 0) return false;
    std::string text;
    // The size is only a hint that saves reallocations; the loop below reads until end of file, so
    // a file that grows or shrinks meanwhile still ends properly.
    text.reserve(static_cast<size_t>(size));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = std::strerror(errno);
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        text.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    // Assigned only after a complete read, so out keeps its old content on any failure.
    out = std::move(text);
    return true;
}

bool WriteFileAtomic(const std::filesystem::path& file, std::string_view content) {
    std::string why;
    return WriteFileAtomic(file, content, why);
}

bool WriteFileAtomic(const std::filesystem::path& file, std::string_view content, std::string& why) {
    // The file's own mode is kept; a file its owner made read-only is left alone.
    mode_t mode = 0644;
    bool existed = false;
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0) {
        existed = true;
        if (!S_ISREG(st.st_mode)) {
            why = "not a regular file";
            return false;
        }
        if ((st.st_mode & S_IWUSR) == 0) {
            why = "the file is read-only";
            return false;
        }
        // Keeps the permission bits and drops the file type bits. The umask can still narrow the
        // mode given to open, which the later fchmod undoes for an existing file.
        mode = st.st_mode & 07777;
    }
    // Named per process: two writers of one file never share (and tear) one temporary.
    std::filesystem::path tmp = file;
    tmp += "." + std::to_string(static_cast<long>(::getpid())) + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    // Takes the error by value and turns it into text first, since close and unlink may change
    // errno.
    auto fail = [&](int err) {
        why = std::strerror(err);
        ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    };
    // A stale temporary file keeps the mode it was made with: give it the file's.
    if (existed && ::fchmod(fd, mode) != 0) return fail(errno);
    const char* p = content.data();
    size_t left = content.size();
    // write may accept only part: with 100 bytes left and 60 taken, p moves on 60 and the next
    // pass offers 40.
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(errno);
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    // The data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete content.
    if (::fsync(fd) != 0) return fail(errno);
    // Does not use fail, which would close the descriptor a second time.
    if (::close(fd) != 0) {
        why = std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    if (std::rename(tmp.c_str(), file.c_str()) != 0) {
        why = std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    // The rename itself lives in the folder: flush it too, or a power cut may undo it.
    std::filesystem::path dir = file.parent_path();
    // A bare name such as "a.txt" has an empty parent path, meaning the current folder.
    if (dir.empty()) dir = ".";
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

std::filesystem::path KeepAside(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path dst = file;
    // Suffix ".bad" at time 1000 turns "a.txt" into "a.txt.bad-1000"; a second copy within the
    // same second overwrites the first.
    dst += std::string(suffix) + "-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    std::error_code ec;
    std::filesystem::copy_file(file, dst, std::filesystem::copy_options::overwrite_existing, ec);
    return ec ? std::filesystem::path{} : dst;
}

bool EnsureWritableDir(const std::filesystem::path& dir, std::string& why) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) { why = ec.message(); return false; }
    if (!std::filesystem::is_directory(dir, ec)) { why = "not a directory"; return false; }
    // Creating a real file also catches what permission bits don't show, such as a read-only
    // mount.
    std::filesystem::path probe = dir / ".write-test";
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) { why = std::strerror(errno); return false; }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

}  // namespace sf
