#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

/// Calls of `operator new` on the thread that runs the game, counted by this program's own replacement of it.
int64_t AllocationCount();

/// Notes the call stack of every allocation of the game's thread while it notes, up to a limit.
class AllocationSites {
public:
    AllocationSites();
    ~AllocationSites();
    AllocationSites(const AllocationSites&) = delete;
    AllocationSites& operator=(const AllocationSites&) = delete;

    /// The functions that allocated, each with its count, most first. Each allocation counts for the innermost few
    /// functions of ours on its stack, innermost first, leaving out those of the standard and other libraries.
    std::vector<std::pair<std::string, int64_t>> Owners() const;
    int64_t noted() const;
    void setNoting(bool noting);
};

}  // namespace bench
