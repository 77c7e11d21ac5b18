/*
 * Checks which courses are recorded as hindering a council session and how their priority changes.
 * The fixture creates one session and three courses, of which a single one is ordinary. One test
 * fills the session in bulk, the other creates a row by hand, and both read the result from the
 * table that links sessions to courses.
 */
#include <gtest/gtest.h>

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"
#include "services/rencontres/ImplServiceMrv_CoursGenantSession.h"
#include "timetable/tests/BaseCalculEssai.h"

namespace calvane {
namespace {

class ServiceCoursGenantSession : public ::testing::Test {
 protected:
  ServiceCoursGenantSession() {
    FService = TServiceInvocable::CreerService<TServiceCoursGenantSession>(FListe, *FBase.Image,
                                                                           *FBase.Base);
    TypeSessionConseil session;
    session.Ident = FBase.NouvelIdent();
    session.Libelle = "Conseils du premier trimestre";
    FSession = FBase.Table<TXiSessionConseil>().TCustomXi::Creer(&session);
    // Each of the three courses covers one case: an ordinary one that qualifies, a parent course
    // and a class council that do not. FPere and FConseil are used by no test directly, but the
    // bulk creation must pass over them.
    FSimple = FBase.Cours();
    FPere = FBase.Cours(0, CoursPere);
    FConseil = FBase.Cours();
    TypeCours conseil = FBase.Table<TXiCours>().Donnees(FConseil);
    conseil.StatutCours = ConseilDeClasse;
    FBase.Table<TXiCours>().Modifier(FConseil, conseil);
  }
  ~ServiceCoursGenantSession() override { FListe.Vider(); }

  essai::TBaseCalculEssai FBase;
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceCoursGenantSession> FService;
  uint32_t FSession = 0;
  uint32_t FSimple = 0;
  uint32_t FPere = 0;
  uint32_t FConseil = 0;
};

TEST_F(ServiceCoursGenantSession, UneSessionNeRecoitQueSesCoursOrdinairesEtUneFois) {
  FService->CreerPourSession(FSession);
  // The repeated call must find the row already there and add no second one for the same course.
  FService->CreerPourSession(FSession);
  auto& genants = FBase.Table<TXiCoursGenantSession>();
  // The braces build a list holding the single number FSimple, so this checks both the content and
  // the count.
  EXPECT_EQ(genants.NumerosCoursGenants(FSession), std::vector<uint32_t>{FSimple});
  const uint32_t ligne = genants.ChercherCoursGenant(FSession, FSimple);
  // Rows made in bulk start with the priority pcgObligatoire.
  EXPECT_EQ(genants.Donnees(ligne).Priorite, pcgObligatoire);
  EXPECT_THROW(FService->CreerPourSession(4242), EExceptionArticleInexistant);
}

TEST_F(ServiceCoursGenantSession, SansLigneLaPrioriteNeChangePas) {
  // With no row for this course and session the answer is false, and the call does not create the
  // row on the way.
  EXPECT_FALSE(FService->ChangerPrioriteDeSession(FSimple, FSession, pcgNonObligatoire));
  EXPECT_TRUE(FBase.Table<TXiCoursGenantSession>().NumerosCoursGenants(FSession).empty());
  uint32_t ligne = 0;
  FService->Creer(FSession, FSimple, pcgObligatoire, ligne);
  EXPECT_TRUE(FService->ChangerPrioriteDeSession(FSimple, FSession, pcgNonObligatoire));
  EXPECT_EQ(FBase.Table<TXiCoursGenantSession>().Donnees(ligne).Priorite, pcgNonObligatoire);
  // An unknown course raises an exception, which keeps it apart from the false given for a known
  // course without a row.
  EXPECT_THROW(FService->ChangerPrioriteDeSession(4242, FSession, pcgAnnule),
               EExceptionArticleInexistant);
}

}  // namespace
}  // namespace calvane
