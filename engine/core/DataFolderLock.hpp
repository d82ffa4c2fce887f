#pragma once
// One game per data folder: an advisory lock (flock) on "<folder>/skyfang.lock", held
// for as long as the object lives. The operating system drops it when the process ends
// in any way, so a crashed game never leaves a stale lock behind. The holder's process
// id is written into the file so a refused start can name it.
#include <filesystem>
#include <string>

namespace sf {

class DataFolderLock {
public:
    static constexpr const char* FileName = "skyfang.lock";

    enum class Result { Locked, HeldByOther, Failed };

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the lock without waiting. HeldByOther: another process holds it (*holder
    // gets its id when the file names one, else 0). Failed: why says what went wrong.
    Result Acquire(const std::filesystem::path& dir, std::string& why, long* holder = nullptr);
    bool Held() const { return fd >= 0; }
    void Release();

private:
    int fd = -1;
};

// Temporary files of the atomic writes ("<file>.<pid>.tmp", or "<file>.tmp" of older
// builds) left in dir by a process that died mid-write. Call only while holding the
// folder's lock: then no live process of the game can own them. Returns how many went.
int RemoveStaleTemporaryFiles(const std::filesystem::path& dir);

}  // namespace sf
