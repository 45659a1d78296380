#pragma once

#include "service_layer/core/exceptions.h"

namespace Tessel {

/// Counts the reasons for which something is locked. It has nothing to do with threads.
class Semaphore {
public:
    int Value() const { return _value; }
    bool IsLocked() const { return _value != 0; }
    bool IsUnlocked() const { return _value == 0; }

    void Raise() {
        if (++_value == 1) Locked.Raise();
    }

    void Release() {
        if (_value == 0)
            return Exceptions::Throw(base::Error("Semaphore exception: Value is 0 when trying to release"));
        if (--_value == 0) Unlocked.Raise();
    }

    base::Event<> Locked;
    base::Event<> Unlocked;

private:
    int _value = 0;
};

}  // namespace Tessel
