#include <gtest/gtest.h>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/Requetes_CacheRessourceOccupation.h"
#include "schooldata/cours/Requetes_Cours.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

TEST(TransactionsRuzBaseMrv, EachTransactionCarriesTheSnapshotOfThePupilQueriesCache) {
  auto base = CreerBaseXi<TBaseXiMrv>();
  auto ruz =
      CreerPossede<TRuzBaseMrv>(*base, 0, Creer<essai::TListeFormatsVide>(),
                                TypeVersion{24, 0, 5, 0}, std::vector<TInstanciateurTable>{});
  for (bool simulation : {false, true}) {
    TRef<ITransactionBase> transaction;
    base->CreerTransaction(simulation, transaction);
    ASSERT_TRUE(transaction);
    EXPECT_NE(dynamic_cast<TInfosRollbackCachePartiesLiees*>(
                  transaction->GetInfosSupplementaires("TInfosRollbackCachePartiesLiees")),
              nullptr)
        << simulation;
    transaction->Rollback();
  }
}

// A course moves from one room to the other inside a transaction: the
// occupation read there follows the move; once the move is rolled back, the
// figures read during it are gone and the first room is busy again.
TEST(TransactionsRuzBaseMrv, TheRoomOccupationReadDuringARolledBackMoveIsDropped) {
  essai::TBaseXiMrvEssai essai;
  TBaseXiMrv& base = *essai.FBase;
  auto ruz =
      CreerPossede<TRuzBaseMrv>(base, 0, Creer<essai::TListeFormatsVide>(),
                                TypeVersion{24, 0, 5, 0}, std::vector<TInstanciateurTable>{});
  const uint32_t salle = essai.NouvelleSalle("S1");
  const uint32_t autreSalle = essai.NouvelleSalle("S2");
  const uint32_t cours =
      essai.NouveauCours(essai::kLundiBaseXiMrv, essai::SemainesBaseXiMrv(1, 30));
  const uint32_t lien = essai.Lien(cours, Salle, salle);
  auto& cache = essai.Requetes<TRequetesCacheRessourceOccupation>();
  const TypeDomaine semaines = essai::SemainesBaseXiMrv(1, 30);
  const double lecon = static_cast<double>(essai.Requetes<TRequetesCours>().DureeDeCours(cours));
  ASSERT_GT(lecon, 0);
  auto occupation = [&](uint32_t ASalle) {
    return static_cast<double>(cache.Occupation(Salle, ASalle, semaines));
  };
  EXPECT_DOUBLE_EQ(occupation(salle), lecon);
  EXPECT_DOUBLE_EQ(occupation(autreSalle), 0);

  TRef<ITransactionBase> transaction;
  base.CreerTransaction(false, transaction);
  ASSERT_TRUE(transaction);
  // The course services drop the figures of a course's resources before and
  // after they change its links.
  cache.InvaliderRessourcesDeCours(cours, {});
  auto& liens = essai.Table<TXiRelationCoursRessource>();
  TypeRelationCoursRessource deplace = liens.Donnees(lien);
  deplace.NumeroRessource = autreSalle;
  liens.Modifier(lien, deplace);
  cache.InvaliderRessourcesDeCours(cours, {});
  EXPECT_DOUBLE_EQ(occupation(salle), 0);
  EXPECT_DOUBLE_EQ(occupation(autreSalle), lecon);
  transaction->Rollback();

  ASSERT_EQ(liens.Donnees(lien).NumeroRessource, salle);
  EXPECT_DOUBLE_EQ(occupation(salle), lecon);
  EXPECT_DOUBLE_EQ(occupation(autreSalle), 0);
}

}  // namespace
}  // namespace calvane
