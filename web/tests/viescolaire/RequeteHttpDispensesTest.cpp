// The exemptions page of the staff space.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "schooldata/viescolaire/TableMrv_Dispense.h"
#include "web/tests/RegistreWebEssai.h"
#include "web/tests/cahierdetexte/CahierDeTexteEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// Léa of class 3A is exempted from sport from 15 to 19 September 2025, Zoé in October.
class RequeteHttpDispensesTest : public ::testing::Test, public TCahierDeTexteEssai {
 protected:
  // Both pupils join the same class, FClasseA, which is also the class Personnel() links the staff
  // member to, so the exemption's dates are what tell the two apart.
  RequeteHttpDispensesTest() {
    // The number is kept in FSport as well, because the test that adds exemptions of its own needs
    // the same subject.
    const uint32_t sport = FSport = Matiere("EPS");
    for (const auto& [nom, debut, fin] :
         {std::tuple{"PETIT", 15, 19}, std::tuple{"MARTIN", 6, 10}}) {
      const uint32_t eleve = Eleve(nom, "");
      TypeRelationRessourceEleve inscription;
      inscription.GenreRessource = TypeGenreRessource::Classe;
      inscription.NumeroRessource = FClasseA;
      inscription.NumeroEleve = eleve;
      TableDeBase<TXiRelationRessourceEleve>(*FBase).Creer(inscription);
      // The start day picks the month: 15 gives September, 6 gives October. A third pupil added to
      // the list falls in October unless the start day is 15.
      const int32_t mois = debut == 15 ? 9 : 10;
      TypeDispense dispense;
      dispense.NumeroEleve = eleve;
      dispense.NumeroMatiere = sport;
      dispense.DateDebut = EncoderDate(2025, mois, debut);
      dispense.DateFin = EncoderDate(2025, mois, fin);
      // The tests recognise an exemption in the reply by this text, so it has to stay distinct for
      // each pupil.
      dispense.Commentaire = std::string("Dispense ") + nom;
      TableDeBase<TXiDispense>(*FBase).Creer(dispense);
    }
  }

  // The rows are created in the order of their references: the profile first, as the staff row
  // stores its number, then the staff row, whose number goes into the class link and back to the
  // caller.
  uint32_t Personnel(bool AConsulterDispense) {
    TypeAutorisationPersonnel profil =
        TableDeBase<TXiAutorisationPersonnel>(*FBase).NouvelArticle();
    profil.Libelle = "Vie scolaire";
    profil.Autorisations[MCP_Trv].AutAbsence.ConsulterDispense = AConsulterDispense;
    TypePersonnel personnel = TableDeBase<TXiPersonnel>(*FBase).NouvelArticle();
    personnel.Nom = "LEROY";
    personnel.NumeroAutorisation = TableDeBase<TXiAutorisationPersonnel>(*FBase).Creer(profil);
    personnel.NumeroAuthentifiant = FCompte;
    personnel.NumeroAuthentifiantENT = FCompte;
    const uint32_t numero = TableDeBase<TXiPersonnel>(*FBase).Creer(personnel);
    // He follows class 3A.
    TypeRelationPersonnelRessource lien;
    lien.NumeroPersonnel = numero;
    lien.GenreRessource = TypeGenreRessource::Classe;
    lien.NumeroRessource = FClasseA;
    TableDeBase<TXiRelationPersonnelRessource>(*FBase).Creer(lien);
    return numero;
  }
  // Sends the page request for September 2025 in a session opened on the exemptions tab and
  // returns the text under xml.V of the reply. A reply without that text gives an empty string.
  std::string Dispenses(uint32_t APersonnel) {
    auto session = FRegistre.SessionWeb(Espace_Etablissement, APersonnel, {O::Onglet_Dispenses});
    boost::json::object donnees = TRegistreWebEssai::SigneeWeb(O::Onglet_Dispenses);
    donnees["xml"] =
        "<PageDispenses><DateDebut>01/09/2025</DateDebut><DateFin>30/09/2025</DateFin>"
        "</PageDispenses>";
    const auto appel = FRegistre.AppelWeb(*session, "PageDispenses", std::move(donnees));
    // An EXPECT is needed here, since the ASSERT macros return without a value and do not compile
    // in a method that returns a string. After a failure the method still goes on to read the
    // reply.
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    const boost::json::value* xml = appel.Reponse.if_contains("xml");
    const boost::json::value* texte =
        xml && xml->is_object() ? xml->as_object().if_contains("V") : nullptr;
    return texte && texte->is_string() ? std::string(texte->as_string()) : std::string();
  }

  // Has to stay declared before FRegistre, whose initialiser uses it: members are built in
  // declaration order.
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FSport = 0;
};

TEST_F(RequeteHttpDispensesTest, TheExemptionsOfThePeriodForAStaffMemberAllowedToSeeThem) {
  const std::string xml = Dispenses(Personnel(true));
  EXPECT_NE(xml.find("<ListeDispenses>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("Dispense PETIT"), std::string::npos) << xml;
  EXPECT_EQ(xml.find("Dispense MARTIN"), std::string::npos) << xml;
}

// The period's last date is a whole day: an exemption that starts at 14:00 that day meets it,
// one that starts the next day at midnight does not.
TEST_F(RequeteHttpDispensesTest, AnExemptionStartingAtAnHourOfThePeriodsLastDayMeetsIt) {
  // Dates count in days, so 14:00 is 14.0 / 24, about 0.583 of a day. Written 14 / 24, the integer
  // division would give 0 and the exemption would start at midnight.
  for (const auto& [nom, debut] : {std::pair{"DURAND", EncoderDate(2025, 9, 30) + 14.0 / 24},
                                   std::pair{"BERNARD", EncoderDate(2025, 10, 1)}}) {
    TypeDispense dispense;
    dispense.NumeroEleve = Eleve(nom, "");
    TypeRelationRessourceEleve inscription;
    inscription.GenreRessource = TypeGenreRessource::Classe;
    inscription.NumeroRessource = FClasseA;
    inscription.NumeroEleve = dispense.NumeroEleve;
    TableDeBase<TXiRelationRessourceEleve>(*FBase).Creer(inscription);
    dispense.NumeroMatiere = FSport;
    dispense.DateDebut = debut;
    // Both exemptions end after the period, which leaves the start date alone to decide.
    dispense.DateFin = EncoderDate(2025, 10, 3);
    dispense.Commentaire = std::string("Dispense ") + nom;
    TableDeBase<TXiDispense>(*FBase).Creer(dispense);
  }
  const std::string xml = Dispenses(Personnel(true));
  EXPECT_NE(xml.find("Dispense DURAND"), std::string::npos) << xml;
  EXPECT_EQ(xml.find("Dispense BERNARD"), std::string::npos) << xml;
}

// The exemptions are the same as in the first test and the right alone changes. Dispenses() also
// expects no error, so the refusal is a normal reply that lacks the list.
TEST_F(RequeteHttpDispensesTest, AStaffMemberWithoutTheRightGetsNothing) {
  const std::string xml = Dispenses(Personnel(false));
  EXPECT_EQ(xml.find("ListeDispenses"), std::string::npos) << xml;
}

}  // namespace
}  // namespace calvane
