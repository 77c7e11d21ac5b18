// The web spaces published by the server program, reached through its listener: the pupils' and
// parents' information pages: sheets, photos, orientation, menus.

#include "application/tests/serveur/EspacesServeurHttpEssai.h"

namespace calvane::espaces_essai {
namespace {

// A parent reads the canteen menus of a week through the listener: the published lunch of its
// Monday with its dish.
TEST_F(EspacesApplicationServeurHttpNumerosEnClair, AParentReadsTheWeeksMenusThroughTheListener) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  boost::json::object reponse;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "parent.html", kLoginParent, kCleParent);
    boost::json::object donnees = SaisieSignee(lea, TypeGenreOngletInternet::Onglet_Menus);
    donnees["xml"] = "<PageMenus><NumeroSemaine>2</NumeroSemaine></PageMenus>";
    reponse = AppelerRacine(navigateur, "PageMenus", donnees);
  });
  EXPECT_FALSE(reponse.contains("_Signature_") &&
               reponse.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(reponse);
  const std::string xml = XmlDeReponse(reponse);
  EXPECT_NE(xml.find("<AvecRepasMidi T=\"2\">true</AvecRepasMidi>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<Repas G=\"0\" L=\"Menu du lundi\""), std::string::npos) << xml;
  EXPECT_NE(xml.find("L=\"Gratin\""), std::string::npos) << xml;
}

// The demonstration base's teacher opens a pupil's sheet through the listener: her names and
// class, her details and her father, as his profile allows.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       ATeacherReadsAPupilsSheetThroughTheListener) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  boost::json::object fiche;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    fiche = AppelerRacine(navigateur, "FicheEleve",
                          SigneeEleve(TypeGenreOngletInternet::Onglet_Saisie_Absences,
                                      {{"Eleve", {{"N", std::to_string(lea)}, {"G", 4}}},
                                       {"AvecEleve", true},
                                       {"AvecResponsables", true},
                                       {"AvecAutresContacts", true}}));
  });
  ASSERT_FALSE(fiche.empty());
  EXPECT_FALSE(fiche.contains("_Signature_") &&
               fiche.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(fiche);
  const boost::json::object& donnees = fiche.at("donnees").as_object();
  EXPECT_EQ(donnees.at("Identite").at("nom"), "PETIT") << boost::json::serialize(donnees);
  EXPECT_TRUE(donnees.at("Identite").as_object().contains("adresse1"));
  EXPECT_FALSE(donnees.at("Scolarite").at("classe").as_string().empty())
      << boost::json::serialize(donnees);
  // Her father has no legal rank there: he is among her other contacts.
  ASSERT_TRUE(donnees.contains("AutresContacts")) << boost::json::serialize(donnees);
  ASSERT_EQ(donnees.at("AutresContacts").as_array().size(), 1u) << boost::json::serialize(donnees);
  EXPECT_NE(donnees.at("AutresContacts").at(0).at("nom").as_string().find("PETIT"),
            std::string::npos)
      << boost::json::serialize(donnees);
  EXPECT_TRUE(donnees.at("Responsables").as_array().empty()) << boost::json::serialize(donnees);
}

// A parent of the demonstration base opens the orientation requests of his child through the
// listener: her class takes the first round's requests.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       AParentOpensTheOrientationRequestsPageThroughTheListener) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  boost::json::object reponse;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "parent.html", "paul.petit", "paul.petitDemo2");
    reponse = AppelerRacine(navigateur, "PageOrientations",
                            SaisieSignee(lea, TypeGenreOngletInternet::Onglet_Saisie_Orientation));
  });
  EXPECT_FALSE(reponse.contains("_Signature_") &&
               reponse.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(reponse);
  ASSERT_TRUE(reponse.contains("donnees")) << boost::json::serialize(reponse);
  const boost::json::object& donnees = reponse.at("donnees").as_object();
  ASSERT_TRUE(donnees.contains("Parametres")) << boost::json::serialize(reponse);
  EXPECT_EQ(donnees.at("Parametres").at("Affichage"), 1) << boost::json::serialize(donnees);
  EXPECT_EQ(donnees.at("Parametres").at("AvecSaisieT2"), true) << boost::json::serialize(donnees);
  EXPECT_EQ(donnees.at("Niveau").at("L"), "4EME") << boost::json::serialize(donnees);
}

// The demonstration base's teacher looks at his class's photos over the first term through the
// listener: Léa, without a photo.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       ATeacherReadsHisClassPhotosThroughTheListener) {
  uint32_t classe = 0, trimestre = 0;
  auto& classes = TableDeBase<TXiClasse>(*FBaseServeur);
  for (uint32_t numero : classes)
    if (classes.Donnees(numero).Nom == "4A") classe = numero;
  auto& periodes = TableDeBase<TXiPeriodeNotation>(*FBaseServeur);
  for (uint32_t numero : periodes)
    if (periodes.Donnees(numero).Libelle == "Trimestre 1") trimestre = numero;
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(classe, 0u);
  ASSERT_NE(trimestre, 0u);
  boost::json::object reponse;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    boost::json::object appel =
        SigneeEleve(TypeGenreOngletInternet::Onglet_TrombinoscopeClasse, boost::json::object());
    appel["xml"] = "<PageTrombinoscope><Classe N=\"" + std::to_string(classe) +
                   "\" G=\"1\"/><Periode N=\"" + std::to_string(trimestre) +
                   "\"/></PageTrombinoscope>";
    reponse = AppelerRacine(navigateur, "PageTrombinoscope", appel);
  });
  EXPECT_FALSE(reponse.contains("_Signature_") &&
               reponse.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(reponse);
  const std::string xml = XmlDeReponse(reponse);
  const size_t ressource = xml.find("<Ressource G=\"4\" N=\"" + std::to_string(lea) + "\"");
  ASSERT_NE(ressource, std::string::npos) << xml;
  EXPECT_NE(xml.find("<ExistePhoto T=\"2\">false</ExistePhoto>", ressource), std::string::npos)
      << xml;
}

// The demonstration base's parent opens his personal information through the listener: his
// name and his link to Léa, whose legal guardian he is not.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       AParentReadsHisPersonalInformationThroughTheListener) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  boost::json::object reponse;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "parent.html", "paul.petit", "paul.petitDemo2");
    boost::json::object donnees = SaisieSignee(lea, TypeGenreOngletInternet::Onglet_InfosPerso);
    donnees["xml"] = "<PageInfosPerso/>";
    reponse = AppelerRacine(navigateur, "PageInfosPerso", donnees);
  });
  EXPECT_FALSE(reponse.contains("_Signature_") &&
               reponse.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(reponse);
  const std::string xml = XmlDeReponse(reponse);
  EXPECT_NE(xml.find("<Nom T=\"3\">PETIT</Nom><Prenoms T=\"3\">Paul</Prenoms>"), std::string::npos)
      << xml;
  const size_t eleve = xml.find("<Eleve G=\"4\" N=\"" + std::to_string(lea) + "\"");
  ASSERT_NE(eleve, std::string::npos) << xml;
  EXPECT_NE(xml.find("<ResponsableLegal T=\"2\">false</ResponsableLegal>", eleve),
            std::string::npos)
      << xml;
}

}  // namespace
}  // namespace calvane::espaces_essai
