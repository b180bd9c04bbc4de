/*
 * Writes bytes to descriptors and paths, handing back the system's reason on failure. writePngFile
 * encodes and passes the bytes to writeFile, which opens the file, runs writeAll and closes it.
 */
#include "host/common/FileWrite.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace host {

bool writeAll(int fd, const Bytes& bytes, std::string* error)
{
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // Zero counts as failure too, since retrying a write that makes no progress could loop
        // forever.
        if (n <= 0) {
            if (error) *error = n < 0 ? std::strerror(errno) : "the file takes no more bytes";
            return false;
        }
        // A write may take only part: if 4 of 10 bytes go out, the next call offers the 6 from
        // offset 4.
        done += size_t(n);
    }
    return true;
}

bool writeFile(const std::string& path, const Bytes& bytes, std::string* error)
{
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error) *error = std::strerror(errno);
        return false;
    }
    bool written = writeAll(fd, bytes, error);
    // A full disk may only show at close (on network filesystems): its answer counts too.
    if (::close(fd) != 0 && written) {
        if (error) *error = std::strerror(errno);
        written = false;
    }
    return written;
}

bool writePngFile(const std::string& path, const stage::Surface& surface, std::string* error)
{
    Bytes png = encodePng(surface, error);
    // Empty bytes mean the encoding failed; the path is then never opened.
    return !png.empty() && writeFile(path, png, error);
}

}  // namespace host
