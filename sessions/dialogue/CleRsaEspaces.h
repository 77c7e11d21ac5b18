#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace calvane {

// The installation's RSA pair of 1024 bits by which the browsers send the vector of their
// session: the public half goes with the space pages, the private half deciphers "Uuid".
// Numbers are 32 words of 32 bits, least significant first.
struct TCleRsaEspaces {
  static constexpr size_t KMots = 32;
  std::array<uint32_t, KMots> Module{};
  std::array<uint32_t, KMots> ExposantPublic{};
  std::array<uint32_t, KMots> ExposantPrive{};

  // Reads the pair from the file, or draws a new one and writes it there, readable by the
  // owner only. Raises Exception when neither is possible or the file is damaged.
  static TCleRsaEspaces ChargerOuCreer(const std::string& ANomFichier);
  static TCleRsaEspaces Generer();

  // The message of a "Uuid" text (base64, lines allowed); raises "Donnée à déchiffrer trop
  // grande." or "Erreur de déchiffrement." as the RSA layer does, Exception for bad base64.
  std::vector<uint8_t> DechiffrerBase64(const std::string& ATexte) const;
  // The public key as the pages publish it (little-endian bytes of the numbers).
  std::array<uint8_t, 128> ModuleOctets() const;
  std::array<uint8_t, 128> ExposantPublicOctets() const;
  // Gives the public half to the space pages.
  void Publier() const;
};

}  // namespace calvane
