#pragma once

// Replays the committed corpus of fuzz targets through their entries, for the
// tests of every layer that has targets: each committed input was a fault once,
// or is a case that the reader must keep answering with a refusal at most.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/tests/fuzz/EntreesFuzz.h"

namespace calvane::fuzz {

// The repository's fuzz/corpus, three levels above a layer's test data
// (CALVANE_TEST_DATA, set for each test program).
inline std::filesystem::path DossierCorpus() {
  return (std::filesystem::path(CALVANE_TEST_DATA) / ".." / ".." / ".." / "fuzz" / "corpus")
      .lexically_normal();
}

inline void RejouerCorpus(const TEntreeFuzz& AEntree) {
  const std::filesystem::path dossier = DossierCorpus() / std::string(AEntree.Nom);
  ASSERT_TRUE(std::filesystem::is_directory(dossier)) << dossier;
  int32_t nombre = 0;
  for (const auto& fichier : std::filesystem::directory_iterator(dossier)) {
    if (!fichier.is_regular_file()) continue;
    SCOPED_TRACE(fichier.path().filename().string());
    std::ifstream flux(fichier.path(), std::ios::binary);
    const std::vector<uint8_t> octets{std::istreambuf_iterator<char>(flux),
                                      std::istreambuf_iterator<char>()};
    AEntree.Executer(octets);
    ++nombre;
  }
  EXPECT_GT(nombre, 0) << "empty corpus " << dossier;
}

// Every corpus folder named with the layer's prefix has its entry, and every
// entry of the layer carries the prefix.
inline void VerifierDossiersCorpus(std::string_view APrefixe,
                                   std::span<const TEntreeFuzz> AEntrees,
                                   const TEntreeFuzz* (*ATrouver)(std::string_view)) {
  for (const auto& dossier : std::filesystem::directory_iterator(DossierCorpus())) {
    const std::string nom = dossier.path().filename().string();
    if (nom.starts_with(APrefixe)) {
      EXPECT_NE(ATrouver(nom), nullptr) << dossier.path();
    }
  }
  for (const TEntreeFuzz& entree : AEntrees)
    EXPECT_TRUE(entree.Nom.starts_with(APrefixe)) << entree.Nom;
}

inline std::string NomEntree(const ::testing::TestParamInfo<TEntreeFuzz>& AInfo) {
  return std::string(AInfo.param.Nom);
}

}  // namespace calvane::fuzz
