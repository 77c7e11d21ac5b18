#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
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

// The space's entry: tabs 7 and 16 published, 19 not (with a setting below it), and a
// published setting of the space; the tabs' settings under "Onglets".
TEST_F(FonctionParametresTest, TheSpaceEntryListsItsPublishedTabsAndSettings) {
  auto& publication = FBase.Base->Table<TXiPublicationSurInternet>();
  auto noeud = [&](uint32_t APere, const char* ANom, uint32_t AIndice, bool APublie,
                   uint8_t AType = 0, const char* AValeur = "") {
    TypePublicationSurInternet ligne;
    ligne.IdentPere = APere;
    ligne.Nom = ANom;
    ligne.Indice = AIndice;
    ligne.Publie = APublie;
    ligne.TypeVariable = AType;
    ligne.Valeur = AValeur;
    return publication.Donnees(publication.Creer(ligne)).Ident;
  };
  for (TGParametres espace : {TGParametres::Espace_Eleve, TGParametres::Espace_Professeur}) {
    const uint32_t entree = noeud(0, "Espace", static_cast<uint32_t>(espace), true);
    noeud(entree, "Theme", 0, true, TXiPublicationSurInternet::KTypeCardinal, "4");
    const uint32_t racine = noeud(entree, "Onglet", 0, true);
    noeud(racine, "Onglet", 7, true);
    noeud(racine, "Onglet", 16, true);
    noeud(noeud(racine, "Onglet", 19, false), "Duree", 0, true,
          TXiPublicationSurInternet::KTypeCardinal, "2");
  }
  noeud(noeud(noeud(0, "Onglets", 0, true), "Onglet", 16, true), "PublierMemo", 0, true,
        TXiPublicationSurInternet::KTypeBooleen, "1");

  const boost::json::object eleve = Composer(TGParametres::Espace_Eleve);
  EXPECT_EQ(boost::json::value(eleve.at("Espace")), boost::json::parse(R"({
      "Theme": {"_T": 1, "V": "4"},
      "Onglet": [{"Onglet": [{"G": 7}, {"G": 16}], "G": 0}],
      "G": 3})"))
      << boost::json::serialize(eleve.at("Espace"));
  EXPECT_EQ(boost::json::value(eleve.at("Onglets")),
            boost::json::parse(R"({"Onglet": [{"PublierMemo": {"_T": 2, "V": "1"}, "G": 16}]})"));
  // The teachers' tabs count whether published or not.
  const boost::json::object reponseProfesseur = Composer(TGParametres::Espace_Professeur);
  const auto& professeur = reponseProfesseur.at("Espace").at("Onglet").at(0).at("Onglet");
  ASSERT_EQ(professeur.as_array().size(), 3u);
  EXPECT_EQ(professeur.at(2), boost::json::parse(R"({"Duree": {"_T": 1, "V": "2"}, "G": 19})"));
  // No entry for a space that the settings do not hold.
  EXPECT_FALSE(Composer(TGParametres::Espace_Parent).contains("Espace"));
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
