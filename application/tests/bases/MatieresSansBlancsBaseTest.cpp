// The blanks around a subject's code and label on a server-made base, mended through the
// base's own subject service.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/verificateurs/VerificateurMrv_Matiere.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::HasSubstr;

class MatieresSansBlancsBase : public essai::TSuppressionRessourcesBase {
 protected:
  uint32_t Matiere(const std::string& ACode, const std::string& ALibelle) {
    TypeMatiere ligne = Table<TXiMatiere>().NouvelArticle();
    ligne.Ident = ++FIdent;
    ligne.Code = ACode;
    ligne.Libelle = ALibelle;
    // The qualified call picks the TCustomXi version of Creer, so the row goes in with its blanks
    // as given.
    return Table<TXiMatiere>().TCustomXi::Creer(&ligne);
  }
  // Runs the subject checker over the base and returns its messages as text; an empty text means
  // there was nothing to mend.
  std::string VerifierTout() {
    TRef<IErreur> mere;
    TVerificateurTableMrv::CorrigerUnitaire<TVerificateurMatiere>(
        static_cast<TBaseXiMrv&>(*FBase), std::vector<std::unique_ptr<TVerificationUnitaire>>{},
        mere);
    return Messages(mere);
  }
};

// " HG" trims to "HG", which is taken, and "HG_1" is taken too, so the code becomes "HG_2" and the
// label "Histoire_2". " Philo" trims to a free label and is written as it is.
TEST_F(MatieresSansBlancsBase, AFreeTrimmedKeyIsWrittenAndATakenOneGetsTheFirstFreeSuffix) {
  Matiere("HG", "Histoire");
  Matiere("HG_1", "Histoire_1");
  const uint32_t prise = Matiere(" HG", "Histoire ");
  const uint32_t libre = Matiere("PH", " Philo");

  const std::string rapport = VerifierTout();

  EXPECT_THAT(rapport, HasSubstr("Correction Code ou/et Libelle pour la matière numéro " +
                                 std::to_string(libre)));
  EXPECT_EQ(Table<TXiMatiere>().Donnees(libre).Libelle, "Philo");
  EXPECT_EQ(Table<TXiMatiere>().Donnees(libre).Code, "PH");
  EXPECT_THAT(rapport,
              HasSubstr("La matiere numéro " + std::to_string(prise) + " existe déjà sans espace"));
  EXPECT_EQ(Table<TXiMatiere>().Donnees(prise).Code, "HG_2");
  EXPECT_EQ(Table<TXiMatiere>().Donnees(prise).Libelle, "Histoire_2");
  EXPECT_THAT(rapport, testing::Not(HasSubstr("Suppression")));
  // A second run finds nothing left, so the mended rows satisfy the checker themselves.
  EXPECT_EQ(VerifierTout(), "");
}

}  // namespace
}  // namespace calvane
