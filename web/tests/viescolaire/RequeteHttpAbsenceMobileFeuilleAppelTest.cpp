// The mobile teacher's call sheet of a lesson.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/parametres/ParametresAbsenceEleve.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "web/tests/RegistreWebEssai.h"
#include "web/tests/cahierdetexte/CahierDeTexteEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// DUPONT teaches 3A on Mondays at 10h00; PETIT is in 3A, MARTIN in 3B.
class RequeteHttpAbsenceMobileFeuilleAppelTest : public ::testing::Test,
                                                 public TCahierDeTexteEssai {
 protected:
  // The base classes and the members are ready before this body runs, so FBase and FRegistre can
  // be used here. MARTIN goes into 3B, a class the lesson does not have, and so serves as the
  // pupil who must stay off the sheet.
  RequeteHttpAbsenceMobileFeuilleAppelTest() {
    FProfesseur = Professeur("DUPONT", "Jean");
    FCours = Cours(2, Matiere("MATHEMATIQUES"));
    Lien(FCours, TypeGenreRessource::Classe, FClasseA);
    Lien(FCours, TypeGenreRessource::Professeur, FProfesseur);
    for (const auto& [nom, classe] :
         {std::pair{"PETIT", FClasseA}, std::pair{"MARTIN", FClasseB}}) {
      TypeRelationRessourceEleve inscription;
      inscription.GenreRessource = TypeGenreRessource::Classe;
      inscription.NumeroRessource = classe;
      inscription.NumeroEleve = Eleve(nom, "");
      TableDeBase<TXiRelationRessourceEleve>(*FBase).Creer(inscription);
    }
    // Both values come back in the reply: 7 as DureeRetard, even when the list of pupils is empty,
    // and true as AvecSuppressionAutreAbsence.
    auto& absences = ParametresDeBase<TParametresAbsenceEleve>(*FBase);
    absences.SetDureeRetardDefaut(7);
    absences.SetAutorisationProfASupprimerAbsenceVS(true);
  }

  // Asks for the sheet of FCours as DUPONT, whatever the space. The same tab opens the session and
  // signs the call, so a tab is not refused merely because the session lacks it. FCours is read at
  // call time: a test picks another lesson by changing it first.
  TRegistreWebEssai::TAppelWeb Feuille(TypeGenreEspace AEspace, TypeGenreOngletInternet AOnglet) {
    auto session = FRegistre.SessionWeb(AEspace, FProfesseur, {AOnglet});
    boost::json::object donnees = TRegistreWebEssai::SigneeWeb(AOnglet);
    donnees["xml"] = R"(<PageMobileFeuilleAppel><Cours N=")" + std::to_string(FCours) +
                     R"(" G="1"/><Date>08/12/2025 10:00:00</Date></PageMobileFeuilleAppel>)";
    return FRegistre.AppelWeb(*session, "PageMobileFeuilleAppel", std::move(donnees));
  }
  // Takes the text at xml.V of the reply and gives an empty string when a step is missing or of
  // another type, so a refused call can be compared instead of throwing.
  static std::string Xml(const TRegistreWebEssai::TAppelWeb& AAppel) {
    const boost::json::value* xml = AAppel.Reponse.if_contains("xml");
    const boost::json::value* texte =
        xml && xml->is_object() ? xml->as_object().if_contains("V") : nullptr;
    return texte && texte->is_string() ? std::string(texte->as_string()) : std::string();
  }

  // Must stay declared before FRegistre, which is built from it: members are initialised in
  // declaration order.
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FProfesseur = 0;
  uint32_t FCours = 0;
};

// Monday 8 December 2025 is the year's 99th day, ten places a day.
TEST_F(RequeteHttpAbsenceMobileFeuilleAppelTest, TheSheetListsThePupilsOfTheLessonThatDay) {
  const auto appel = Feuille(Mobile_Professeur, O::Onglet_Saisie_Absences);
  ASSERT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
  // The whole document is compared, so the order of the elements counts too. 980 is (99 - 1) * 10,
  // the first place of the day and not the lesson's own place.
  EXPECT_EQ(Xml(appel),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PageMobileFeuilleAppelReponse>"
            "<DureeRetard T=\"1\">7</DureeRetard>"
            "<PlaceGrilleDebut T=\"1\">980</PlaceGrilleDebut>"
            "<AvecSuppressionAutreAbsence T=\"2\">true</AvecSuppressionAutreAbsence>"
            "<ListeEleves><Eleve N=\"1\" L=\"PETIT\">"
            "<ExisteAbsenceOuverte T=\"2\">false</ExisteAbsenceOuverte>"
            "<UtiliseTransport T=\"2\">false</UtiliseTransport>"
            "<MangeALaCantine T=\"2\">false</MangeALaCantine>"
            "<DernierePlace T=\"1\">0</DernierePlace></Eleve></ListeEleves>"
            "</PageMobileFeuilleAppelReponse>\n");
}

TEST_F(RequeteHttpAbsenceMobileFeuilleAppelTest, WithoutALessonTheListIsEmpty) {
  // The request then carries N="0" with its date unchanged; the settings are still answered.
  FCours = 0;
  const std::string xml = Xml(Feuille(Mobile_Professeur, O::Onglet_Saisie_Absences));
  EXPECT_NE(xml.find("<ListeEleves/>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<DureeRetard T=\"1\">7</DureeRetard>"), std::string::npos) << xml;
}

TEST_F(RequeteHttpAbsenceMobileFeuilleAppelTest, AnotherTeachersLessonIsRefused) {
  // DURAND's lesson of 3A on Mondays at 11h00.
  FCours = Cours(3, Matiere("HISTOIRE"));
  // The class is still 3A, so PETIT would be on this sheet if it were served; the session stays
  // DUPONT's and only the lesson's teacher differs.
  Lien(FCours, TypeGenreRessource::Classe, FClasseA);
  Lien(FCours, TypeGenreRessource::Professeur, Professeur("DURAND", "Paul"));
  const auto refus = Feuille(Mobile_Professeur, O::Onglet_Saisie_Absences);
  // Stops the test on a null pointer, which the next checks dereference.
  ASSERT_NE(refus.Signature(), nullptr) << boost::json::serialize(refus.Reponse);
  ASSERT_TRUE(refus.Signature()->contains("MessageErreur"))
      << boost::json::serialize(refus.Reponse);
  EXPECT_EQ(refus.Signature()->at("MessageErreur"),
            "Vos droits sont insuffisants pour effectuer cette opération.");
  EXPECT_EQ(Xml(refus).find("PETIT"), std::string::npos) << Xml(refus);
}

struct TRefusFeuilleAppel {
  TypeGenreEspace Espace;
  TypeGenreOngletInternet Onglet;
};

class RequeteHttpAbsenceMobileFeuilleAppelRefusTest
    : public RequeteHttpAbsenceMobileFeuilleAppelTest,
      public ::testing::WithParamInterface<TRefusFeuilleAppel> {};

// The sheet belongs to the mobile teacher space and its roll-call tab only.
TEST_P(RequeteHttpAbsenceMobileFeuilleAppelRefusTest, IsRefusedWithoutAnyReply) {
  const auto refus = Feuille(GetParam().Espace, GetParam().Onglet);
  // The refused call answers no data at all.
  EXPECT_TRUE(refus.Donnees().empty()) << boost::json::serialize(refus.Reponse);
  EXPECT_EQ(Xml(refus), "") << boost::json::serialize(refus.Reponse);
}

// Each case changes one thing from the accepted call, Mobile_Professeur with
// Onglet_Saisie_Absences: first the space, then the tab.
INSTANTIATE_TEST_SUITE_P(
    Refus, RequeteHttpAbsenceMobileFeuilleAppelRefusTest,
    ::testing::Values(TRefusFeuilleAppel{Espace_Professeur, O::Onglet_Saisie_Absences},
                      TRefusFeuilleAppel{Mobile_Professeur, O::Onglet_Absences}));

}  // namespace
}  // namespace calvane
