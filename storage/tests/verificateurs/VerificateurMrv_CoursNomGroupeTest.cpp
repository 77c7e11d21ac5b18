// The course verifier's check of the precise group names repeated among the
// links of one course.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/verificateurs/EcoleVerifieeEssai.h"
#include "storage/verificateurs/VerificateurMrv_Cours.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TEcoleVerifieeEssai;
using testing::HasSubstr;
using testing::Not;

void Nommer(TEcoleVerifieeEssai& AEcole, uint32_t ALien, const std::string& ANom) {
  auto& liens = AEcole.Table<TXiRelationCoursRessource>();
  TypeRelationCoursRessource lien = liens.Donnees(ALien);
  lien.NomGroupe = ANom;
  liens.TCustomXi::Modifier(ALien, &lien);
}

std::string Nom(TEcoleVerifieeEssai& AEcole, uint32_t ALien) {
  return AEcole.Table<TXiRelationCoursRessource>().Donnees(ALien).NomGroupe;
}

std::string Verifier(TEcoleVerifieeEssai& AEcole) {
  TRef<IErreur> mere;
  TVerificateurTableMrv::CorrigerUnitaire<TVerificateurCours>(
      *AEcole.FBase, std::vector<std::unique_ptr<TVerificationUnitaire>>{}, mere);
  return Messages(mere);
}

std::string Constat(uint32_t ACours, const std::string& ANoms) {
  return "TVerificateurNomDeGroupePreciseDeCours>TXiCours>" + std::to_string(ACours) +
         "> Duplication de nom(s) de groupe précisé :" + ANoms;
}

const char* const kRepartition = "Suppression du mode de répartition impossible pour le cours";

// Names are compared with their case: "Latin" and "latin" are not repeated.
TEST(VerificateurCoursNomGroupe, RepeatedNamesAreClearedTheOthersKept) {
  TEcoleVerifieeEssai ecole(5, 3);
  const uint32_t pere = ecole.Table<TXiCours>().NumerosCoursPeresNormaux().front();
  const std::vector<uint32_t> liens = ecole.Table<TXiRelationCoursRessource>().NumerosDeCours(pere);
  ASSERT_GE(liens.size(), 2u);
  Nommer(ecole, liens[0], "Latin");
  Nommer(ecole, liens[1], "Latin");
  const uint32_t autre = ecole.CoursSimpleNormal(0);
  const std::vector<uint32_t> autres =
      ecole.Table<TXiRelationCoursRessource>().NumerosDeCours(autre);
  ASSERT_GE(autres.size(), 2u);
  Nommer(ecole, autres[0], "Latin");
  Nommer(ecole, autres[1], "latin");

  const std::string rapport = Verifier(ecole);
  EXPECT_THAT(rapport, HasSubstr(Constat(pere, " \"Latin\"¤")));
  // The father's children do not overlap: nothing more is said of it.
  EXPECT_THAT(rapport, Not(HasSubstr(kRepartition)));
  EXPECT_THAT(rapport, Not(HasSubstr(">" + std::to_string(autre) + ">")));
  for (size_t i = 0; i < 2; ++i) EXPECT_EQ(Nom(ecole, liens[i]), "") << i;
  EXPECT_EQ(Nom(ecole, autres[0]), "Latin");
  EXPECT_EQ(Nom(ecole, autres[1]), "latin");
  EXPECT_EQ(Verifier(ecole), "");
}

// Two children on one place of the father in the same weeks: the father
// cannot be split here and is left to the user.
TEST(VerificateurCoursNomGroupe, AFatherWithOverlappingChildrenIsReported) {
  TEcoleVerifieeEssai ecole(5, 3);
  const uint32_t pere = ecole.Table<TXiCours>().NumerosCoursPeresNormaux().front();
  const std::vector<uint32_t> fils = ecole.Table<TXiCours>().NumerosCoursFils(pere);
  ASSERT_GE(fils.size(), 2u);
  for (uint32_t numero : {fils[0], fils[1]})
    ecole.ChangerCoursBrut(numero, [](TypeCours& ACours) {
      ACours.Place = 0;
      ACours.Periode = SemaineAB;
    });
  const std::vector<uint32_t> liens = ecole.Table<TXiRelationCoursRessource>().NumerosDeCours(pere);
  Nommer(ecole, liens[0], "Latin");
  Nommer(ecole, liens[1], "Latin");

  const std::string rapport = Verifier(ecole);
  EXPECT_THAT(rapport, HasSubstr(Constat(pere, " \"Latin\"\r\n") + kRepartition + " numéro " +
                                 std::to_string(pere) + "¤"));
  EXPECT_EQ(Nom(ecole, liens[0]), "");
  EXPECT_EQ(Nom(ecole, liens[1]), "");
  EXPECT_TRUE(ecole.Table<TXiCours>().ArticleExiste(pere));
}

}  // namespace
}  // namespace calvane
