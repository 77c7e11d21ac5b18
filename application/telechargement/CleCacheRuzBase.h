#pragma once

// The installation's RSA pair of 2048 bits that protects the keys of the
// cache files of the published base. Drawn at first start and kept in a file
// readable by its owner only. Numbers are 64 words of 32 bits, least
// significant first.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace calvane {

struct TCleCacheRuzBase {
  static constexpr size_t KMots = 64;
  static constexpr const char* kNomFichier = "CleCacheBase.rsa";
  std::array<uint32_t, KMots> Module{};
  std::array<uint32_t, KMots> ExposantPublic{};
  std::array<uint32_t, KMots> ExposantPrive{};

  // Reads the pair from the file, or draws a new one and writes it there (mode
  // 0600). Raises Exception when neither is possible or the file is damaged.
  static TCleCacheRuzBase ChargerOuCreer(const std::string& ANomFichier);
  static TCleCacheRuzBase Generer();

  // A 256-byte block; PKCS#1 v1.5 padding of type 2.
  std::vector<uint8_t> Chiffrer(const std::vector<uint8_t>& AMessage) const;
  // False when the block was not made with this pair's public half.
  bool Dechiffrer(const std::vector<uint8_t>& ABloc, std::vector<uint8_t>& AMessage) const;
};

}  // namespace calvane
