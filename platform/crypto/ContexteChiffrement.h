#pragma once

#include <openssl/evp.h>

#include <memory>

namespace calvane {

struct TLibererContexteChiffrement {
  void operator()(EVP_CIPHER_CTX* AContexte) const { EVP_CIPHER_CTX_free(AContexte); }
};

// An OpenSSL cipher context freed with its owner.
using TContexteChiffrement = std::unique_ptr<EVP_CIPHER_CTX, TLibererContexteChiffrement>;

}  // namespace calvane
