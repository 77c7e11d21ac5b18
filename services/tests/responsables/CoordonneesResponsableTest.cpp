// A responsible's contact fields change through the contacts' service on his row, or on a row
// made for him: the e-mail permission is corrected on a stored row whatever the caller says, the
// mobile keeps its dialling code, the office telephone is the other telephone.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/basestockee/ResultatBase.h"
#include "services/tests/responsables/ResponsablesEssai.h"

namespace calvane {
namespace {

class CoordonneesResponsable : public ::testing::Test, public essai::TResponsablesEssai {
 protected:
  const TypeResponsable& Ligne(uint32_t AResponsable) {
    return Table<TXiResponsable>().Donnees(AResponsable);
  }
  // A responsible without a contact row.
  uint32_t SansCoordonnees(const std::string& ANom = "MARTIN") {
    const uint32_t numero = Responsable(ANom, "3 rue Haute");
    TypeResponsable ligne = Ligne(numero);
    const uint32_t contact = ligne.NumeroCoordonnees;
    ligne.NumeroCoordonnees = 0;
    Table<TXiResponsable>().Modifier(numero, ligne);
    Table<TXiCoordonnees>().Supprimer(contact);
    return numero;
  }
};

TEST_F(CoordonneesResponsable, AStoredRowsEmailPermissionIsCorrectedWhateverTheFlag) {
  const uint32_t pere = Responsable("DUPONT", "1 rue des Lilas");
  Responsables->ModifierEmail(pere, "pere@dupont.fr", false);
  EXPECT_EQ(Coordonnees(pere).Email, "pere@dupont.fr");
  EXPECT_TRUE(Coordonnees(pere).EmailAutorise);
  Responsables->ModifierEmail(pere, "", false);
  EXPECT_FALSE(Coordonnees(pere).EmailAutorise);
}

TEST_F(CoordonneesResponsable, AFirstRowTakesThePermissionOnlyWhenAsked) {
  const uint32_t sans = SansCoordonnees();
  Responsables->ModifierEmail(sans, "m@martin.fr", false);
  ASSERT_NE(Ligne(sans).NumeroCoordonnees, 0u);
  EXPECT_EQ(Coordonnees(sans).Email, "m@martin.fr");
  EXPECT_FALSE(Coordonnees(sans).EmailAutorise);
  const uint32_t autre = SansCoordonnees("BERNARD");
  Responsables->ModifierEmail(autre, "b@bernard.fr", true);
  EXPECT_TRUE(Coordonnees(autre).EmailAutorise);
}

TEST_F(CoordonneesResponsable, TheMobileKeepsItsDiallingCodeAndTheOfficeIsTheOtherTelephone) {
  const uint32_t pere = Responsable("DUPONT", "1 rue des Lilas");
  Responsables->ModifierIndicatif(pere, "+33");
  Responsables->ModifierTelephonePortable(pere, "0611223344");
  Responsables->ModifierTelephoneBureau(pere, "0140000000");
  EXPECT_EQ(Coordonnees(pere).TelephonePortable.Indicatif, "+33");
  EXPECT_EQ(Coordonnees(pere).TelephonePortable.Numero, "0611223344");
  EXPECT_EQ(Coordonnees(pere).AutreTelephone, "0140000000");
  // Without a row, one is made holding the mobile number only.
  const uint32_t sans = SansCoordonnees();
  Responsables->ModifierTelephonePortable(sans, "0699999999");
  EXPECT_EQ(Coordonnees(sans).TelephonePortable.Numero, "0699999999");
  EXPECT_TRUE(Coordonnees(sans).TelephonePortable.Indicatif.empty());
  EXPECT_TRUE(Coordonnees(sans).Adresse1.empty());
}

TEST_F(CoordonneesResponsable, GivingAPersonTheFirstLineItHasIsNoDuplicate) {
  const uint32_t pere = Responsable("DUPONT", "1 rue des Lilas");
  Responsables->ModifierAdresse1(pere, "1 RUE DES LILAS");
  EXPECT_EQ(Coordonnees(pere).Adresse1, "1 RUE DES LILAS");
}

// A renaming makes twins without a check; the first of them in the name key's order must still
// see the other one when it changes its address or its whole row.
TEST_F(CoordonneesResponsable, ATwinFoundAfterThePersonItselfIsStillADuplicate) {
  const uint32_t pere = Responsable("DUPONT", "1 rue des Lilas");
  const uint32_t jumeau = Responsable("DURAND", "1 rue des Lilas");
  Responsables->ModifierNom(jumeau, "DUPONT");
  const auto refuse = [](const std::function<void()>& AAppel) {
    try {
      AAppel();
    } catch (EResultat& e) {
      return e.GetResultat()->GetMessage() == "Modification impossible";
    }
    return false;
  };
  EXPECT_TRUE(refuse([&] { Responsables->ModifierAdresse1(pere, "1 RUE des lilas"); }));
  EXPECT_EQ(Coordonnees(pere).Adresse1, "1 rue des Lilas");
  TypeResponsable modele = Ligne(pere);
  TypeCoordonnees adresse = Coordonnees(pere);
  adresse.Adresse2 = "Bâtiment B";
  EXPECT_TRUE(
      refuse([&] { Responsables->ModifierSurModeleAvecCoordonnees(pere, modele, adresse); }));
  EXPECT_TRUE(Coordonnees(pere).Adresse2.empty());
  // Once the twin lives elsewhere, the person's own line is no duplicate.
  Responsables->ModifierAdresse1(jumeau, "2 rue des Lilas");
  Responsables->ModifierAdresse1(pere, "1 RUE des lilas");
  EXPECT_EQ(Coordonnees(pere).Adresse1, "1 RUE des lilas");
}

}  // namespace
}  // namespace calvane
