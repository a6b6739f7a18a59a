/*
 * Carries the calls of all service facades over one shared gateway and brings each answer back to
 * its caller. `Service::send` hands a call to the gateway, which files the callback under its wire
 * name and the settle in a queue. When the connection reports an answer or a fault, `answer` runs
 * the settle, then the change watcher, then the callback. The watcher lives outside the gateway,
 * so it can be set before `init`.
 */
#include "framework/services/service.h"

#include <fmt/core.h>

#include <deque>

#include "framework/net/remote_connection_service.h"
#include "framework/vo/error.h"
#include "platform/data/digest.h"
#include "platform/data/json.h"
#include "platform/data/percent_encoding.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/trace.h"

namespace kelvane {

namespace {

constexpr Milliseconds IDLE_TIMEOUT = 5000ms;
/// As 40 hexadecimal digits.
constexpr std::size_t SESSION_ID_BYTES = 20;

// Gives a text as it is, where `toJson` would put it in quotes.
std::string describe(const Value& value) {
    return value.isText() ? value.text() : toJson(value);
}

Settle sChangeWatcher;
const ResetAfterRun RESET{sChangeWatcher};

}  // namespace

class Service::Gateway : public Owner {
public:
    // The listeners hold a bare `this`, so the object must stay at one address, as it does behind
    // the shared pointer made in `Service::init`.
    explicit Gateway(std::string url) : mGateway(std::move(url)) {
        mGateway.httpIdleTimeout = IDLE_TIMEOUT;
        listen(mGateway, Event::READY, [this](const Event& event) { handleReady(event); });
        listen(mGateway, Event::FAULT, [this](const Event& event) { handleFault(event); });
    }

    void send(const std::string& command, AnswerCallback callback, Value::Array arguments, Settle settle,
              std::vector<RemotingHeader> headers) {
        // Both entries are filed before `sendCall`, so an event raised from inside it would
        // already find them. An empty settle is queued too, because the queue is matched to the
        // answers by position alone.
        mCallback[command] = std::move(callback);
        mSettle.push_back(std::move(settle));
        mGateway.sendCall(command, std::move(arguments), std::move(headers));
    }

private:
    using Event = RemoteConnectionServiceEvent;

    void handleReady(const Event& event) {
        // A refusal arrives as an ordinary answer that holds a `VO_Error`. It is passed on as
        // data, from which `expectRefusal` reads the error again.
        const std::optional<VO_Error> error = fromValue<VO_Error>(event.data);
        if (!error) return answer(event.method, event.data, CallOutcome::Answered);

        trace(fmt::format("[Services] Error code: {} msg: {}", numberToText(error->code), error->msg));
        trace(fmt::format("Method {} Method callback {}", event.method,
                          mCallback[event.method] ? "pending" : "null"));
        answer(event.method, event.data, CallOutcome::Refused);
    }

    // Callbacks get null in place of the fault's details, which go to the trace only; the outcome
    // comes from the event.
    void handleFault(const Event& event) {
        trace(fmt::format("[Services] Connection Fault {} {}", describe(event.data), event.method));
        if (event.data.has("faultCode")) {
            for (const std::string_view key : {"faultCode", "faultDetail", "faultString"}) {
                trace(fmt::format("[Services] {}: {}", key, describe(event.data[key])));
            }
        }
        answer(event.method, nullptr, event.outcome);
    }

    /// Calls end in the order in which they were sent, one at a time.
    void answer(const std::string& command, const Value& data, CallOutcome outcome) {
        // Each answer must take exactly one entry, or every later call would be settled with the
        // wrong outcome. With two calls of one name pending, each settle still hears of its own
        // call, while the second callback gets the first answer and the second answer finds none.
        const Settle settle = std::move(mSettle.front());
        mSettle.pop_front();
        // Plain commands queue an empty settle and skip the watcher; `callChange` never queues an
        // empty one, so its calls reach it.
        if (settle) {
            settle(outcome);
            if (sChangeWatcher) sChangeWatcher(outcome);
        }
        // Taken first, so that the same call made from inside it keeps its own callback.
        if (const AnswerCallback callback = std::exchange(mCallback[command], nullptr))
            callback(data, outcome);
    }

    AMFPHPService mGateway;
    // An entry stays after its answer, holding an empty function, so the map grows by wire names
    // and not by calls.
    std::map<std::string, AnswerCallback> mCallback;
    /// How to settle each call on the wire or waiting; nothing for a call that changes nothing.
    std::deque<Settle> mSettle;
};

bool Service::init(const std::string& serverURL, const std::string& version) {
    if (findService<Gateway>()) {
        trace("[Services] Gateway already initialized.");
        return false;
    }
    trace(fmt::format("[Services] Gateway initialing. url: {} version: {}", serverURL, version));
    const std::string sessionId = toHex(secureRandomBytes(SESSION_ID_BYTES));
    // The query is appended with its own `?`, so `serverURL` must come without one. The version is
    // encoded so that a character such as `&` cannot split it.
    Runtime::current().provide<Gateway>(std::make_shared<Gateway>(
        fmt::format("{}?SID={}&version={}", serverURL, sessionId, percentEncode(version))));
    return true;
}

void Service::send(std::string_view command, AnswerCallback callback, Value::Array arguments, Settle settle,
                   std::vector<RemotingHeader> headers) {
    // Without a gateway, neither the settle nor the watcher hears of the call, so nothing should
    // wait on them before `init`.
    if (Gateway* gateway = findService<Gateway>()) {
        gateway->send(std::string(command), std::move(callback), std::move(arguments), std::move(settle),
                      std::move(headers));
    }
}

void Service::watchChanges(Settle watcher) {
    sChangeWatcher = std::move(watcher);
}

// Guards record types without an alias, which could otherwise be filled from an unrelated answer.
// An empty list passes, while a list with entries, a null or an object whose class starts with
// `VO_`, such as an error, does not.
bool Service::isPlainRecord(const Value& answer) {
    // A server that has one kind of array for lists and maps sends an empty record as an empty list.
    if (answer.isArray()) return answer.items().empty();
    return answer.isObject() && !answer.className().starts_with("VO_");
}

}  // namespace kelvane
