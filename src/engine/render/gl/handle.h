#pragma once

#include <cstdint>

namespace engine::gl {

/// Owns the name of one GL object. It reads as empty once its context is gone, so an asset may outlive the window.
class Handle {
public:
    enum class Kind : uint8_t { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    Handle() = default;
    /// Makes a new object in the current context.
    explicit Handle(Kind kind);
    Handle(Handle&& other) noexcept;
    Handle& operator=(Handle&& other) noexcept;
    ~Handle();

    explicit operator bool() const { return _name != 0 && _context == _currentContext; }
    unsigned name() const { return _name; }

    /// The context has been destroyed, and every object with it.
    static void ForgetAll() { ++_currentContext; }
    /// How many objects have been made in this process, to show what a frame makes.
    static uint64_t madeCount() { return _madeCount; }

private:
    unsigned _name = 0;
    unsigned _context = 0;
    Kind _kind = Kind::Buffer;

    static inline unsigned _currentContext = 0;
    static inline uint64_t _madeCount = 0;
};

}  // namespace engine::gl
