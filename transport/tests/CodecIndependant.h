/*
 * Builds and opens wire bytes with stateless functions. A block is a 16-byte vector, the MD5 of
 * the plain text, the size of the whole block, the size of the plain text, then the AES-128-CBC
 * ciphertext; ChiffrerBloc lays it out and DechiffrerBloc undoes it. Compression and framing are
 * separate steps that the caller combines.
 */
#pragma once

// A decoder and encoder of the link's enciphered blocks and frames written
// straight on OpenSSL and zlib, apart from the project's code, so that the
// tests check the wire rather than the code against itself.

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace calvane::essai {

using Octets = std::vector<uint8_t>;

inline Octets Md5(const Octets& ADonnees) {
  Octets empreinte(16);
  unsigned int taille = 0;
  EVP_Digest(ADonnees.data(), ADonnees.size(), empreinte.data(), &taille, EVP_md5(), nullptr);
  return empreinte;
}

inline Octets CleDe(const std::string& ATexte) {
  return Md5(Octets(ATexte.begin(), ATexte.end()));
}

inline void Ecrire32(Octets& AOctets, uint32_t AValeur) {
  // Low byte first on any host: 0x01020304 is written as 04 03 02 01.
  for (int i = 0; i < 4; ++i) AOctets.push_back(static_cast<uint8_t>(AValeur >> (8 * i)));
}

inline uint32_t Lire32(const uint8_t* AOctets) {
  // The top byte is widened before its shift, since a promoted int shifted by 24 could reach the
  // sign bit.
  return AOctets[0] | AOctets[1] << 8 | AOctets[2] << 16 | static_cast<uint32_t>(AOctets[3]) << 24;
}

inline std::optional<Octets> AesCbc(const Octets& ACle, const uint8_t* AVecteur,
                                    const Octets& ADonnees, bool AChiffrer) {
  EVP_CIPHER_CTX* contexte = EVP_CIPHER_CTX_new();
  // Padding adds 1 to 16 bytes when enciphering, so 16 spare bytes are enough. The key and the
  // vector must each hold 16 bytes.
  Octets sortie(ADonnees.size() + 16);
  int ecrits = 0, fin = 0;
  const bool ok = EVP_CipherInit_ex(contexte, EVP_aes_128_cbc(), nullptr, ACle.data(), AVecteur,
                                    AChiffrer) == 1 &&
                  EVP_CipherUpdate(contexte, sortie.data(), &ecrits, ADonnees.data(),
                                   static_cast<int>(ADonnees.size())) == 1 &&
                  EVP_CipherFinal_ex(contexte, sortie.data() + ecrits, &fin) == 1;
  EVP_CIPHER_CTX_free(contexte);
  if (!ok) return std::nullopt;
  sortie.resize(static_cast<size_t>(ecrits + fin));
  return sortie;
}

// The plain text of a block, or nothing when any check fails.
inline std::optional<Octets> DechiffrerBloc(const std::string& ACleTexte, const Octets& ABloc) {
  // The 40 bytes are 16 + 16 + 4 + 4. This test must come first, as the size fields are read at
  // offsets 32 and 36.
  if (ABloc.size() < 40 || Lire32(&ABloc[32]) != ABloc.size()) return std::nullopt;
  const uint32_t taille = Lire32(&ABloc[36]);
  auto clair =
      AesCbc(CleDe(ACleTexte), ABloc.data(), Octets(ABloc.begin() + 40, ABloc.end()), false);
  // The digest catches a wrong key or altered bytes that happen to leave valid padding.
  if (!clair || clair->size() != taille ||
      Md5(*clair) != Octets(ABloc.begin() + 16, ABloc.begin() + 32))
    return std::nullopt;
  return clair;
}

inline Octets ChiffrerBloc(const std::string& ACleTexte, const Octets& AClair) {
  uint8_t vecteur[16];
  RAND_bytes(vecteur, 16);
  const Octets chiffre = *AesCbc(CleDe(ACleTexte), vecteur, AClair, true);
  Octets bloc(vecteur, vecteur + 16);
  const Octets empreinte = Md5(AClair);
  bloc.insert(bloc.end(), empreinte.begin(), empreinte.end());
  // A plain text of 20 bytes pads to 32, so the two sizes written are 72 and 20.
  Ecrire32(bloc, static_cast<uint32_t>(40 + chiffre.size()));
  Ecrire32(bloc, static_cast<uint32_t>(AClair.size()));
  bloc.insert(bloc.end(), chiffre.begin(), chiffre.end());
  return bloc;
}

inline Octets Deflater(const Octets& ADonnees) {
  uLongf taille = compressBound(ADonnees.size());
  Octets sortie(taille);
  compress2(sortie.data(), &taille, ADonnees.data(), ADonnees.size(), Z_DEFAULT_COMPRESSION);
  // compress2 takes the capacity in taille and leaves the real length there.
  sortie.resize(taille);
  return sortie;
}

inline Octets Inflater(const Octets& ADonnees) {
  // Content over 1 MiB does not fit and comes back empty, as malformed input does.
  Octets sortie(1 << 20);
  uLongf taille = sortie.size();
  if (uncompress(sortie.data(), &taille, ADonnees.data(), ADonnees.size()) != Z_OK) return {};
  sortie.resize(taille);
  return sortie;
}

inline Octets Trame(uint8_t AFormat, const Octets& ACharge) {
  Octets trame = {1, AFormat};
  Ecrire32(trame, static_cast<uint32_t>(ACharge.size()));
  trame.insert(trame.end(), ACharge.begin(), ACharge.end());
  return trame;
}

}  // namespace calvane::essai
