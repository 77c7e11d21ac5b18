#pragma once

#include <cstdint>

namespace calvane {

// The process's cryptographic provider. The digests and ciphers run on the system's
// cryptographic library, which needs no context: acquiring the provider checks that the
// algorithms the program relies on are offered, once, on the main thread at start-up.
class TSingletonCryptographieMS {
 public:
  TSingletonCryptographieMS() = delete;

  // Checks the provider when not done yet; raises Exception
  // "Le fournisseur cryptographique "..." n'a pas pu être chargé." when it is unusable
  // (and tries again at the next call).
  static void Initialiser();
  // A non-zero handle once initialised (initialising first when needed).
  static uintptr_t GetContexte();
  // Forgets the provider at the end of the program.
  static void Finaliser();
};

}  // namespace calvane
