#pragma once

#include <functional>

#include "framework/kelvane.h"
#include "framework/net/remote_connection_service.h"
#include "framework/vo/error.h"
#include "platform/data/record.h"
#include "platform/runtime/owner.h"

namespace kelvane {

/// Gets the server's answer as it came; null on any failure.
using ValueCallback = std::function<void(const Value&)>;
/// Gets the server's answer as it came, with how the call ended: the error when it refused, else null unless
/// it was answered.
using AnswerCallback = std::function<void(const Value&, CallOutcome)>;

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

/// Gets the record that the server answered with, and how the call ended; null unless it was answered.
template <class T>
using OutcomeCallback = std::function<void(std::shared_ptr<T>, CallOutcome)>;

/// As `OutcomeCallback`, and also given the error with which the server refused, if it did.
template <class T>
using RefusalCallback = std::function<void(std::shared_ptr<T>, CallOutcome, const std::optional<VO_Error>&)>;

/// Is told how the very call that it was given with ended.
using Settle = std::function<void(CallOutcome)>;

/// Names one change, so that the server books it once however often its call comes; none for a call that the
/// server may take twice anyway.
using ChangeId = std::optional<std::string>;

/// The base of the facades of the game server, which share one gateway for the whole run.
///
/// A wire name has one pending callback, so a second call of that name takes the first one's answer. A call
/// made before the gateway exists is dropped without an answer, and no call is ever retried.
class Service {
public:
    Service() = delete;

    /// Is told how each call that changes what the player has ended, after its `settle` and before its
    /// callback.
    static void watchChanges(Settle watcher);

protected:
    /// Makes the gateway, and tells whether this was the call that did.
    static bool init(const std::string& serverURL, const std::string& version);

    template <class... Arguments>
    static void callCommand(std::string_view command, ValueCallback callback, const Arguments&... arguments) {
        send(command, withoutOutcome(std::move(callback)), {toValue(arguments)...}, nullptr);
    }

    /// As `callCommand`, for a callback that is told how the call ended.
    template <class... Arguments>
    static void callTelling(std::string_view command, AnswerCallback callback,
                            const Arguments&... arguments) {
        send(command, std::move(callback), {toValue(arguments)...}, nullptr);
    }

    /// As `callCommand`, for a call that changes what the player has, which carries `id` in its packet's
    /// header. `settle` is told how this very call ended, before the callback, which for a wire name may be
    /// another call's.
    template <class... Arguments>
    static void callChange(std::string_view command, const ChangeId& id, AnswerCallback callback,
                           Settle settle, const Arguments&... arguments) {
        if (!settle) settle = [](CallOutcome) {};
        std::vector<RemotingHeader> headers;
        if (id) headers.push_back({.name = std::string(RemotingConnection::CHANGE_ID_HEADER), .value = *id});
        send(command, std::move(callback), {toValue(arguments)...}, std::move(settle), std::move(headers));
    }

    /// For an answer that is read into a record; null for an answer of another type.
    template <class T>
    static AnswerCallback expectOutcome(OutcomeCallback<T> callback) {
        if (!callback) return nullptr;
        return expectRefusal<T>([callback = std::move(callback)](std::shared_ptr<T> answer,
                                                                 CallOutcome outcome,
                                                                 const std::optional<VO_Error>&) {
            callback(std::move(answer), outcome);
        });
    }

    /// As `expectOutcome`, for a callback that is also given the server's error.
    template <class T>
    static AnswerCallback expectRefusal(RefusalCallback<T> callback) {
        if (!callback) return nullptr;
        return [callback = std::move(callback)](const Value& answer, CallOutcome outcome) {
            const bool plausible =
                outcome == CallOutcome::Answered && (TypedRecord<T> || isPlainRecord(answer));
            const std::optional<VO_Error> refusal =
                outcome == CallOutcome::Refused ? fromValue<VO_Error>(answer) : std::nullopt;
            callback(plausible ? fromValue<std::shared_ptr<T>>(answer).value_or(nullptr) : nullptr, outcome,
                     refusal);
        };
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

    static AnswerCallback withoutOutcome(ValueCallback callback) {
        if (!callback) return nullptr;
        return [callback = std::move(callback)](const Value& answer, CallOutcome outcome) {
            callback(outcome == CallOutcome::Refused ? Value() : answer);
        };
    }

private:
    class Gateway;

    static void send(std::string_view command, AnswerCallback callback, Value::Array arguments, Settle settle,
                     std::vector<RemotingHeader> headers = {});
    static bool isPlainRecord(const Value& answer);
};

}  // namespace kelvane
