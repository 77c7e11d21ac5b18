// The agenda page of the spaces: the events of a week or of the year, the weeks holding any,
// the calendar link and, for the staff, the classes and groups with their teams.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>
#include <vector>

#include "http/cryptage/HttpCryptage.h"
#include "foundation/formatage/HttpChaine.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "web/tests/RegistreWebEssai.h"
#include "web/tests/cahierdetexte/CahierDeTexteEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// Léa of 3A; her class has a published outing on Tuesday of week 3, a trip from Thursday of
// week 5 to Monday of week 6, and an unpublished meeting in week 3.
class RequeteHttpAgendaTest : public ::testing::Test, public TCahierDeTexteEssai {
 protected:
  RequeteHttpAgendaTest() {
    FLea = DansClasse(Eleve("PETIT", "Léa"), FClasseA);
    FMartin = Professeur("MARTIN", "Paul");
    FSortie =
        Evenement("Sortie", LundiCahierDeTexteEssai(3) + 1, LundiCahierDeTexteEssai(3) + 1, true);
    FVoyage = Evenement("Voyage", LundiCahierDeTexteEssai(5) + 3, LundiCahierDeTexteEssai(6), true);
    Evenement("Réunion", LundiCahierDeTexteEssai(3) + 2, LundiCahierDeTexteEssai(3) + 2, false);
  }
  uint32_t Evenement(const std::string& ATitre, TDateTime ADebut, TDateTime AFin, bool APublie) {
    auto& evenements = TableDeBase<TXiInternetEvenement>(*FBase);
    TypeInternetEvenement evenement = evenements.NouvelArticle();
    evenement.Titre = ATitre;
    evenement.DateDeDebut = ADebut;
    evenement.DateDeFin = AFin;
    evenement.HeureDeDebut = 0.375;
    evenement.HeureDeFin = 0.5;
    evenement.Publie = APublie;
    evenement.ListePublics = {InternetPublic_Eleve, InternetPublic_Parent};
    evenement.GenreIndividu = GIA_Professeur;
    evenement.NumeroIndividu = FMartin;
    const uint32_t numero = evenements.Creer(evenement);
    TableDeBase<TXiInternetRelationEvenementPublic>(*FBase).Creer(
        TypeInternetRelationEvenementPublic{0, numero, FClasseA, InternetPublic_Classe});
    return numero;
  }
  boost::json::object Agenda(TypeGenreEspace AEspace, uint32_t AUtilisateur,
                             boost::json::object AParametres) {
    auto session = FRegistre.SessionWeb(AEspace, AUtilisateur, {O::Onglet_Agenda});
    const auto appel = FRegistre.AppelWeb(
        *session, "PageAgenda", TRegistreWebEssai::SigneeWeb(O::Onglet_Agenda, AParametres));
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    return appel.Donnees();
  }
  static std::vector<std::string> Titres(const boost::json::object& ADonnees) {
    std::vector<std::string> titres;
    for (const auto& evenement : ADonnees.at("ListeEvenements").as_array())
      titres.emplace_back(evenement.at("L").as_string());
    return titres;
  }

  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FLea = 0, FMartin = 0, FSortie = 0, FVoyage = 0;
};

TEST_F(RequeteHttpAgendaTest, TheWeekAskedOrTheWholeYear) {
  struct Cas {
    int Semaine;
    std::vector<std::string> Titres;
  };
  const Cas cas[] = {
      {0, {"Sortie", "Voyage"}},  // no week: the whole year
      {3, {"Sortie"}},
      {6, {"Voyage"}},  // a trip that ends in the week
      {4, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Semaine);
    const boost::json::object donnees = Agenda(Espace_Eleve, FLea, {{"NumeroSemaine", c.Semaine}});
    EXPECT_EQ(Titres(donnees), c.Titres) << boost::json::serialize(donnees);
    // The weeks holding an event do not depend on the week asked; the unpublished meeting
    // adds nothing.
    EXPECT_EQ(donnees.at("DomaineDePresence").at("V"), "[3,5..6]");
  }
}

TEST_F(RequeteHttpAgendaTest, APupilsEventWithoutTheStaffsDetails) {
  const boost::json::object donnees = Agenda(Espace_Eleve, FLea, {{"NumeroSemaine", 3}});
  const boost::json::object& sortie = donnees.at("ListeEvenements").at(0).as_object();
  EXPECT_EQ(sortie.at("DateDebut").at("V"), "16/09/2025 09:00:00");
  EXPECT_FALSE(sortie.contains("Public"));
  EXPECT_FALSE(donnees.contains("ListeClassesGroupes"));
}

TEST_F(RequeteHttpAgendaTest, TheCalendarLinkOfTheResourceAndWhetherItIsOffered) {
  for (bool publie : {false, true}) {
    SCOPED_TRACE(publie);
    if (publie) Publier(static_cast<uint32_t>(O::Onglet_Agenda), "PublierICAL");
    const boost::json::object donnees = Agenda(Espace_Eleve, FLea, {});
    EXPECT_EQ(donnees.at("ParametreExportiCal").at("V").as_string(),
              THttpCryptage::ChiffrementIcal(FLea, GenreMembreHttp_Eleve, TGUID{}).c_str());
    EXPECT_EQ(donnees.at("AvecExportiCal").at("V"), publie ? "true" : "false");
  }
}

// MARTIN, whose profile opens the agenda, sees in edit mode the events he wrote, the unpublished
// meeting flagged, with their audiences; his export right decides the link's offer.
TEST_F(RequeteHttpAgendaTest, TheAuthorSeesHisEventsInEditMode) {
  for (bool avecExport : {false, true}) {
    SCOPED_TRACE(avecExport);
    auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBase);
    TypeAutorisationProfesseur profil = profils.NouvelArticle();
    profil.Libelle = avecExport ? "Avec export" : "Sans export";
    profil.AutInternet.AccesAgenda = true;
    profil.AutInternet.AccesExportICAL = avecExport;
    auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
    TypeProfesseur martin = professeurs.Donnees(FMartin);
    martin.NumeroAutorisation = profils.Creer(profil);
    professeurs.Modifier(FMartin, martin);
    const boost::json::object donnees = Agenda(Espace_Professeur, FMartin, {{"NumeroSemaine", 3}});
    EXPECT_EQ(Titres(donnees), (std::vector<std::string>{"Sortie", "Réunion"}))
        << boost::json::serialize(donnees);
    const boost::json::object& reunion = donnees.at("ListeEvenements").at(1).as_object();
    EXPECT_TRUE(reunion.contains("nonPublie"));
    EXPECT_TRUE(reunion.contains("Proprietaire"));
    EXPECT_EQ(reunion.at("ListeClassesGroupes").at(0).at("L"), "3A");
    EXPECT_TRUE(reunion.at("Public").as_object().contains("avecEleve"));
    EXPECT_EQ(donnees.at("AvecExportiCal").at("V"), avecExport ? "true" : "false");
  }
}

TEST_F(RequeteHttpAgendaTest, TheStaffGetTheClassesAndGroupsOnlyWhenAsked) {
  EXPECT_FALSE(Agenda(Espace_Professeur, FMartin, {}).contains("ListeClassesGroupes"));
  const boost::json::object donnees =
      Agenda(Espace_Professeur, FMartin, {{"AvecListeClasses", true}});
  std::vector<std::string> classes;
  for (const auto& classe : donnees.at("ListeClassesGroupes").as_array()) {
    EXPECT_EQ(classe.at("G"), 1);
    EXPECT_TRUE(classe.at("EPeda").is_array());
    classes.emplace_back(classe.at("L").as_string());
  }
  EXPECT_EQ(classes, (std::vector<std::string>{"3A", "3B"}));
  // A pupil asking for them gets none.
  EXPECT_FALSE(
      Agenda(Espace_Eleve, FLea, {{"AvecListeClasses", true}}).contains("ListeClassesGroupes"));
}

}  // namespace
}  // namespace calvane
