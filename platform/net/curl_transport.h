#pragma once

#include "platform/net/http.h"
#include "platform/runtime/event_loop.h"

namespace platform {

/// Real HTTP and HTTPS, with certificates verified. The library behind it is opened beside the game when the
/// first request is sent, and set up in the first turn after it has opened, so that it costs the start of
/// the game nothing. Requests wait for it.
class CurlTransport final : public HttpTransport, public EventSource {
public:
    CurlTransport();
    ~CurlTransport() override;

    void send(const Owner& owner, HttpRequest request, HttpCallback callback) override;

    void poll() override;
    bool busy() const override { return !mTransfers.empty(); }

private:
    class Session;
    class Transfer;

    void deliverEnded();

    std::unique_ptr<Session> mSession;
    std::vector<std::unique_ptr<Transfer>> mTransfers;
};

}  // namespace platform
