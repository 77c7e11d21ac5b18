#include <gtest/gtest.h>

#include <vector>

#include "schooldata/tests/eleves/RequetesEleveEssai.h"

namespace calvane {
namespace {

using essai::JourRequetesEleve;

TypeDateEffet PeriodePartiesLiees(int32_t AMois1, int32_t AJour1, int32_t AMois2, int32_t AJour2) {
  return TypeDateEffet::MakeEntre(JourRequetesEleve(AMois1, AJour1),
                                  JourRequetesEleve(AMois2, AJour2));
}

class PartiesLiees : public ::testing::Test, public essai::TRequetesEleveEssai {
 protected:
  TRequetesEleve& R() { return *FRequetes; }
  const TypeDateEffet FSeptembre = PeriodePartiesLiees(9, 1, 9, 30);
  const TypeDateEffet FAutomne = PeriodePartiesLiees(9, 1, 10, 31);
  TypeDateEffet FAnnuel = [] {
    TypeDateEffet annuel;
    annuel.InitAnnuel(false);
    return annuel;
  }();
};

TEST_F(PartiesLiees, APupilLinksTwoPartsOnlyWhileInBoth) {
  // Pupil 1 leaves A1 on 14 September and enters B1 on the 15th.
  Membre(1, PartieDivision, FA1, JourRequetesEleve(9, 1), JourRequetesEleve(9, 14));
  Membre(1, PartieDivision, FB1, JourRequetesEleve(9, 15));
  EXPECT_FALSE(R().PartiesLiees(FSeptembre, FA1, FB1));
  EXPECT_FALSE(R().PartiesLiees(FSeptembre, FB1, FA1));
  // Pupil 2 is in both on 14 September.
  Membre(2, PartieDivision, FA2, JourRequetesEleve(9, 1), JourRequetesEleve(9, 14));
  Membre(2, PartieDivision, FB1, JourRequetesEleve(9, 14));
  R().ReinitialiserCaches();
  EXPECT_TRUE(R().PartiesLiees(FSeptembre, FA2, FB1));
  EXPECT_TRUE(R().PartiesLiees(FSeptembre, FB1, FA2));
  // Outside the range the pupil counts no more.
  EXPECT_FALSE(R().PartiesLiees(PeriodePartiesLiees(10, 1, 10, 31), FA2, FB1));
}

// A membership added without emptying the cache shows which answers come
// from the cache: a cached pair keeps its old answer.
TEST_F(PartiesLiees, AnotherRangeEmptiesOnlyTheDateRangeCaches) {
  EXPECT_FALSE(R().PartiesLiees(FAutomne, FA1, FB1));
  Membre(3, PartieDivision, FA1, JourRequetesEleve(9, 1));
  Membre(3, PartieDivision, FB1, JourRequetesEleve(9, 1));
  EXPECT_FALSE(R().PartiesLiees(FAutomne, FA1, FB1));  // cached
  // A range covering the year walks into the annual cache and leaves the other.
  EXPECT_TRUE(R().PartiesLiees(
      TypeDateEffet::MakeEntre(EncoderDate(2025, 8, 1), EncoderDate(2026, 7, 31)), FB1, FA1));
  EXPECT_FALSE(R().PartiesLiees(FAutomne, FA1, FB1));
  // Another range walks and empties the date-range caches.
  EXPECT_TRUE(R().PartiesLiees(FSeptembre, FA1, FB1));
  EXPECT_TRUE(R().PartiesLiees(FAutomne, FA1, FB1));
  // The annual answer stays until the caches are reset.
  Membre(4, PartieDivision, FA2, JourRequetesEleve(9, 1));
  EXPECT_FALSE(R().PartiesLiees(FAnnuel, FA2, FB1));
  Membre(4, PartieDivision, FB1, JourRequetesEleve(9, 1));
  EXPECT_TRUE(R().PartiesLiees(FSeptembre, FA2, FB1));
  EXPECT_FALSE(R().PartiesLiees(FAnnuel, FA2, FB1));
  R().ReinitialiserCaches();
  EXPECT_TRUE(R().PartiesLiees(FAnnuel, FA2, FB1));
}

TEST_F(PartiesLiees, ARollbackPutsBackTheCachesEmptiedDuringTheTransaction) {
  EXPECT_FALSE(R().PartiesLiees(FSeptembre, FA1, FB1));
  EXPECT_FALSE(R().PartiesLiees(FAnnuel, FA1, FB1));
  const auto snapshot = R().CreerInfosRollback();
  Membre(4, PartieDivision, FA1, JourRequetesEleve(9, 1));
  Membre(4, PartieDivision, FB1, JourRequetesEleve(9, 1));
  R().ReinitialiserCaches();
  EXPECT_TRUE(R().PartiesLiees(FSeptembre, FA1, FB1));
  EXPECT_TRUE(R().PartiesLiees(FAnnuel, FA1, FB1));
  snapshot->Rollback(false);
  EXPECT_FALSE(R().PartiesLiees(FSeptembre, FA1, FB1));
  EXPECT_FALSE(R().PartiesLiees(FAnnuel, FA1, FB1));
}

TEST_F(PartiesLiees, AnswersAddedWithoutAnEmptyingSurviveARollback) {
  const auto snapshot = R().CreerInfosRollback();
  EXPECT_FALSE(R().PartiesLiees(FAnnuel, FA1, FB1));
  snapshot->Rollback(true);
  Membre(5, PartieDivision, FA1, JourRequetesEleve(9, 1));
  Membre(5, PartieDivision, FB1, JourRequetesEleve(9, 1));
  EXPECT_FALSE(R().PartiesLiees(FAnnuel, FA1, FB1));  // still the cached answer
}

class PartiesLieesSelonOption : public ::testing::TestWithParam<TypeModeCachePartiesLiees> {};

TEST_P(PartiesLieesSelonOption, EveryOptionAnswersAlike) {
  essai::TRequetesEleveEssai base(GetParam());
  const uint32_t parties[] = {base.FA1, base.FA2, base.FAGaev, base.FB1, base.FBGaev};
  for (uint32_t eleve = 1; eleve <= 10; ++eleve) {
    const TDateTime debut = JourRequetesEleve(9, static_cast<int32_t>(eleve));
    base.Membre(eleve, PartieDivision, parties[eleve % 5], debut, debut + 20);
    base.Membre(eleve, PartieDivision, parties[(eleve * 3) % 5], debut + 10);
  }
  const TypeDateEffet plages[] = {PeriodePartiesLiees(9, 1, 9, 10),
                                  PeriodePartiesLiees(9, 1, 9, 30), TypeDateEffet{},
                                  PeriodePartiesLiees(10, 1, 12, 31)};
  // The answers expected: those of a walk without cache.
  essai::TRequetesEleveEssai reference(TypeModeCachePartiesLiees{});
  for (uint32_t eleve = 1; eleve <= 10; ++eleve) {
    const TDateTime debut = JourRequetesEleve(9, static_cast<int32_t>(eleve));
    const uint32_t partiesReference[] = {reference.FA1, reference.FA2, reference.FAGaev,
                                         reference.FB1, reference.FBGaev};
    reference.Membre(eleve, PartieDivision, partiesReference[eleve % 5], debut, debut + 20);
    reference.Membre(eleve, PartieDivision, partiesReference[(eleve * 3) % 5], debut + 10);
  }
  int32_t liees = 0;
  for (int32_t tour = 0; tour < 2; ++tour)
    for (const TypeDateEffet& plage : plages)
      for (uint32_t a : parties)
        for (uint32_t b : parties) {
          const bool attendu = reference.FRequetes->PartiesLiees(plage, a, b);
          liees += attendu ? 1 : 0;
          EXPECT_EQ(base.FRequetes->PartiesLiees(plage, a, b), attendu) << a << " " << b;
        }
  EXPECT_GT(liees, 0);
}

INSTANTIATE_TEST_SUITE_P(Options, PartiesLieesSelonOption,
                         ::testing::Values(TypeModeCachePartiesLiees{},
                                           TypeModeCachePartiesLiees{cCacheEnsemble},
                                           TypeModeCachePartiesLiees{cCacheArbre},
                                           TypeModeCachePartiesLiees{cCacheEnsemble, cCacheArbre}));

}  // namespace
}  // namespace calvane
