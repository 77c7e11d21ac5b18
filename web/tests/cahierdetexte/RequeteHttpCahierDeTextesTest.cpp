// The homework-book page of the spaces and the homework load of a lesson's classes.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "web/tests/RegistreWebEssai.h"
#include "web/tests/cahierdetexte/CahierDeTexteEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// MARTIN's Monday 10h00 mathematics of 3A, which Léa follows: homework given in week 2 for the
// lesson of week 3, with a subject sheet attached.
class RequeteHttpCahierDeTextesTest : public ::testing::Test, public TCahierDeTexteEssai {
 protected:
  RequeteHttpCahierDeTextesTest() {
    FMartin = Professeur("MARTIN", "Paul");
    FLea = DansClasse(Eleve("PETIT", "Léa"), FClasseA);
    FCours = Cours(2, Matiere("Mathématiques"));
    Lien(FCours, TypeGenreRessource::Professeur, FMartin);
    Lien(FCours, TypeGenreRessource::Classe, FClasseA);
    const uint32_t travail =
        Travail(Cahier(FCours, 2), LundiCahierDeTexteEssai(3), "Exercice 1", G2_AFaire);
    // Kept so that the load test can compare the listed document with this record's ident.
    FSujet = Document(travail, DJ_Fichier, "Sujet.pdf");
  }
  // Opens a new session with the one tab, signs the parameters for that same tab and sends the
  // request. The error check uses EXPECT because ASSERT needs a function returning void; after a
  // failure the caller still receives the reply.
  TRegistreWebEssai::TAppelWeb Appel(TypeGenreEspace AEspace, uint32_t AUtilisateur, O AOnglet,
                                     const std::string& ANom, boost::json::object AParametres) {
    auto session = FRegistre.SessionWeb(AEspace, AUtilisateur, {AOnglet});
    auto appel =
        FRegistre.AppelWeb(*session, ANom, TRegistreWebEssai::SigneeWeb(AOnglet, AParametres));
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    return appel;
  }
  // The JSON parameters name a course by its ident, sent as a string, whereas the fixture holds
  // its table number; hence the conversion.
  boost::json::object ElementCours() const {
    return {{"N", std::to_string(TableDeBase<TXiCours>(*FBase).IdentDeNumero(FCours))}};
  }

  // Must stay above FRegistre: members are initialised in the order of declaration, and the
  // registry is built from this clock.
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FMartin = 0, FLea = 0, FCours = 0, FSujet = 0;
};

TEST_F(RequeteHttpCahierDeTextesTest, APupilsPageListsHerHomeworkAndTheEntries) {
  // The range [2..3] takes in both the week in which the homework is given and the week in which
  // it is due.
  const auto appel = Appel(Espace_Eleve, FLea, O::Onglet_CDT_TAF, "PageCahierDeTexte",
                           {{"Domaine", {{"_T", 8}, {"V", "[2..3]"}}}});
  const boost::json::object donnees = appel.Donnees();
  const auto& travaux = donnees.at("ListeTravauxAFaire").at("TravailAFaire").as_array();
  ASSERT_EQ(travaux.size(), 1u) << boost::json::serialize(donnees);
  EXPECT_EQ(travaux[0].at("Descriptif").at("V"), "Exercice 1");
  const auto& cahiers = donnees.at("ListeCahierDeTextes").at("CahierDeTextes").as_array();
  ASSERT_EQ(cahiers.size(), 1u);
  // The entry is dated by its own lesson, Monday of week 2 at 10h00, and not by the day its
  // homework is due, 15/09.
  EXPECT_EQ(cahiers[0].at("Date").at("V"), "08/09/2025 10:00:00");
}

TEST_F(RequeteHttpCahierDeTextesTest, APupilWithoutCoursesGetsEmptyLists) {
  // The only course of the fixture is linked to the other class. Both lists must still be present
  // in the reply, since at() throws on a missing key.
  const uint32_t autre = DansClasse(Eleve("DURAND", "Tom"), FClasseB);
  const auto appel = Appel(Espace_Eleve, autre, O::Onglet_CDT_TAF, "PageCahierDeTexte",
                           {{"Domaine", {{"_T", 8}, {"V", "[2..3]"}}}});
  const boost::json::object donnees = appel.Donnees();
  EXPECT_TRUE(donnees.at("ListeTravauxAFaire").at("TravailAFaire").as_array().empty());
  EXPECT_TRUE(donnees.at("ListeCahierDeTextes").at("CahierDeTextes").as_array().empty());
}

TEST_F(RequeteHttpCahierDeTextesTest, TheLoadOfTheLessonsClassOnItsDayOrOnTheDayAsked) {
  struct Cas {
    const char* Date;  // none: the lesson's day in week 3
    bool AvecTravail;
  };
  // The lesson of week 3 falls on 15/09, so leaving the date out and asking for 15/09 must agree.
  // The third case asks the same lesson about the next day, when nothing is due.
  const Cas cas[] = {{nullptr, true}, {"15/09/2025", true}, {"16/09/2025", false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Date ? c.Date : "sans date");
    boost::json::object parametres{{"Cours", ElementCours()}, {"NumeroSemaine", 3}};
    // The key is added only when there is a date, so the first case really sends a request without
    // it rather than one with a null value.
    if (c.Date) parametres["Date"] = {{"_T", 7}, {"V", c.Date}};
    const auto appel = Appel(Espace_Professeur, FMartin, O::Onglet_Saisie_CahierDeTextes,
                             "ChargeDeTravail", parametres);
    const boost::json::object donnees = appel.Donnees();
    const auto& classes = donnees.at("ListeClasses").as_array();
    // The class is listed in all three cases; only the HTML of its load and the list of documents
    // depend on the day.
    ASSERT_EQ(classes.size(), 1u) << boost::json::serialize(donnees);
    EXPECT_EQ(classes[0].at("L"), "3A");
    EXPECT_EQ(classes[0].at("G"), 1);
    const std::string html(classes[0].at("ChargeTAF").at("V").as_string());
    EXPECT_EQ(html.find("Exercice 1") != std::string::npos, c.AvecTravail) << html;
    EXPECT_EQ(html.find("aucun travail") != std::string::npos, !c.AvecTravail) << html;
    const auto& documents = donnees.at("DocsJoints").as_array();
    if (c.AvecTravail) {
      ASSERT_EQ(documents.size(), 1u) << boost::json::serialize(donnees);
      // The whole object is compared, so an extra key fails as well as a wrong one. Both cases
      // with homework expect idDocJoint_0: each pass opens its own session, and the numbering
      // starts again at 0.
      EXPECT_EQ(boost::json::value(documents[0]),
                boost::json::parse(
                    R"({"N":")" +
                    std::to_string(TableDeBase<TXiDocumentJoint>(*FBase).IdentDeNumero(FSujet)) +
                    R"(","G":48,"L":"Sujet.pdf","Id":{"_T":3,"V":"idDocJoint_0"}})"));
    } else {
      EXPECT_TRUE(documents.empty());
    }
  }
}

TEST_F(RequeteHttpCahierDeTextesTest, AnUnknownLessonHasNoLoad) {
  // No course has this ident. Appel already checks that the reply is not an error; what is left to
  // check is that both lists are there and empty, with no other key beside them.
  const auto appel = Appel(Espace_Professeur, FMartin, O::Onglet_Saisie_CahierDeTextes,
                           "ChargeDeTravail", {{"Cours", {{"N", "987654"}}}});
  EXPECT_EQ(boost::json::value(appel.Donnees()),
            boost::json::parse(R"({"ListeClasses":[],"DocsJoints":[]})"));
}

}  // namespace
}  // namespace calvane
