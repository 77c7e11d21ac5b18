#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "sessions/tests/authentification/EspacesScolairesEssai.h"

namespace calvane {
namespace {

using TGParametres = TypeGenreEspace;
using essai::TBaseEspacesEssai;
using essai::TRegistreScolaireEssai;

class FonctionParametresTest : public ::testing::Test {
 protected:
  boost::json::object Composer(TGParametres AGenre) {
    auto session = Creer<TParametresHttpSessionMrv>(
        7, AGenre, nullptr, TypeEtatModeExclusifHttp::emeh_Normal, "ChallengeEssai16",
        "CleAESEssai12345", nullptr, nullptr, FHorloge);
    boost::json::object reponse;
    FRegistre->Parametres.ComposerParametres(*session, reponse);
    return reponse;
  }

  TBaseEspacesEssai FBase;
  THorlogeEssai FHorloge;
  TRef<TRegistreScolaireEssai> FRegistre = Creer<TRegistreScolaireEssai>(*FBase.Base, FHorloge);
};

TEST_F(FonctionParametresTest, TheCommonSpaceWithNothingPublishedGetsNameYearAndVersion) {
  boost::json::object reponse = Composer(TGParametres::Espace_Commun);
  std::vector<std::string> noms;
  for (const auto& membre : reponse) noms.emplace_back(membre.key());
  EXPECT_EQ(noms, (std::vector<std::string>{"NomEtablissement", "AnneeScolaire",
                                            "LienSiteQuelmSorbalint", "Version", "Millesime"}));
  EXPECT_EQ(reponse.at("AnneeScolaire"), "2025-2026");

  FRegistre->Requetes->Publies = {TGParametres::Espace_Eleve, TGParametres::Espace_Parent};
  boost::json::object publie = Composer(TGParametres::Espace_Commun);
  const auto& boutons = publie.at("BoutonEspace").as_array();
  ASSERT_EQ(boutons.size(), 2u);
  // In the order of the portal: parents before pupils.
  EXPECT_EQ(boutons[0].at("G"), static_cast<int>(TGParametres::Espace_Parent));
  EXPECT_EQ(boutons[1].at("G"), static_cast<int>(TGParametres::Espace_Eleve));
  EXPECT_EQ(boutons[1].at("Theme").at("V"), "2");
}

TEST_F(FonctionParametresTest, BankHolidaysBeforeTheYearAreNotListed) {
  auto& feries = FBase.Base->Table<TXiJourFerie>();
  feries.Creer(TypeJourFerie{0, EncoderDate(2025, 8, 15), EncoderDate(2025, 8, 15), "Assomption"});
  feries.Creer(TypeJourFerie{0, EncoderDate(2025, 11, 11), EncoderDate(2025, 11, 11), "Armistice"});
  boost::json::object general = Composer(TGParametres::Espace_Eleve).at("General").as_object();
  const auto& liste = general.at("listeJoursFeries").as_array();
  ASSERT_EQ(liste.size(), 1u);
  EXPECT_EQ(liste[0].at("L"), "Armistice");
  EXPECT_EQ(liste[0].at("dateDebut").at("V"), "11/11/2025");
}

TEST_F(FonctionParametresTest, TheTimeLabelsHaveOneEntryPerSlotBoundary) {
  boost::json::object general = Composer(TGParametres::Espace_Eleve).at("General").as_object();
  const auto& heures = general.at("ListeHeures").as_array();
  ASSERT_EQ(heures.size(), 21u);
  EXPECT_EQ(heures[0].at("L"), "08h00");
  EXPECT_EQ(heures[0].at("A"), true);
  EXPECT_EQ(heures[1].at("A"), false);
  // The last boundary is the end of the last slot.
  EXPECT_EQ(heures[20].at("G"), 20);
  EXPECT_EQ(heures[20].at("L"), "18h00");
  EXPECT_EQ(general.at("JoursOuvres").at("V"), "[1..6]");

  TypeGrilleParDefaut huit;
  huit.SequencesParJour = 8;
  huit.PlacesParSequence = 1;
  ParametresDeBase<TParametresGrille>(*FBase.Base).InitialiserDepuis(huit);
  boost::json::object court = Composer(TGParametres::Espace_Eleve).at("General").as_object();
  EXPECT_EQ(court.at("PlacesParJour"), 8);
  EXPECT_EQ(court.at("ListeHeures").as_array().size(), 9u);
}

}  // namespace
}  // namespace calvane
