/*
 * Checks what the link verifier does with one assessment, one grade and one link to a service,
 * built afresh for each case row. One body serves correcting and test-only runs, and the graded
 * pupil's class decides whether the assessment may move to the link's service. Afterwards the
 * tables, the fake service's call count and the report must all agree with the row.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/basestockee/VerificationArticles.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/ServiceDevoirEssai.h"
#include "storage/tests/ServicesBaseEssai.h"
#include "storage/tests/verificateurs/DevoirsVerifiesEssai.h"
#include "storage/tests/verificateurs/EcoleVerifieeEssai.h"
#include "storage/verificateurs/VerificateurMrv_RelationDevoirService.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::HasSubstr;

struct TCasLienDevoir;
using LiensDevoirService = essai::TDevoirsVerifiesEssai<TCasLienDevoir>;

struct TCasLienDevoir {
  const char* Nom;
  bool DejaSurLeService;  // the assessment already names the link's service
  bool EleveDeLaClasse;   // the graded pupil sits in the link service's class
  bool Corriger;          // false: a run that only tests
  bool LienGarde;
  // The fake service must be called exactly once and the assessment must end on the link's
  // service.
  bool DevoirDeplace;
  // The report must hold a line for this link; when false, no line may start with the link's
  // prefix.
  bool Incoherent;
};

TEST_P(LiensDevoirService, TheAssessmentFollowsItsLinkOnlyWhenItsPupilsAllowIt) {
  const TCasLienDevoir& cas = GetParam();
  ASSERT_NE(FClasseAutre, 0u);
  const uint32_t lie = ServiceDeClasse(FClasse);
  const uint32_t ailleurs = ServiceDeClasse(FClasseAutre);
  const uint32_t devoir = Rangee<TXiDevoir>([&](TypeDevoir& ALigne) {
    ALigne.NumeroService = cas.DejaSurLeService ? lie : ailleurs;
    ALigne.DateDevoir = EncoderDate(2026, 1, 12);
  });
  Rangee<TXiNoteDEleve>([&](TypeNoteDEleve& ALigne) {
    ALigne.NumeroDevoir = devoir;
    ALigne.NumeroEleve = cas.EleveDeLaClasse ? FEleve : FEleveAutre;
    ALigne.Note = 1200;
  });
  const uint32_t lien = Rangee<TXiRelationDevoirService>([&](TypeRelationDevoirService& ALigne) {
    ALigne.NumeroDevoir = devoir;
    ALigne.NumeroService = lie;
  });
  ASSERT_NE(lien, 0u);

  TRef<IErreur> mere;
  // A correcting run goes through the static entry with an empty list of unit checks; the other
  // branch drives a verifier object itself, calling Initialiser before it verifies.
  if (cas.Corriger) {
    TVerificateurTableMrv::CorrigerUnitaire<TVerificateurRelationDevoirService>(
        *FEcole.FBase, std::vector<std::unique_ptr<TVerificationUnitaire>>{}, mere);
  } else {
    TVerificateurRelationDevoirService verificateur(*FEcole.FBase);
    verificateur.Initialiser();
    const TRef<IOptionsVerification> options = CreerOptionsVerification(kVerifSansAbandon);
    mere = verificateur.VerifierSpecifiques(options.get(), {});
  }

  EXPECT_EQ(FEcole.Table<TXiRelationDevoirService>().ArticleExiste(lien), cas.LienGarde);
  // The || binds before the ?:, so the link's service is expected when the assessment moved or was
  // there already. With both flags false it must still be on ailleurs.
  EXPECT_EQ(FEcole.Table<TXiDevoir>().Donnees(devoir).NumeroService,
            cas.DevoirDeplace || cas.DejaSurLeService ? lie : ailleurs);
  EXPECT_EQ(FFaux->Appels, cas.DevoirDeplace ? 1 : 0);
  // The link's number is part of the prefix, so messages about other rows cannot satisfy or break
  // the checks below.
  const std::string ligne = ">TXiRelationDevoirService>" + std::to_string(lien) + "> ";
  if (cas.Incoherent)
    EXPECT_THAT(Messages(mere), HasSubstr(ligne + "NumeroService incohérent"));
  else
    EXPECT_THAT(Messages(mere), testing::Not(HasSubstr(ligne)));
  if (cas.Incoherent && !cas.LienGarde)
    EXPECT_THAT(Messages(mere),
                HasSubstr("NumeroService incohérent\r\nSuppression article effectuée"));
}

// Moving the assessment cures the link, so the second row expects no message, while the same data
// in a test-only run leaves both rows alone and reports.
INSTANTIATE_TEST_SUITE_P(
    Cas, LiensDevoirService,
    testing::Values(
        TCasLienDevoir{"AlreadyOnTheService", true, false, true, true, false, false},
        TCasLienDevoir{"PupilsInTheClassMoveTheAssessment", false, true, true, true, true, false},
        TCasLienDevoir{"ATestOnlyRunReportsInsteadOfMoving", false, true, false, true, false, true},
        TCasLienDevoir{"APupilElsewhereDeletesTheLink", false, false, true, false, false, true},
        TCasLienDevoir{"APupilElsewhereInATestOnlyRun", false, false, false, true, false, true}),
    [](const testing::TestParamInfo<TCasLienDevoir>& AInfo) { return AInfo.param.Nom; });

}  // namespace
}  // namespace calvane
