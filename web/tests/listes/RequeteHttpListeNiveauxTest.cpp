// The levels choice box of the spaces.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <regex>
#include <string>

#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/RegistreWebEssai.h"

namespace calvane {
namespace {

class RequeteHttpListeNiveauxTest : public ::testing::Test {
 protected:
  RequeteHttpListeNiveauxTest() { CreerLignesSpecialesWebEssai(*FBase); }

  void Niveau(const std::string& ALibelle) {
    auto& niveaux = TableDeBase<TXiNiveau>(*FBase);
    TypeNiveau niveau = niveaux.NouvelArticle();
    niveau.Libelle = ALibelle;
    niveaux.Creer(niveau);
  }
  // The labels of the list's nodes, in order.
  std::vector<std::string> Libelles() {
    auto session = FRegistre.SessionWeb(Espace_Professeur, 5, {});
    const auto appel = FRegistre.AppelWeb(
        *session, "ListeNiveaux",
        TRegistreWebEssai::SigneeWeb(TypeGenreOngletInternet::Onglet_Orientation));
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    const boost::json::value* xml = appel.Reponse.if_contains("xml");
    const std::string texte =
        xml && xml->is_object() ? std::string(xml->at("V").as_string()) : std::string();
    std::vector<std::string> libelles;
    const std::regex motif(R"re(<Niveau[^>]* L="([^"]*)")re");
        for (auto it = std::sregex_iterator(texte.begin(), texte.end(), motif);
             it != std::sregex_iterator(); ++it) libelles.push_back((*it)[1].str());
    return libelles;
  }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
};

TEST_F(RequeteHttpListeNiveauxTest, WithoutLevelOnlyTheChoiceEntry) {
  EXPECT_EQ(Libelles(), std::vector<std::string>{"Choix du niveau"});
}

TEST_F(RequeteHttpListeNiveauxTest, TheLabelledLevelsFollowInNumberOrder) {
  Niveau("6e");
  Niveau("");
  Niveau("5e");
  EXPECT_EQ(Libelles(), (std::vector<std::string>{"Choix du niveau", "6e", "5e"}));
}

}  // namespace
}  // namespace calvane
