/*
 * Replaces the program's global `new` and `delete` to count the allocations of one thread and, on
 * demand, to keep their call stacks. Each `new` passes through `Note`, which raises the count and,
 * while an `AllocationSites` exists and notes, fills the next entry of a fixed array. `Owners`
 * later turns the raw addresses into names with an external symbolizer and adds up the stacks by
 * their innermost functions. The count, the array and the switch are globals without locks, which
 * `Note` touches only on the game's thread.
 */
#include "allocation_counter.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <new>
#include <thread>

#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/core.h>
#include <unistd.h>

namespace bench {
namespace {

constexpr int MAX_DEPTH = 24;
/// Functions of ours named for each allocation, innermost first.
constexpr int CHAIN_LENGTH = 3;
// With 8-byte pointers a stack takes 200 bytes, so the whole array takes 4 MB.
constexpr int MAX_STACKS = 20000;
/// The frames of `Note` and `operator new` themselves.
constexpr int OWN_FRAMES = 2;

struct Stack {
    int depth = 0;
    void* frames[MAX_DEPTH];
};

// Set while the program's globals are initialised, so it names the thread that does this, normally
// the one that goes on to run `main`.
const std::thread::id gameThread = std::this_thread::get_id();
// Stops `Note` from entering itself when taking the backtrace allocates through `new`.
thread_local bool isNoting = false;
int64_t count = 0;
Stack* stacks = nullptr;  // Taken with malloc, so that noting allocates nothing through `new`.
bool isOn = false;
int stackCount = 0;

// Kept out of line so that it has a stack frame of its own, which `OWN_FRAMES` counts on.
[[gnu::noinline]] void Note() {
    if (std::this_thread::get_id() != gameThread) return;
    // Counted before the tests below, so the count goes on when noting is off or the array is
    // full.
    ++count;
    if (!stacks || !isOn || isNoting || stackCount == MAX_STACKS) return;
    isNoting = true;
    Stack& stack = stacks[stackCount++];
    stack.depth = backtrace(stack.frames, MAX_DEPTH);
    isNoting = false;
}

void* Allocate(size_t size) {
    Note();
    // A size of 0 asks for 1 byte, because `malloc(0)` may return null, which would look like a
    // failure here.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void* AllocateAligned(size_t size, std::align_val_t alignment) {
    Note();
    const auto align = static_cast<size_t>(alignment);
    // The size is rounded up to a multiple of the alignment, as `aligned_alloc` is specified to
    // need: 100 bytes aligned to 64 become 128.
    if (void* memory = std::aligned_alloc(align, (size + align - 1) / align * align)) return memory;
    throw std::bad_alloc();
}

/// Libraries', and the standard library's inside ours.
bool IsHelper(const std::string& function) {
    for (const char* prefix : {"std::", "__gnu_cxx::", "operator new", "fmt::", "nlohmann::", "bt", "__", "?"}) {
        if (function.starts_with(prefix)) return true;
    }
    return false;
}

/// The name alone: without its result type, parameters and template arguments.
std::string ShortName(std::string function) {
    constexpr std::string_view ANONYMOUS = "(anonymous namespace)::";
    // These go first, as their parenthesis would end the name in the loop below and their space
    // would clear it.
    for (size_t at; (at = function.find(ANONYMOUS)) != std::string::npos;) function.erase(at, ANONYMOUS.size());
    std::string name;
    int depth = 0;
    // `void game::Grid<int>::Fill(int)` becomes `game::Grid<>::Fill`: the space drops `void`, the
    // outermost `<` leaves `<>` for all that it encloses, and the parenthesis ends the name.
    for (const char letter : function) {
        if (letter == '<' && ++depth == 1) name += "<>";
        if (letter == '>') --depth;
        if (depth > 0 || letter == '>') continue;
        if (letter == '(') break;
        name += letter == ' ' ? std::string() : std::string(1, letter);
        if (letter == ' ') name.clear();  // What came before was the result type.
    }
    return name;
}

/// Names the code addresses of this program with the symbolizer of the toolchain.
std::map<void*, std::string> NameAddresses(const std::vector<void*>& addresses) {
    const std::string list =
        (std::filesystem::temp_directory_path() / fmt::format("yumora-bench-{}.addresses", getpid())).string();
    {
        // The inner block closes the file, and so writes it out, before the symbolizer reads it.
        std::ofstream out(list);
        for (void* address : addresses) {
            Dl_info info{};
            // The symbolizer wants offsets from where the module is loaded. A return address
            // points behind its call, perhaps into the next function, so 1 is taken off to land
            // inside the call.
            const auto offset =
                dladdr(address, &info) ? reinterpret_cast<char*>(address) - static_cast<char*>(info.dli_fbase) - 1 : 0;
            out << fmt::format("{} 0x{:x}\n", info.dli_fname ? info.dli_fname : "?", offset);
        }
    }
    std::map<void*, std::string> names;
    const std::string command = fmt::format("llvm-symbolizer-16 --no-inlines --demangle < {} 2>/dev/null", list);
    if (FILE* output = popen(command.c_str(), "r")) {
        char line[4096];
        size_t index = 0;
        bool expectsName = true;
        // The answers come in the order of the addresses, parted by empty lines. Only the first
        // line of each is the name; the source position after it is skipped.
        while (index < addresses.size() && std::fgets(line, sizeof line, output)) {
            std::string text(line);
            if (!text.empty() && text.back() == '\n') text.pop_back();
            if (text.empty()) {
                expectsName = true;
                continue;
            }
            if (expectsName) names[addresses[index++]] = text;
            expectsName = false;
        }
        pclose(output);
    }
    std::remove(list.c_str());
    return names;
}

}  // namespace

int64_t AllocationCount() { return count; }

AllocationSites::AllocationSites() {
    void* warm[1];
    backtrace(warm, 1);  // The first call loads the unwinder.
    stacks = static_cast<Stack*>(std::calloc(MAX_STACKS, sizeof(Stack)));
    stackCount = 0;
}

AllocationSites::~AllocationSites() {
    // Noting ends before the array is freed, and `stacks` becomes null, so that a later allocation
    // finds nothing to write to.
    isOn = false;
    std::free(std::exchange(stacks, nullptr));
}

void AllocationSites::setNoting(bool noting) { isOn = noting; }

int64_t AllocationSites::noted() const { return stackCount; }

std::vector<std::pair<std::string, int64_t>> AllocationSites::Owners() const {
    // The strings and maps below allocate on this same thread and would add stacks to those being
    // read. Noting stays off afterwards until `setNoting` turns it on.
    isOn = false;
    Stack* const noted = stacks;
    std::vector<void*> addresses;
    for (int index = 0; index < stackCount; ++index) {
        for (int frame = OWN_FRAMES; frame < noted[index].depth; ++frame)
            addresses.push_back(noted[index].frames[frame]);
    }
    // Stacks share most of their callers, so each address is looked up once.
    std::ranges::sort(addresses);
    addresses.erase(std::unique(addresses.begin(), addresses.end()), addresses.end());
    const std::map<void*, std::string> names = NameAddresses(addresses);

    std::map<std::string, int64_t> owners;
    for (int index = 0; index < stackCount; ++index) {
        std::string chain;
        int length = 0;
        // Skipped frames do not use up the chain's length. Frames `std::vector`, `Add`,
        // `fmt::format`, `Draw` give `Add < Draw`.
        for (int frame = OWN_FRAMES; frame < noted[index].depth && length < CHAIN_LENGTH; ++frame) {
            const auto name = names.find(noted[index].frames[frame]);
            const std::string shortName = name == names.end() ? "" : ShortName(name->second);
            if (shortName.empty() || IsHelper(shortName)) continue;
            chain += (length++ > 0 ? " < " : "") + shortName;
        }
        // Each noted stack adds to exactly one owner, so the counts sum up to `noted()`.
        ++owners[chain.empty() ? "(a library)" : chain];
    }
    std::vector<std::pair<std::string, int64_t>> sorted(owners.begin(), owners.end());
    std::ranges::sort(sorted, [](const auto& a, const auto& b) { return a.second > b.second; });
    return sorted;
}

}  // namespace bench

void* operator new(size_t size) { return bench::Allocate(size); }
void* operator new[](size_t size) { return bench::Allocate(size); }
void* operator new(size_t size, std::align_val_t alignment) { return bench::AllocateAligned(size, alignment); }
void* operator new[](size_t size, std::align_val_t alignment) { return bench::AllocateAligned(size, alignment); }
// The `try` around the whole body turns the `bad_alloc` of `Allocate` into the null that this form
// promises.
void* operator new(size_t size, const std::nothrow_t&) noexcept try { return bench::Allocate(size); } catch (...) {
    return nullptr;
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept try { return bench::Allocate(size); } catch (...) {
    return nullptr;
}
// `free` takes memory from both `malloc` and `aligned_alloc`, so all forms of `delete` can share
// it.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, size_t, std::align_val_t) noexcept { std::free(memory); }
