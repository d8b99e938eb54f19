/*
 * Hashes and checks the pet's password in libsodium's Argon2id string form, and lets an installed
 * witness record each answer or replay a recorded one instead. hashPassword and checkPassword
 * first ask the witness for a replayed answer; only when it has none do they compute the real one
 * and then report it back. The library is started on the first call that needs it.
 */
#include "persist/password.h"

#include <sodium.h>

#include "runtime/error.h"

namespace zvrkotin {

namespace {

void initSodium() {
  // The static is initialized once, so a failed start is remembered and every later call throws
  // without trying again.
  static const bool ready = sodium_init() >= 0;
  if (!ready) throw forms::RuntimeError("The password library could not start.");
}

PasswordWitness* witness = nullptr;

std::string computeHash(const std::string& password) {
  // No password is stored as an empty text rather than as a hash.
  if (password.empty()) return {};
  initSodium();
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    throw forms::RuntimeError("Out of memory while protecting the password.");
  }
  return hash;
}

bool computeCheck(const std::string& typed, const std::string& stored) {
  // An empty stored text matches only an empty typed password.
  if (stored.empty()) return typed.empty();
  if (!isPasswordHash(stored)) return false;
  initSodium();
  return crypto_pwhash_str_verify(stored.c_str(), typed.data(), typed.size()) == 0;
}

}  // namespace

void setPasswordWitness(PasswordWitness* newWitness) {
  witness = newWitness;
}

std::string hashPassword(const std::string& password) {
  if (witness) {
    if (std::optional<std::string> replayed = witness->replayHash()) return *replayed;
  }
  std::string hash = computeHash(password);
  if (witness) witness->hashed(hash);
  return hash;
}

bool looksLikePasswordHash(const std::string& stored) {
  return stored.rfind(crypto_pwhash_argon2id_STRPREFIX, 0) == 0;
}

bool isPasswordHash(const std::string& stored) {
  // crypto_pwhash_str writes a null-terminated text into crypto_pwhash_STRBYTES bytes, so a stored
  // text of that length or longer could not have come from it.
  if (!looksLikePasswordHash(stored) || stored.size() >= crypto_pwhash_STRBYTES) return false;
  initSodium();
  // Decoding the parameters, the salt and the hash fails (-1) for a damaged text; 0 or 1 only
  // say whether the parameters are today's.
  return crypto_pwhash_str_needs_rehash(stored.c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                        crypto_pwhash_MEMLIMIT_INTERACTIVE) >= 0;
}

bool checkPassword(const std::string& typed, const std::string& stored) {
  if (witness) {
    if (std::optional<bool> replayed = witness->replayCheck()) return *replayed;
  }
  const bool right = computeCheck(typed, stored);
  if (witness) witness->checked(right);
  return right;
}

}  // namespace zvrkotin
