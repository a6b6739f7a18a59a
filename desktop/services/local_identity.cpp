/*
 * Derives the device identifier and the push token from one random id, which the first request for
 * either creates in local storage and later ones read back.
 */
#include "desktop/services/local_identity.h"

#include "platform/data/digest.h"
#include "platform/runtime/local_storage.h"
#include "platform/runtime/runtime.h"

namespace desktop {

using namespace platform;

namespace {

constexpr std::string_view STORED_ID = "DESKTOP_installation";
constexpr std::size_t ID_BYTES = 20;

// 20 random bytes become 40 hex digits. Should the stored text be lost, a new id takes its place,
// and both digests change with it.
std::string installationId() {
    const LocalStorage& storage = LocalStorage::current();
    std::string id = storage.read(STORED_ID).text();
    if (id.empty()) {
        id = toHex(secureRandomBytes(ID_BYTES));
        storage.write(STORED_ID, id);
    }
    return id;
}

}  // namespace

void LocalDeviceIdentifier::request(const std::string& salt, Answer answer) {
    post(*this, [salt, answer = std::move(answer)] { answer(sha1Hex(salt + installationId())); });
}

void LocalPushToken::registerDevice(const std::string& /*projectNumber*/) {
    post(*this, [this] { dispatchEvent(TOKEN, "local-" + sha1Hex("push" + installationId())); });
}

}  // namespace desktop
