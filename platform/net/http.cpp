/*
 * Hands each request to the transport that the run provides or, when there is none, to the run's
 * own `CurlTransport`.
 */
#include "platform/net/http.h"

#include "platform/net/curl_transport.h"
#include "platform/runtime/runtime.h"

namespace platform {

void fetch(const Owner& owner, HttpRequest request, HttpCallback callback) {
    HttpTransport* provided = findService<HttpTransport>();
    HttpTransport& transport = provided ? *provided : perRun<CurlTransport>();
    transport.send(owner, std::move(request), std::move(callback));
}

}  // namespace platform
