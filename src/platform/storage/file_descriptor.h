#pragma once

#include <unistd.h>

namespace quenvald {

// Owns an open file, folder or socket of the operating system, or the -1 of one that could not be opened.
class FileDescriptor final {
public:
    explicit FileDescriptor(int number) : _number(number) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    ~FileDescriptor() {
        if (*this) close(_number);
    }

    explicit operator bool() const { return _number >= 0; }
    int Number() const { return _number; }

private:
    int _number;
};

}  // namespace quenvald
