// The lists of the internship page, through the registry.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "schooldata/stages/TableMrv_RelationStageMaitreDeStage.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/viescolaire/TableMrv_LieuDossier.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/PublicationWebEssai.h"
#include "web/tests/RegistreWebEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// The tutor 30 follows LEA's internship, another tutor ZOE's. One follow-up event kind of the
// internships (dark blue) and one of behaviour; one internship place and one school-life place.
class RequeteHttpStageGeneralTest : public ::testing::Test {
 protected:
  RequeteHttpStageGeneralTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    FLea = FPersonnes.Eleve("LEA");
    FZoe = FPersonnes.Eleve("ZOE");
    auto& stages = TableDeBase<TXiStage>(*FBase);
    auto& maitres = TableDeBase<TXiRelationStageMaitreDeStage>(*FBase);
    uint32_t ident = 900;
    for (const auto& [eleve, maitre] : {std::pair{FLea, KMaitre}, std::pair{FZoe, KMaitre + 1}}) {
      TypeStage stage;
      stage.NumeroEleve = eleve;
      const uint32_t numero = stages.Creer(stage);
      // Tutors of bare numbers: their rows are not what the page reads.
      TypeRelationStageMaitreDeStage lien{++ident, numero, maitre, "", 0};
      maitres.TCustomXi::Creer(&lien);
    }
    auto& objets = TableDeBase<TXiObjetDossier>(*FBase);
    TypeObjetDossier visite;
    visite.GenreCategorieDossier = CD_Stage;
    visite.Libelle = "Visite en entreprise";
    visite.Couleur = 0x800000;
    FVisite = objets.Creer(visite);
    TypeObjetDossier bagarre;
    bagarre.GenreCategorieDossier = CD_Comportement;
    bagarre.Libelle = "Bagarre";
    objets.Creer(bagarre);
    auto& lieux = TableDeBase<TXiLieuDossier>(*FBase);
    lieux.Creer(TypeLieuDossier{0, OCLD_Utilisateur, LD_Stage, "Atelier"});
    lieux.Creer(TypeLieuDossier{0, OCLD_Utilisateur, LD_VieScolaire, "Cour"});
  }

  TRegistreWebEssai::TAppelWeb Appel(TypeGenreEspace AEspace, uint32_t AUtilisateur) {
    auto session =
        FRegistre.SessionWeb(AEspace, AUtilisateur, {O::Onglet_Saisie_AppreciationDeFinDeStage});
    // The company space's calls name a pupil in internship with the tutor (the registry's
    // stand-in links pupil 3 to tutor 30).
    boost::json::object membre;
    if (AEspace == Espace_Entreprise) membre = {{"N", "3"}, {"G", GenreMembreHttp_Eleve}};
    boost::json::object donnees = TRegistreWebEssai::SigneeWeb(
        O::Onglet_Saisie_AppreciationDeFinDeStage, {}, std::move(membre));
    donnees["xml"] = "<PageStage/>";
    return FRegistre.AppelWeb(*session, "PageStage.General", std::move(donnees));
  }
  static std::string Xml(const TRegistreWebEssai::TAppelWeb& AAppel) {
    const boost::json::value* xml = AAppel.Reponse.if_contains("xml");
    return xml ? std::string(xml->at("V").as_string()) : std::string();
  }

  static constexpr uint32_t KMaitre = 30;
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TPersonnesWebEssai FPersonnes{*FBase};
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FLea = 0, FZoe = 0, FVisite = 0;
};

TEST_F(RequeteHttpStageGeneralTest, ATutorChoosesAmongThePupilsHeFollows) {
  const auto appel = Appel(Espace_Entreprise, KMaitre);
  ASSERT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
  const boost::json::object donnees = appel.Donnees();
  const boost::json::array& eleves = donnees.at("listeEleves").as_array();
  ASSERT_EQ(eleves.size(), 1u) << boost::json::serialize(appel.Reponse);
  EXPECT_EQ(eleves.at(0).at("N").as_string(), std::to_string(FLea));
  EXPECT_NE(
      Xml(appel).find("<AvecEditionAnnexePedagogique T=\"2\">false</AvecEditionAnnexePedagogique>"),
      std::string::npos)
      << Xml(appel);
  // Once the tab's setting is published, the company edits the teaching annex.
  PublierParametreOngletEssai(*FBase, O::Onglet_Saisie_AppreciationDeFinDeStage,
                              "AvecEditionAnnexePedagogique", true);
  const std::string xml = Xml(Appel(Espace_Entreprise, KMaitre));
  EXPECT_NE(xml.find("<AvecEditionAnnexePedagogique T=\"2\">true</AvecEditionAnnexePedagogique>"),
            std::string::npos)
      << xml;
}

TEST_F(RequeteHttpStageGeneralTest, TheInternshipEventsWithTheirColoursAndTheInternshipPlaces) {
  for (const auto& [espace, utilisateur] :
       {std::pair{Espace_Entreprise, KMaitre}, std::pair{Espace_Eleve, FLea}}) {
    SCOPED_TRACE(static_cast<int>(espace));
    const auto appel = Appel(espace, utilisateur);
    ASSERT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    const std::string xml = Xml(appel);
    const size_t evenement = xml.find("<Evenement ");
    ASSERT_NE(evenement, std::string::npos) << xml;
    EXPECT_NE(xml.find("L=\"Visite en entreprise\"", evenement), std::string::npos) << xml;
    EXPECT_EQ(xml.find("Bagarre"), std::string::npos) << xml;
    // White reads on the dark blue.
    EXPECT_NE(xml.find("<Couleur T=\"", evenement), std::string::npos) << xml;
    EXPECT_NE(xml.find("<CouleurText T=\"", evenement), std::string::npos) << xml;
    EXPECT_NE(xml.find("L=\"Atelier\""), std::string::npos) << xml;
    EXPECT_EQ(xml.find("Cour"), std::string::npos) << xml;
    EXPECT_EQ(xml.find("AvecEditionAnnexePedagogique") != std::string::npos,
              espace == Espace_Entreprise)
        << xml;
  }
}

}  // namespace
}  // namespace calvane
