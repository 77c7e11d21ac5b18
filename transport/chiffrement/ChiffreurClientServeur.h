#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/chiffrement/LoginChiffre.h"
#include "platform/crypto/ChiffreurAES128.h"

namespace calvane {

// One enciphered block of the client/server link, the same on both sides:
//   0  16 bytes  initialisation vector drawn for the block
//   16 16 bytes  MD5 digest of the plain text
//   32 Cardinal  total block size, header included
//   36 Cardinal  plain text size
//   40 ...       the plain text, AES-128-CBC with PKCS#7 padding
// The key is the MD5 digest of the UTF-8 bytes of a key text. A fresh object is
// made for every block, since the vector is part of the cipher's state.
class TChiffreurClientServeur {
 public:
  // Characters of the key texts made from logins, shared with the data server.
  static constexpr char kMarqueurFin = '~';
  static constexpr char kSeparateurLogins = '|';
  static constexpr char kSeparateurMotDePasse = ':';
  static constexpr size_t kTailleEntete = 40;

  // The key text given as is (a connection's session key).
  explicit TChiffreurClientServeur(std::string_view ACle);
  // The identification request's key.
  TChiffreurClientServeur(const TypeLoginChiffre& ALogin, const TypeLoginChiffre& ALoginEtendu);
  // The authentication dialogue's key.
  TChiffreurClientServeur(const TypeLoginChiffre& ALogin, const TypeMotDePasseChiffre& AMotDePasse,
                          const TypeLoginChiffre& ALoginEtendu,
                          const TypeMotDePasseChiffre& AMotDePasseEtendu);

  // Key texts from clear values: the logins joined, lower-cased and reduced to
  // ASCII ("?" for the rest); the four values each already normalised by its
  // own comparison mode.
  static std::string TexteCleLogins(std::string_view ALogin, std::string_view ALoginEtendu);
  static std::string TexteCleLoginsMotsDePasse(std::string_view ALogin,
                                               std::string_view AMotDePasse,
                                               std::string_view ALoginEtendu,
                                               std::string_view AMotDePasseEtendu);

  static uint32_t TailleApresChiffrement(uint32_t ATailleDonneesEnClair);
  // The plain size recorded in the block, after checking that the block's size
  // fields agree with its length; raises EExceptionChiffrement otherwise.
  static uint32_t TailleApresDechiffrement(const uint8_t* ADonneesChiffrees,
                                           size_t ATailleDonneesChiffrees);

  // Writes exactly ATailleChiffre bytes, which must be TailleApresChiffrement.
  void Chiffrer(const uint8_t* AChiffrer, uint32_t ATailleAChiffrer, uint32_t ATailleChiffre,
                uint8_t* AChiffre) const;
  std::vector<uint8_t> Chiffrer(const std::vector<uint8_t>& AChiffrer) const;
  // False, nothing written, when the block does not decipher under this key or
  // its digest disagrees. ATailleDechiffre must be TailleApresDechiffrement
  // (EExceptionChiffrement otherwise).
  bool TryDechiffrer(const uint8_t* ADechiffrer, size_t ATailleADechiffrer,
                     uint32_t ATailleDechiffre, uint8_t* ADechiffre) const;
  // The same for a whole block; a block whose size fields disagree answers false.
  bool TryDechiffrer(const std::vector<uint8_t>& ADechiffrer,
                     std::vector<uint8_t>& ADechiffre) const;

  const TChiffreurAES128::TypeCle& GetCle() const { return FCle; }

 private:
  TChiffreurAES128::TypeCle FCle{};
};

}  // namespace calvane
