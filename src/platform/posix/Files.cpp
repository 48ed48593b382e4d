#include "platform/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <string>
#include <system_error>

namespace blixes {
namespace {

// A write's temporary file is "<name>.XXXXXX.tmp" beside the file, XXXXXX six letters or digits drawn for the write.
// Its writer holds an exclusive lock on it until the file is in place; the system drops the lock of a killed writer.
constexpr char TemporarySuffix[] = ".tmp";
constexpr std::size_t UniqueLength = 6;

bool isUniqueCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Whether a name in the folder is one of the temporary files of writes of the file called name.
bool isTemporaryOf(const std::string& entry, const std::string& name) {
    const std::string suffix = TemporarySuffix;
    if (entry.size() != name.size() + 1 + UniqueLength + suffix.size()) return false;
    if (entry.compare(0, name.size(), name) != 0 || entry[name.size()] != '.') return false;
    if (entry.compare(entry.size() - suffix.size(), suffix.size(), suffix) != 0) return false;
    for (std::size_t i = name.size() + 1; i < name.size() + 1 + UniqueLength; ++i)
        if (!isUniqueCharacter(entry[i])) return false;
    return true;
}

// Removes what killed writes of the file left behind: a temporary file of its pattern that no writer holds.
// One whose writer is still at work stays; so does anything that is not a plain file.
void removeLeftovers(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error) return;
    for (const auto& entry : entries) {
        if (!isTemporaryOf(entry.path().filename().string(), name)) continue;
        const std::string leftover = entry.path().string();
        int fd = ::open(leftover.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat held {};
        struct stat named {};
        // The lock is free only when no writer is at work on the file; the name must still be that file's (a
        // writer that has just finished renamed it into place).
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::lstat(leftover.c_str(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino)
            ::unlink(leftover.c_str());
        ::close(fd);
    }
}

bool writeAll(int fd, std::span<const unsigned char> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A temporary file of its own for this write, created new under a name no other file has, and locked; -1 when
// none can be made.
int openTemporary(const std::filesystem::path& path, std::string& name) {
    static constexpr char Characters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string unique;
        for (std::size_t i = 0; i < UniqueLength; ++i)
            unique += Characters[device() % (sizeof Characters - 1)];
        name = path.string() + "." + unique + TemporarySuffix;
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return -1;
        // Where the file system keeps no locks, the file goes unlocked, and no sweep there removes anything.
        while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
        }
        // Another writer's sweep may have taken the file in the moment before it was locked: then another.
        struct stat st {};
        if (::fstat(fd, &st) == 0 && st.st_nlink > 0) return fd;
        ::close(fd);
    }
    return -1;
}

}  // namespace

bool writeFileAtomically(const std::filesystem::path& path, std::span<const unsigned char> bytes) {
    removeLeftovers(path);
    std::string temporary;
    int fd = openTemporary(path, temporary);
    if (fd < 0) return false;
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0 && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!written) ::unlink(temporary.c_str());
    // Closing drops the lock, once the file is in place (or gone); its bytes are on the disk already.
    ::close(fd);
    return written;
}

std::filesystem::path executableFolder() {
    std::error_code error;
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::filesystem::current_path(error);
    return self.parent_path();
}

}  // namespace blixes
