// The ready-made appraisals a teacher picks from, by family kind, chosen by the tab.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>
#include <vector>

#include "schooldata/familles/TableMrv_FamilleGenerique.h"
#include "schooldata/notation/TableMrv_AppreciationGenerique.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "web/listes/RequeteHttpAssistantSaisieAppreciations.h"
#include "web/tests/RegistreWebEssai.h"
#include "web/tests/cahierdetexte/CahierDeTexteEssai.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// MARTIN's own behaviour family with one sentence of his and one of the school; the school's
// council and attendance families; DURAND's behaviour family, which MARTIN never sees.
class RequeteHttpAssistantSaisieAppreciationsTest : public ::testing::Test,
                                                    public TCahierDeTexteEssai {
 protected:
  RequeteHttpAssistantSaisieAppreciationsTest() {
    FMartin = Professeur("MARTIN", "Paul");
    const uint32_t durand = Professeur("DURAND", "Anne");
    const uint32_t attitude = Famille(Comportement, FMartin, "Attitude");
    Appreciation(attitude, FMartin, "Bon travail");
    Appreciation(attitude, 0, "Des efforts");
    Famille(Conseil, 0, "Conseils");
    Famille(Assiduite, 0, "Présence");
    Famille(Comportement, durand, "Sa famille");
  }
  uint32_t Famille(TypeGenreFamilleGenerique AGenre, uint32_t AProfesseur, std::string ALibelle) {
    return TableDeBase<TXiFamilleGenerique>(*FBase).Creer(
        TypeFamilleGenerique{0, AGenre, AProfesseur, std::move(ALibelle)});
  }
  void Appreciation(uint32_t AFamille, uint32_t AProfesseur, std::string ALibelle) {
    TableDeBase<TXiAppreciationGenerique>(*FBase).Creer(
        TypeAppreciationGenerique{0, AFamille, std::move(ALibelle), AProfesseur});
  }
  boost::json::array Types(O AOnglet) {
    auto session = FRegistre.SessionWeb(Espace_Professeur, FMartin, {AOnglet});
    const auto appel = FRegistre.AppelWeb(*session, "PageAssistantSaisieAppreciations",
                                          TRegistreWebEssai::SigneeWeb(AOnglet));
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    return appel.Donnees().at("ListeTypesAppreciations").as_array();
  }

  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FMartin = 0;
};

TEST_F(RequeteHttpAssistantSaisieAppreciationsTest, TheTabChoosesTheKinds) {
  struct Cas {
    O Onglet;
    std::vector<int64_t> Genres;
  };
  const Cas cas[] = {
      {O::Onglet_Saisie_AppreciationsBulletin, {0, 1, 2}},
      {O::Onglet_Saisie_AppreciationsReleve, {0, 1, 2}},
      {O::Onglet_Saisie_AppreciationsGenerales, {3, 4, 5, 6, 7, 8, 9}},
      {O::Onglet_Saisie_AppreciationsBrevet_ParDiscipline, {10}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.Onglet));
    std::vector<int64_t> genres;
    for (const auto& type : Types(c.Onglet)) genres.push_back(type.at("G").as_int64());
    EXPECT_EQ(genres, c.Genres);
  }
}

TEST_F(RequeteHttpAssistantSaisieAppreciationsTest, OwnFamiliesActiveSharedOnesNot) {
  const boost::json::array types = Types(O::Onglet_Saisie_AppreciationsBulletin);
  ASSERT_EQ(types.size(), 3u);
  const auto& comportement = types[0].at("listeCategories").as_array();
  ASSERT_EQ(comportement.size(), 1u) << boost::json::serialize(types);
  const boost::json::object& attitude = comportement[0].as_object();
  EXPECT_EQ(attitude.at("L"), "Attitude");
  EXPECT_FALSE(attitude.contains("Actif"));
  std::vector<std::string> phrases;
  std::vector<bool> actives;
  for (const auto& phrase : attitude.at("listeAppreciations").as_array()) {
    phrases.emplace_back(phrase.at("L").as_string());
    actives.push_back(!phrase.as_object().contains("Actif"));
  }
  EXPECT_EQ(phrases, (std::vector<std::string>{"Bon travail", "Des efforts"}));
  EXPECT_EQ(actives, (std::vector<bool>{true, false}));
  EXPECT_TRUE(types[1].at("listeCategories").as_array().empty());
  const auto& conseils = types[2].at("listeCategories").as_array();
  ASSERT_EQ(conseils.size(), 1u);
  EXPECT_EQ(conseils[0].at("L"), "Conseils");
  EXPECT_EQ(conseils[0].at("Actif").at("V"), "false") << boost::json::serialize(conseils);
}

// Every tab of the table, and one outside it, asked of the handler itself: the registry lets
// only the appraisal-entry tabs through.
TEST_F(RequeteHttpAssistantSaisieAppreciationsTest, EveryTabOfTheTable) {
  TXmlDonnee xml(*FBase);
  const TRef<TListeUtilitaires> utilitaires = Creer<TListeUtilitaires>(
      *FBase, xml, TDependancesListeUtilitaires{.Dialogue = FRegistre.DialogueWeb()});
  const TRef<TRequeteHttpAssistantSaisieAppreciations> requete =
      Creer<TRequeteHttpAssistantSaisieAppreciations>(nullptr, *utilitaires);
  const TRef<TParametresHttpSessionMrv> session = Creer<TParametresHttpSessionMrv>(
      1001, Espace_Professeur, nullptr, TypeEtatModeExclusifHttp::emeh_Normal, "", "",
      TRef<ICryptageXml>(), nullptr, FHorloge);
  session->FNumeroUtilisateur = FMartin;
  struct Cas {
    O Onglet;
    std::vector<int64_t> Genres;
  };
  const Cas cas[] = {
      {O::Onglet_Releve, {0, 1, 2}},          {O::Onglet_Bulletin, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {O::Onglet_FicheBrevet, {10}},          {O::Onglet_LivretScolaire, {10}},
      {O::Onglet_ConseilDeClasse, {3, 4, 5}}, {O::Onglet_Accueil, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.Onglet));
    boost::json::object reponse;
    TParametresHttpConsultation appel(*session, "PageAssistantSaisieAppreciations",
                                      boost::json::object{}, nullptr, reponse, nullptr, nullptr,
                                      FHorloge);
    appel.Onglet = static_cast<int32_t>(c.Onglet);
    requete->Traiter(appel);
    std::vector<int64_t> genres;
    for (const auto& type : appel.FJSONReponse.at("ListeTypesAppreciations").as_array())
      genres.push_back(type.at("G").as_int64());
    EXPECT_EQ(genres, c.Genres);
  }
}

}  // namespace
}  // namespace calvane
