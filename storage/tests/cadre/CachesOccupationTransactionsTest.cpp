#include <gtest/gtest.h>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/Requetes_CacheOccupation.h"
#include "schooldata/cours/Requetes_CacheRessourceOccupation.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::kLundiBaseXiMrv;
using essai::SemainesBaseXiMrv;

// A school base with its stored side, lunch on slots 2 and 3, and class 3A.
class CachesOccupationTransactions : public ::testing::Test {
 protected:
  CachesOccupationTransactions() {
    auto& grille = ParametresDeBase<TParametresGrille>(Base());
    grille.SetDebutDemiPension(kLundiBaseXiMrv);
    grille.SetFinDemiPension(kLundiBaseXiMrv + 2);
  }
  TBaseXiMrv& Base() { return *FEssai.FBase; }
  // A two-slot course of the class on Monday's lunch slots, told to the
  // lunch-service cache as the course services tell it.
  uint32_t CoursAjoute(const TypeDomaine& ASemaines) {
    const uint32_t cours = FEssai.NouveauCours(kLundiBaseXiMrv, ASemaines);
    FEssai.Lien(cours, Classe, FClasse);
    FDemiPension.CoursAjoute(cours, ASemaines);
    FOccupation.InvaliderRessourcesDeCours(cours, {});
    return cours;
  }
  TypeDomaine OccupationDuLundi() {
    return FDemiPension.OccupationDePlace(kLundiBaseXiMrv, {Classe, FClasse}, FAnnee);
  }
  TRef<ITransactionBase> Transaction() {
    TRef<ITransactionBase> transaction;
    Base().CreerTransaction(false, transaction);
    return transaction;
  }
  static TRef<ITransactionBase> SousTransaction(ITransactionBase& AParente) {
    TRef<ITransactionBase> transaction;
    AParente.CreerTransaction(transaction);
    return transaction;
  }

  essai::TBaseXiMrvEssai FEssai;
  std::unique_ptr<TRuzBaseMrv> FRuz =
      CreerPossede<TRuzBaseMrv>(Base(), 0, Creer<essai::TListeFormatsVide>(),
                                TypeVersion{24, 0, 5, 0}, std::vector<TInstanciateurTable>{});
  TRequetesCacheOccupation& FDemiPension = FEssai.Requetes<TRequetesCacheOccupation>();
  TRequetesCacheRessourceOccupation& FOccupation =
      FEssai.Requetes<TRequetesCacheRessourceOccupation>();
  const uint32_t FClasse = FEssai.NouvelleClasse("3A");
  const TypeDomaine FAnnee = SemainesBaseXiMrv(1, 52);
};

// The course is added in an inner level that commits, then the outer level is
// rolled back: the row is gone, and so is every figure read while it existed.
TEST_F(CachesOccupationTransactions, AnOuterRollbackUndoesWhatAnInnerCommitKept) {
  FDemiPension.Recalculer(FAnnee);
  ASSERT_TRUE(OccupationDuLundi().EstVide());
  ASSERT_EQ(FOccupation.DureePlaceeSemaine(Classe, FClasse, 3), 0u);

  TRef<ITransactionBase> exterieure = Transaction();
  ASSERT_TRUE(exterieure);
  TRef<ITransactionBase> interieure = SousTransaction(*exterieure);
  ASSERT_TRUE(interieure);
  const uint32_t cours = CoursAjoute(SemainesBaseXiMrv(3, 4));
  EXPECT_EQ(OccupationDuLundi(), SemainesBaseXiMrv(3, 4));
  EXPECT_EQ(FOccupation.DureePlaceeSemaine(Classe, FClasse, 3), 2u);
  interieure->Commit();
  exterieure->Rollback();

  ASSERT_FALSE(FEssai.Table<TXiCours>().ArticleExiste(cours));
  // Weeks 3 and 4 are rebuilt on the next read, from the links left.
  EXPECT_EQ(FDemiPension.DomaineCalcule(), FAnnee - SemainesBaseXiMrv(3, 4));
  EXPECT_TRUE(OccupationDuLundi().EstVide());
  EXPECT_EQ(FDemiPension.DomaineCalcule(), FAnnee);
  EXPECT_EQ(FOccupation.DureePlaceeSemaine(Classe, FClasse, 3), 0u);
}

// An inner level rolled back under an outer one that commits: only the inner
// level's course goes; the outer level's course stays counted.
TEST_F(CachesOccupationTransactions, AnInnerRollbackKeepsTheOuterLevelsCourse) {
  FDemiPension.Recalculer(FAnnee);
  TRef<ITransactionBase> exterieure = Transaction();
  ASSERT_TRUE(exterieure);
  const uint32_t garde = CoursAjoute(SemainesBaseXiMrv(10, 12));
  TRef<ITransactionBase> interieure = SousTransaction(*exterieure);
  ASSERT_TRUE(interieure);
  CoursAjoute(SemainesBaseXiMrv(3, 4));
  EXPECT_EQ(FOccupation.DureePlaceeSemaine(Classe, FClasse, 3), 2u);
  interieure->Rollback();
  exterieure->Commit();

  ASSERT_TRUE(FEssai.Table<TXiCours>().ArticleExiste(garde));
  EXPECT_EQ(OccupationDuLundi(), SemainesBaseXiMrv(10, 12));
  EXPECT_EQ(FOccupation.DureePlaceeSemaine(Classe, FClasse, 3), 0u);
  EXPECT_EQ(FOccupation.DureePlaceeSemaine(Classe, FClasse, 11), 2u);
}

// Counts read inside a rolled-back transaction that changed none of their rows are kept past
// it; they follow a class's course told after it, and lose the one told inside another
// rolled-back transaction with its row.
TEST_F(CachesOccupationTransactions, LesComptesLusDansUnEssaiAnnuleSuiventLesCoursDitsApres) {
  auto& grille = ParametresDeBase<TParametresGrille>(Base());
  for (int32_t service = 0; service < 2; ++service) {
    grille.SetDebutServiceDemiPension(service, kLundiBaseXiMrv + static_cast<uint32_t>(service));
    grille.SetFinServiceDemiPension(service, kLundiBaseXiMrv + 1 + static_cast<uint32_t>(service));
    grille.SetServiceDemiPensionActif(service, true);
  }
  // A course of the class on the second service's slot and the one after lunch: the first
  // service is the class's only free one on its Mondays.
  auto coursAuSecondService = [&](const TypeDomaine& ASemaines) {
    const uint32_t cours = FEssai.NouveauCours(kLundiBaseXiMrv + 1, ASemaines);
    FEssai.Lien(cours, Classe, FClasse);
    FDemiPension.CoursAjoute(cours, ASemaines);
    return cours;
  };
  auto compter = [&](TRequetesCacheOccupation& ACache) {
    TypeComptesServicesDemiPension comptes{};
    ACache.CompterServicesDemiPension(FAnnee, 0, comptes);
    return comptes;
  };
  auto neufs = [&] {
    TRequetesCacheOccupation neuf{grille, FEssai.Table<TXiRelationCoursRessource>(),
                                  FEssai.Table<TXiCours>(), FEssai.Table<TXiClasse>(),
                                  FEssai.Table<TXiPartieDeClasse>()};
    return compter(neuf);
  };

  TRef<ITransactionBase> essai = Transaction();
  ASSERT_TRUE(essai);
  EXPECT_EQ(compter(FDemiPension)[0][2][0], 0u);
  essai->Rollback();
  EXPECT_EQ(FDemiPension.DomaineCalcule(), FAnnee);

  coursAuSecondService(SemainesBaseXiMrv(3, 4));
  EXPECT_EQ(compter(FDemiPension), neufs());
  EXPECT_EQ(compter(FDemiPension)[0][2][0], 1u);

  TRef<ITransactionBase> autreEssai = Transaction();
  ASSERT_TRUE(autreEssai);
  const uint32_t annule = coursAuSecondService(SemainesBaseXiMrv(10, 12));
  EXPECT_EQ(compter(FDemiPension)[0][10][0], 1u);
  autreEssai->Rollback();
  ASSERT_FALSE(FEssai.Table<TXiCours>().ArticleExiste(annule));
  EXPECT_EQ(compter(FDemiPension), neufs());
  EXPECT_EQ(compter(FDemiPension)[0][10][0], 0u);
  EXPECT_EQ(compter(FDemiPension)[0][2][0], 1u);
}

}  // namespace
}  // namespace calvane
