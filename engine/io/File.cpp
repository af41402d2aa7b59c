/*
 * Reads whole files, replaces files atomically and does small folder tasks, using POSIX calls
 * where errors and flushing matter and std::filesystem elsewhere. Both readers share ReadInto, and
 * both writers go through WriteAtomic, which creates a temporary, writes, flushes, closes and
 * renames in that order. Failures come back as false or a shorter list, not as exceptions from the
 * file calls. The only shared state is two atomics: the temporary name counter and the test
 * switch.
 */
#include "engine/io/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

std::atomic<bool> gFailBeforeRename{false};
std::atomic<unsigned> gTempCounter{0};

void LogFailure(const char* what, const std::string& path, const char* step, int err) {
    Log::Error(std::string(what) + " failed: " + path + ": " + step + ": " + std::strerror(err));
}

// Reads everything from `path` into a container of bytes or chars.
template <typename Buffer>
bool ReadInto(const std::string& path, Buffer& out) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        LogFailure("File read", path, "open", errno);
        return false;
    }
    struct stat st {};
    int err = 0;
    // Checking the open descriptor, not the path, means the file examined is the file read.
    if (::fstat(fd, &st) != 0) {
        err = errno;
    } else if (!S_ISREG(st.st_mode)) {
        err = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    }
    if (err != 0) {
        ::close(fd);
        // The errno value was saved first, because close may change it.
        LogFailure("File read", path, "open", err);
        return false;
    }
    Buffer data;
    data.resize(static_cast<size_t>(st.st_size));
    size_t used = 0;
    for (;;) {
        // A full buffer must grow before the next read, since asking for 0 bytes returns 0 and
        // would look like the end of the file. For a 10-byte file the first read fills 10, the
        // buffer grows to 4106, the next read returns 0 and the size is cut back to 10.
        if (used == data.size()) data.resize(data.size() + 4096);  // the file may have grown
        ssize_t n = ::read(fd, data.data() + used, data.size() - used);
        if (n < 0) {
            // A signal interrupted the call before any data arrived, so it is simply repeated.
            if (errno == EINTR) continue;
            err = errno;
            ::close(fd);
            LogFailure("File read", path, "read", err);
            return false;
        }
        if (n == 0) break;
        used += static_cast<size_t>(n);
    }
    ::close(fd);
    data.resize(used);
    // Only a complete read reaches the caller's buffer.
    out.swap(data);
    return true;
}

// Loops because write may accept only part of the data; each pass moves on by what was taken. On
// failure `err` holds the reason.
bool WriteFully(int fd, const uint8_t* data, size_t size, int& err) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// A bare file name has no parent part, so its folder is the working folder ".".
std::string ParentDir(const std::string& path) {
    std::string parent = fs::path(path).parent_path().string();
    return parent.empty() ? "." : parent;
}

}  // namespace

bool File::ReadAll(const std::string& path, std::vector<uint8_t>& out) {
    return ReadInto(path, out);
}

bool File::ReadText(const std::string& path, std::string& out) {
    return ReadInto(path, out);
}

bool File::WriteAtomic(const std::string& path, std::span<const uint8_t> bytes) {
    std::string temp;
    int fd = -1;
    // O_EXCL refuses a name that already exists. Only that case is retried, with the next counter
    // value; other errors end the loop at once.
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(gTempCounter++);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        LogFailure("File write", path, "create temporary", errno);
        return false;
    }

    // Stays null while all goes well; otherwise it names the first failed step, and later steps
    // are skipped.
    const char* step = nullptr;
    int err = 0;
    // A replaced file keeps its permissions.
    struct stat old {};
    // The mask keeps the permission bits and drops the file type bits.
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);

    if (!WriteFully(fd, bytes.data(), bytes.size(), err)) {
        step = "write";
    } else if (::fsync(fd) != 0) {
        step = "fsync";
        err = errno;
    }
    // Closes after a failed step too, but keeps the earlier error.
    if (::close(fd) != 0 && !step) {
        step = "close";
        err = errno;
    }
    if (!step && gFailBeforeRename) {
        step = "rename";
        err = EIO;
    }
    if (!step && ::rename(temp.c_str(), path.c_str()) != 0) {
        step = "rename";
        err = errno;
    }
    if (step) {
        ::unlink(temp.c_str());
        LogFailure("File write", path, step, err);
        return false;
    }

    // Makes the rename itself survive a power cut; the new file is already in place either way.
    int dirFd = ::open(ParentDir(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

bool File::WriteTextAtomic(const std::string& path, std::string_view text) {
    return WriteAtomic(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

bool File::Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool File::Remove(const std::string& path) {
    // A missing file counts as removed.
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    LogFailure("File remove", path, "unlink", errno);
    return false;
}

bool File::EnsureDirectory(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    std::error_code dirEc;
    // Checked separately from `ec`, so the result rests on a folder really being at the path.
    if (ec || !fs::is_directory(path, dirEc)) {
        Log::Error("File mkdir failed: " + path + ": " + (ec ? ec.message() : "not a folder"));
        return false;
    }
    return true;
}

std::vector<std::string> File::ListFiles(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    if (!fs::exists(dir, ec)) return names;
    fs::directory_iterator it(dir, ec);
    if (ec) {
        Log::Error("File list failed: " + dir + ": " + ec.message());
        return names;
    }
    while (it != fs::directory_iterator()) {
        std::error_code typeEc;
        if (it->is_regular_file(typeEc)) names.push_back(it->path().filename().string());
        it.increment(ec);
        if (ec) {
            Log::Error("File list failed: " + dir + ": " + ec.message());
            // Names gathered before the error are still returned, sorted.
            break;
        }
    }
    // Directory iteration order is unspecified, so sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

void File::SetFailBeforeRenameForTests(bool on) {
    gFailBeforeRename = on;
}

}  // namespace engine
