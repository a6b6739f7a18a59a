#pragma once

#include <functional>

#include "framework/kelvane.h"
#include "platform/data/record.h"
#include "platform/runtime/owner.h"

namespace kelvane {

/// Gets the server's answer as it came; null on any failure.
using ValueCallback = std::function<void(const Value&)>;

/// Gets the record that the server answered with; null on any failure, and for an answer of another type.
template <class T>
using RecordCallback = std::function<void(std::shared_ptr<T>)>;

/// A text that travels as null when it is absent.
using OptionalText = std::optional<std::string>;

/// A text of a value object, which holds an absent text as an empty one.
inline OptionalText absentIfEmpty(const std::string& text) {
    return text.empty() ? std::nullopt : OptionalText(text);
}

/// A record that travels under its alias, and so cannot be taken for another.
template <class T>
concept TypedRecord = requires {
    T::ALIAS;
};

/// The base of the facades of the game server, which share one gateway for the whole run.
///
/// A wire name has one pending callback, so a second call of that name takes the first one's answer. A call
/// made before the gateway exists is dropped without an answer, and no call is ever retried.
class Service {
public:
    Service() = delete;

    /// Whether the server answered the call whose answer is being delivered, or else the call that ended
    /// last. A refusal is an answer too; a call that broke off, timed out or came back garbled is not, and
    /// may or may not have been carried out.
    static bool answered();
    /// Is told of each call that changes what the player has and gets no answer, after its `keep` and
    /// before its callback.
    static void watchLostChanges(Callback watcher);

protected:
    /// Makes the gateway, and tells whether this was the call that did.
    static bool init(const std::string& serverURL, const std::string& version);

    template <class... Arguments>
    static void callCommand(std::string_view command, ValueCallback callback, const Arguments&... arguments) {
        send(command, std::move(callback), {toValue(arguments)...}, std::nullopt);
    }

    /// As `callCommand`, for a call that changes what the player has. `keep` runs, before the callback,
    /// when the server gives no answer to this very call; the callback of a wire name may be another's.
    /// A caller that has stored the change before the call gives a `keep` that does nothing.
    template <class... Arguments>
    static void callChange(std::string_view command, ValueCallback callback, Callback keep,
                           const Arguments&... arguments) {
        send(command, std::move(callback), {toValue(arguments)...}, std::move(keep));
    }

    template <class T>
    static ValueCallback expectRecord(RecordCallback<T> callback) {
        if (!callback) return nullptr;
        return [callback = std::move(callback)](const Value& answer) {
            const bool plausible = TypedRecord<T> || isPlainRecord(answer);
            callback(plausible ? fromValue<std::shared_ptr<T>>(answer).value_or(nullptr) : nullptr);
        };
    }

    /// For a callback that takes what `read` makes of the answer.
    template <class Result, class Read>
    static ValueCallback expect(std::function<void(Result)> callback, Read read) {
        if (!callback) return nullptr;
        return [callback = std::move(callback), read](const Value& answer) { callback(read(answer)); };
    }

private:
    class Gateway;

    static void send(std::string_view command, ValueCallback callback, Value::Array arguments,
                     std::optional<Callback> keep);
    static bool isPlainRecord(const Value& answer);
};

}  // namespace kelvane
