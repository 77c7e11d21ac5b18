#include "platform/httpapi/FichiersCorpsPartages.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <vector>

namespace calvane {
namespace {

std::string ContenuDe(int ADescripteur) {
  std::string contenu;
  char tampon[4096];
  off_t position = 0;
  for (;;) {
    const ssize_t n = ::pread(ADescripteur, tampon, sizeof tampon, position);
    if (n <= 0) return contenu;
    contenu.append(tampon, static_cast<size_t>(n));
    position += n;
  }
}

// The file holds the first reply's headers then the body: a reply with the same headers
// starts at 0, one with others where the body starts.
TEST(FichiersCorpsPartages, TheFileHoldsTheFirstHeadersThenTheBody) {
  TFichiersCorpsPartages fichiers;
  auto corps = std::make_shared<const std::string>(std::string(10000, 'a') + "fin");
  const std::string premieres = "HTTP/1.1 200 OK\r\nContent-Length: 10003\r\n\r\n";
  size_t debut = 99;
  const int descripteur = fichiers.Descripteur(corps, premieres, debut);
  ASSERT_GE(descripteur, 0);
  EXPECT_EQ(debut, 0U);
  EXPECT_EQ(ContenuDe(descripteur), premieres + *corps);
  const struct {
    std::string Entetes;
    size_t Debut;
  } cas[] = {
      {premieres, 0},
      {"HTTP/1.1 200 OK\r\nContent-Length: 10003\r\nConnection: close\r\n\r\n",
       premieres.size()},
      {"", premieres.size()},
      {premieres, 0},
  };
  for (const auto& [entetes, attendu] : cas) {
    debut = 99;
    EXPECT_EQ(fichiers.Descripteur(corps, entetes, debut), descripteur) << entetes;
    EXPECT_EQ(debut, attendu) << entetes;
  }
  EXPECT_EQ(fichiers.Descripteur(nullptr, premieres, debut), -1);
}

// Bytes let go and others made at the same address (here by construction) must not be sent
// from the file of the former.
TEST(FichiersCorpsPartages, OtherBytesAtTheSameAddressGetAFileOfTheirOwn) {
  TFichiersCorpsPartages fichiers;
  std::string stockage;
  for (const char* texte : {"premier contenu", "second, plus long que le premier", "3"}) {
    stockage = texte;
    auto proprietaire = std::make_shared<int>(0);
    std::shared_ptr<const std::string> corps(proprietaire, &stockage);
    size_t debut = 99;
    const int descripteur = fichiers.Descripteur(corps, "H\r\n", debut);
    ASSERT_GE(descripteur, 0) << texte;
    EXPECT_EQ(debut, 0U) << texte;
    EXPECT_EQ(ContenuDe(descripteur), std::string("H\r\n") + texte);
  }
  EXPECT_EQ(fichiers.Nombre(), 1U);
}

// Past the bound, bodies get no file (they are then sent as they are); the files of bodies
// gone are let go when a new one comes.
TEST(FichiersCorpsPartages, TheNumberOfFilesIsBoundedAndBodiesGoneFreeTheirs) {
  TFichiersCorpsPartages fichiers;
  size_t debut = 0;
  std::vector<std::shared_ptr<const std::string>> vivants;
  for (size_t i = 0; i < TFichiersCorpsPartages::KNombreMax; ++i) {
    vivants.push_back(std::make_shared<const std::string>(std::to_string(i)));
    ASSERT_GE(fichiers.Descripteur(vivants.back(), "", debut), 0) << i;
  }
  auto deTrop = std::make_shared<const std::string>("de trop");
  EXPECT_EQ(fichiers.Descripteur(deTrop, "", debut), -1);
  vivants.resize(10);
  const int descripteur = fichiers.Descripteur(deTrop, "", debut);
  ASSERT_GE(descripteur, 0);
  EXPECT_EQ(ContenuDe(descripteur), "de trop");
  EXPECT_EQ(fichiers.Nombre(), 11U);
  EXPECT_EQ(ContenuDe(fichiers.Descripteur(vivants[3], "", debut)), "3");
}

// Headers count with their body.
TEST(FichiersCorpsPartages, TheBytesKeptAreBounded) {
  TFichiersCorpsPartages fichiers;
  size_t debut = 0;
  auto grand = std::make_shared<const std::string>(TFichiersCorpsPartages::KTailleMax - 12, 'x');
  ASSERT_GE(fichiers.Descripteur(grand, "HH", debut), 0);
  auto deTrop = std::make_shared<const std::string>(10, 'y');
  EXPECT_EQ(fichiers.Descripteur(deTrop, "H", debut), -1);
  EXPECT_GE(fichiers.Descripteur(deTrop, "", debut), 0);
}

}  // namespace
}  // namespace calvane
