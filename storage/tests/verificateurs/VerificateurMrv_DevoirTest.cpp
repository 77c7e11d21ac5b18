/*
 * Checks what happens to an assessment whose own service row has been removed while a link to
 * another service remains. Depending on who was graded, the assessment is expected to move to the
 * linked service or to be deleted, and an assessment with a live service must be left alone. The
 * fixture's counters show whether the change went through the service double, and the table and
 * report show the outcome.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "storage/tests/verificateurs/DevoirsVerifiesEssai.h"
#include "storage/verificateurs/VerificateurMrv_Devoir.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::HasSubstr;

// Deplace and Supprime exclude each other in the cases below. Both are false when the service
// still exists.
struct TCasServiceDevoir {
  const char* Nom;
  bool ServiceExiste;
  bool Note;            // one pupil is graded
  bool EleveDuLien;     // the graded pupil sits in the linked service's class
  const char* Constat;  // null: nothing found
  bool Deplace;
  bool Supprime;
};

using ServicesDeDevoir = essai::TDevoirsVerifiesEssai<TCasServiceDevoir>;

TEST_P(ServicesDeDevoir, AnAssessmentWithoutServiceMovesToALinkItsPupilsAttendOrGoes) {
  const TCasServiceDevoir& cas = GetParam();
  ASSERT_NE(FClasseAutre, 0u);
  // The link will point to this service, in the first class, while the assessment itself names the
  // one in the other class.
  const uint32_t lie = ServiceDeClasse(FClasse);
  const uint32_t perdu = ServiceDeClasse(FClasseAutre);
  ASSERT_NE(perdu, 0u);
  const uint32_t devoir = Rangee<TXiDevoir>([&](TypeDevoir& ALigne) {
    ALigne.NumeroService = perdu;
    ALigne.DateDevoir = EncoderDate(2026, 1, 12);
  });
  if (cas.Note)
    Rangee<TXiNoteDEleve>([&](TypeNoteDEleve& ALigne) {
      ALigne.NumeroDevoir = devoir;
      // Picks the pupil who decides the outcome: one from the linked service's class allows the
      // move, one from the other class leads to deletion.
      ALigne.NumeroEleve = cas.EleveDuLien ? FEleve : FEleveAutre;
      ALigne.Note = 1200;
    });
  Rangee<TXiRelationDevoirService>([&](TypeRelationDevoirService& ALigne) {
    ALigne.NumeroDevoir = devoir;
    ALigne.NumeroService = lie;
  });
  // The assessment keeps naming the removed service's row.
  if (!cas.ServiceExiste) FEcole.Table<TXiService>().TCustomXi::Supprimer(perdu);

  TRef<IErreur> mere;
  TVerificateurDevoir::VerifierServiceDeDevoir(*FEcole.FBase, mere);

  EXPECT_EQ(FEcole.Table<TXiDevoir>().ArticleExiste(devoir), !cas.Supprime);
  // Read just for a move, because after a deletion there is no row left to look at.
  if (cas.Deplace) EXPECT_EQ(FEcole.Table<TXiDevoir>().Donnees(devoir).NumeroService, lie);
  // One move means one call and no deletion, and one deletion means the reverse. A passing case
  // leaves both counters at 0.
  EXPECT_EQ(FFaux->Appels, cas.Deplace ? 1 : 0);
  EXPECT_EQ(FFaux->Suppressions, cas.Supprime ? 1 : 0);
  const std::string ligne = ">TXiDevoir>" + std::to_string(devoir) + "> ";
  if (cas.Constat)
    EXPECT_THAT(Messages(mere),
                HasSubstr(ligne + "Le service du devoir est inexistant.\r\n" + cas.Constat));
  else
    EXPECT_EQ(Messages(mere), "");
}

// The first case grades a pupil outside the linked class and still passes, since the existing
// service settles it. The second shows that a link without any grade is not enough to keep the
// assessment.
INSTANTIATE_TEST_SUITE_P(
    Cas, ServicesDeDevoir,
    testing::Values(
        TCasServiceDevoir{"AnExistingServicePasses", true, true, false, nullptr, false, false},
        TCasServiceDevoir{"UngradedIsDeleted", false, false, false, "Suppression du devoir.", false,
                          true},
        TCasServiceDevoir{"PupilsOfTheLinkMoveIt", false, true, true,
                          "Le champs NumeroService a été corrigé pour le devoir", true, false},
        TCasServiceDevoir{"APupilElsewhereDeletesIt", false, true, false, "Suppression du devoir.",
                          false, true}),
    [](const testing::TestParamInfo<TCasServiceDevoir>& AInfo) { return AInfo.param.Nom; });

}  // namespace
}  // namespace calvane
