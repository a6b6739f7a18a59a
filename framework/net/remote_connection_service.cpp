/*
 * Queues calls and lets one at a time onto the connection. `mCurrentMethod` doubles as the busy
 * mark: `sendCall` starts a call only when it is empty, and `complete` reports the outcome and
 * then moves to the next. Faults, status codes and I/O errors all pass through `complete`, so a
 * failure does not block the queue.
 */
#include "framework/net/remote_connection_service.h"

namespace kelvane {

RemoteConnectionService::RemoteConnectionService(std::string gatewayURL, Type loadedEvent, Type readyEvent,
                                                 Type faultEvent)
    : mLoadedEvent(loadedEvent),
      mReadyEvent(readyEvent),
      mFaultEvent(faultEvent),
      mResponder{
          .onResult = [this](const Value& result) { handleResult(result); },
          .onFault = [this](const Value& fault) { complete(mFaultEvent, fault, CallOutcome::Refused); }} {
    listen(*this, STATUS,
           [this](const std::string& code) { complete(mFaultEvent, code, CallOutcome::Unknown); });
    listen(*this, IO_ERROR, [this] { complete(mFaultEvent, "IO error", CallOutcome::Unknown); });
    listen(*this, NOT_SENT, [this] { complete(mFaultEvent, "Not sent", CallOutcome::NotSent); });
    connect(std::move(gatewayURL));
}

void RemoteConnectionService::sendCall(std::string method, Value::Array args,
                                       std::vector<RemotingHeader> headers) {
    mWaiting.push_back({std::move(method), std::move(args), std::move(headers)});
    if (!mCurrentMethod) sendNextCall();
}

void RemoteConnectionService::handleLoaderDataReady(const Value& result) {
    data = result;
    complete(mReadyEvent, result, CallOutcome::Answered);
}

void RemoteConnectionService::sendNextCall() {
    mCurrentMethod.reset();
    if (mWaiting.empty()) return;

    Call next = std::move(mWaiting.front());
    mWaiting.pop_front();
    // Set before `call`, so that a failure reported from inside it still finds a call to complete.
    mCurrentMethod = next.method;
    call(std::move(next.method), mResponder, std::move(next.arguments), std::move(next.headers));
}

void RemoteConnectionService::handleResult(const Value& result) {
    // An answer that comes when no call is on the wire is dropped.
    if (!mCurrentMethod) return;
    dispatchEvent(mLoadedEvent, {*mCurrentMethod, result});
    if (handleReady) handleLoaderDataReady(result);
}

void RemoteConnectionService::complete(const Type& event, const Value& data, CallOutcome outcome) {
    if (!mCurrentMethod) return;
    // The listener runs while the call still counts as current. If B is waiting and the listener
    // for A queues C, C goes behind B and the order holds.
    dispatchEvent(event, {*mCurrentMethod, data, outcome});
    sendNextCall();
}

}  // namespace kelvane
