/*
 * Keeps a list of subscriptions and calls those whose type matches an event, in the order in which
 * they were added. `deliver` serves one dispatcher, and `bubble` repeats it for each parent in
 * turn. Subscriptions are shared, so that a delivery under way can outlast their removal from the
 * list.
 */
#include "platform/runtime/events.h"

namespace platform {

struct EventDispatcher::Subscription {
    // Does not own its text, which must outlast the subscription.
    std::string_view type;
    Lifetime owner;
    Handler handler;
};

void EventDispatcher::removeEventListeners(const Owner& owner) {
    unsubscribeIf([&](const Subscription& subscription) { return subscription.owner.belongsTo(owner); });
}

void EventDispatcher::removeAllEventListeners() {
    unsubscribeIf([](const Subscription&) { return true; });
}

void EventDispatcher::subscribe(std::string_view type, const Owner& owner, Handler handler) {
    // Dead subscriptions are swept out here, so they do not pile up as owners come and go.
    unsubscribeIf([](const Subscription& subscription) { return !subscription.owner.alive(); });
    mSubscriptions.push_back(std::make_shared<Subscription>(Subscription{type, owner, std::move(handler)}));
}

void EventDispatcher::unsubscribe(std::string_view type, const Owner& owner) {
    unsubscribeIf([&](const Subscription& subscription) {
        return subscription.type == type && subscription.owner.belongsTo(owner);
    });
}

void EventDispatcher::unsubscribeIf(const std::function<bool(const Subscription&)>& matches) {
    std::erase_if(mSubscriptions, [&](const std::shared_ptr<Subscription>& subscription) {
        if (!matches(*subscription)) return false;
        subscription->owner = {};  // A dispatch under way may still hold it, and must pass it over.
        return true;
    });
}

void EventDispatcher::deliver(EventBase& event) {
    // A copy of the matches, so handlers may subscribe and unsubscribe freely; a listener added
    // now first hears the next event.
    std::vector<std::shared_ptr<Subscription>> listeners;
    for (const auto& subscription : mSubscriptions) {
        if (subscription->type == event.type) listeners.push_back(subscription);
    }

    // Keeps a dispatcher that is held by a `shared_ptr` alive if a handler drops the last other
    // reference; for one that is not, this is null.
    const std::shared_ptr<Owner> held = weak_from_this().lock();
    event.currentTarget = this;
    for (const auto& listener : listeners) {
        listener->owner.ifAlive([&] { listener->handler(event); });
    }
}

void EventDispatcher::bubble(EventBase& event) {
    struct Stop {
        EventDispatcher* dispatcher;
        std::shared_ptr<Owner> held;
    };
    // The whole path is fixed and held before the first delivery, so a handler that changes a
    // parent does not alter where this event goes.
    std::vector<Stop> chain;
    for (EventDispatcher* stop = this; stop; stop = stop->eventParent()) {
        chain.push_back({stop, stop->weak_from_this().lock()});
    }
    for (const Stop& stop : chain) stop.dispatcher->deliver(event);
}

}  // namespace platform
