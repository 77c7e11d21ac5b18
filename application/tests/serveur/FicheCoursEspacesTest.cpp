// The sheet of one lesson as the teacher's timetable opens it, reached through the server's
// listener with the data-server stand-in's base.

#include "application/tests/serveur/EspacesServeurHttpEssai.h"
#include "schooldata/annee/ParametresAnnee.h"

namespace calvane::espaces_essai {
namespace {

// The teacher opens the sheet of his lesson of 4A from his timetable: it names the lesson's two
// pupils, Léa and Tom, each with his class.
TEST_F(EspacesApplicationServeurHttpAppelDeuxElevesDemo,
       TheTeachersLessonSheetNamesItsPupilsWithTheirClass) {
  const uint32_t lea = EleveDuServeur("PETIT");
  const uint32_t tom = EleveDuServeur("BERNARD");
  ASSERT_NE(lea, 0u);
  ASSERT_NE(tom, 0u);
  boost::json::object fiche;
  AvecNavigateur([&] {
    TClientEssai professeur;
    SeConnecter(professeur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
    Feuille(professeur);
    const TDateTime date =
        THttpChaine::StringToTDateTime(FCours.at("DateDuCours").at("V").as_string().c_str(), true);
    bool valide = false;
    const int32_t semaine =
        ParametresDeBase<TParametresAnnee>(*FBaseServeur).NumeroSemaineDeDate(date, valide);
    boost::json::object cours{{"N", FCours.at("N")}};
    fiche = AppelerRacine(professeur, "FicheCours",
                          SigneeEleve(TypeGenreOngletInternet::Onglet_EmploiDuTemps,
                                      {{"cours", cours}, {"numeroSemaine", semaine}}));
  });
  ASSERT_TRUE(fiche.contains("donnees")) << boost::json::serialize(fiche);
  const boost::json::object& donnees = fiche.at("donnees").as_object();
  ASSERT_TRUE(donnees.contains("listeCours")) << boost::json::serialize(fiche);
  ASSERT_TRUE(donnees.contains("listeEleves")) << boost::json::serialize(fiche);
  std::map<std::string, std::pair<std::string, std::string>> eleves;
  for (const boost::json::value& eleve : donnees.at("listeEleves").as_array())
    eleves[std::string(eleve.at("N").as_string())] = {
        std::string(eleve.at("L").as_string()),
        std::string(eleve.at("classe").at("L").as_string())};
  const auto& tableEleves = TableDeBase<TXiEleve>(*FBaseServeur);
  EXPECT_EQ(eleves, (std::map<std::string, std::pair<std::string, std::string>>{
                        {std::to_string(tableEleves.IdentDeNumero(lea)), {"PETIT Léa", "4A"}},
                        {std::to_string(tableEleves.IdentDeNumero(tom)), {"BERNARD Tom", "4A"}}}))
      << boost::json::serialize(donnees.at("listeEleves"));
}

}  // namespace
}  // namespace calvane::espaces_essai
