// The web spaces published by the server program, reached through its listener: the homework and
// the homework book.

#include "application/tests/serveur/EspacesServeurHttpEssai.h"

namespace calvane::espaces_essai {
namespace {

// Her home page, through the same road, shows the timetable widget of the tabs her school
// publishes (home and timetable) with the page that opens the whole timetable.
// Her homework book over the year holds the exercises set at the first maths lesson, and her
// agenda her class's outing, both through the listener, the session's dispatch and the registry.
TEST_F(EspacesApplicationServeurHttpBaseDemo, ThePupilsHomeworkAndAgendaAreReadThroughTheListener) {
  boost::json::object cahier, agenda;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "eleve.html", "lea.petit", "lea.petitDemo1");
    boost::json::object domaine{{"_T", 8}, {"V", "[1..52]"}};
    cahier = AppelerRacine(navigateur, "PageCahierDeTexte",
                           SigneeEleve(TypeGenreOngletInternet::Onglet_CahierDeTexte,
                                       boost::json::object{{"Domaine", domaine}}));
    agenda = AppelerRacine(navigateur, "PageAgenda",
                           SigneeEleve(TypeGenreOngletInternet::Onglet_Agenda,
                                       boost::json::object{{"NumeroSemaine", 0}}));
  });
  for (const boost::json::object* reponse : {&cahier, &agenda}) {
    ASSERT_TRUE(reponse->contains("donnees")) << boost::json::serialize(*reponse);
    EXPECT_FALSE(reponse->contains("_Signature_") &&
                 reponse->at("_Signature_").as_object().contains("Erreur"))
        << boost::json::serialize(*reponse);
  }
  const auto& travaux =
      cahier.at("donnees").at("ListeTravauxAFaire").at("TravailAFaire").as_array();
  ASSERT_EQ(travaux.size(), 1u) << boost::json::serialize(cahier);
  EXPECT_EQ(travaux[0].at("Descriptif").at("V"), "<p>Exercices 1 à 3 page 12</p>");
  EXPECT_EQ(travaux[0].at("Matiere").at("L"), "MATHEMATIQUES");
  const auto& evenements = agenda.at("donnees").at("ListeEvenements").as_array();
  ASSERT_EQ(evenements.size(), 1u) << boost::json::serialize(agenda);
  EXPECT_EQ(evenements[0].at("L"), "Sortie au musée");
  EXPECT_EQ(agenda.at("donnees").at("DomaineDePresence").at("V"), "[28]");
}

// The teacher sets homework from his lesson of week 2: the data server puts it in the lesson's
// entry for that week with its due date, the rows come back to the loaded base, and Léa's
// homework book lists it beside the exercises of week 1, its markup as text.
TEST_F(EspacesApplicationServeurHttpAppelDemo, HomeworkSetByTheTeacherReachesThePupil) {
  boost::json::object rapport, cahier;
  std::string pourLe;
  AvecNavigateur([&] {
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    Feuille(professeur);
    // Due on the day of the lesson of this week, later than the exercises of week 1.
    const std::string jour(FCours.at("DateDuCours").at("V").as_string());
    pourLe = jour.substr(0, jour.find(' '));
    rapport = SaisirEtAttendre(professeur, "SaisieCahierDeTextes",
                               Travaux({{"Lire le chapitre <2>", pourLe}}));
    TClientEssai eleve;
    SeConnecter(eleve, "eleve.html", "lea.petit", "lea.petitDemo1");
    boost::json::object domaine{{"_T", 8}, {"V", "[1..52]"}};
    cahier = AppelerRacine(eleve, "PageCahierDeTexte",
                           SigneeEleve(TypeGenreOngletInternet::Onglet_CahierDeTexte,
                                       boost::json::object{{"Domaine", domaine}}));
  });
  EXPECT_TRUE(JournalDonneesContient("CAHIER DE TEXTES 3"));
  ASSERT_TRUE(rapport.contains("RapportSaisie")) << boost::json::serialize(rapport);
  EXPECT_FALSE(rapport.at("RapportSaisie").as_object().contains("_erreurSaisie_"));
  ASSERT_TRUE(cahier.contains("donnees")) << boost::json::serialize(cahier);
  const auto& travaux =
      cahier.at("donnees").at("ListeTravauxAFaire").at("TravailAFaire").as_array();
  ASSERT_EQ(travaux.size(), 2u) << boost::json::serialize(cahier);
  EXPECT_EQ(travaux[1].at("Descriptif").at("V"), "<p>Lire le chapitre &lt;2&gt;</p>");
  EXPECT_EQ(travaux[1].at("Matiere").at("L"), "MATHEMATIQUES");
  const std::string date(travaux[1].at("PourLe").at("V").as_string());
  EXPECT_EQ(date.substr(0, date.find(' ')), pourLe);
}

// Homework that does not read changes nothing and is reported as refused: no homework, an empty
// text, no due date, a week outside the lesson's.
TEST_F(EspacesApplicationServeurHttpAppelDemo, HomeworkThatDoesNotReadIsRefused) {
  std::vector<boost::json::object> rapports;
  AvecNavigateur([&] {
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    Feuille(professeur);
    for (const boost::json::object& saisie :
         {Travaux({}), Travaux({{"", "14/09/2026"}}), Travaux({{"Lire", ""}}),
          Travaux({{"Lire", "14/09/2026"}}, 0), Travaux({{"Lire", "14/09/2026"}}, 63)})
      rapports.push_back(SaisirEtAttendre(professeur, "SaisieCahierDeTextes", saisie));
  });
  ASSERT_EQ(rapports.size(), 5u);
  VerifierRefus(rapports);
  EXPECT_TRUE(JournalDonneesContient("CAHIER DE TEXTES REFUSE"));
  size_t travaux = 0;
  for ([[maybe_unused]] uint32_t numero : TableDeBase<TXiTravailAFaire>(*FBaseServeur)) ++travaux;
  EXPECT_EQ(travaux, 1u);
}

// The demonstration base's teacher opens the homework-book form of the Monday lesson he reads
// in his timetable, for the second week of the year, through the listener, the session's
// dispatch and the registry: its dates, its class with its pupil and the next lesson's date.
TEST_F(EspacesApplicationServeurHttpBaseDemo, ATeachersHomeworkBookFormGoesThroughTheListener) {
  boost::json::object emploiDuTemps, formulaire;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    emploiDuTemps = AppelerRacine(
        navigateur, "PageEmploiDuTemps",
        SigneeEleve(TypeGenreOngletInternet::Onglet_EmploiDuTemps, boost::json::object()));
    const boost::json::value* liste =
        emploiDuTemps.at("donnees").as_object().if_contains("ListeCours");
    if (!liste || !liste->is_array() || liste->as_array().empty()) return;
    const boost::json::object& cours = liste->as_array().front().as_object();
    boost::json::object appel =
        SigneeEleve(TypeGenreOngletInternet::Onglet_Saisie_CahierDeTextes, boost::json::object());
    appel["xml"] = "<PageSaisieCahierDeTextes><Cours N=\"" +
                   std::string(cours.at("N").as_string()) + "\" G=\"" +
                   boost::json::serialize(cours.at("G")) +
                   "\"/><NumeroSemaine>2</NumeroSemaine></PageSaisieCahierDeTextes>";
    formulaire = AppelerRacine(navigateur, "PageSaisieCahierDeTextes", appel);
  });
  ASSERT_FALSE(formulaire.empty()) << boost::json::serialize(emploiDuTemps);
  EXPECT_FALSE(formulaire.contains("_Signature_") &&
               formulaire.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(formulaire);
  const std::string xml = XmlDeReponse(formulaire);
  EXPECT_NE(xml.find("<DateCoursDeb T=\"7\">"), std::string::npos) << xml;
  EXPECT_NE(xml.find("L=\"4A\"><Eleve G=\"4\" "), std::string::npos) << xml;
  EXPECT_NE(xml.find("L=\"PETIT Léa\""), std::string::npos) << xml;
  EXPECT_NE(xml.find("<DateTravailAFaire T=\"7\">"), std::string::npos) << xml;
}

// The demonstration base's teacher opens his textbooks' page through the listener: his maths
// textbook with his licence key and Léa's, given to 4A, and 4A with Léa among his classes.
TEST_F(EspacesApplicationServeurHttpBaseDemoNumerosEnClair,
       ATeacherReadsHisTextbooksThroughTheListener) {
  const uint32_t lea = EleveDuServeur("PETIT");
  ASSERT_NE(lea, 0u);
  boost::json::object reponse;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    reponse = AppelerRacine(
        navigateur, "ManuelsEleves",
        SigneeEleve(TypeGenreOngletInternet::Onglet_IManuels, {{"AvecClassesGroupes", true}}));
  });
  EXPECT_FALSE(reponse.contains("_Signature_") &&
               reponse.at("_Signature_").as_object().contains("Erreur"))
      << boost::json::serialize(reponse);
  EXPECT_FALSE(reponse.contains("_SignatureAttente_")) << boost::json::serialize(reponse);
  ASSERT_TRUE(reponse.contains("donnees")) << boost::json::serialize(reponse);
  const boost::json::object& donnees = reponse.at("donnees").as_object();
  EXPECT_EQ(donnees.at("ExisteIdNathan"), true) << boost::json::serialize(donnees);
  EXPECT_EQ(donnees.at("AutoriserConnexionIManuel"), true);
  ASSERT_EQ(donnees.at("listeManuels").as_array().size(), 1u) << boost::json::serialize(donnees);
  const boost::json::object& manuel = donnees.at("listeManuels").at(0).as_object();
  EXPECT_EQ(manuel.at("EAN"), "9782091000001");
  EXPECT_EQ(manuel.at("cle"), "DEMO-PROF-0001");
  ASSERT_EQ(manuel.at("listeEleves").as_array().size(), 1u);
  EXPECT_EQ(manuel.at("listeEleves").at(0).at("N").as_string(), std::to_string(lea));
  EXPECT_EQ(manuel.at("listeEleves").at(0).at("cle"), "DEMO-ELEVE-0001");
  ASSERT_EQ(manuel.at("listeClassesGroupes").as_array().size(), 1u);
  EXPECT_EQ(manuel.at("listeClassesGroupes").at(0).at("L"), "4A");
  // 4A is his: nothing outside his teaching.
  EXPECT_TRUE(donnees.at("listeClassesGroupeHorsEnseignement").as_array().empty())
      << boost::json::serialize(donnees);
  const boost::json::array& classes = donnees.at("listeClassesGroupes").as_array();
  ASSERT_EQ(classes.size(), 1u) << boost::json::serialize(donnees);
  EXPECT_EQ(classes.at(0).at("niveau").at("L"), "4EME");
  ASSERT_EQ(classes.at(0).at("listeEleves").as_array().size(), 1u);
  EXPECT_EQ(classes.at(0).at("listeEleves").at(0).at("N").as_string(), std::to_string(lea));
}

}  // namespace
}  // namespace calvane::espaces_essai
