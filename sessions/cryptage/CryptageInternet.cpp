/*
 * Turns payload text into the enciphered text of the web dialogue and back, in a hexadecimal form
 * and in a base64 web-service form. The hexadecimal calls differ in where the cipher comes from:
 * each hands a callable that yields it to the shared Crypter or Decrypter template. On the way out
 * the check value is taken over the clear bytes, which are then deflated if asked, enciphered and
 * written as digits. The way in undoes this and compares the check value last, since it covers the
 * final text. Cipher errors surface as EExceptionChiffrement, which the Try variants turn into an
 * empty text, while conversion and compression errors pass through them.
 */
#include "sessions/cryptage/CryptageInternet.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/Hachage.h"
#include "foundation/texte/Hexa.h"
#include "foundation/texte/Utf16.h"
#include "http/compression/CompresseurHttp.h"
#include "platform/aleatoire/OctetsAleatoires.h"
#include "platform/compression/Deflate.h"
#include "platform/crypto/ChiffreurAES128.h"
#include "sessions/cryptage/Base64.h"
#include "shared/internet/Type_UrlDecomposee.h"
#include "transport/chiffrement/ExceptionChiffrement.h"

namespace calvane {

namespace {

// The digests of the last few texts a thread turned into keys and vectors: a call deciphers
// and enciphers with its session's key and vector several times, each of them a digest to
// compute again otherwise. Each thread has its own, so no lock is taken.
class TEmpreintesRecentes {
 public:
  // The reference points into a slot that later misses reuse, so take the value before asking for
  // more digests. Slots are refilled in turn and a hit does not renew its slot: after four further
  // misses the entry is gone, however often it was used.
  const TypeEmpreinteMD5& Empreinte(std::string_view ATexte) {
    for (TEntree& entree : FEntrees)
      if (entree.Rempli && entree.Texte == ATexte) return entree.Empreinte;
    TEntree& entree = FEntrees[FSuivante];
    FSuivante = (FSuivante + 1) % FEntrees.size();
    entree.Texte.assign(ATexte);
    entree.Empreinte = HacherMD5(ATexte);
    entree.Rempli = true;
    return entree.Empreinte;
  }

 private:
  struct TEntree {
    std::string Texte;
    TypeEmpreinteMD5 Empreinte;
    // Tells an unused slot from one that holds the empty text; without it an empty request would
    // match a fresh slot and get a digest that was never computed.
    bool Rempli = false;
  };
  // A call's key and vector, and those of the call before it on another session.
  std::array<TEntree, 4> FEntrees;
  size_t FSuivante = 0;
};

// An empty vector text sets no vector at all; hashing it would give the MD5 of the empty text, a
// different vector from the one the other side uses.
TChiffreurAES128 Chiffreur(std::string_view ACle, std::string_view AVecteur) {
  thread_local TEmpreintesRecentes empreintes;
  TChiffreurAES128 chiffreur(empreintes.Empreinte(ACle).Valeur);
  if (!AVecteur.empty()) chiffreur.SetVecteurInitialisation(empreintes.Empreinte(AVecteur).Valeur);
  return chiffreur;
}

// The key text is appended to the clear text with nothing between them: "ab" under "cd" hashes
// "abcd". The order is part of the exchanged format.
std::string Empreinte(std::string_view ATexte, std::string_view ACle) {
  std::string texte(ATexte);
  texte += ACle;
  return HexaDepuisOctets16(HacherMD5(texte).Valeur);
}

std::vector<uint8_t> OctetsDepuisHexa(std::string_view ATexte) {
  return OctetsDepuisHexaSansCasse(ATexte);
}

// The first ALongueur UTF-16 code units of a UTF-8 text.
std::string DebutUtf16(const std::string& ATexte, size_t ALongueur) {
  // The count is in UTF-16 units because the length field of the web-service form is: "é" takes
  // two UTF-8 bytes but counts for one, so cutting the bytes directly would stop in the wrong
  // place. A shorter text is left whole.
  std::u16string texte = Utf8VersUtf16(ATexte);
  if (texte.size() > ALongueur) texte.resize(ALongueur);
  return Utf16VersUtf8(texte);
}

// ASCII letters only, as the check values are hexadecimal: the locale's conversion costs a
// library call per character.
char MajusculeAscii(char AC) {
  return AC >= 'a' && AC <= 'z' ? static_cast<char>(AC - 'a' + 'A') : AC;
}

bool EgauxSansCasse(std::string_view A1, std::string_view A2) {
  // Equal sizes are what keep the index into A2 in range below.
  if (A1.size() != A2.size()) return false;
  for (size_t i = 0; i < A1.size(); ++i)
    if (MajusculeAscii(A1[i]) != MajusculeAscii(A2[i])) return false;
  return true;
}

// The enciphered text of the bytes: the check value (Empreinte of the same bytes), then the
// hexadecimal ciphertext of the (deflated) bytes. AChiffreur gives the cipher, once the bytes
// are ready.
template <class TFournisseur>
std::string Crypter(std::string_view AFluxACrypter, std::string_view AEmpreinte,
                    bool AAvecCompressionFlux, TFournisseur&& AChiffreur) {
  // Declared outside the if because clair may become a view of it and must stay valid until the
  // bytes are enciphered.
  std::string deflate;
  std::string_view clair = AFluxACrypter;
  if (AAvecCompressionFlux) {
    try {
      deflate = DeflateBrut(AFluxACrypter);
    } catch (const ErreurDeflate&) {
      throw ECompressionHttp("Erreur de compression.");
    }
    clair = deflate;
  }
  std::vector<uint8_t> chiffre;
  try {
    // The callable runs inside the try so that an ErreurCrypto raised while the cipher is being
    // made is translated like one raised by the enciphering itself.
    chiffre = AChiffreur().Chiffrer(std::vector<uint8_t>(clair.begin(), clair.end()));
  } catch (const ErreurCrypto& erreurLevee) {
    throw EExceptionChiffrement(erreurLevee.Code(), erreurLevee.what());
  }
  std::string texte;
  // Two digits per byte: 5 clear bytes without compression are padded to one block of 16, so the
  // text is 32 + 32 = 64 characters.
  texte.reserve(AEmpreinte.size() + 2 * chiffre.size());
  texte += AEmpreinte;
  texte += HexaDepuisOctets(chiffre.data(), chiffre.size());
  return texte;
}

// Reads what Crypter writes when there is no compression. With compression the two are not
// mirrors: Crypter deflates the bytes themselves, whereas here the inflated text is taken as
// hexadecimal digits and converted once more.
template <class TFournisseur>
std::string Decrypter(std::string_view AFluxADecrypter, std::string_view ACle,
                      bool AAvecDecompression, size_t ATailleMax, TFournisseur&& AChiffreur) {
  // The check value alone fills 32 characters. A text of exactly 32 goes on with an empty
  // ciphertext, which is left to the cipher to judge.
  if (AFluxADecrypter.size() < 32) throw EExceptionChiffrement();
  std::string_view controle = AFluxADecrypter.substr(0, 32);
  // Done outside the try: a character that is not hexadecimal raises a conversion error, which the
  // Try variants do not turn into an empty text.
  std::vector<uint8_t> chiffre = OctetsDepuisHexa(AFluxADecrypter.substr(32));
  std::vector<uint8_t> clair;
  try {
    clair = AChiffreur().Dechiffrer(chiffre);
  } catch (const ErreurCrypto& erreurLevee) {
    throw EExceptionChiffrement(erreurLevee.Code(), erreurLevee.what());
  }
  std::string texte(clair.begin(), clair.end());
  if (AAvecDecompression) {
    try {
      // ATailleMax bounds the inflated digits, not the bytes they stand for: the default of 16 MiB
      // leaves at most 8 MiB of text after the conversion below.
      texte = InflateBrut(texte, ATailleMax);
    } catch (const ErreurDeflate&) {
      throw ECompressionHttp("Erreur de Decompression.");
    }
    texte = TCryptageInternet::CodageHexadecimalToString(texte);
  }
  // Comes last because the check value covers the text after inflating and conversion. It also
  // catches a wrong key whose output happened to end in valid padding.
  if (!EgauxSansCasse(Empreinte(texte, ACle), controle)) throw EExceptionChiffrement();
  return texte;
}

}  // namespace

// The reference stays good until a call with another key or vector text, which destroys the cipher
// and builds a new one in its place. Copy it to keep it longer or to use it on another thread.
const TChiffreurAES128Prepare& TChiffreurSessionInternet::Chiffreur(std::string_view ACle,
                                                                    std::string_view AVecteur) {
  if (!FChiffreur || FCle != ACle || FVecteur != AVecteur) {
    // Until made again, nothing is kept that another key could be taken for.
    FChiffreur.reset();
    const TChiffreurAES128::TypeCle vecteur =
        AVecteur.empty() ? TChiffreurAES128::TypeCle{} : HacherMD5(AVecteur).Valeur;
    FChiffreur.emplace(HacherMD5(ACle).Valeur, vecteur);
    FCle.assign(ACle);
    FVecteur.assign(AVecteur);
  }
  return *FChiffreur;
}

std::string TCryptageInternet::GenererAleas(size_t ANbrCar) {
  // The rejection limit below depends on the size of this alphabet: it must be a multiple of that
  // size and at most 256. With 62 characters, byte 247 gives index 61, the last one, and byte 250
  // is dropped.
  const std::string_view alphabet = THttpCryptage::KAlphabetAleas;
  // Bytes at or above 248 (4 × 62) are drawn again, so that each character is equally likely.
  constexpr unsigned limite = 248;
  std::string texte;
  texte.reserve(ANbrCar);
  uint8_t tampon[64];
  // Each pass draws 64 bytes and may yield fewer characters because of the rejected ones, hence
  // the loop; surplus bytes are discarded. A count of zero returns at once without drawing.
  while (texte.size() < ANbrCar) {
    RemplirOctetsAleatoires(tampon, sizeof tampon);
    for (uint8_t octet : tampon)
      if (octet < limite && texte.size() < ANbrCar) texte += alphabet[octet % alphabet.size()];
  }
  return texte;
}

// The result is twice as long, with the data at even indexes: "AB" with the random characters "xy"
// gives "AxBy".
std::string TCryptageInternet::AjouterTexteAleatoire(std::string_view ADonnees) {
  std::string aleas = GenererAleas(ADonnees.size());
  std::string texte;
  texte.reserve(ADonnees.size() * 2);
  for (size_t i = 0; i < ADonnees.size(); ++i) {
    texte += ADonnees[i];
    texte += aleas[i];
  }
  return texte;
}

// Keeps the odd indexes, so it reads texts in which the random character comes first: "xAyB" gives
// "AB". It is therefore not the inverse of AjouterTexteAleatoire, whose "AxBy" would give "xy". A
// text of zero or one character gives the empty text.
std::string TCryptageInternet::EnleverTexteAleatoire(std::string_view ADonnees) {
  std::string texte;
  texte.reserve(ADonnees.size() / 2);
  for (size_t i = 1; i < ADonnees.size(); i += 2) texte += ADonnees[i];
  return texte;
}

std::string TCryptageInternet::CodageHexadecimalToString(std::string_view ATexte) {
  std::vector<uint8_t> octets = OctetsDepuisHexa(ATexte);
  return std::string(octets.begin(), octets.end());
}

std::string TCryptageInternet::FluxCrypteString(std::string_view AFluxACrypter,
                                                std::string_view ACle,
                                                std::string_view AVecteurInitialisation,
                                                bool AAvecCompressionFlux) {
  return Crypter(AFluxACrypter, Empreinte(AFluxACrypter, ACle), AAvecCompressionFlux,
                 [&] { return Chiffreur(ACle, AVecteurInitialisation); });
}

// The decltype(auto) of the callable keeps the session's cipher a reference; a plain lambda would
// return a copy of the prepared cipher on each call.
std::string TCryptageInternet::FluxCrypteString(std::string_view AFluxACrypter,
                                                std::string_view ACle,
                                                std::string_view AVecteurInitialisation,
                                                bool AAvecCompressionFlux,
                                                TChiffreurSessionInternet& AChiffreur) {
  return Crypter(
      AFluxACrypter, Empreinte(AFluxACrypter, ACle), AAvecCompressionFlux,
      [&]() -> decltype(auto) { return AChiffreur.Chiffreur(ACle, AVecteurInitialisation); });
}

// ACle serves the check value alone here, and AChiffreur must have been prepared from the same key
// text. If they differ, the text is still produced but the reader refuses it.
std::string TCryptageInternet::FluxCrypteString(std::string_view AFluxACrypter,
                                                std::string_view ACle, bool AAvecCompressionFlux,
                                                const TChiffreurAES128Prepare& AChiffreur) {
  return Crypter(AFluxACrypter, Empreinte(AFluxACrypter, ACle), AAvecCompressionFlux,
                 [&]() -> decltype(auto) { return AChiffreur; });
}

std::string TCryptageInternet::EmpreinteFlux(std::string_view AFluxACrypter,
                                             std::string_view ACle) {
  return Empreinte(AFluxACrypter, ACle);
}

// AEmpreinte is written in front as given, without being compared with the bytes. It must be 32
// digits long, since the reader cuts the text at that position.
std::string TCryptageInternet::FluxCrypteStringEmpreinte(
    std::string_view AFluxACrypter, std::string_view AEmpreinte, bool AAvecCompressionFlux,
    const TChiffreurAES128Prepare& AChiffreur) {
  return Crypter(AFluxACrypter, AEmpreinte, AAvecCompressionFlux,
                 [&]() -> decltype(auto) { return AChiffreur; });
}

std::string TCryptageInternet::FluxDecrypteString(std::string_view AFluxADecrypter,
                                                  std::string_view ACle,
                                                  std::string_view AVecteurInitialisation,
                                                  bool AAvecDecompression, size_t ATailleMax) {
  return Decrypter(AFluxADecrypter, ACle, AAvecDecompression, ATailleMax,
                   [&] { return Chiffreur(ACle, AVecteurInitialisation); });
}

// An empty result does not prove a failure: a valid message whose clear text is empty gives the
// same.
std::string TCryptageInternet::TryFluxDecrypteString(std::string_view AFluxADecrypter,
                                                     std::string_view ACle,
                                                     std::string_view AVecteurInitialisation,
                                                     bool AAvecDecompression, size_t ATailleMax) {
  try {
    return FluxDecrypteString(AFluxADecrypter, ACle, AVecteurInitialisation, AAvecDecompression,
                              ATailleMax);
  } catch (const EExceptionChiffrement&) {
    return {};
  }
}

std::string TCryptageInternet::TryFluxDecrypteString(std::string_view AFluxADecrypter,
                                                     std::string_view ACle,
                                                     std::string_view AVecteurInitialisation,
                                                     bool AAvecDecompression, size_t ATailleMax,
                                                     TChiffreurSessionInternet& AChiffreur) {
  try {
    return Decrypter(
        AFluxADecrypter, ACle, AAvecDecompression, ATailleMax,
        [&]() -> decltype(auto) { return AChiffreur.Chiffreur(ACle, AVecteurInitialisation); });
  } catch (const EExceptionChiffrement&) {
    return {};
  }
}

// Unlike the hexadecimal form, the check value here is the MD5 of the text alone, with no key text
// in it.
std::string TCryptageInternet::FluxCrypteStringWebService(std::string_view AFluxACrypter,
                                                          const TChiffreurAES128& AChiffreur) {
  std::string controle = HexaDepuisOctets16(HacherMD5(AFluxACrypter).Valeur);
  for (char& c : controle) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::vector<uint8_t> octets(AFluxACrypter.begin(), AFluxACrypter.end());
  // Zero padding cannot be told from zeros that belong to the text, which is why the length
  // travels with the message.
  octets.resize(TChiffreurAES128::TailleAvecPaddingMaison(octets.size()), 0);
  std::vector<uint8_t> chiffre;
  try {
    chiffre = AChiffreur.ChiffrerPaddingMaison(octets);
  } catch (const ErreurCrypto& erreurLevee) {
    throw EExceptionChiffrement(erreurLevee.Code(), erreurLevee.what());
  }
  std::string longueur = std::to_string(LongueurUtf16(AFluxACrypter));
  // Fills on the left to ten digits: 25 becomes "0000000025". The min keeps the unsigned
  // subtraction from wrapping if the number were longer than the field.
  longueur.insert(0, 10 - std::min<size_t>(10, longueur.size()), '0');
  return controle + longueur +
         EncoderBase64(
             std::string_view(reinterpret_cast<const char*>(chiffre.data()), chiffre.size()));
}

std::string TCryptageInternet::FluxDecrypteStringWebService(std::string_view AFluxADecrypter,
                                                            const TChiffreurAES128& AChiffreur) {
  // The fixed part is 32 digits of check value and 10 of length; the base64 starts at index 42.
  if (AFluxADecrypter.size() < 42) throw EExceptionChiffrement();
  std::string_view controle = AFluxADecrypter.substr(0, 32);
  std::string_view longueurTexte = AFluxADecrypter.substr(32, 10);
  size_t longueur = 0;
  // A character other than a digit raises EConvertError, which passes through the Try variant. Ten
  // digits give at most 9999999999, which fits a 64-bit size_t.
  for (char c : longueurTexte) {
    if (c < '0' || c > '9')
      throw EConvertError("'" + std::string(longueurTexte) + "' n'est pas un entier valide");
    longueur = longueur * 10 + static_cast<size_t>(c - '0');
  }
  std::string chiffre;
  if (!DecoderBase64(AFluxADecrypter.substr(42), chiffre)) throw EExceptionChiffrement();
  // The cipher works on blocks of 16 bytes, so a partial block is refused before it is called.
  if (chiffre.size() % 16 != 0) throw EExceptionChiffrement();
  std::vector<uint8_t> clair;
  try {
    clair =
        AChiffreur.DechiffrerPaddingMaison(std::vector<uint8_t>(chiffre.begin(), chiffre.end()));
  } catch (const ErreurCrypto& erreurLevee) {
    throw EExceptionChiffrement(erreurLevee.Code(), erreurLevee.what());
  }
  // The cut drops the zero padding and must precede the check, because the sender hashed the text
  // before padding it.
  std::string texte = DebutUtf16(std::string(clair.begin(), clair.end()), longueur);
  if (!EgauxSansCasse(HexaDepuisOctets16(HacherMD5(texte).Valeur), controle))
    throw EExceptionChiffrement();
  return texte;
}

std::string TCryptageInternet::TryFluxDecrypteStringWebService(std::string_view AFluxADecrypter,
                                                               const TChiffreurAES128& AChiffreur) {
  try {
    return FluxDecrypteStringWebService(AFluxADecrypter, AChiffreur);
  } catch (const EExceptionChiffrement&) {
    return {};
  }
}

std::string TCryptageInternetEspaces::FluxCrypteString(const std::string& ATexte,
                                                       const std::string& ACle) const {
  return TCryptageInternet::FluxCrypteString(ATexte, ACle, {}, false);
}

std::string TCryptageInternetEspaces::TryFluxDecrypteString(const std::string& ATexte,
                                                            const std::string& ACle) const {
  return TCryptageInternet::TryFluxDecrypteString(ATexte, ACle, {}, false);
}

}  // namespace calvane
