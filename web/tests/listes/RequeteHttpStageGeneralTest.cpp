// The lists of the internship page, through the registry.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/stages/TableMrv_RelationStageMaitreDeStage.h"
#include "schooldata/stages/TableMrv_SessionDeStage.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/stages/TableMrv_TypeDeStage.h"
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
    TypeTypeDeStage type;
    type.Libelle = "Stage 3e";
    TypeSessionDeStage session;
    session.Libelle = "Février";
    session.NumeroTypeDeStage = TableDeBase<TXiTypeDeStage>(*FBase).Creer(type);
    const uint32_t fevrier = TableDeBase<TXiSessionDeStage>(*FBase).Creer(session);
    for (const auto& [eleve, maitre] : {std::pair{FLea, KMaitre}, std::pair{FZoe, KMaitre + 1}}) {
      TypeStage stage;
      stage.NumeroEleve = eleve;
      stage.NumeroSessionDeStage = fevrier;
      const uint32_t numero = stages.Creer(stage);
      (eleve == FLea ? FStageLea : FStageZoe) = numero;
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

  TRegistreWebEssai::TAppelWeb Appel(TypeGenreEspace AEspace, uint32_t AUtilisateur,
                                     uint32_t AEleve = 0) {
    auto session =
        FRegistre.SessionWeb(AEspace, AUtilisateur, {O::Onglet_Saisie_AppreciationDeFinDeStage});
    // The company space's calls name a pupil in internship with the tutor (the registry's
    // stand-in links pupil 3 to tutor 30).
    boost::json::object membre;
    if (AEspace == Espace_Entreprise) membre = {{"N", "3"}, {"G", GenreMembreHttp_Eleve}};
    boost::json::object donnees = TRegistreWebEssai::SigneeWeb(
        O::Onglet_Saisie_AppreciationDeFinDeStage, {}, std::move(membre));
    donnees["xml"] = AEleve == 0 ? std::string("<PageStage/>")
                                 : "<PageStage><Eleve N=\"" + std::to_string(AEleve) +
                                       "\" G=\"4\"/></PageStage>";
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
  uint32_t FLea = 0, FZoe = 0, FVisite = 0, FStageLea = 0, FStageZoe = 0;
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

// With a pupil chosen, the page lists the internships it can open: the pupil her own, a tutor
// those he follows of that pupil; without one, none.
TEST_F(RequeteHttpStageGeneralTest, AChosenPupilsInternshipsAreListedForWhoMayOpenThem) {
  struct Cas {
    const char* Nom;
    TypeGenreEspace Espace;
    uint32_t Utilisateur;
    uint32_t Eleve;
    uint32_t Stage;
  };
  // NOE, the pupil the registry's stand-in links to the tutor, has an internship he does not
  // follow.
  const uint32_t noe = FPersonnes.Eleve("NOE");
  ASSERT_EQ(noe, 3u);
  TypeStage stage = TableDeBase<TXiStage>(*FBase).Donnees(FStageZoe);
  stage.Ident = 0;
  stage.NumeroEleve = noe;
  const uint32_t stageNoe = TableDeBase<TXiStage>(*FBase).Creer(stage);
  const Cas cas[] = {
      {"l'élève, son stage", Espace_Eleve, FLea, FLea, FStageLea},
      {"le maître de stage, un stage qu'il ne suit pas", Espace_Entreprise, KMaitre, noe, 0},
      {"sans élève", Espace_Eleve, FLea, 0, 0},
  };
  for (const Cas& c : cas) {
    const auto appel = Appel(c.Espace, c.Utilisateur, c.Eleve);
    ASSERT_FALSE(appel.Erreur()) << c.Nom << " " << boost::json::serialize(appel.Reponse);
    const std::string xml = Xml(appel);
    EXPECT_EQ(xml.find("<Stages") != std::string::npos, c.Eleve != 0) << c.Nom << " " << xml;
    EXPECT_EQ(xml.find("<Stage N=\"" + std::to_string(FStageLea) + "\" L=\"Février\"><Periode") !=
                  std::string::npos,
              c.Stage == FStageLea)
        << c.Nom << " " << xml;
    EXPECT_EQ(xml.find("<Stage N=\"" + std::to_string(FStageZoe) + "\""), std::string::npos)
        << c.Nom << " " << xml;
    EXPECT_EQ(xml.find("<Stage N=\"" + std::to_string(stageNoe) + "\""), std::string::npos)
        << c.Nom << " " << xml;
  }
  // Once the tutor follows NOE's internship, it is listed for him.
  TypeRelationStageMaitreDeStage lien{990, stageNoe, KMaitre, "", 0};
  TableDeBase<TXiRelationStageMaitreDeStage>(*FBase).TCustomXi::Creer(&lien);
  const std::string xml = Xml(Appel(Espace_Entreprise, KMaitre, noe));
  EXPECT_NE(xml.find("<Stage N=\"" + std::to_string(stageNoe) + "\" L=\"Février\">"),
            std::string::npos)
      << xml;
}

// A pupil cannot list another pupil's internships, nor a teacher those of a pupil his internship
// list does not offer him: both get the rights message and no page.
TEST_F(RequeteHttpStageGeneralTest, AnotherPupilsInternshipsAreRefused) {
  // DUPONT sees the internships of his own pupils only, and neither LEA nor ZOE is his.
  const uint32_t dupont = FPersonnes.Professeur("DUPONT");
  auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBase);
  auto& professeurs = TableDeBase<TXiProfesseur>(*FBase);
  TypeAutorisationProfesseur profil =
      profils.Donnees(professeurs.Donnees(dupont).NumeroAutorisation);
  profil.AutInternet.AutStage.LimiterConsultEleves = true;
  profils.TCustomXi::Modifier(professeurs.Donnees(dupont).NumeroAutorisation, &profil);
  for (const auto& [espace, utilisateur] :
       {std::pair{Espace_Eleve, FLea}, std::pair{Espace_Professeur, dupont}}) {
    const auto appel = Appel(espace, utilisateur, FZoe);
    EXPECT_TRUE(appel.Erreur()) << static_cast<int>(espace) << " "
                                << boost::json::serialize(appel.Reponse);
    EXPECT_EQ(Xml(appel).find("<Stage"), std::string::npos) << Xml(appel);
  }
}

}  // namespace
}  // namespace calvane
