#pragma once

#include <string>

namespace zvrkotin {

// The pet's password is kept only as a salted Argon2id hash in libsodium's string form. An empty
// password means the pet has none, and is stored as an empty text.
std::string hashPassword(const std::string& password);
// The shape of a hash ("$argon2id$..."), which a clear-text password of an older save lacks.
bool looksLikePasswordHash(const std::string& stored);
// A hash that a password can be checked against: well formed in every part.
bool isPasswordHash(const std::string& stored);
// Case and blanks count. A right and a wrong password take the same time beyond the hash itself.
bool checkPassword(const std::string& typed, const std::string& stored);

}  // namespace zvrkotin
