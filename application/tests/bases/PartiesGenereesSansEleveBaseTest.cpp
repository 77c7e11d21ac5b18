// The parts generated for the product on a server-made base: the entry point the repair patches
// call deletes those that no pupil ever belonged to through the base's class-part service.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/verificateurs/VerificateurMrv_PartieDeClasse.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::HasSubstr;
using testing::Not;

// One call of the check has to tell apart three parts of the same partition, which differ in their
// generation mark and in whether a pupil belongs to them. The helper stamps the mark on an
// ordinary part and the test adds the pupil. The outcome is then read both in the text gathered in
// the report and in the rows left in the table.
class PartiesGenereesSansEleveBase : public essai::TSuppressionRessourcesBase {
 protected:
  uint32_t PartieGeneree(const std::string& ANom, uint32_t APartition,
                         TypeGenreGenerationAutomatiquePartie AGeneration) {
    const uint32_t partie = Partie(ANom, APartition);
    // The row is copied, changed and written back whole, so the other fields keep what Partie gave
    // them.
    TypePartieDeClasse ligne = Table<TXiPartieDeClasse>().Donnees(partie);
    ligne.GenerationAutomatique = AGeneration;
    Table<TXiPartieDeClasse>().TCustomXi::Modifier(partie, &ligne);
    return partie;
  }
};

TEST_F(PartiesGenereesSansEleveBase, AGeneratedPartWithoutPupilsGoesAndTheOthersStay) {
  const uint32_t partition = Partition("Langues");
  const uint32_t vide = PartieGeneree("Vide", partition, GAPCalvaneNonGAEV);
  const uint32_t peuplee = PartieGeneree("Peuplee", partition, GACalvaneGAEV);
  // This part has no pupil either, so its mark alone keeps it apart from Vide.
  const uint32_t manuelle = PartieGeneree("Manuelle", partition, GAPAucun);
  const uint32_t eleve = NouvelEleve();
  Membre(eleve, Classe, FClasse);
  Membre(eleve, PartieDivision, peuplee);

  TRef<IErreur> rapport;
  TVerificateurPartieDeClasse::VerifierPartiesGenereesPourCV(static_cast<TBaseXiMrv&>(*FBase),
                                                             rapport);

  const std::string texte = Messages(rapport);
  EXPECT_THAT(texte, HasSubstr("> Partie générée pour CV sans élève : Vide\r\nSuppression de la "
                               "PartieDeClasse numéro " +
                               std::to_string(vide) + "¤"));
  EXPECT_FALSE(Table<TXiPartieDeClasse>().ArticleExiste(vide));
  EXPECT_TRUE(Table<TXiPartieDeClasse>().ArticleExiste(peuplee));
  EXPECT_TRUE(Table<TXiPartieDeClasse>().ArticleExiste(manuelle));
  // The surviving row alone would not show that the part also went unreported.
  EXPECT_THAT(texte, Not(HasSubstr("Manuelle")));
}

}  // namespace
}  // namespace calvane
