#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace platform {

class Owner;

/// A weak handle on an owner: it tells whether the owner still lives, and never keeps it alive.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Owner& owner);

    bool alive() const { return !mToken.expired(); }
    bool belongsTo(const Owner& owner) const;

    /// Calls `action` if the owner lives. A shared owner stays in memory until the call returns.
    template <class Action>
    void ifAlive(Action&& action) const {
        if (!alive()) return;
        const std::shared_ptr<const Owner> held = hold();
        std::forward<Action>(action)();
    }

private:
    std::shared_ptr<const Owner> hold() const;

    std::weak_ptr<const Owner* const> mToken;
};

template <class Payload>
struct EventType;
class EventDispatcher;

/// Something that listeners, timers, tweens, loads and answers are bound to.
///
/// Once the owner is disposed or destroyed none of them is called again, so their code may use the
/// owner freely. A member of this type, with `renew`, serves to cancel a group of callbacks early.
class Owner : public std::enable_shared_from_this<Owner> {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() = default;

    bool alive() const { return mToken != nullptr; }

    /// Drops everything bound so far; what is bound afterwards is called as usual.
    void renew();

    /// Wraps `callback` so that calling it does nothing once this owner is gone.
    template <class Function>
    auto whileAlive(Function callback) const {
        return [ lifetime = Lifetime(*this), callback = std::move(callback) ]<class... Args>(
            Args && ... args) requires std::is_invocable_v<const Function&, Args...> {
            lifetime.ifAlive([&] { callback(std::forward<Args>(args)...); });
        };
    }

    /// Listens on `source` for as long as this owner lives. Defined in events.h.
    template <class Payload, class Listener>
    void listen(EventDispatcher& source, const EventType<Payload>& type, Listener listener) const;

protected:
    /// Drops everything bound so far or later.
    void endLifetime() { mToken.reset(); }

private:
    friend class Lifetime;

    std::shared_ptr<const Owner* const> mToken = std::make_shared<const Owner*>(this);
};

using Callback = std::function<void()>;

}  // namespace platform
