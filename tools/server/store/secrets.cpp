/*
 * Turns secrets into text fit for storage through libsodium: a slow salted hash for passwords, and
 * a fast repeatable digest for secrets that must be looked up.
 */
#include "tools/server/store/secrets.h"

#include <sodium.h>

#include <array>

#include "platform/data/bytes.h"

namespace server {
namespace {

// Called first by each function below; sodium_init may be repeated, and answers 1 when the library
// is already initialised, so only a negative status is a failure.
void requireSodium() {
    if (sodium_init() < 0) throw std::runtime_error("The cryptography library cannot start");
}

}  // namespace

std::string hashPassword(std::string_view password, HashCost cost) {
    requireSodium();
    const bool minimal = cost == HashCost::Minimal;
    std::array<char, crypto_pwhash_argon2id_STRBYTES> hash{};
    const int status = crypto_pwhash_argon2id_str(
        hash.data(), password.data(), password.size(),
        minimal ? crypto_pwhash_argon2id_OPSLIMIT_MIN : crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
        minimal ? crypto_pwhash_argon2id_MEMLIMIT_MIN : crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE);
    if (status != 0) throw std::runtime_error("Not enough memory to hash a password");
    // The text ends at its first zero byte, so the unused rest of the array is left out.
    return hash.data();
}

// Takes no cost, because the salt and limits are read from `hash` itself. False also covers a
// malformed hash.
bool verifyPassword(const std::string& hash, std::string_view password) {
    requireSodium();
    return crypto_pwhash_argon2id_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

// Without key or salt, equal secrets give equal text, so a stored one can be found by comparison.
std::string fingerprint(std::string_view secret) {
    requireSodium();
    const platform::ByteView bytes = platform::asBytes(secret);
    std::array<unsigned char, crypto_generichash_BYTES> digest{};
    crypto_generichash(digest.data(), digest.size(), bytes.data(), bytes.size(), nullptr, 0);

    // Two digits a byte and the closing zero: 32 bytes need 65 characters.
    std::array<char, 2 * digest.size() + 1> hex{};
    return sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
}

}  // namespace server
