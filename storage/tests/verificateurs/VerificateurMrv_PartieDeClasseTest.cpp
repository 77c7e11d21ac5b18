/*
 * Plants one fault in a class part of a small generated school, runs the part verifier over the
 * table, then checks the report and the stored row. Each case brings its own mutation, expected
 * texts and final check, and the parameterised test runs them in that order. The plain test at the
 * end covers a generation that refers to a missing subject. A faulty row is written through the
 * base class of the table, and the result is read back from the table itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/basestockee/VerificationArticles.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/verificateurs/EcoleVerifieeEssai.h"
#include "storage/verificateurs/VerificateurMrv_PartieDeClasse.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TEcoleVerifieeEssai;
using testing::HasSubstr;

// The first part of the school that has a partition.
uint32_t PremierePartie(TEcoleVerifieeEssai& AEcole) {
  // Rows whose partition number is 0 are passed over, because the class case later looks up the
  // partition by that number.
  auto& parties = AEcole.Table<TXiPartieDeClasse>();
  for (uint32_t partie : parties.ListeNumeros())
    if (parties.Donnees(partie).NumeroPartition != 0) return partie;
  // Throwing stops the test during its set-up, so no caller goes on with a part number that was
  // never found.
  throw Exception("Aucune partie");
}

// The callback also receives the school, so that a mutation can look for a value in other tables,
// as the class case does. The number returned is the key to the finding and to the row after the
// run.
template <class F>
uint32_t ChangerPartie(TEcoleVerifieeEssai& AEcole, F AChangement) {
  const uint32_t partie = PremierePartie(AEcole);
  auto& parties = AEcole.Table<TXiPartieDeClasse>();
  // The change is made on a copy and reaches the table only with the Modifier call below.
  TypePartieDeClasse ligne = parties.Donnees(partie);
  AChangement(AEcole, ligne);
  // The qualified name calls the version of TCustomXi itself, whatever the derived table declares
  // under the same name.
  parties.TCustomXi::Modifier(partie, &ligne);
  return partie;
}

// A planted fault on a part, the check and finding expected (null: none),
// the correction's line, and the part's state after the run.
struct TCasPartie {
  // It becomes the suffix of the test name, so it must be unique in the suite and hold only
  // letters, digits or underscores.
  const char* Nom;
  std::function<void(TEcoleVerifieeEssai&, TypePartieDeClasse&)> Planter;
  // A null here selects the empty-report branch of the test. Message and Correction are then not
  // read, so they may be null as well.
  const char* Verification;
  // The text stops just before the part's number, which the test appends.
  const char* Message;
  const char* Correction;
  std::function<void(TEcoleVerifieeEssai&, uint32_t, const TypePartieDeClasse&)> Etat;
};

class VerificateurPartiesDeClasse : public testing::TestWithParam<TCasPartie> {};

TEST_P(VerificateurPartiesDeClasse, IsFoundAndMended) {
  const TCasPartie& cas = GetParam();
  TEcoleVerifieeEssai ecole(3, 2);
  const uint32_t partie = ChangerPartie(ecole, cas.Planter);
  // This copy is taken before the run, so it keeps the planted values whatever the verifier
  // writes.
  const TypePartieDeClasse plantee = ecole.Table<TXiPartieDeClasse>().Donnees(partie);
  TRef<IErreur> mere;
  const TRef<IOptionsVerification> options = CreerOptionsVerification(0x4D);
  TVerificateurTableMrv::VerifierTable<TVerificateurPartieDeClasse>(*ecole.FBase, *options, mere);
  if (cas.Verification) {
    // For part 7 the first case expects
    // "TVerificateurGenerationAutomatiqueDePartieDeClasse>TXiPartieDeClasse>7>
    // GenerationAutomatique incorrect pour la PartieDeClasse numéro 7", then a line break and the
    // correction. Being a substring match, it lets other findings stand around it.
    EXPECT_THAT(Messages(mere), HasSubstr(std::string(cas.Verification) + ">TXiPartieDeClasse>" +
                                          std::to_string(partie) + "> " + cas.Message +
                                          std::to_string(partie) + "\r\n" + cas.Correction));
  } else {
    // A legal value must leave the report wholly empty, so a finding by another check on the
    // generated school fails the case too.
    EXPECT_EQ(Messages(mere), "");
  }
  cas.Etat(ecole, partie, plantee);
}

void Generation(TEcoleVerifieeEssai& AEcole, uint32_t APartie,
                TypeGenreGenerationAutomatiquePartie AGenre, uint32_t AValeur) {
  const TypePartieDeClasse& partie = AEcole.Table<TXiPartieDeClasse>().Donnees(APartie);
  EXPECT_EQ(partie.GenerationAutomatique, AGenre);
  EXPECT_EQ(partie.ValeurGeneration, AValeur);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, VerificateurPartiesDeClasse,
    testing::Values(
        TCasPartie{"FillesGarconsAvecTrois",
                   [](TEcoleVerifieeEssai&, TypePartieDeClasse& APartie) {
                     // Girls and boys with a value of 3 is reported, and the correction resets the
                     // genre as well as the value.
                     APartie.GenerationAutomatique = GAPFillesGarcons;
                     APartie.ValeurGeneration = 3;
                   },
                   "TVerificateurGenerationAutomatiqueDePartieDeClasse",
                   "GenerationAutomatique incorrect pour la PartieDeClasse numéro ",
                   "Modification article effectuée",
                   [](TEcoleVerifieeEssai& AEcole, uint32_t APartie, const TypePartieDeClasse&) {
                     Generation(AEcole, APartie, GAPAucun, 0);
                   }},
        TCasPartie{"DedoublementEnDeux",
                   [](TEcoleVerifieeEssai&, TypePartieDeClasse& APartie) {
                     // This is the counter-case: a split with the value 2 is accepted, and both
                     // fields must come through the run unchanged.
                     APartie.GenerationAutomatique = GAPDedoublement;
                     APartie.ValeurGeneration = 2;
                   },
                   nullptr, nullptr, nullptr,
                   [](TEcoleVerifieeEssai& AEcole, uint32_t APartie, const TypePartieDeClasse&) {
                     Generation(AEcole, APartie, GAPDedoublement, 2);
                   }},
        TCasPartie{"SconetAvecValeur",
                   [](TEcoleVerifieeEssai&, TypePartieDeClasse& APartie) {
                     APartie.GenerationAutomatique = GAPSconet;
                     APartie.ValeurGeneration = 1;
                   },
                   "TVerificateurGenerationAutomatiqueDePartieDeClasse",
                   "GenerationAutomatique incorrect pour la PartieDeClasse numéro ",
                   "Modification article effectuée",
                   [](TEcoleVerifieeEssai& AEcole, uint32_t APartie, const TypePartieDeClasse&) {
                     Generation(AEcole, APartie, GAPAucun, 0);
                   }},
        TCasPartie{"ClasseAutreQueCelleDeSaPartition",
                   [](TEcoleVerifieeEssai& AEcole, TypePartieDeClasse& APartie) {
                     auto& classes = AEcole.Table<TXiClasse>();
                     // The class chosen must be neither the part's own nor ClasseBidon. If the
                     // school had no such class, the row would stay as it was and the expected
                     // finding would not appear.
                     for (uint32_t classe : classes.ListeNumeros())
                       if (classe != APartie.NumeroClasse && classe != classes.ClasseBidon()) {
                         APartie.NumeroClasse = classe;
                         return;
                       }
                   },
                   "TVerificateurClasseDePartitionDePartieDeClasse",
                   "NumeroPartition incorrect pour la PartieDeClasse numéro ",
                   "Modification article effectuée",
                   [](TEcoleVerifieeEssai& AEcole, uint32_t APartie, const TypePartieDeClasse&) {
                     const TypePartieDeClasse& partie =
                         AEcole.Table<TXiPartieDeClasse>().Donnees(APartie);
                     // Only agreement is asserted: the part and its partition must name the same
                     // class after the run, whichever field was rewritten.
                     EXPECT_EQ(
                         partie.NumeroClasse,
                         AEcole.Table<TXiPartition>().Donnees(partie.NumeroPartition).NumeroClasse);
                   }}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

// A subject-generated part whose subject is gone is no longer generated.
TEST(VerificateurPartiesDeClasseReferences, AGenerationSubjectThatIsGoneResetsTheGeneration) {
  TEcoleVerifieeEssai ecole(3, 2);
  const uint32_t partie =
      ChangerPartie(ecole, [](TEcoleVerifieeEssai&, TypePartieDeClasse& APartie) {
        APartie.GenerationAutomatique = GAPMatiere;
        // The number must belong to no subject of the school, or the reference would be sound and
        // nothing would be reported.
        APartie.ValeurGeneration = 999999;
      });
  TRef<IErreur> mere;
  const TRef<IOptionsVerification> options = CreerOptionsVerification(0x4D);
  TVerificateurTableMrv::VerifierTable<TVerificateurPartieDeClasse>(*ecole.FBase, *options, mere);
  EXPECT_THAT(Messages(mere), HasSubstr("ValeurGeneration"));
  EXPECT_THAT(Messages(mere), HasSubstr("Modification article effectuée"));
  Generation(ecole, partie, GAPAucun, 0);
}

}  // namespace
}  // namespace calvane
