/*
 * Keeps an event's list of handlers. The changes made here go through Writable, so that a list
 * still held by a raise is copied first and not altered under it.
 */
#include "base/event.h"

#include <algorithm>

namespace base {

bool EventBase::Remove(Subscription subscription) {
    return _handlers && std::erase_if(Writable(), [&](const Handler& h) { return h.subscription == subscription; }) > 0;
}

void EventBase::RemoveAll(const Object* owner) {
    if (_handlers) std::erase_if(Writable(), [&](const Handler& handler) { return handler.owner == owner; });
}

Subscription EventBase::Append(const Object* owner, CallableKey key, std::shared_ptr<void> callback) {
    // One counter serves all events, and its first token is 1 because 0 is Subscription::None.
    static uint64_t lastSubscription = 0;
    std::vector<Handler>& handlers = Writable();
    // Handlers whose owner is gone are cleared out here, when the next one is added.
    std::erase_if(handlers, [](const Handler& handler) { return handler.isOrphaned(); });
    handlers.push_back({Subscription{++lastSubscription}, owner, key, std::move(callback)});
    return handlers.back().subscription;
}

bool EventBase::RemoveLast(const Object* owner, CallableKey key) {
    if (!_handlers) return false;
    const auto last = std::find_if(_handlers->rbegin(), _handlers->rend(), [&](const Handler& handler) {
        return handler.owner == owner && handler.key == key;
    });
    return last != _handlers->rend() && Remove(last->subscription);
}

std::vector<EventBase::Handler>& EventBase::Writable() {
    if (!_handlers) {
        _handlers = std::make_shared<std::vector<Handler>>();
    } else if (_handlers.use_count() > 1) {
        // Another holder, such as the snapshot in Raise, keeps the old list; the change goes into
        // the copy.
        _handlers = std::make_shared<std::vector<Handler>>(*_handlers);
    }
    return *_handlers;
}

}  // namespace base
