#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstdint>
#include <vector>

#include "platform/pdf/AesCbcEntrelace.h"

namespace calvane {
namespace {

std::vector<uint8_t> MotifAes(size_t ATaille, uint8_t AGraine) {
  std::vector<uint8_t> octets(ATaille);
  for (size_t i = 0; i < ATaille; ++i) octets[i] = static_cast<uint8_t>(AGraine * 31 + i * 7);
  return octets;
}

std::vector<uint8_t> ChiffreAesDeLaBibliotheque(const std::vector<uint8_t>& ACle,
                                                const std::vector<uint8_t>& AVecteur,
                                                const std::vector<uint8_t>& AClair) {
  std::vector<uint8_t> chiffre(AClair.size());
  EVP_CIPHER_CTX* contexte = EVP_CIPHER_CTX_new();
  int ecrits = 0;
  EXPECT_EQ(EVP_EncryptInit_ex(contexte, EVP_aes_128_cbc(), nullptr, ACle.data(), AVecteur.data()),
            1);
  EVP_CIPHER_CTX_set_padding(contexte, 0);
  if (!AClair.empty())
    EXPECT_EQ(EVP_EncryptUpdate(contexte, chiffre.data(), &ecrits, AClair.data(),
                                static_cast<int>(AClair.size())),
              1);
  EVP_CIPHER_CTX_free(contexte);
  return chiffre;
}

TEST(AesCbcEntrelace, ChaqueChaineEstChiffreeCommeSeuleParLaBibliotheque) {
  if (!AesCbcEntrelaceDisponible()) GTEST_SKIP() << "processeur sans instructions AES";
  // Chains of unequal lengths, one empty, and more chains than are interleaved at once.
  const std::vector<std::vector<size_t>> cas{
      {16}, {2048, 2048}, {6144, 16, 2048}, {0, 4096, 32, 7680}, {3072, 16, 2064, 48, 6400, 0}};
  for (const std::vector<size_t>& tailles : cas) {
    std::vector<std::vector<uint8_t>> cles, vecteurs, clairs, chiffres;
    for (size_t c = 0; c < tailles.size(); ++c) {
      cles.push_back(MotifAes(16, static_cast<uint8_t>(c + 1)));
      vecteurs.push_back(MotifAes(16, static_cast<uint8_t>(c + 101)));
      clairs.push_back(MotifAes(tailles[c], static_cast<uint8_t>(c + 201)));
      chiffres.emplace_back(tailles[c], 0);
    }
    std::vector<TypeChaineAesCbc> chaines;
    for (size_t c = 0; c < tailles.size(); ++c)
      chaines.push_back(
          {cles[c].data(), vecteurs[c].data(), clairs[c].data(), chiffres[c].data(), tailles[c]});
    ChiffrerAesCbcEntrelace(chaines.data(), chaines.size());
    for (size_t c = 0; c < tailles.size(); ++c)
      EXPECT_EQ(chiffres[c], ChiffreAesDeLaBibliotheque(cles[c], vecteurs[c], clairs[c]))
          << tailles.size() << " chaînes, la " << c << "e de " << tailles[c] << " octets";
  }
}

TEST(AesCbcEntrelace, UnChiffrementParMorceauxEstCeluiDUnTenant) {
  if (!AesCbcEntrelaceDisponible()) GTEST_SKIP() << "processeur sans instructions AES";
  // Chains of unequal lengths cut in pieces of several sizes: a piece that ends inside some
  // chains and past others, pieces past every chain's end, and the object prepared again for
  // other chains after a first set.
  const std::vector<size_t> tailles{96, 6144, 16, 2064};
  for (const size_t morceau : {16, 48, 256, 4096}) {
    TAesCbcEntrelaceParMorceaux chiffre;
    for (uint8_t jeu = 0; jeu < 2; ++jeu) {
      std::vector<std::vector<uint8_t>> cles, vecteurs, clairs, chiffres;
      std::vector<TypeChaineAesCbc> chaines;
      for (size_t c = 0; c < tailles.size(); ++c) {
        const auto graine = static_cast<uint8_t>(c + 10 * jeu);
        cles.push_back(MotifAes(16, static_cast<uint8_t>(graine + 1)));
        vecteurs.push_back(MotifAes(16, static_cast<uint8_t>(graine + 101)));
        clairs.push_back(MotifAes(tailles[c], static_cast<uint8_t>(graine + 201)));
        chiffres.emplace_back(tailles[c], 0);
      }
      for (size_t c = 0; c < tailles.size(); ++c)
        chaines.push_back(
            {cles[c].data(), vecteurs[c].data(), clairs[c].data(), chiffres[c].data(), tailles[c]});
      chiffre.Preparer(chaines.data(), chaines.size());
      for (size_t debut = 0; debut < 6144 + 2 * morceau; debut += morceau)
        chiffre.Chiffrer(debut, debut + morceau);
      for (size_t c = 0; c < tailles.size(); ++c)
        EXPECT_EQ(chiffres[c], ChiffreAesDeLaBibliotheque(cles[c], vecteurs[c], clairs[c]))
            << "morceaux de " << morceau << ", jeu " << int{jeu} << ", la " << c << "e de "
            << tailles[c] << " octets";
    }
  }
}

}  // namespace
}  // namespace calvane
