// Forgetting the past kept of courses on some weeks, through the history facade of a base the
// server makes: history courses and history cancellations lose those weeks only, also when the
// weeks are locked, and the locked weeks stay as they were, also when the call fails.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/ServiceMrv_CoursHistorique.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

TypeDomaine Semaines(int32_t APremiere, int32_t ADerniere) {
  TypeDomaine semaines;
  semaines.AjouterIntervalle(APremiere, ADerniere);
  return semaines;
}

class HistorisationsCoursBase : public essai::TSuppressionRessourcesBase {
 protected:
  HistorisationsCoursBase() {
    FHistorique = FLocale->GetProxyParInterface<IServiceCoursHistorique>();
    // A course of the class placed on weeks 1 to 30, changed from week 20: weeks 1 to 19 are
    // kept by a history course, weeks 22 to 24 marked as not given.
    FCours = Cours({{TypeGenreRessource::Classe, FClasse}});
    FHistorique->Historiser(FCours, Semaines(20, 30), {});
    FHistorique->AnnulerPourHistorique(FCours, Semaines(22, 24));
  }

  // The weeks the history courses copying ACours hold.
  TypeDomaine SemainesHistoriques(uint32_t ACours) {
    auto& liens = Table<TXiRelationCoursSubstitut>();
    auto& cours = Table<TXiCours>();
    TypeDomaine semaines;
    for (uint32_t lien : liens.RelationsDeCoursNormal(ACours)) {
      const uint32_t substitut = liens.Donnees(lien).NumeroCoursSubstitut;
      if (cours.ArticleExiste(substitut) &&
          cours.Donnees(substitut).StatutCours == EnseignementHistorique)
        semaines = semaines + cours.Donnees(substitut).DomaineCours;
    }
    return semaines;
  }
  TypeDomaine SemainesAnnuleesPourHistorique(uint32_t ACours) {
    return Table<TXiAnnulationCours>().DomaineAnnulationDeCoursEtCause(ACours, cacHistorique, 0);
  }

  TRef<IServiceCoursHistorique> FHistorique;
  uint32_t FCours = 0;
};

TEST_F(HistorisationsCoursBase, TheWeeksAskedLoseTheirHistoryAndTheOtherWeeksKeepIt) {
  ASSERT_EQ(SemainesHistoriques(FCours), Semaines(1, 19));
  ASSERT_EQ(SemainesAnnuleesPourHistorique(FCours), Semaines(22, 24));

  FHistorique->SupprimerLesHistorisations(Semaines(1, 5) + Semaines(22, 23));

  EXPECT_EQ(SemainesHistoriques(FCours), Semaines(6, 19));
  EXPECT_EQ(SemainesAnnuleesPourHistorique(FCours), Semaines(24, 24));
  ASSERT_TRUE(Table<TXiCours>().ArticleExiste(FCours));
  EXPECT_EQ(Table<TXiCours>().Donnees(FCours).StatutCours, EnseignementNormal);
  // No week: nothing changes.
  FHistorique->SupprimerLesHistorisations(TypeDomaine());
  EXPECT_EQ(SemainesHistoriques(FCours), Semaines(6, 19));
  EXPECT_EQ(SemainesAnnuleesPourHistorique(FCours), Semaines(24, 24));
}

TEST_F(HistorisationsCoursBase, LockedWeeksLoseTheirHistoryAndStayLocked) {
  VerrouillerSemaines(1, 10);
  ASSERT_EQ(SemainesVerrouillees(), Semaines(1, 10));

  FHistorique->SupprimerLesHistorisations(Semaines(1, 5) + Semaines(22, 23));

  EXPECT_EQ(SemainesHistoriques(FCours), Semaines(6, 19));
  EXPECT_EQ(SemainesAnnuleesPourHistorique(FCours), Semaines(24, 24));
  EXPECT_EQ(SemainesVerrouillees(), Semaines(1, 10));
}

// A history course whose normal course row is gone cannot give that course its weeks back: the
// call fails after it has cleared the first course, which is undone, and the weeks are locked
// again.
TEST_F(HistorisationsCoursBase, AFailureMidwayUndoesEverythingAndLocksTheWeeksAgain) {
  const uint32_t autre = Cours({{TypeGenreRessource::Classe, FClasse}});
  FHistorique->Historiser(autre, Semaines(20, 30), {});
  ASSERT_EQ(SemainesHistoriques(autre), Semaines(1, 19));
  ASSERT_TRUE(Table<TXiCours>().TCustomXi::Supprimer(autre));
  VerrouillerSemaines(1, 10);

  try {
    FHistorique->SupprimerLesHistorisations(Semaines(1, 5));
    ADD_FAILURE() << "the orphan history course cannot be removed";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Référence TXiCours " + std::to_string(autre) +
                               " invalide lors de : passage en argument");
  }

  EXPECT_EQ(SemainesHistoriques(FCours), Semaines(1, 19));
  EXPECT_EQ(SemainesAnnuleesPourHistorique(FCours), Semaines(22, 24));
  EXPECT_EQ(SemainesVerrouillees(), Semaines(1, 10));
}

// A change asked with forgetting drops the past kept on its weeks; without, that past stays.
TEST_F(HistorisationsCoursBase, AChangeThatForgetsDropsThePastKeptOnItsWeeks) {
  FHistorique->Historiser(FCours, Semaines(10, 30), {});
  EXPECT_EQ(SemainesHistoriques(FCours), Semaines(1, 19));

  FHistorique->Historiser(FCours, Semaines(10, 30), {cHistoAvecOubli});

  EXPECT_EQ(SemainesHistoriques(FCours), Semaines(1, 9));
  EXPECT_EQ(SemainesAnnuleesPourHistorique(FCours), TypeDomaine());
}

}  // namespace
}  // namespace calvane
