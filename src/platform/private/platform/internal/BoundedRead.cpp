/*
 * Opens the path, checks type and size on the descriptor, then reads in blocks up to a cap. The
 * first problem found skips or ends the reading, and the descriptor is closed on every path after
 * a successful open.
 */
#include "platform/internal/BoundedRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace platform {

std::string readRegularFile(const std::string& path, std::size_t maxSize, std::size_t limit,
                            std::string& out) {
    out.clear();
    // Without O_NONBLOCK, opening a FIFO that has no writer would wait here, before fstat could
    // reject it.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::strerror(errno);
    const std::string tooLarge = "larger than " + std::to_string(maxSize) + " bytes";
    struct stat st {};
    std::string problem;
    if (::fstat(fd, &st) != 0)
        problem = std::strerror(errno);
    else if (!S_ISREG(st.st_mode))
        problem = "not a regular file";
    else if (static_cast<std::uint64_t>(st.st_size) > maxSize)
        problem = tooLarge;
    // One byte past the cap tells a file that grew while it was read.
    const std::size_t wanted = std::min(limit, maxSize + 1);
    char buf[65536];
    while (problem.empty() && out.size() < wanted) {
        ssize_t n = ::read(fd, buf, std::min(sizeof buf, wanted - out.size()));
        // A signal interrupted the read before any data came; try again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            problem = std::strerror(errno);
        if (n <= 0)
            break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    // With maxSize 100 and limit 500, up to 101 bytes are read, and the 101st is refused here.
    if (problem.empty() && out.size() > maxSize)
        problem = tooLarge;
    if (!problem.empty())
        out.clear();
    return problem;
}

} // namespace platform
