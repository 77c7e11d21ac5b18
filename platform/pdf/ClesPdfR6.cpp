#include "platform/pdf/ClesPdfR6.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <cstring>
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif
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

// AES-128 in CBC mode on two independent chains at once, with the processor's AES
// instructions: each chain's key is the first 16 bytes of its K and its vector the next 16;
// the lengths are whole blocks.
bool AesMateriel() {
#if defined(__x86_64__) || defined(__i386__)
  return __builtin_cpu_supports("aes") && __builtin_cpu_supports("sse2");
#else
  return false;
#endif
}

#if defined(__x86_64__) || defined(__i386__)
#define CALVANE_CIBLE_AES __attribute__((target("aes,sse2")))

CALVANE_CIBLE_AES inline __m128i EtapeCle(__m128i ACle, __m128i AAide) {
  AAide = _mm_shuffle_epi32(AAide, 0xFF);
  ACle = _mm_xor_si128(ACle, _mm_slli_si128(ACle, 4));
  ACle = _mm_xor_si128(ACle, _mm_slli_si128(ACle, 4));
  ACle = _mm_xor_si128(ACle, _mm_slli_si128(ACle, 4));
  return _mm_xor_si128(ACle, AAide);
}

CALVANE_CIBLE_AES void DevelopperCle(const uint8_t* ACle, __m128i* ATours) {
  ATours[0] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ACle));
  ATours[1] = EtapeCle(ATours[0], _mm_aeskeygenassist_si128(ATours[0], 0x01));
  ATours[2] = EtapeCle(ATours[1], _mm_aeskeygenassist_si128(ATours[1], 0x02));
  ATours[3] = EtapeCle(ATours[2], _mm_aeskeygenassist_si128(ATours[2], 0x04));
  ATours[4] = EtapeCle(ATours[3], _mm_aeskeygenassist_si128(ATours[3], 0x08));
  ATours[5] = EtapeCle(ATours[4], _mm_aeskeygenassist_si128(ATours[4], 0x10));
  ATours[6] = EtapeCle(ATours[5], _mm_aeskeygenassist_si128(ATours[5], 0x20));
  ATours[7] = EtapeCle(ATours[6], _mm_aeskeygenassist_si128(ATours[6], 0x40));
  ATours[8] = EtapeCle(ATours[7], _mm_aeskeygenassist_si128(ATours[7], 0x80));
  ATours[9] = EtapeCle(ATours[8], _mm_aeskeygenassist_si128(ATours[8], 0x1B));
  ATours[10] = EtapeCle(ATours[9], _mm_aeskeygenassist_si128(ATours[9], 0x36));
}

CALVANE_CIBLE_AES __m128i ChiffrerBloc(__m128i ABloc, const __m128i* ATours) {
  ABloc = _mm_xor_si128(ABloc, ATours[0]);
  for (int tour = 1; tour < 10; ++tour) ABloc = _mm_aesenc_si128(ABloc, ATours[tour]);
  return _mm_aesenclast_si128(ABloc, ATours[10]);
}

CALVANE_CIBLE_AES void ChiffrerCbcAes128Deux(const uint8_t* AKA, const uint8_t* AClairA,
                                             uint8_t* AChiffreA, size_t ABlocsA, const uint8_t* AKB,
                                             const uint8_t* AClairB, uint8_t* AChiffreB,
                                             size_t ABlocsB) {
  __m128i toursA[11], toursB[11];
  DevelopperCle(AKA, toursA);
  DevelopperCle(AKB, toursB);
  __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(AKA + 16));
  __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(AKB + 16));
  const size_t communs = ABlocsA < ABlocsB ? ABlocsA : ABlocsB;
  size_t i = 0;
  for (; i < communs; ++i) {
    a = _mm_xor_si128(a, _mm_loadu_si128(reinterpret_cast<const __m128i*>(AClairA + 16 * i)));
    b = _mm_xor_si128(b, _mm_loadu_si128(reinterpret_cast<const __m128i*>(AClairB + 16 * i)));
    a = _mm_xor_si128(a, toursA[0]);
    b = _mm_xor_si128(b, toursB[0]);
    for (int tour = 1; tour < 10; ++tour) {
      a = _mm_aesenc_si128(a, toursA[tour]);
      b = _mm_aesenc_si128(b, toursB[tour]);
    }
    a = _mm_aesenclast_si128(a, toursA[10]);
    b = _mm_aesenclast_si128(b, toursB[10]);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(AChiffreA + 16 * i), a);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(AChiffreB + 16 * i), b);
  }
  for (size_t j = i; j < ABlocsA; ++j) {
    a = ChiffrerBloc(
        _mm_xor_si128(a, _mm_loadu_si128(reinterpret_cast<const __m128i*>(AClairA + 16 * j))),
        toursA);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(AChiffreA + 16 * j), a);
  }
  for (size_t j = i; j < ABlocsB; ++j) {
    b = ChiffrerBloc(
        _mm_xor_si128(b, _mm_loadu_si128(reinterpret_cast<const __m128i*>(AClairB + 16 * j))),
        toursB);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(AChiffreB + 16 * j), b);
  }
  OPENSSL_cleanse(toursA, sizeof(toursA));
  OPENSSL_cleanse(toursB, sizeof(toursB));
}
#else
void ChiffrerCbcAes128Deux(const uint8_t*, const uint8_t*, uint8_t*, size_t, const uint8_t*,
                           const uint8_t*, uint8_t*, size_t) {
  Echec("instructions AES absentes");
}
#endif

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

  // One password hash under way: its inputs, its key K and the round's buffers.
  struct TVoie {
    std::string_view MotDePasse;
    const uint8_t* Sel = nullptr;
    std::string_view U;
    std::array<uint8_t, 64> K{};
    unsigned int LongueurK = 0;
    std::vector<uint8_t> Suite;
    std::vector<uint8_t> E;
    uint32_t Tours = 0;
    bool Finie = false;
    ~TVoie() {
      OPENSSL_cleanse(K.data(), K.size());
      if (!Suite.empty()) OPENSSL_cleanse(Suite.data(), Suite.size());
      if (!E.empty()) OPENSSL_cleanse(E.data(), E.size());
    }
  };

  std::array<uint8_t, 32> Hacher(std::string_view AMotDePasse, const uint8_t* ASel,
                                 std::string_view AU) {
    TVoie voie;
    Preparer(voie, AMotDePasse, ASel, AU);
    HacherVoies(&voie, nullptr);
    std::array<uint8_t, 32> resultat;
    std::memcpy(resultat.data(), voie.K.data(), resultat.size());
    return resultat;
  }

  // Two independent hashes side by side: their rounds' AES chains run interleaved, as each one
  // alone waits on its previous block.
  void HacherDeux(std::string_view AMotDePasseA, const uint8_t* ASelA, std::string_view AUA,
                  std::string_view AMotDePasseB, const uint8_t* ASelB, std::string_view AUB,
                  std::array<uint8_t, 32>& AHacheA, std::array<uint8_t, 32>& AHacheB) {
    TVoie a, b;
    Preparer(a, AMotDePasseA, ASelA, AUA);
    Preparer(b, AMotDePasseB, ASelB, AUB);
    HacherVoies(&a, &b);
    std::memcpy(AHacheA.data(), a.K.data(), AHacheA.size());
    std::memcpy(AHacheB.data(), b.K.data(), AHacheB.size());
  }

 private:
  void Preparer(TVoie& AVoie, std::string_view AMotDePasse, const uint8_t* ASel,
                std::string_view AU) {
    AVoie.MotDePasse = AMotDePasse.substr(0, KLongueurMaxMotDePasse);
    AVoie.Sel = ASel;
    AVoie.U = AU;
    if (EVP_DigestInit_ex(FContexteMd.get(), FSha256.get(), nullptr) != 1 ||
        EVP_DigestUpdate(FContexteMd.get(), AVoie.MotDePasse.data(), AVoie.MotDePasse.size()) !=
            1 ||
        EVP_DigestUpdate(FContexteMd.get(), ASel, 8) != 1 ||
        EVP_DigestUpdate(FContexteMd.get(), AU.data(), AU.size()) != 1 ||
        EVP_DigestFinal_ex(FContexteMd.get(), AVoie.K.data(), &AVoie.LongueurK) != 1)
      Echec("condensé");
  }

  // The round's input: password, K and U, 64 times.
  static void RemplirSuite(TVoie& AVoie) {
    const std::string_view motDePasse = AVoie.MotDePasse;
    const size_t longueurSuite = motDePasse.size() + AVoie.LongueurK + AVoie.U.size();
    AVoie.Suite.resize(64 * longueurSuite);
    uint8_t* suite = AVoie.Suite.data();
    if (!motDePasse.empty()) std::memcpy(suite, motDePasse.data(), motDePasse.size());
    std::memcpy(suite + motDePasse.size(), AVoie.K.data(), AVoie.LongueurK);
    if (!AVoie.U.empty())
      std::memcpy(suite + motDePasse.size() + AVoie.LongueurK, AVoie.U.data(), AVoie.U.size());
    for (size_t copie = 1; copie < 64; ++copie)
      std::memcpy(suite + copie * longueurSuite, suite, longueurSuite);
    AVoie.E.resize(AVoie.Suite.size());
  }

  void ChiffrerSeule(TVoie& AVoie) {
    int ecrits = 0;
    if (EVP_EncryptInit_ex2(FContexteChiffre.get(), FAes128.get(), AVoie.K.data(),
                            AVoie.K.data() + 16, nullptr) != 1 ||
        EVP_CIPHER_CTX_set_padding(FContexteChiffre.get(), 0) != 1 ||
        EVP_EncryptUpdate(FContexteChiffre.get(), AVoie.E.data(), &ecrits, AVoie.Suite.data(),
                          static_cast<int>(AVoie.Suite.size())) != 1 ||
        static_cast<size_t>(ecrits) != AVoie.Suite.size())
      Echec("chiffrement des tours");
  }

  // E's digest becomes K; true once the hash is done (at least 64 rounds, then until the last
  // byte of E is at most the round count less 32).
  bool Condenser(TVoie& AVoie) {
    uint32_t somme = 0;
    for (size_t i = 0; i < 16; ++i) somme += AVoie.E[i];
    const EVP_MD* condense = somme % 3 == 0   ? FSha256.get()
                             : somme % 3 == 1 ? FSha384.get()
                                              : FSha512.get();
    if (EVP_DigestInit_ex(FContexteMd.get(), condense, nullptr) != 1 ||
        EVP_DigestUpdate(FContexteMd.get(), AVoie.E.data(), AVoie.E.size()) != 1 ||
        EVP_DigestFinal_ex(FContexteMd.get(), AVoie.K.data(), &AVoie.LongueurK) != 1)
      Echec("condensé des tours");
    ++AVoie.Tours;
    return AVoie.Tours >= 64 && AVoie.E.back() <= AVoie.Tours - 32;
  }

  // AB may be null. Each hash stops at its own round; the other goes on alone.
  void HacherVoies(TVoie* AA, TVoie* AB) {
    while (!AA->Finie || (AB != nullptr && !AB->Finie)) {
      TVoie* voies[2] = {AA->Finie ? nullptr : AA, AB == nullptr || AB->Finie ? nullptr : AB};
      for (TVoie* voie : voies)
        if (voie != nullptr) RemplirSuite(*voie);
      if (voies[0] != nullptr && voies[1] != nullptr && FAesMateriel) {
        ChiffrerCbcAes128Deux(voies[0]->K.data(), voies[0]->Suite.data(), voies[0]->E.data(),
                              voies[0]->Suite.size() / 16, voies[1]->K.data(),
                              voies[1]->Suite.data(), voies[1]->E.data(),
                              voies[1]->Suite.size() / 16);
      } else {
        for (TVoie* voie : voies)
          if (voie != nullptr) ChiffrerSeule(*voie);
      }
      for (TVoie* voie : voies)
        if (voie != nullptr) voie->Finie = Condenser(*voie);
    }
  }

 public:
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
  const bool FAesMateriel = AesMateriel();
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

void HacherDeuxMotsDePassePdfR6(std::string_view AMotDePasseA, const uint8_t* ASelA,
                                std::string_view AUA, std::string_view AMotDePasseB,
                                const uint8_t* ASelB, std::string_view AUB,
                                std::array<uint8_t, 32>& AHacheA,
                                std::array<uint8_t, 32>& AHacheB) {
  THacheurR6 hacheur;
  hacheur.HacherDeux(AMotDePasseA, ASelA, AUA, AMotDePasseB, ASelB, AUB, AHacheA, AHacheB);
}

TypeClesPdfR6 DeriverClesPdfR6(const TypeProtectionPdf& AProtection) {
  TypeClesPdfR6 cles;
  // Validation and key salts of the user, then of the owner.
  uint8_t sels[32];
  RemplirOctetsAleatoires(cles.CleFichier.data(), cles.CleFichier.size());
  RemplirOctetsAleatoires(sels, sizeof(sels));
  THacheurR6 hacheur;
  // The user's two hashes, then the owner's two, which read U.
  std::array<uint8_t, 32> validation, cle;
  const std::string_view utilisateur = AProtection.MotDePasseUtilisateur;
  hacheur.HacherDeux(utilisateur, sels, {}, utilisateur, sels + 8, {}, validation, cle);
  std::memcpy(cles.U.data(), validation.data(), 32);
  std::memcpy(cles.U.data() + 32, sels, 16);
  hacheur.Envelopper(cle, true, cles.CleFichier.data(), 32, cles.UE.data());
  const std::string_view u(reinterpret_cast<const char*>(cles.U.data()), cles.U.size());
  const std::string_view proprietaire = AProtection.MotDePasseProprietaire;
  hacheur.HacherDeux(proprietaire, sels + 16, u, proprietaire, sels + 24, u, validation, cle);
  std::memcpy(cles.O.data(), validation.data(), 32);
  std::memcpy(cles.O.data() + 32, sels + 16, 16);
  hacheur.Envelopper(cle, true, cles.CleFichier.data(), 32, cles.OE.data());
  OPENSSL_cleanse(validation.data(), validation.size());
  OPENSSL_cleanse(cle.data(), cle.size());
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
