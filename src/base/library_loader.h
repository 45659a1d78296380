#pragma once

#include <string>
#include <utility>

namespace base {

/// Opens libraries at run time and finds their functions, for those that most runs never need. Keeps why the first
/// library or function that could not be had failed.
class LibraryLoader {
public:
    /// `owner` names the functions' library in the failure, as in "FFmpeg".
    explicit LibraryLoader(std::string owner) : _owner(std::move(owner)) {}

    /// The library's handle, or null. It stays loaded for the process.
    void* Open(const char* name);
    /// Sets `function` to the one of that name in `opened`, or leaves it null. Does nothing more when `opened` is null.
    template <class Function>
    void Find(void* opened, const char* name, Function& function) {
        if (opened) function = reinterpret_cast<Function>(Symbol(opened, name));
    }

    /// Why the functions cannot be used; empty when all were found.
    const std::string& failure() const { return _failure; }

private:
    void* Symbol(void* opened, const char* name);

    std::string _owner;
    std::string _failure;
};

}  // namespace base
