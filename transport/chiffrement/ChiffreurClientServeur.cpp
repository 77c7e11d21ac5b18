/*
 * Encrypts and decrypts the blocks exchanged between client and server with AES-128, under a key
 * derived by MD5 from a text or from logins and passwords. A block starts with the 16-byte
 * initialisation vector, the 16-byte MD5 of the clear data, the total size and the clear size,
 * followed by the encrypted data. Encryption fills this header; decryption checks its sizes first,
 * then decrypts and compares the digest. The vector overloads size the buffers and rely on the
 * pointer overloads for the work.
 */
#include "transport/chiffrement/ChiffreurClientServeur.h"

#include <algorithm>
#include <cstring>

#include "foundation/texte/Chaine.h"
#include "platform/crypto/HacheurCrypto.h"
#include "transport/chiffrement/ExceptionChiffrement.h"

namespace calvane {

namespace {

std::vector<uint8_t> Md5(const void* ADonnees, size_t ATaille) {
  THacheurCrypto hacheur(TypeAlgorithmeHachage::MD5);
  hacheur.Ajouter(ADonnees, ATaille);
  return hacheur.Empreinte();
}

// An MD5 digest has 16 bytes, exactly an AES-128 key, so a text of any length will do. Both ends
// must build the same text byte for byte, or they get unrelated keys.
TChiffreurAES128::TypeCle CleDepuisTexte(std::string_view ATexte) {
  const std::vector<uint8_t> empreinte = Md5(ATexte.data(), ATexte.size());
  TChiffreurAES128::TypeCle cle{};
  std::copy(empreinte.begin(), empreinte.end(), cle.begin());
  return cle;
}

// Least significant byte first, whatever the machine's own order: 0x01020304 is written 04 03 02
// 01.
void EcrireCardinal(uint8_t* ADestination, uint32_t AValeur) {
  for (int i = 0; i < 4; ++i) ADestination[i] = static_cast<uint8_t>(AValeur >> (8 * i));
}

uint32_t LireCardinal(const uint8_t* ASource) {
  // The casts come before the shifts because a uint8_t would be promoted to a signed int, which a
  // shift by 24 could overflow.
  return static_cast<uint32_t>(ASource[0]) | static_cast<uint32_t>(ASource[1]) << 8 |
         static_cast<uint32_t>(ASource[2]) << 16 | static_cast<uint32_t>(ASource[3]) << 24;
}

}  // namespace

TChiffreurClientServeur::TChiffreurClientServeur(std::string_view ACle)
    : FCle(CleDepuisTexte(ACle)) {}

TChiffreurClientServeur::TChiffreurClientServeur(const TypeLoginChiffre& ALogin,
                                                 const TypeLoginChiffre& ALoginEtendu)
    : FCle(CleDepuisTexte(TexteCleLogins(ALogin.EnClair(), ALoginEtendu.EnClair()))) {}

// The logins are taken in normalised form and the passwords as they are, so only the former can
// tolerate differences of writing.
TChiffreurClientServeur::TChiffreurClientServeur(const TypeLoginChiffre& ALogin,
                                                 const TypeMotDePasseChiffre& AMotDePasse,
                                                 const TypeLoginChiffre& ALoginEtendu,
                                                 const TypeMotDePasseChiffre& AMotDePasseEtendu)
    : FCle(CleDepuisTexte(TexteCleLoginsMotsDePasse(
          ALogin.EnClairNormalise(), AMotDePasse.EnClair(), ALoginEtendu.EnClairNormalise(),
          AMotDePasseEtendu.EnClair()))) {}

std::string TChiffreurClientServeur::TexteCleLogins(std::string_view ALogin,
                                                    std::string_view ALoginEtendu) {
  std::string joints(ALogin);
  joints += kSeparateurLogins;
  joints += ALoginEtendu;
  // The conversion applies to the joined logins, separator included, and the markers are added
  // afterwards, outside it.
  return kMarqueurFin + ChaineSelonModeComparaison(joints, 3) + kMarqueurFin;
}

std::string TChiffreurClientServeur::TexteCleLoginsMotsDePasse(std::string_view ALogin,
                                                               std::string_view AMotDePasse,
                                                               std::string_view ALoginEtendu,
                                                               std::string_view AMotDePasseEtendu) {
  std::string texte(1, kMarqueurFin);
  texte.append(ALogin).append(1, kSeparateurMotDePasse).append(AMotDePasse);
  texte.append(1, kSeparateurLogins);
  texte.append(ALoginEtendu).append(1, kSeparateurMotDePasse).append(AMotDePasseEtendu);
  texte += kMarqueurFin;
  return texte;
}

// The result is narrowed to 32 bits, so callers must bound the size beforehand; both Chiffrer
// overloads do so.
uint32_t TChiffreurClientServeur::TailleApresChiffrement(uint32_t ATailleDonneesEnClair) {
  return static_cast<uint32_t>(TChiffreurAES128::TailleAvecPadding(ATailleDonneesEnClair) +
                               kTailleEntete);
}

// Throws unless the header agrees with the length received: the stored total must equal it, and so
// must the clear size once padded and added to the header. The minimum length is tested first, so
// that reading the sizes at offsets 32 and 36 stays inside the block.
uint32_t TChiffreurClientServeur::TailleApresDechiffrement(const uint8_t* ADonneesChiffrees,
                                                           size_t ATailleDonneesChiffrees) {
  if (ATailleDonneesChiffrees < kTailleEntete) throw EExceptionChiffrement();
  const uint32_t total = LireCardinal(ADonneesChiffrees + 32);
  const uint32_t clair = LireCardinal(ADonneesChiffrees + 36);
  if (total != ATailleDonneesChiffrees ||
      TChiffreurAES128::TailleAvecPadding(clair) + kTailleEntete != ATailleDonneesChiffrees)
    throw EExceptionChiffrement();
  return clair;
}

void TChiffreurClientServeur::Chiffrer(const uint8_t* AChiffrer, uint32_t ATailleAChiffrer,
                                       uint32_t ATailleChiffre, uint8_t* AChiffre) const {
  // The margin of 64 bytes leaves room for header and padding, so the computed size cannot wrap
  // round; it is tested first because the second condition relies on it. The caller must announce
  // exactly the resulting size, not merely a sufficient one.
  if (ATailleAChiffrer > 0xFFFFFFFFu - 64 ||
      ATailleChiffre != TailleApresChiffrement(ATailleAChiffrer))
    throw EExceptionChiffrement();
  try {
    TChiffreurAES128 chiffreur(FCle);
    // A vector is generated for each call and travels in the header, since the receiver needs the
    // same one to decrypt.
    const TChiffreurAES128::TypeCle vecteur = TChiffreurAES128::GenererVecteurInitialisation();
    chiffreur.SetVecteurInitialisation(vecteur);
    const std::vector<uint8_t> clair(AChiffrer, AChiffrer + ATailleAChiffrer);
    const std::vector<uint8_t> empreinte = Md5(clair.data(), clair.size());
    const std::vector<uint8_t> chiffre = chiffreur.Chiffrer(clair);
    // Checked before anything is written, so the copy below cannot run past the caller's buffer.
    if (chiffre.size() != ATailleChiffre - kTailleEntete) throw EExceptionChiffrement();
    std::memcpy(AChiffre, vecteur.data(), 16);
    std::memcpy(AChiffre + 16, empreinte.data(), 16);
    EcrireCardinal(AChiffre + 32, ATailleChiffre);
    EcrireCardinal(AChiffre + 36, ATailleAChiffrer);
    std::memcpy(AChiffre + kTailleEntete, chiffre.data(), chiffre.size());
  } catch (const ErreurCrypto& erreur) {
    // Callers see a single exception type, which keeps the code and text of the library's error.
    throw EExceptionChiffrement(erreur.Code(), erreur.what());
  }
}

std::vector<uint8_t> TChiffreurClientServeur::Chiffrer(
    const std::vector<uint8_t>& AChiffrer) const {
  // This limit, 4294967040, is below the one in the overload called next. It has to be tested here
  // because the narrowing and the allocation come before that call.
  if (AChiffrer.size() > 0xFFFFFF00u) throw EExceptionChiffrement();
  const auto taille = static_cast<uint32_t>(AChiffrer.size());
  std::vector<uint8_t> bloc(TailleApresChiffrement(taille));
  Chiffrer(AChiffrer.data(), taille, static_cast<uint32_t>(bloc.size()), bloc.data());
  return bloc;
}

// Inconsistent sizes throw, while data that does not decrypt properly returns false. ADechiffre is
// written only after every check has passed, so it is untouched in both cases.
bool TChiffreurClientServeur::TryDechiffrer(const uint8_t* ADechiffrer, size_t ATailleADechiffrer,
                                            uint32_t ATailleDechiffre, uint8_t* ADechiffre) const {
  if (ATailleDechiffre != TailleApresDechiffrement(ADechiffrer, ATailleADechiffrer))
    throw EExceptionChiffrement();
  TChiffreurAES128 chiffreur(FCle);
  TChiffreurAES128::TypeCle vecteur{};
  std::memcpy(vecteur.data(), ADechiffrer, 16);
  chiffreur.SetVecteurInitialisation(vecteur);
  std::vector<uint8_t> clair;
  try {
    clair = chiffreur.Dechiffrer(
        std::vector<uint8_t>(ADechiffrer + kTailleEntete, ADechiffrer + ATailleADechiffrer));
  } catch (const ErreurCrypto&) {
    return false;
  }
  // Padding rounds sizes up to whole blocks, so the header test alone accepts several clear sizes;
  // the exact one is known only after decryption.
  if (clair.size() != ATailleDechiffre) return false;
  const std::vector<uint8_t> empreinte = Md5(clair.data(), clair.size());
  // A wrong key can by chance yield valid padding; comparing with the digest stored at offset 16
  // detects that.
  if (!std::equal(empreinte.begin(), empreinte.end(), ADechiffrer + 16)) return false;
  std::copy(clair.begin(), clair.end(), ADechiffre);
  return true;
}

bool TChiffreurClientServeur::TryDechiffrer(const std::vector<uint8_t>& ADechiffrer,
                                            std::vector<uint8_t>& ADechiffre) const {
  uint32_t taille = 0;
  try {
    // Here a malformed header is an ordinary failure, so the exception becomes false.
    taille = TailleApresDechiffrement(ADechiffrer.data(), ADechiffrer.size());
  } catch (const EExceptionChiffrement&) {
    return false;
  }
  // The size has been checked against the length received, so the allocation cannot exceed the
  // block itself. Working in a local vector leaves ADechiffre unchanged on failure.
  std::vector<uint8_t> clair(taille);
  if (!TryDechiffrer(ADechiffrer.data(), ADechiffrer.size(), taille, clair.data())) return false;
  ADechiffre = std::move(clair);
  return true;
}

}  // namespace calvane
