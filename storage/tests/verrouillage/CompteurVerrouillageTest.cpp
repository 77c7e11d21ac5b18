/*
 * Exercises a lock counter, then an object holding two such counters and a set of pending weeks.
 * The first tests cover the floor at zero and the hook told of connections; the others cover
 * rollback records and the weeks, which are emptied by being read. A record keeps the state at its
 * creation, so it has to be taken before the changes it must undo.
 */
#include <gtest/gtest.h>

#include <vector>

#include "storage/verrouillage/UtilitaireMrv_CompteurVerrouillage.h"

namespace calvane {
namespace {

// Remembers the changes that named a connection.
class TCompteurVerrouillageEssai : public TGestionCompteurVerrouillage {
 public:
  std::vector<std::pair<int32_t, int32_t>> Appels;

 protected:
  void SurChangementConnexion(int32_t ADelta, int32_t AIdConnexion) override {
    Appels.emplace_back(ADelta, AIdConnexion);
  }
};

TEST(CompteurVerrouillage, TheCounterNeverGoesBelowZero) {
  // In the row {2, -5, 0, false}, 2 - 5 would give -3; the counter stops at 0 and is unlocked.
  const struct {
    int32_t depart;
    int32_t delta;
    int32_t attendu;
    bool verrouille;
  } cas[] = {
      {0, -1, 0, false}, {0, 0, 0, false},  {0, 2, 2, true},
      {2, -1, 1, true},  {2, -5, 0, false}, {1, -1, 0, false},
  };
  for (const auto& c : cas) {
    TGestionCompteurVerrouillage compteur;
    // The starting value is itself reached by an increment from zero, so it cannot be negative.
    compteur.IncCompteur(c.depart, 0);
    // The return value is the locked state after the change, not before it.
    EXPECT_EQ(compteur.IncCompteur(c.delta, 0), c.verrouille) << c.depart << " " << c.delta;
    EXPECT_EQ(compteur.Compteur(), c.attendu) << c.depart << " " << c.delta;
    EXPECT_EQ(compteur.EstVerrouille(), c.verrouille);
  }
}

TEST(CompteurVerrouillage, OnlyAChangeNamingAConnectionReachesTheHook) {
  TCompteurVerrouillageEssai compteur;
  compteur.IncCompteur(1, 0);
  // The hook gets the requested -3, although the counter only drops from 1 to 0.
  compteur.IncCompteur(-3, 7);
  EXPECT_EQ(compteur.Appels, (std::vector<std::pair<int32_t, int32_t>>{{-3, 7}}));
  EXPECT_EQ(compteur.Compteur(), 0);
}

TEST(CompteurVerrouillage, ARollbackPutsBackTheValueOfItsRecord) {
  TGestionCompteurVerrouillage compteur;
  compteur.IncCompteur(1, 0);
  auto infos = compteur.CreateInfosRollback();
  compteur.IncCompteur(2, 0);
  EXPECT_EQ(compteur.Compteur(), 3);
  infos->Rollback(false);
  EXPECT_EQ(compteur.Compteur(), 1);
  compteur.Reinitialiser();
  EXPECT_FALSE(compteur.EstVerrouille());
}

TEST(CompteursVerrouillagesMrv, PendingWeeksAreHandedOutOnce) {
  TCompteursVerrouillagesMorvex compteurs(nullptr, nullptr, nullptr);
  TypeDomaine semaines;
  semaines.AjouterIntervalle(3, 5);
  compteurs.AjouterDomaineMajAnnulations(semaines);
  TypeDomaine autres;
  autres.AjouterIntervalle(10, 10);
  compteurs.AjouterDomaineMajAnnulations(autres);
  // Reading also empties the set: this call returns weeks 3 to 5 and 10 together, and the next one
  // finds nothing.
  EXPECT_EQ(compteurs.GetDomaineMajAnnulations(), semaines + autres);
  EXPECT_TRUE(compteurs.GetDomaineMajAnnulations().EstVide());
}

TEST(CompteursVerrouillagesMrv, ARollbackRestoresBothCountersAndThePendingWeeks) {
  TCompteursVerrouillagesMorvex compteurs(nullptr, nullptr, nullptr);
  TypeDomaine avant;
  avant.AjouterIntervalle(2, 2);
  compteurs.AjouterDomaineMajAnnulations(avant);
  compteurs.PourCompactageCours().IncCompteur(1, 0);
  TypeTableauInfosTransaction infos = compteurs.CreateInfosRollback();
  // One record for each counter and one for the weeks; all three must be rolled back to restore
  // the whole state.
  ASSERT_EQ(infos.size(), 3u);

  TypeDomaine pendant;
  pendant.AjouterIntervalle(8, 9);
  compteurs.AjouterDomaineMajAnnulations(pendant);
  compteurs.PourCompactageCours().IncCompteur(4, 0);
  compteurs.PourMajAnnulations().IncCompteur(2, 0);
  for (auto& info : infos) info->Rollback(false);

  EXPECT_EQ(compteurs.PourCompactageCours().Compteur(), 1);
  EXPECT_EQ(compteurs.PourMajAnnulations().Compteur(), 0);
  // Week 2 alone remains: weeks 8 and 9, added after the records were taken, are gone.
  EXPECT_EQ(compteurs.GetDomaineMajAnnulations(), avant);
}

}  // namespace
}  // namespace calvane
