// The homework already due for a lesson of the teacher's homework-book entry page.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "web/tests/RegistreWebEssai.h"
#include "web/tests/cahierdetexte/CahierDeTexteEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// MARTIN's Monday 10h00 mathematics of 3A: homework given in week 2 for the lesson of week 3.
class RequeteHttpTAFCoursTest : public ::testing::Test, public TCahierDeTexteEssai {
 protected:
  // The homework is written in the entry of week 2 and due on the Monday of week 3, so finding it
  // from the lesson of week 3 means searching by due date, not by the week of the entry.
  RequeteHttpTAFCoursTest() {
    FMartin = Professeur("MARTIN", "Paul");
    FCours = Cours(2, Matiere("Mathématiques"));
    Lien(FCours, TypeGenreRessource::Professeur, FMartin);
    Lien(FCours, TypeGenreRessource::Classe, FClasseA);
    // Due at midnight while the lesson starts at 10h00: the day has to match, not the hour.
    const uint32_t travail =
        Travail(Cahier(FCours, 2), LundiCahierDeTexteEssai(3), "Exercice 1", G2_AFaire);
    FSujet = Document(travail, DJ_Fichier, "Sujet.pdf");
  }
  // Asks for the homework due for FCours in the given week and returns the XML page, or an empty
  // string when the reply has none.
  std::string TAF(int32_t ASemaine) {
    auto session =
        FRegistre.SessionWeb(Espace_Professeur, FMartin, {O::Onglet_Saisie_CahierDeTextes});
    boost::json::object donnees = TRegistreWebEssai::SigneeWeb(O::Onglet_Saisie_CahierDeTextes);
    donnees["xml"] = "<TAFCours><Cours N=\"" + std::to_string(FCours) +
                     "\" G=\"0\"/><NumeroSemaine>" + std::to_string(ASemaine) +
                     "</NumeroSemaine></TAFCours>";
    const auto appel = FRegistre.AppelWeb(*session, "TAFCours", std::move(donnees));
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    const boost::json::value* xml = appel.Reponse.if_contains("xml");
    const boost::json::value* texte =
        xml && xml->is_object() ? xml->as_object().if_contains("V") : nullptr;
    return texte && texte->is_string() ? std::string(texte->as_string()) : std::string();
  }

  // Must stay above FRegistre, which is built with it.
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FMartin = 0, FCours = 0, FSujet = 0;
};

TEST_F(RequeteHttpTAFCoursTest, TheHomeworkDueForTheLessonWithItsDocuments) {
  const std::string xml = TAF(3);
  EXPECT_NE(xml.find("<TAFCours T="), std::string::npos) << xml;
  EXPECT_NE(xml.find("Exercice 1"), std::string::npos) << xml;
  // The document is named by its table number, and its Id is numbered from 0.
  EXPECT_NE(xml.find("<DocsJoints><DocumentJoint G=\"48\" N=\"" + std::to_string(FSujet) +
                     "\" L=\"Sujet.pdf\"><Id T=\"3\">idDocJoint_0</Id></DocumentJoint>"
                     "</DocsJoints>"),
            std::string::npos)
      << xml;
}

// The lesson of another week has no homework due yet.
TEST_F(RequeteHttpTAFCoursTest, AnotherWeeksLessonHasNothingDue) {
  const std::string xml = TAF(4);
  EXPECT_EQ(xml.find("Exercice 1"), std::string::npos) << xml;
  // An empty page would pass the check above too; the empty DocsJoints node proves that the page
  // was written.
  EXPECT_NE(xml.find("<DocsJoints/>"), std::string::npos) << xml;
}

}  // namespace
}  // namespace calvane
