#pragma once

#include <string>
#include <string_view>

namespace server {

/// How much work a password's hash takes. `Minimal` protects nothing, and is for tests.
enum class HashCost { Interactive, Minimal };

/// Argon2id with a fresh salt, as a text that names its own parameters.
std::string hashPassword(std::string_view password, HashCost cost);
bool verifyPassword(const std::string& hash, std::string_view password);

/// A digest by which a secret that is too long to guess, such as a session id, is stored and found.
std::string fingerprint(std::string_view secret);

}  // namespace server
