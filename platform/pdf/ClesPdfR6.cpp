#include "platform/pdf/ClesPdfR6.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/aleatoire/OctetsAleatoires.h"
#include "platform/erreurs/Exception.h"

namespace calvane {

namespace {

constexpr size_t KLongueurMaxMotDePasse = 127;

[[noreturn]] void Echec(const char* AEtape) {
  throw EErreurPlateforme(std::string("Protection du PDF impossible : ") + AEtape);
}

struct TLibererMd {
  void operator()(EVP_MD* AMd) const { EVP_MD_free(AMd); }
};
struct TLibererContexteMd {
  void operator()(EVP_MD_CTX* AContexte) const { EVP_MD_CTX_free(AContexte); }
};
struct TLibererChiffre {
  void operator()(EVP_CIPHER* AChiffre) const { EVP_CIPHER_free(AChiffre); }
};
struct TLibererContexteChiffre {
  void operator()(EVP_CIPHER_CTX* AContexte) const { EVP_CIPHER_CTX_free(AContexte); }
};

// The digests, the cipher and their contexts, fetched and made once for all the rounds of all
// the hashes of one derivation: the rounds only re-key them.
class THacheurR6 {
 public:
  THacheurR6()
      : FSha256(EVP_MD_fetch(nullptr, "SHA256", nullptr)),
        FSha384(EVP_MD_fetch(nullptr, "SHA384", nullptr)),
        FSha512(EVP_MD_fetch(nullptr, "SHA512", nullptr)),
        FAes128(EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr)),
        FAes256Cbc(EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr)),
        FAes256Ecb(EVP_CIPHER_fetch(nullptr, "AES-256-ECB", nullptr)),
        FContexteMd(EVP_MD_CTX_new()),
        FContexteChiffre(EVP_CIPHER_CTX_new()) {
    if (!FSha256 || !FSha384 || !FSha512 || !FAes128 || !FAes256Cbc || !FAes256Ecb ||
        !FContexteMd || !FContexteChiffre)
      Echec("algorithmes absents");
  }
  ~THacheurR6() {
    OPENSSL_cleanse(FK.data(), FK.size());
    if (!FTampon.empty()) OPENSSL_cleanse(FTampon.data(), FTampon.size());
    if (!FChiffre.empty()) OPENSSL_cleanse(FChiffre.data(), FChiffre.size());
  }

  std::array<uint8_t, 32> Hacher(std::string_view AMotDePasse, const uint8_t* ASel,
                                 std::string_view AU) {
    const std::string_view motDePasse = AMotDePasse.substr(0, KLongueurMaxMotDePasse);
    unsigned int longueurK = 0;
    if (EVP_DigestInit_ex(FContexteMd.get(), FSha256.get(), nullptr) != 1 ||
        EVP_DigestUpdate(FContexteMd.get(), motDePasse.data(), motDePasse.size()) != 1 ||
        EVP_DigestUpdate(FContexteMd.get(), ASel, 8) != 1 ||
        EVP_DigestUpdate(FContexteMd.get(), AU.data(), AU.size()) != 1 ||
        EVP_DigestFinal_ex(FContexteMd.get(), FK.data(), &longueurK) != 1)
      Echec("condensé");
    // At least 64 rounds, then until the last byte of E is at most the round count less 32.
    for (uint32_t tour = 0;; ++tour) {
      const size_t longueurSuite = motDePasse.size() + longueurK + AU.size();
      FTampon.resize(64 * longueurSuite);
      uint8_t* suite = FTampon.data();
      if (!motDePasse.empty()) std::memcpy(suite, motDePasse.data(), motDePasse.size());
      std::memcpy(suite + motDePasse.size(), FK.data(), longueurK);
      if (!AU.empty()) std::memcpy(suite + motDePasse.size() + longueurK, AU.data(), AU.size());
      for (size_t copie = 1; copie < 64; ++copie)
        std::memcpy(suite + copie * longueurSuite, suite, longueurSuite);
      FChiffre.resize(FTampon.size());
      int ecrits = 0;
      if (EVP_EncryptInit_ex2(FContexteChiffre.get(), FAes128.get(), FK.data(), FK.data() + 16,
                              nullptr) != 1 ||
          EVP_CIPHER_CTX_set_padding(FContexteChiffre.get(), 0) != 1 ||
          EVP_EncryptUpdate(FContexteChiffre.get(), FChiffre.data(), &ecrits, FTampon.data(),
                            static_cast<int>(FTampon.size())) != 1 ||
          static_cast<size_t>(ecrits) != FTampon.size())
        Echec("chiffrement des tours");
      uint32_t somme = 0;
      for (size_t i = 0; i < 16; ++i) somme += FChiffre[i];
      const EVP_MD* condense = somme % 3 == 0   ? FSha256.get()
                               : somme % 3 == 1 ? FSha384.get()
                                                : FSha512.get();
      if (EVP_DigestInit_ex(FContexteMd.get(), condense, nullptr) != 1 ||
          EVP_DigestUpdate(FContexteMd.get(), FChiffre.data(), FChiffre.size()) != 1 ||
          EVP_DigestFinal_ex(FContexteMd.get(), FK.data(), &longueurK) != 1)
        Echec("condensé des tours");
      const uint32_t tours = tour + 1;
      if (tours >= 64 && FChiffre.back() <= tours - 32) break;
    }
    std::array<uint8_t, 32> resultat;
    std::memcpy(resultat.data(), FK.data(), resultat.size());
    return resultat;
  }

  // AES-256 without padding: CBC with a zero vector for the key's envelopes, ECB for Perms.
  void Envelopper(const std::array<uint8_t, 32>& ACle, bool ACbc, const uint8_t* AClair,
                  size_t ATaille, uint8_t* ASortie) {
    const uint8_t zero[16] = {};
    int ecrits = 0;
    if (EVP_EncryptInit_ex2(FContexteChiffre.get(), ACbc ? FAes256Cbc.get() : FAes256Ecb.get(),
                            ACle.data(), ACbc ? zero : nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_set_padding(FContexteChiffre.get(), 0) != 1 ||
        EVP_EncryptUpdate(FContexteChiffre.get(), ASortie, &ecrits, AClair,
                          static_cast<int>(ATaille)) != 1 ||
        static_cast<size_t>(ecrits) != ATaille)
      Echec("enveloppe de la clé");
  }

 private:
  std::unique_ptr<EVP_MD, TLibererMd> FSha256, FSha384, FSha512;
  std::unique_ptr<EVP_CIPHER, TLibererChiffre> FAes128, FAes256Cbc, FAes256Ecb;
  std::unique_ptr<EVP_MD_CTX, TLibererContexteMd> FContexteMd;
  std::unique_ptr<EVP_CIPHER_CTX, TLibererContexteChiffre> FContexteChiffre;
  std::array<uint8_t, 64> FK{};
  std::vector<uint8_t> FTampon;
  std::vector<uint8_t> FChiffre;
};

}  // namespace

TypeClesPdfR6::~TypeClesPdfR6() {
  OPENSSL_cleanse(CleFichier.data(), CleFichier.size());
}

int32_t PermissionsPdfR6(const TypeProtectionPdf& AProtection) {
  // Bits 7, 8 and 13 to 32 are set, bits 1 and 2 clear; bit 10 (accessibility) is always
  // granted; bit 3 prints, bit 12 prints at full quality.
  uint32_t permissions = 0xFFFFF0C0u | 0x200u;
  if (AProtection.Impression == TypeImpressionPdf::ipBasseResolution) permissions |= 0x4u;
  if (AProtection.Impression == TypeImpressionPdf::ipHauteResolution) permissions |= 0x804u;
  return static_cast<int32_t>(permissions);
}

std::array<uint8_t, 32> HacherMotDePassePdfR6(std::string_view AMotDePasse, const uint8_t* ASel,
                                              std::string_view AU) {
  THacheurR6 hacheur;
  return hacheur.Hacher(AMotDePasse, ASel, AU);
}

TypeClesPdfR6 DeriverClesPdfR6(const TypeProtectionPdf& AProtection) {
  TypeClesPdfR6 cles;
  // Validation and key salts of the user, then of the owner.
  uint8_t sels[32];
  RemplirOctetsAleatoires(cles.CleFichier.data(), cles.CleFichier.size());
  RemplirOctetsAleatoires(sels, sizeof(sels));
  THacheurR6 hacheur;
  std::array<uint8_t, 32> hache =
      hacheur.Hacher(AProtection.MotDePasseUtilisateur, sels, std::string_view());
  std::memcpy(cles.U.data(), hache.data(), 32);
  std::memcpy(cles.U.data() + 32, sels, 16);
  hache = hacheur.Hacher(AProtection.MotDePasseUtilisateur, sels + 8, std::string_view());
  hacheur.Envelopper(hache, true, cles.CleFichier.data(), 32, cles.UE.data());
  const std::string_view u(reinterpret_cast<const char*>(cles.U.data()), cles.U.size());
  hache = hacheur.Hacher(AProtection.MotDePasseProprietaire, sels + 16, u);
  std::memcpy(cles.O.data(), hache.data(), 32);
  std::memcpy(cles.O.data() + 32, sels + 16, 16);
  hache = hacheur.Hacher(AProtection.MotDePasseProprietaire, sels + 24, u);
  hacheur.Envelopper(hache, true, cles.CleFichier.data(), 32, cles.OE.data());
  OPENSSL_cleanse(hache.data(), hache.size());
  cles.P = PermissionsPdfR6(AProtection);
  // P on eight bytes, low byte first; metadata enciphered; the marker; four random bytes.
  uint8_t perms[16];
  const auto p = static_cast<uint32_t>(cles.P);
  for (int i = 0; i < 4; ++i) perms[i] = static_cast<uint8_t>(p >> (8 * i));
  for (int i = 4; i < 8; ++i) perms[i] = 0xFF;
  perms[8] = 'T';
  perms[9] = 'a';
  perms[10] = 'd';
  perms[11] = 'b';
  RemplirOctetsAleatoires(perms + 12, 4);
  hacheur.Envelopper(cles.CleFichier, false, perms, 16, cles.Perms.data());
  return cles;
}

}  // namespace calvane
