/*
 * Wraps `dlopen` and `dlsym` so that a caller can try several names in a row and check for failure
 * once at the end.
 */
#include "base/library_loader.h"

#include <dlfcn.h>
#include <fmt/format.h>

namespace base {

void* LibraryLoader::Open(const char* name) {
    void* const opened = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (!opened && _failure.empty()) {
        // `dlerror` clears its message when read, so it is called once and kept.
        const char* const why = dlerror();
        _failure = why ? why : fmt::format("{} cannot be opened", name);
    }
    return opened;
}

void* LibraryLoader::Symbol(void* opened, const char* name) {
    void* const found = dlsym(opened, name);
    if (!found && _failure.empty()) _failure = fmt::format("{} has no function {}", _owner, name);
    return found;
}

}  // namespace base
