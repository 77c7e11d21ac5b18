// A flat table of places found by hash: keys that share a hash are told apart by the caller's
// predicate, a key put again replaces its value, and the table grows without losing any.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "foundation/collections/PlacesHachees.h"

namespace calvane {
namespace {

struct Valeur {
  int32_t Cle;
  int32_t Version;
};

struct MemeCle {
  int32_t FCle;
  bool operator()(const Valeur& AValeur) const { return AValeur.Cle == FCle; }
};

// Hashes that collide on purpose: the predicate, not the hash, tells the keys apart.
struct Cas {
  const char* Nom;
  uint64_t Modulo;  // the hash is the key modulo this
  int32_t Cles;     // keys drawn from [0, Cles)
};

class PlacesHachees : public testing::TestWithParam<Cas> {};

TEST_P(PlacesHachees, AnswersAsAMapOfTheLastValuePutUnderEachKey) {
  const Cas& cas = GetParam();
  std::mt19937 alea(7);
  std::vector<std::unique_ptr<Valeur>> valeurs;
  std::map<int32_t, const Valeur*> modele;
  TPlacesHachees<Valeur> places;
  const auto hachage = [&](int32_t ACle) { return static_cast<uint64_t>(ACle) % cas.Modulo; };
  for (int32_t version = 0; version < 3000; ++version) {
    const int32_t cle = static_cast<int32_t>(alea() % static_cast<uint32_t>(cas.Cles));
    valeurs.push_back(std::make_unique<Valeur>(Valeur{cle, version}));
    places.Placer(hachage(cle), valeurs.back().get(), MemeCle{cle});
    modele[cle] = valeurs.back().get();
    ASSERT_EQ(places.Nombre(), modele.size());
    if (version % 97 != 0) continue;
    for (int32_t c = -1; c <= cas.Cles; ++c) {
      const auto trouve = modele.find(c);
      EXPECT_EQ(places.Trouver(hachage(c), MemeCle{c}),
                trouve == modele.end() ? nullptr : trouve->second)
          << cas.Nom << ", clé " << c;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cles, PlacesHachees,
                         testing::Values(Cas{"distinctes", UINT64_MAX, 500},
                                         Cas{"sept hachages", 7, 200}, Cas{"un seul", 1, 40},
                                         Cas{"nombreuses", 1000003, 2000}),
                         [](const testing::TestParamInfo<Cas>& AInfo) {
                           std::string nom = AInfo.param.Nom;
                           for (char& c : nom)
                             if (c == ' ') c = '_';
                           return nom;
                         });

TEST(PlacesHacheesParAdresse, AnAddressIsItsOwnKey) {
  std::vector<Valeur> cles(300);
  std::vector<Valeur> valeurs(300);
  TPlacesHachees<Valeur> places;
  const auto adresse = [](const Valeur& AValeur) { return reinterpret_cast<uintptr_t>(&AValeur); };
  for (size_t i = 0; i < cles.size(); ++i) places.Placer(adresse(cles[i]), &valeurs[i]);
  places.Placer(adresse(cles[5]), &valeurs[7]);
  EXPECT_EQ(places.Nombre(), cles.size());
  for (size_t i = 0; i < cles.size(); ++i)
    EXPECT_EQ(places.Trouver(adresse(cles[i])), i == 5 ? &valeurs[7] : &valeurs[i]) << i;
  for (const Valeur& autre : valeurs) EXPECT_EQ(places.Trouver(adresse(autre)), nullptr);
  places.Vider();
  EXPECT_EQ(places.Nombre(), 0u);
  EXPECT_EQ(places.Trouver(adresse(cles[0])), nullptr);
  places.Placer(adresse(cles[0]), &valeurs[1]);
  EXPECT_EQ(places.Trouver(adresse(cles[0])), &valeurs[1]);
}

}  // namespace
}  // namespace calvane
