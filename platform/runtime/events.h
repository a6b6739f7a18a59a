#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/runtime/owner.h"

namespace platform {

struct NoPayload {};

/// The name of an event with the type of its data, so that a wrong payload does not compile.
/// Types are told apart by name: two that share a name must share their payload.
template <class Payload = NoPayload>
struct EventType {
    std::string_view name;
};

struct EventBase {
    std::string_view type;
    /// Where the event was dispatched.
    EventDispatcher* target = nullptr;
    /// Whose listeners are being called.
    EventDispatcher* currentTarget = nullptr;
};

template <class Payload = NoPayload>
struct Event : EventBase {
    const Payload& data;
};

/// The source of events. A listener may add or remove listeners, or dispose of anything at all.
class EventDispatcher : public Owner {
public:
    /// `listener` takes the `Event<Payload>`, only its payload, or nothing.
    template <class Payload, class Listener>
    void addEventListener(const EventType<Payload>& type, const Owner& owner, Listener listener) {
        subscribe(type.name, owner, [listener = std::move(listener)](const EventBase& base) {
            const auto& event = static_cast<const Event<Payload>&>(base);
            if constexpr (std::is_invocable_v<const Listener&>) {
                listener();
            } else if constexpr (std::is_invocable_v<const Listener&, const Payload&>) {
                listener(event.data);
            } else {
                listener(event);
            }
        });
    }

    /// Removes what `owner` has registered for `type`.
    template <class Payload>
    void removeEventListener(const EventType<Payload>& type, const Owner& owner) {
        unsubscribe(type.name, owner);
    }

    /// Removes what `owner` has registered for any type.
    void removeEventListeners(const Owner& owner);

    template <class Payload>
    void dispatchEvent(const EventType<Payload>& type, const std::type_identity_t<Payload>& data = {}) {
        Event<Payload> event{{type.name, this}, data};
        deliver(event);
    }

    /// Dispatches here, and then at each ancestor that this object has now.
    template <class Payload>
    void dispatchBubbling(const EventType<Payload>& type, const std::type_identity_t<Payload>& data = {}) {
        Event<Payload> event{{type.name, this}, data};
        bubble(event);
    }

protected:
    /// The next stop of a bubbling event.
    virtual EventDispatcher* eventParent() const { return nullptr; }

    void removeAllEventListeners();

private:
    using Handler = std::function<void(const EventBase&)>;
    struct Subscription;

    void subscribe(std::string_view type, const Owner& owner, Handler handler);
    void unsubscribe(std::string_view type, const Owner& owner);
    void unsubscribeIf(const std::function<bool(const Subscription&)>& matches);
    void deliver(EventBase& event);
    void bubble(EventBase& event);

    std::vector<std::shared_ptr<Subscription>> mSubscriptions;
};

template <class Payload, class Listener>
void Owner::listen(EventDispatcher& source, const EventType<Payload>& type, Listener listener) const {
    source.addEventListener(type, *this, std::move(listener));
}

}  // namespace platform
