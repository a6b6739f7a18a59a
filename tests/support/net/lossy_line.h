#pragma once

#include <deque>
#include <map>

#include "platform/net/curl_transport.h"

namespace test {

using namespace platform;

/// Carries the run's requests to a real server over loopback, and fails the calls that a test picks in
/// each way that a call can end without its answer.
class LossyLine final : public HttpTransport {
public:
    enum class Fault {
        /// The connection is refused before a byte has gone.
        RefusedBeforeSending,
        /// The server carries the call out, and its answer is lost on the way back.
        AnswerLost,
        /// The call never leaves the queue.
        DroppedFromTheQueue,
        /// The call leaves, and is lost before the server has it: no answer comes.
        LostOnTheWay,
        /// The call is held on the way and no answer comes; it reaches the server at `deliverLate`.
        ArrivesLate,
        /// The server carries the call out and the connection breaks; the transport sends it again by itself
        /// and cannot connect, and says that it was not sent.
        RetriedByTheTransport,
    };

    /// Provides one to the current run.
    static LossyLine& install();

    /// The next call of that name fails so; the faults of a name are used up in their order.
    void failNext(std::string_view wireName, Fault fault);
    /// Runs just before the next call of that name goes to the server.
    void beforeSending(std::string_view wireName, Callback action);
    /// How many calls of that name have left for the server.
    int sentCount(std::string_view wireName) const;
    /// The run times at which calls of that name left, in order.
    std::vector<Milliseconds> sendTimes(std::string_view wireName) const;
    /// Carries the calls held on the way to the server now, and drops their answers.
    void deliverLate();

    void send(const Owner& owner, HttpRequest request, HttpCallback callback) override;

private:
    CurlTransport mCarrier;
    std::map<std::string, std::deque<Fault>, std::less<>> mFaults;
    std::map<std::string, int, std::less<>> mSent;
    std::map<std::string, Callback, std::less<>> mBeforeSending;
    std::map<std::string, std::vector<Milliseconds>, std::less<>> mSendTimes;
    std::vector<HttpRequest> mHeld;
    /// The answers of late calls come to it, and go nowhere.
    Owner mLate;
};

}  // namespace test
