#pragma once

#include <optional>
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

// A journal keeps no password, in clear or as typed: it keeps what these two functions answered
// (the hash a naming stores, whether a typed password matched), and its replay gives the same
// answers back in the same order, so the replayed pet stores the very same hash.
class PasswordWitness {
 public:
  virtual ~PasswordWitness() = default;
  virtual void hashed(const std::string& hash) { (void)hash; }
  virtual void checked(bool right) { (void)right; }
  // A replay's answer in place of the real one; none lets the real function answer.
  virtual std::optional<std::string> replayHash() { return std::nullopt; }
  virtual std::optional<bool> replayCheck() { return std::nullopt; }
};
void setPasswordWitness(PasswordWitness* witness);

}  // namespace zvrkotin
