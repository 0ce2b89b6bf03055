/*
 * Simulates the data register with one byte of a file. The constructor opens or creates the file,
 * and reads and writes then go to offset 0 through the same descriptor, with no cached copy.
 * Failed system calls are thrown as errors that carry the path and errno.
 */
#include "FilePort.h"

#include "PortError.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <utility>

namespace tavolent {

namespace {

int openRegisterFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        throw openError(path, errno);
    }
    return fd;
}

void writeByte(int fd, const std::string& path, std::uint8_t value) {
    if (::pwrite(fd, &value, 1, 0) != 1) {
        throw transferError(path, "writing", errno);
    }
}

} // namespace

FilePort::FilePort(const std::string& path, WriteObserver observer)
    : path_(path), fd_(openRegisterFile(path)), observer_(std::move(observer)) {
    struct stat status {};
    if (::fstat(fd_.get(), &status) != 0) {
        throw transferError(path_, "reading", errno);
    }
    // Only an empty file is given a 0; an existing byte is kept, so the pattern carries over
    // between runs.
    if (status.st_size == 0) {
        writeByte(fd_.get(), path_, 0);
    }
}

std::uint16_t FilePort::read() {
    std::uint8_t value = 0;
    // A file emptied from outside reads as a register of 0.
    if (::pread(fd_.get(), &value, 1, 0) < 0) {
        throw transferError(path_, "reading", errno);
    }
    return value;
}

void FilePort::write(std::uint8_t value) {
    writeByte(fd_.get(), path_, value);
    // The observer hears of a byte only once it is stored, since a failed write throws first.
    if (observer_) {
        observer_(value);
    }
}

} // namespace tavolent
