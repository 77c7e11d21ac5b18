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
  // Chains of unequal lengths, one empty, and more chains than are interleaved at once: eight of
  // eight lengths end one after the other (every count of chains still enciphering), and ten
  // make a second set after a first of eight.
  const std::vector<std::vector<size_t>> cas{{16},
                                             {2048, 2048},
                                             {6144, 16, 2048},
                                             {0, 4096, 32, 7680},
                                             {3072, 16, 2064, 48, 6400, 0},
                                             {5120, 4096, 6144, 16, 2064, 48, 6400, 3072},
                                             {96, 5120, 32, 6144, 0, 2064, 48, 6400, 3072, 4112}};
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

// The clear text of APeriode bytes repeated AFois times, and its view as a period followed by its
// first 16 bytes.
struct TSuiteRepetee {
  std::vector<uint8_t> Entiere, Periode;
};
TSuiteRepetee SuiteRepetee(size_t APeriode, size_t AFois, uint8_t AGraine) {
  TSuiteRepetee suite;
  suite.Periode = MotifAes(APeriode, AGraine);
  for (size_t fois = 0; fois < AFois; ++fois)
    suite.Entiere.insert(suite.Entiere.end(), suite.Periode.begin(), suite.Periode.end());
  suite.Periode.insert(suite.Periode.end(), suite.Periode.begin(), suite.Periode.begin() + 16);
  return suite;
}

TEST(AesCbcEntrelace, UneSuiteRepeteeSeChiffreCommeEcriteEntiere) {
  if (!AesCbcEntrelaceDisponible()) GTEST_SKIP() << "processeur sans instructions AES";
  // A round's inputs: periods of 16, 32, 42, 106 and 239 bytes (most not a multiple of a block,
  // so that blocks straddle two copies) repeated 64 times, with a chain written out whole among
  // them; all together, then cut in pieces that end inside a period.
  const std::vector<size_t> periodes{42, 16, 106, 0, 239, 32};
  std::vector<TSuiteRepetee> suites;
  std::vector<std::vector<uint8_t>> cles, vecteurs, attendus;
  for (size_t c = 0; c < periodes.size(); ++c) {
    suites.push_back(
        SuiteRepetee(periodes[c] != 0 ? periodes[c] : 80, 64, static_cast<uint8_t>(c + 201)));
    cles.push_back(MotifAes(16, static_cast<uint8_t>(c + 1)));
    vecteurs.push_back(MotifAes(16, static_cast<uint8_t>(c + 101)));
    attendus.push_back(ChiffreAesDeLaBibliotheque(cles[c], vecteurs[c], suites[c].Entiere));
  }
  for (const size_t morceau : {size_t{0}, size_t{48}, size_t{256}}) {
    std::vector<std::vector<uint8_t>> chiffres;
    std::vector<TypeChaineAesCbc> chaines;
    for (size_t c = 0; c < periodes.size(); ++c) {
      chiffres.emplace_back(suites[c].Entiere.size(), 0);
      const std::vector<uint8_t>& clair = periodes[c] != 0 ? suites[c].Periode : suites[c].Entiere;
      chaines.push_back({cles[c].data(), vecteurs[c].data(), clair.data(), chiffres[c].data(),
                         suites[c].Entiere.size(), periodes[c]});
    }
    if (morceau == 0) {
      ChiffrerAesCbcEntrelace(chaines.data(), chaines.size());
    } else {
      // Four at most in pieces: the first four, then the others.
      for (size_t debut = 0; debut < chaines.size(); debut += KChainesAesCbcEntrelacees) {
        TAesCbcEntrelaceParMorceaux chiffre;
        chiffre.Preparer(chaines.data() + debut, chaines.size() - debut);
        for (size_t position = 0; position < 64 * 239; position += morceau)
          chiffre.Chiffrer(position, position + morceau);
      }
    }
    for (size_t c = 0; c < periodes.size(); ++c)
      EXPECT_EQ(chiffres[c], attendus[c])
          << "morceaux de " << morceau << ", période de " << periodes[c] << " octets";
  }
}

}  // namespace
}  // namespace calvane
