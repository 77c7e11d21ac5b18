/*
 * Computes MD5, SHA-1 and SHA-256 digests through OpenSSL, in one call or piece by piece.
 * HacherEnUneFois reuses a context kept per thread and algorithm, while a THacheurCrypto owns its
 * context and takes any number of Ajouter calls before a single Empreinte. Both get their digest
 * method from Methode.
 */
#include "platform/crypto/HacheurCrypto.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>

namespace calvane {

namespace {

// Empties the error queue after reading it, so that leftovers are not reported by a later,
// unrelated failure.
[[noreturn]] void LeverErreurCrypto() {
  unsigned long code = ERR_get_error();
  char texte[256] = "erreur inconnue";
  if (code != 0) ERR_error_string_n(code, texte, sizeof(texte));
  ERR_clear_error();
  throw ErreurCrypto(static_cast<uint32_t>(code), texte);
}

// Fetched once for the process: naming the digest at each hash makes the library look it up
// under its locks every time. Kept until the process ends.
const EVP_MD* Methode(TypeAlgorithmeHachage AAlgorithme) {
  switch (AAlgorithme) {
    case TypeAlgorithmeHachage::MD5: {
      // A failed fetch is kept too: the null stays for the process, and each later use of the
      // algorithm raises.
      static EVP_MD* const md5 = EVP_MD_fetch(nullptr, "MD5", nullptr);
      return md5;
    }
    case TypeAlgorithmeHachage::SHA1: {
      static EVP_MD* const sha1 = EVP_MD_fetch(nullptr, "SHA1", nullptr);
      return sha1;
    }
    case TypeAlgorithmeHachage::SHA256: {
      static EVP_MD* const sha256 = EVP_MD_fetch(nullptr, "SHA256", nullptr);
      return sha256;
    }
  }
  return nullptr;
}

struct TLibererContexteHachage {
  void operator()(EVP_MD_CTX* AContexte) const { EVP_MD_CTX_free(AContexte); }
};

EVP_MD_CTX* ContexteDuThread(TypeAlgorithmeHachage AAlgorithme) {
  thread_local std::unique_ptr<EVP_MD_CTX, TLibererContexteHachage> contextes[3];
  // The enumerators are 0, 1 and 2, one slot each; the remainder keeps other values inside the
  // array.
  auto& contexte = contextes[static_cast<size_t>(AAlgorithme) % 3];
  if (!contexte) {
    contexte.reset(EVP_MD_CTX_new());
    if (!contexte) LeverErreurCrypto();
  }
  return contexte.get();
}

}  // namespace

void HacherEnUneFois(TypeAlgorithmeHachage AAlgorithme, const void* ADonnees, size_t ATaille,
                     uint8_t* AEmpreinte) {
  EVP_MD_CTX* contexte = ContexteDuThread(AAlgorithme);
  const EVP_MD* methode = Methode(AAlgorithme);
  unsigned int taille = 0;
  // Initialising again drops whatever an earlier hash left in the kept context. An empty input
  // skips the update, so its pointer is not used.
  if (methode == nullptr || EVP_DigestInit_ex(contexte, methode, nullptr) != 1 ||
      (ATaille > 0 && EVP_DigestUpdate(contexte, ADonnees, ATaille) != 1) ||
      EVP_DigestFinal_ex(contexte, AEmpreinte, &taille) != 1)
    LeverErreurCrypto();
  if (taille != TailleEmpreinte(AAlgorithme)) throw ErreurCrypto(0, "taille d'empreinte inattendue");
}

size_t TailleEmpreinte(TypeAlgorithmeHachage AAlgorithme) {
  switch (AAlgorithme) {
    case TypeAlgorithmeHachage::MD5:
      return 16;
    case TypeAlgorithmeHachage::SHA1:
      return 20;
    case TypeAlgorithmeHachage::SHA256:
      return 32;
  }
  return 0;
}

struct THacheurCrypto::Contexte {
  EVP_MD_CTX* ctx = nullptr;
  ~Contexte() { EVP_MD_CTX_free(ctx); }
};

THacheurCrypto::THacheurCrypto(TypeAlgorithmeHachage AAlgorithme)
    : FContexte(std::make_unique<Contexte>()) {
  // Stored before the checks: if they raise, FContexte is already built and its destructor frees
  // the context.
  FContexte->ctx = EVP_MD_CTX_new();
  const EVP_MD* methode = Methode(AAlgorithme);
  if (FContexte->ctx == nullptr || methode == nullptr ||
      EVP_DigestInit_ex(FContexte->ctx, methode, nullptr) != 1)
    LeverErreurCrypto();
}

THacheurCrypto::~THacheurCrypto() = default;

void THacheurCrypto::Ajouter(const void* ADonnees, size_t ATaille) {
  // Once finalised, the context takes no more data without a new initialisation.
  if (FTermine) throw ErreurCrypto(0, "empreinte déjà calculée");
  if (ATaille == 0) return;
  if (EVP_DigestUpdate(FContexte->ctx, ADonnees, ATaille) != 1) LeverErreurCrypto();
}

std::vector<uint8_t> THacheurCrypto::Empreinte() {
  if (FTermine) throw ErreurCrypto(0, "empreinte déjà calculée");
  // Large enough for any digest of the library; taille then gives the real length, 32 for SHA-256.
  unsigned char tampon[EVP_MAX_MD_SIZE];
  unsigned int taille = 0;
  if (EVP_DigestFinal_ex(FContexte->ctx, tampon, &taille) != 1) LeverErreurCrypto();
  FTermine = true;
  return std::vector<uint8_t>(tampon, tampon + taille);
}

}  // namespace calvane
