#pragma once

#include <utility>

namespace device {

/// Owns a file descriptor. It is false when the call that should have opened it failed.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int number) : _number(number) {}
    Descriptor(Descriptor&& other) noexcept : _number(std::exchange(other._number, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(_number, other._number);
        return *this;
    }
    ~Descriptor();

    int get() const { return _number; }
    explicit operator bool() const { return _number >= 0; }

private:
    int _number = -1;
};

}  // namespace device
