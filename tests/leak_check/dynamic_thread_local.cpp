// Ends well under the leak checker with a thread-local block of a library loaded at run time placed 16 bytes past a
// page boundary, where the checker's hook on such blocks, if on, takes the allocator's header before it for glibc's
// and scans a range near address 0 at exit. What the block holds must count as reachable.
//   leak-check-dynamic-thread-local LIBRARY

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <dlfcn.h>

namespace {

/// The size of the block that glibc allocates for the library's thread-local.
constexpr size_t BLOCK_BYTES = 2 * sizeof(void*);
constexpr uintptr_t PAGE_BYTES = 4096;
/// The allocator's header and its block of the same size as the thread-local's.
constexpr uintptr_t CHUNK_BYTES = 16 + BLOCK_BYTES;
constexpr int MOST_TRIES = 100000;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s LIBRARY\n", argv[0]);
        return 2;
    }
    void* library = dlopen(argv[1], RTLD_NOW);
    if (!library) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    const auto hold = reinterpret_cast<void (*)(void*)>(dlsym(library, "Hold"));
    if (!hold) {
        std::fprintf(stderr, "%s has no Hold\n", argv[1]);
        return 2;
    }
    // Allocates until the next block of that size would begin 16 bytes past a page boundary: there glibc puts the
    // thread-local's block.
    std::vector<void*> lining;
    lining.reserve(MOST_TRIES);
    for (int tries = 0; tries < MOST_TRIES; ++tries) {
        lining.push_back(std::malloc(BLOCK_BYTES));
        if ((reinterpret_cast<uintptr_t>(lining.back()) + CHUNK_BYTES) % PAGE_BYTES == 16) break;
    }
    hold(std::malloc(1000));  // Reachable only through the thread-local: no leak.
    for (void* block : lining) std::free(block);
    return 0;
}
