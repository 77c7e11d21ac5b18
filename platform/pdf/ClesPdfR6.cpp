#include "platform/pdf/ClesPdfR6.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/aleatoire/OctetsAleatoires.h"
#include "platform/erreurs/Exception.h"
#include "platform/pdf/AesCbcEntrelace.h"
#include "platform/pdf/Sha256Entrelace.h"
#include "platform/pdf/Sha512Entrelace.h"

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

// The chains whose rounds run together: as many as the cipher enciphers at once, twice its
// pieces' chains, so that each round offers the side-by-side digests more messages to group by
// length.
constexpr size_t KChainesEnCours = KChainesAesCbcEnsemble;

// The bytes of a round's input enciphered while the ones before are digested: the blocks of a few
// chains that the processor can hold in flight beside the digest's work.
constexpr size_t KMorceauEnFlux = 256;

// One password hash under way: its inputs, its current digest K and its round buffers.
struct TChaineR6 {
  std::string_view MotDePasse;
  const uint8_t* Sel = nullptr;
  std::string_view U;
  std::array<uint8_t, 64> K{};
  unsigned int LongueurK = 0;
  uint32_t Tours = 0;
  bool Finie = false;
  std::vector<uint8_t> Suite;
  std::vector<uint8_t> Chiffre;
  ~TChaineR6() {
    OPENSSL_cleanse(K.data(), K.size());
    if (!Suite.empty()) OPENSSL_cleanse(Suite.data(), Suite.size());
    if (!Chiffre.empty()) OPENSSL_cleanse(Chiffre.data(), Chiffre.size());
  }
};

// The digests, the cipher and their contexts, fetched and made once for all the rounds of all
// the hashes of one derivation: the rounds only re-key them.
class THacheurR6 {
 public:
  // AEntrelace: the rounds' cipher and digests interleaved where the processor allows it.
  explicit THacheurR6(bool AEntrelace = true)
      : FSha256(EVP_MD_fetch(nullptr, "SHA256", nullptr)),
        FSha384(EVP_MD_fetch(nullptr, "SHA384", nullptr)),
        FSha512(EVP_MD_fetch(nullptr, "SHA512", nullptr)),
        FAes128(EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr)),
        FAes256Cbc(EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr)),
        FAes256Ecb(EVP_CIPHER_fetch(nullptr, "AES-256-ECB", nullptr)),
        FContexteMd(EVP_MD_CTX_new()),
        FContexteChiffre(EVP_CIPHER_CTX_new()),
        FContextesEnFlux{TContexteMd(EVP_MD_CTX_new()), TContexteMd(EVP_MD_CTX_new()),
                         TContexteMd(EVP_MD_CTX_new()), TContexteMd(EVP_MD_CTX_new())},
        FEntrelace(AEntrelace && AesCbcEntrelaceDisponible()),
        FSha256Entrelace(AEntrelace && Sha256EntrelaceDisponible()),
        FSha512Entrelace(AEntrelace && Sha512EntrelaceDisponible()) {
    if (!FSha256 || !FSha384 || !FSha512 || !FAes128 || !FAes256Cbc || !FAes256Ecb ||
        !FContexteMd || !FContexteChiffre)
      Echec("algorithmes absents");
    for (const TContexteMd& contexte : FContextesEnFlux)
      if (!contexte) Echec("algorithmes absents");
  }

  // The hashes of independent chains, their rounds run side by side: each round's cipher
  // enciphers the chains together.
  void HacherEnsemble(TChaineR6* AChaines, size_t ANombre) {
    for (size_t c = 0; c < ANombre; ++c) {
      TChaineR6& chaine = AChaines[c];
      chaine.MotDePasse = chaine.MotDePasse.substr(0, KLongueurMaxMotDePasse);
      if (EVP_DigestInit_ex(FContexteMd.get(), FSha256.get(), nullptr) != 1 ||
          EVP_DigestUpdate(FContexteMd.get(), chaine.MotDePasse.data(), chaine.MotDePasse.size()) !=
              1 ||
          EVP_DigestUpdate(FContexteMd.get(), chaine.Sel, 8) != 1 ||
          EVP_DigestUpdate(FContexteMd.get(), chaine.U.data(), chaine.U.size()) != 1 ||
          EVP_DigestFinal_ex(FContexteMd.get(), chaine.K.data(), &chaine.LongueurK) != 1)
        Echec("condensé");
    }
    TChaineR6* enCours[KChainesEnCours];
    while (true) {
      size_t nombre = 0;
      for (size_t c = 0; c < ANombre && nombre < KChainesEnCours; ++c)
        if (!AChaines[c].Finie) enCours[nombre++] = &AChaines[c];
      if (nombre == 0) return;
      for (size_t c = 0; c < nombre; ++c) PreparerTour(*enCours[c]);
      if (FEntrelace && nombre <= KChainesAesCbcEntrelacees) {
        TourEnFlux(enCours, nombre);
      } else {
        ChiffrerTour(enCours, nombre);
        FinirTours(enCours, nombre);
      }
    }
  }

  // AES-256 without padding: CBC with a zero vector for the key's envelopes, ECB for Perms.
  void Envelopper(const uint8_t* ACle, bool ACbc, const uint8_t* AClair, size_t ATaille,
                  uint8_t* ASortie) {
    const uint8_t zero[16] = {};
    int ecrits = 0;
    if (EVP_EncryptInit_ex2(FContexteChiffre.get(), ACbc ? FAes256Cbc.get() : FAes256Ecb.get(),
                            ACle, ACbc ? zero : nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_set_padding(FContexteChiffre.get(), 0) != 1 ||
        EVP_EncryptUpdate(FContexteChiffre.get(), ASortie, &ecrits, AClair,
                          static_cast<int>(ATaille)) != 1 ||
        static_cast<size_t>(ecrits) != ATaille)
      Echec("enveloppe de la clé");
  }

 private:
  // The round's input: the password, K and U, 64 times. The interleaved cipher reads it as one
  // period followed by its first 16 bytes again, so that only the library's cipher needs it
  // written out whole.
  void PreparerTour(TChaineR6& AChaine) const {
    const size_t longueurSuite = AChaine.MotDePasse.size() + AChaine.LongueurK + AChaine.U.size();
    AChaine.Suite.resize(FEntrelace ? longueurSuite + 16 : 64 * longueurSuite);
    uint8_t* suite = AChaine.Suite.data();
    if (!AChaine.MotDePasse.empty())
      std::memcpy(suite, AChaine.MotDePasse.data(), AChaine.MotDePasse.size());
    std::memcpy(suite + AChaine.MotDePasse.size(), AChaine.K.data(), AChaine.LongueurK);
    if (!AChaine.U.empty())
      std::memcpy(suite + AChaine.MotDePasse.size() + AChaine.LongueurK, AChaine.U.data(),
                  AChaine.U.size());
    if (FEntrelace) {
      // K alone is 32 bytes at least: the period is longer than a block.
      std::memcpy(suite + longueurSuite, suite, 16);
    } else {
      for (size_t copie = 1; copie < 64; ++copie)
        std::memcpy(suite + copie * longueurSuite, suite, longueurSuite);
    }
    AChaine.Chiffre.resize(64 * longueurSuite);
  }

  // The interleaved cipher's view of a chain's round.
  static TypeChaineAesCbc ChaineDuTour(TChaineR6& AChaine) {
    return {AChaine.K.data(),       AChaine.K.data() + 16,  AChaine.Suite.data(),
            AChaine.Chiffre.data(), AChaine.Chiffre.size(), AChaine.Chiffre.size() / 64};
  }

  // AES-128-CBC of each input under the first half of its K, the second half as vector.
  void ChiffrerTour(TChaineR6* const* AChaines, size_t ANombre) {
    if (FEntrelace) {
      TypeChaineAesCbc chiffres[KChainesEnCours];
      for (size_t c = 0; c < ANombre; ++c) chiffres[c] = ChaineDuTour(*AChaines[c]);
      ChiffrerAesCbcEntrelace(chiffres, ANombre);
      return;
    }
    for (size_t c = 0; c < ANombre; ++c) {
      TChaineR6& chaine = *AChaines[c];
      int ecrits = 0;
      if (EVP_EncryptInit_ex2(FContexteChiffre.get(), FAes128.get(), chaine.K.data(),
                              chaine.K.data() + 16, nullptr) != 1 ||
          EVP_CIPHER_CTX_set_padding(FContexteChiffre.get(), 0) != 1 ||
          EVP_EncryptUpdate(FContexteChiffre.get(), chaine.Chiffre.data(), &ecrits,
                            chaine.Suite.data(), static_cast<int>(chaine.Suite.size())) != 1 ||
          static_cast<size_t>(ecrits) != chaine.Suite.size())
        Echec("chiffrement des tours");
    }
  }

  enum class TCondenseTour : uint8_t { cSha256, cSha384, cSha512 };

  const EVP_MD* Condense(TCondenseTour ACondense) const {
    switch (ACondense) {
      case TCondenseTour::cSha256:
        return FSha256.get();
      case TCondenseTour::cSha384:
        return FSha384.get();
      case TCondenseTour::cSha512:
        break;
    }
    return FSha512.get();
  }

  // One round of at most KChainesAesCbcEntrelacees chains, their inputs enciphered a piece at a
  // time while the piece before is digested: a CBC chain waits on each block and leaves the
  // processor's other units idle, which the digests then fill. The first piece tells each chain
  // its digest; four SHA-384 or SHA-512 digests side by side take less than the library's four
  // one after the other even without the cipher beside them, so such a round goes the general
  // way.
  void TourEnFlux(TChaineR6* const* AChaines, size_t ANombre) {
    TypeChaineAesCbc chiffres[KChainesAesCbcEntrelacees];
    size_t longueur = 0;
    for (size_t c = 0; c < ANombre; ++c) {
      chiffres[c] = ChaineDuTour(*AChaines[c]);
      longueur = std::max(longueur, AChaines[c]->Chiffre.size());
    }
    FChiffreParMorceaux.Preparer(chiffres, ANombre);
    FChiffreParMorceaux.Chiffrer(0, KMorceauEnFlux);
    size_t longs = 0;
    TCondenseTour condenses[KChainesAesCbcEntrelacees];
    for (size_t c = 0; c < ANombre; ++c) {
      condenses[c] = CondenseDuTour(*AChaines[c]);
      if (condenses[c] != TCondenseTour::cSha256) ++longs;
    }
    if (FSha512Entrelace && longs >= KVoies256Sha512) {
      FChiffreParMorceaux.Chiffrer(KMorceauEnFlux, longueur);
      FinirTours(AChaines, ANombre);
      return;
    }
    for (size_t c = 0; c < ANombre; ++c)
      if (EVP_DigestInit_ex(FContextesEnFlux[c].get(), Condense(condenses[c]), nullptr) != 1)
        Echec("condensé des tours");
    // The piece after the one digested is enciphered first, so that both run together.
    size_t chiffre = KMorceauEnFlux;
    for (size_t condense = 0; condense < longueur; condense += KMorceauEnFlux) {
      if (chiffre < longueur) {
        FChiffreParMorceaux.Chiffrer(chiffre, chiffre + KMorceauEnFlux);
        chiffre += KMorceauEnFlux;
      }
      for (size_t c = 0; c < ANombre; ++c) {
        const TChaineR6& chaine = *AChaines[c];
        if (condense >= chaine.Chiffre.size()) continue;
        if (EVP_DigestUpdate(FContextesEnFlux[c].get(), chaine.Chiffre.data() + condense,
                             std::min(KMorceauEnFlux, chaine.Chiffre.size() - condense)) != 1)
          Echec("condensé des tours");
      }
    }
    for (size_t c = 0; c < ANombre; ++c) {
      TChaineR6& chaine = *AChaines[c];
      unsigned int longueurK = 0;
      if (EVP_DigestFinal_ex(FContextesEnFlux[c].get(), chaine.K.data(), &longueurK) != 1)
        Echec("condensé des tours");
      chaine.LongueurK = longueurK;
      FinirTour(chaine);
    }
  }

  // At least 64 rounds, then until the last byte of the cipher is at most the round count less
  // 32.
  static void FinirTour(TChaineR6& AChaine) {
    ++AChaine.Tours;
    if (AChaine.Tours >= 64 && AChaine.Chiffre.back() <= AChaine.Tours - 32) AChaine.Finie = true;
  }

  // The digest the cipher's first 16 bytes pick.
  static TCondenseTour CondenseDuTour(const TChaineR6& AChaine) {
    uint32_t somme = 0;
    for (size_t i = 0; i < 16; ++i) somme += AChaine.Chiffre[i];
    return somme % 3 == 0   ? TCondenseTour::cSha256
           : somme % 3 == 1 ? TCondenseTour::cSha384
                            : TCondenseTour::cSha512;
  }

  // Each chain's digest of its cipher becomes its K (FinirTour). The chains' SHA-256 digests run
  // interleaved, their SHA-384 and SHA-512 ones (the same rounds) side by side where that takes
  // less time than one after the other.
  void FinirTours(TChaineR6* const* AChaines, size_t ANombre) {
    TypeMessageSha256 courts[KChainesEnCours];
    size_t nombreCourts = 0;
    TypeMessageSha512 longs[KChainesEnCours];
    size_t nombreLongs = 0;
    for (size_t c = 0; c < ANombre; ++c) {
      TChaineR6& chaine = *AChaines[c];
      switch (CondenseDuTour(chaine)) {
        case TCondenseTour::cSha256:
          courts[nombreCourts++] = {chaine.Chiffre.data(), chaine.Chiffre.size(), chaine.K.data()};
          chaine.LongueurK = SHA256_DIGEST_LENGTH;
          break;
        case TCondenseTour::cSha384:
          longs[nombreLongs++] = {chaine.Chiffre.data(), chaine.Chiffre.size(), true,
                                  chaine.K.data()};
          chaine.LongueurK = SHA384_DIGEST_LENGTH;
          break;
        case TCondenseTour::cSha512:
          longs[nombreLongs++] = {chaine.Chiffre.data(), chaine.Chiffre.size(), false,
                                  chaine.K.data()};
          chaine.LongueurK = SHA512_DIGEST_LENGTH;
          break;
      }
    }
    // One SHA-256 alone goes faster through the library.
    if (FSha256Entrelace && nombreCourts > 1) {
      HacherSha256Entrelace(courts, nombreCourts);
    } else {
      for (size_t m = 0; m < nombreCourts; ++m)
        Condenser(FSha256.get(), courts[m].Octets, courts[m].Taille, courts[m].Condense);
    }
    bool entrelace[KChainesEnCours] = {};
    if (FSha512Entrelace) {
      for (const std::vector<size_t>& groupe : GroupesSha512Entrelaces(longs, nombreLongs)) {
        TypeMessageSha512 ensemble[KMessagesSha512Entrelaces];
        for (size_t m = 0; m < groupe.size(); ++m) {
          ensemble[m] = longs[groupe[m]];
          entrelace[groupe[m]] = true;
        }
        HacherSha512Entrelace(ensemble, groupe.size());
      }
    }
    for (size_t m = 0; m < nombreLongs; ++m)
      if (!entrelace[m])
        Condenser(longs[m].Sha384 ? FSha384.get() : FSha512.get(), longs[m].Octets, longs[m].Taille,
                  longs[m].Condense);
    for (size_t c = 0; c < ANombre; ++c) FinirTour(*AChaines[c]);
  }

  // Through the context made once: the library's one-shot functions fetch the digest anew on
  // each call.
  void Condenser(const EVP_MD* ACondense, const uint8_t* AOctets, size_t ATaille,
                 uint8_t* ASortie) {
    if (EVP_DigestInit_ex(FContexteMd.get(), ACondense, nullptr) != 1 ||
        EVP_DigestUpdate(FContexteMd.get(), AOctets, ATaille) != 1 ||
        EVP_DigestFinal_ex(FContexteMd.get(), ASortie, nullptr) != 1)
      Echec("condensé des tours");
  }

  std::unique_ptr<EVP_MD, TLibererMd> FSha256, FSha384, FSha512;
  std::unique_ptr<EVP_CIPHER, TLibererChiffre> FAes128, FAes256Cbc, FAes256Ecb;
  using TContexteMd = std::unique_ptr<EVP_MD_CTX, TLibererContexteMd>;
  TContexteMd FContexteMd;
  std::unique_ptr<EVP_CIPHER_CTX, TLibererContexteChiffre> FContexteChiffre;
  // A round's digests when its pieces are digested as they are enciphered, one a chain.
  TContexteMd FContextesEnFlux[KChainesAesCbcEntrelacees];
  TAesCbcEntrelaceParMorceaux FChiffreParMorceaux;
  const bool FEntrelace;
  const bool FSha256Entrelace;
  const bool FSha512Entrelace;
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

std::vector<std::array<uint8_t, 32>> HacherMotsDePassePdfR6(
    const std::vector<TypeMotDePassePdfR6>& AMotsDePasse, bool AChiffreEntrelace) {
  std::vector<TChaineR6> chaines(AMotsDePasse.size());
  for (size_t c = 0; c < chaines.size(); ++c) {
    chaines[c].MotDePasse = AMotsDePasse[c].MotDePasse;
    chaines[c].Sel = AMotsDePasse[c].Sel;
    chaines[c].U = AMotsDePasse[c].U;
  }
  THacheurR6 hacheur(AChiffreEntrelace);
  hacheur.HacherEnsemble(chaines.data(), chaines.size());
  std::vector<std::array<uint8_t, 32>> resultats(chaines.size());
  for (size_t c = 0; c < chaines.size(); ++c)
    std::memcpy(resultats[c].data(), chaines[c].K.data(), resultats[c].size());
  return resultats;
}

std::array<uint8_t, 32> HacherMotDePassePdfR6(std::string_view AMotDePasse, const uint8_t* ASel,
                                              std::string_view AU, bool AChiffreEntrelace) {
  return HacherMotsDePassePdfR6({{AMotDePasse, ASel, AU}}, AChiffreEntrelace).front();
}

std::vector<TypeClesPdfR6> DeriverClesPdfR6(const std::vector<TypeProtectionPdf>& AProtections) {
  const size_t nombre = AProtections.size();
  std::vector<TypeClesPdfR6> cles(nombre);
  // Each protection's validation and key salts of the user, then of the owner.
  std::vector<std::array<uint8_t, 32>> sels(nombre);
  for (size_t i = 0; i < nombre; ++i) {
    RemplirOctetsAleatoires(cles[i].CleFichier.data(), cles[i].CleFichier.size());
    RemplirOctetsAleatoires(sels[i].data(), sels[i].size());
  }
  THacheurR6 hacheur;
  // Every user's two hashes side by side, then every owner's two (which take U).
  {
    std::vector<TChaineR6> utilisateurs(2 * nombre);
    for (size_t i = 0; i < 2 * nombre; ++i) {
      utilisateurs[i].MotDePasse = AProtections[i / 2].MotDePasseUtilisateur;
      utilisateurs[i].Sel = sels[i / 2].data() + 8 * (i % 2);
    }
    hacheur.HacherEnsemble(utilisateurs.data(), utilisateurs.size());
    for (size_t i = 0; i < nombre; ++i) {
      std::memcpy(cles[i].U.data(), utilisateurs[2 * i].K.data(), 32);
      std::memcpy(cles[i].U.data() + 32, sels[i].data(), 16);
      hacheur.Envelopper(utilisateurs[2 * i + 1].K.data(), true, cles[i].CleFichier.data(), 32,
                         cles[i].UE.data());
    }
  }
  std::vector<TChaineR6> proprietaires(2 * nombre);
  for (size_t i = 0; i < 2 * nombre; ++i) {
    proprietaires[i].MotDePasse = AProtections[i / 2].MotDePasseProprietaire;
    proprietaires[i].Sel = sels[i / 2].data() + 16 + 8 * (i % 2);
    proprietaires[i].U =
        std::string_view(reinterpret_cast<const char*>(cles[i / 2].U.data()), cles[i / 2].U.size());
  }
  hacheur.HacherEnsemble(proprietaires.data(), proprietaires.size());
  for (size_t i = 0; i < nombre; ++i) {
    std::memcpy(cles[i].O.data(), proprietaires[2 * i].K.data(), 32);
    std::memcpy(cles[i].O.data() + 32, sels[i].data() + 16, 16);
    hacheur.Envelopper(proprietaires[2 * i + 1].K.data(), true, cles[i].CleFichier.data(), 32,
                       cles[i].OE.data());
    cles[i].P = PermissionsPdfR6(AProtections[i]);
    // P on eight bytes, low byte first; metadata enciphered; the marker; four random bytes.
    uint8_t perms[16];
    const auto p = static_cast<uint32_t>(cles[i].P);
    for (int octet = 0; octet < 4; ++octet) perms[octet] = static_cast<uint8_t>(p >> (8 * octet));
    for (int octet = 4; octet < 8; ++octet) perms[octet] = 0xFF;
    perms[8] = 'T';
    perms[9] = 'a';
    perms[10] = 'd';
    perms[11] = 'b';
    RemplirOctetsAleatoires(perms + 12, 4);
    hacheur.Envelopper(cles[i].CleFichier.data(), false, perms, 16, cles[i].Perms.data());
  }
  return cles;
}

TypeClesPdfR6 DeriverClesPdfR6(const TypeProtectionPdf& AProtection) {
  return std::move(DeriverClesPdfR6(std::vector<TypeProtectionPdf>{AProtection}).front());
}

}  // namespace calvane
