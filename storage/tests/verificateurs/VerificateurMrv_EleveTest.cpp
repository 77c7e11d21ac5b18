/*
 * Checks how pupils' names with blanks at their ends are repaired, through the unit-by-unit
 * correction that the pupil verifier plugs into. The fixture registers a pupil service double that
 * logs its calls and writes to the same table the tests read. The tests cover a plain trim, a
 * trimmed name that another pupil already holds, and a repair that leaves the blank in place and
 * so ends in deletion.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/ServicesBaseEssai.h"
#include "storage/tests/verificateurs/EcoleVerifieeEssai.h"
#include "storage/verificateurs/VerificateurMrv_Eleve.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::HasSubstr;

// Writes a pupil on its model in the table, as the service does; every
// call noted. RefuserEcriture makes the writing raise.
class TServiceEleveVerifieEssai : public TObjetInterfacable, public TServiceEleveNonApplicable {
  CALVANE_CLASSE(TServiceEleveVerifieEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceEleve)

 public:
  using TServiceEleveNonApplicable::Supprimer;
  explicit TServiceEleveVerifieEssai(TXiEleve& AEleves) : FEleves(AEleves) {}
  std::vector<std::string> Appels;
  bool RefuserEcriture = false;

  // The five flags are left unnamed because the double ignores them and stores the model as
  // received.
  void ModifierSurModele(uint32_t AEleve, TypeEleve& AModele, bool, bool, bool, bool,
                         bool) override {
    Appels.push_back("Modele " + std::to_string(AEleve) + " " + AModele.Nom + "|" + AModele.Prenom);
    // Returns normally after logging, with the row untouched, so the caller sees a finished call
    // but the defect is still there.
    if (RefuserEcriture) return;
    FEleves.TCustomXi::Modifier(AEleve, &AModele);
  }
  void Supprimer(uint32_t AEleve, bool) override {
    Appels.push_back("Supprimer " + std::to_string(AEleve));
    FEleves.TCustomXi::Supprimer(AEleve);
  }

 private:
  TXiEleve& FEleves;
};

class VerificateurEleves : public testing::Test {
 protected:
  VerificateurEleves() {
    FServices.Ajouter<IServiceEleve>(FService);
    // Copies the pupils' numbers once, so tests can refer to them by index even after a pupil has
    // been deleted.
    for (uint32_t eleve : Eleves().ListeNumeros()) FEleves.push_back(eleve);
  }
  TXiEleve& Eleves() { return FEcole.Table<TXiEleve>(); }
  void Nommer(uint32_t AEleve, const std::string& ANom, const std::string& APrenom) {
    TypeEleve ligne = Eleves().Donnees(AEleve);
    ligne.Nom = ANom;
    ligne.Prenom = APrenom;
    // Each pupil named through this helper gets the same birth date, so namesakes do not differ by
    // it.
    ligne.InfoNaissance.Date = 40000;
    Eleves().TCustomXi::Modifier(AEleve, &ligne);
  }
  // Runs the correction with an empty list of additional unit checks, so what is reported comes
  // from those the pupil verifier brings itself.
  std::string VerifierTout() {
    TRef<IErreur> mere;
    TVerificateurTableMrv::CorrigerUnitaire<TVerificateurEleve>(
        *FEcole.FBase, std::vector<std::unique_ptr<TVerificationUnitaire>>{}, mere);
    return Messages(mere);
  }

  // Declared first because the double and the service list below are both initialised from it.
  essai::TEcoleVerifieeEssai FEcole{2, 3};
  TRef<TServiceEleveVerifieEssai> FService =
      Creer<TServiceEleveVerifieEssai>(FEcole.Table<TXiEleve>());
  essai::TServicesBaseEssai FServices{*FEcole.FBase};
  std::vector<uint32_t> FEleves;
};

// The leading blank of the last name and the trailing one of the first name are both removed. No
// other pupil is called MARTIN Paul, so no number is added.
TEST_F(VerificateurEleves, ABlankAtAnEndIsTrimmedWhenTheNameIsFree) {
  Nommer(FEleves[0], " MARTIN", "Paul ");
  const std::string rapport = VerifierTout();
  EXPECT_EQ(Eleves().Donnees(FEleves[0]).Nom, "MARTIN");
  EXPECT_EQ(Eleves().Donnees(FEleves[0]).Prenom, "Paul");
  const std::string numero = std::to_string(FEleves[0]);
  EXPECT_THAT(rapport, HasSubstr("TVerificateurNomPrenomEleveSansTrim>TXiEleve>" + numero +
                                 "> Le nom ou prénom de l'élève numéro " + numero +
                                 " contient des espaces\r\nCorrection nom et prénom de l'élève "
                                 "numéro " +
                                 numero + "¤"));
}

// Trimming gives MARTIN Paul, held by the second pupil, and MARTIN_1 Paul_1 is held by the third,
// so the first free suffix is _2. The same number goes on both names.
TEST_F(VerificateurEleves, ATakenNameGetsTheFirstFreeNumberOnBothNames) {
  Nommer(FEleves[1], "MARTIN", "Paul");
  Nommer(FEleves[2], "MARTIN_1", "Paul_1");
  Nommer(FEleves[0], "MARTIN ", "Paul");
  const std::string rapport = VerifierTout();
  EXPECT_EQ(Eleves().Donnees(FEleves[0]).Nom, "MARTIN_2");
  EXPECT_EQ(Eleves().Donnees(FEleves[0]).Prenom, "Paul_2");
  EXPECT_THAT(rapport, HasSubstr("existe déjà sans espace"));
  // Comparing the whole log proves that the taken names were skipped before writing: one call,
  // already carrying the final name.
  EXPECT_EQ(FService->Appels,
            std::vector<std::string>{"Modele " + std::to_string(FEleves[0]) + " MARTIN_2|Paul_2"});
}

// The write changes nothing, so the name still ends with a blank after the repair, and the pupil
// is removed instead of being left faulty.
TEST_F(VerificateurEleves, ARepairThatDoesNotCureDeletesThePupil) {
  FService->RefuserEcriture = true;
  Nommer(FEleves[0], "MARTIN ", "Paul");
  const std::string rapport = VerifierTout();
  EXPECT_FALSE(Eleves().ArticleExiste(FEleves[0]));
  EXPECT_THAT(rapport, HasSubstr("Suppression de l'élève numéro " + std::to_string(FEleves[0])));
}

}  // namespace
}  // namespace calvane
