// The orientation requests page of the parents' space: its phases, and through the registry
// the rows and choices each phase shows.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>
#include <vector>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/orientation/TableMrv_Orientation.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/orientation/TableMrv_RelationOrientationNiveau.h"
#include "schooldata/orientation/TableMrv_Specialite.h"
#include "web/listes/RequeteHttpOrientations.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/RegistreWebEssai.h"

namespace calvane {
namespace {

using O = TypeGenreOngletInternet;

// d0 1 December, d1 9 December, d4 15 January, d2 1 March, d3 15 March, d5 1 June.
const TDateTime KDates[6] = {EncoderDate(2025, 12, 1), EncoderDate(2025, 12, 9),
                             EncoderDate(2026, 3, 1),  EncoderDate(2026, 3, 15),
                             EncoderDate(2026, 1, 15), EncoderDate(2026, 6, 1)};

TypeClasse ClasseAvecDates(TypeGenreNotation AGenre) {
  TypeClasse classe;
  std::copy(std::begin(KDates), std::end(KDates), classe.DatesSaisieOrientations);
  classe.GenreNotation = AGenre;
  return classe;
}

TEST(RequeteHttpOrientationsPhase, EachDateOpensItsPhase) {
  struct Cas {
    TDateTime Date;
    int32_t Trimestrielle, Annuelle;
  };
  const Cas cas[] = {
      {EncoderDate(2025, 11, 30), 0, 0},
      {EncoderDate(2025, 12, 1), 1, 0},
      // The last day of the first round is still in it, at any hour.
      {EncoderDate(2025, 12, 9) + 0.9, 1, 0},
      {EncoderDate(2025, 12, 10), 2, 0},
      {EncoderDate(2026, 1, 15), 3, 0},
      {EncoderDate(2026, 3, 1), 4, 4},
      {EncoderDate(2026, 3, 15), 4, 4},
      {EncoderDate(2026, 3, 16), 5, 5},
      {EncoderDate(2026, 6, 1), 6, 6},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(TRequeteHttpOrientations::Phase(ClasseAvecDates(Trimestrielle), c.Date),
              c.Trimestrielle)
        << c.Date;
    EXPECT_EQ(TRequeteHttpOrientations::Phase(ClasseAvecDates(Annuelle), c.Date), c.Annuelle)
        << c.Date;
  }
}

// Léa is in 3A (level 3E) all year. 3E allows one family request per round, with speciality;
// it leads to CAP (speciality CUISINE). Léa has two first-round requests and an opinion.
class RequeteHttpOrientationsTest : public ::testing::Test {
 protected:
  RequeteHttpOrientationsTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    auto& annee = ParametresDeBase<TParametresAnnee>(*FBase);
    annee.SetPremiereDate(EncoderDate(2025, 9, 1));
    annee.SetDerniereDate(EncoderDate(2026, 7, 3));
    auto& niveaux = TableDeBase<TXiNiveau>(*FBase);
    TypeNiveau niveau = niveaux.NouvelArticle();
    niveau.Libelle = "3E";
    niveau.NombreMaxDemandeFamille[0] = niveau.NombreMaxDemandeFamille[1] = 1;
    niveau.OptionsDemandeFamille[0] = 1u << ODF_AvecSpecialite;
    niveau.OptionsDecisionOrientation[0] = 1u << ODO_AvecCommentaireConseil;
    const uint32_t troisieme = niveaux.Creer(niveau);
    FClasse = FPersonnes.Classe("3A");
    auto& classes = TableDeBase<TXiClasse>(*FBase);
    TypeClasse classe = classes.Donnees(FClasse);
    classe.NumeroNiveau = troisieme;
    std::copy(std::begin(KDates), std::end(KDates), classe.DatesSaisieOrientations);
    classes.TCustomXi::Modifier(FClasse, &classe);
    FLea = FPersonnes.Eleve("LEA");
    TableDeBase<TXiRelationRessourceEleve>(*FBase).Creer(
        TypeRelationRessourceEleve{0, TypeGenreRessource::Classe, FClasse, FLea,
                                   EncoderDate(2025, 9, 1), EncoderDate(2026, 7, 3)});
    auto& orientations = TableDeBase<TXiOrientation>(*FBase);
    FCap = orientations.Creer(TypeOrientation{0, "CAP", CycleIndetermine});
    TableDeBase<TXiRelationOrientationNiveau>(*FBase).Creer(
        TypeRelationOrientationNiveau{0, troisieme, FCap, 0});
    auto& specialites = TableDeBase<TXiSpecialite>(*FBase);
    TypeSpecialite cuisine = specialites.NouvelArticle();
    cuisine.Libelle = "CUISINE";
    cuisine.NumeroOrientation = FCap;
    FCuisine = specialites.Creer(cuisine);
    auto& lignes = TableDeBase<TXiOrientationEleve>(*FBase);
    const auto ligne = [&](TypeGenreOrientation AGenre, uint32_t AOrdre) {
      TypeOrientationEleve orientation = lignes.NouvelArticle();
      orientation.NumeroEleve = FLea;
      orientation.GenreOrientation = AGenre;
      orientation.Ordre = AOrdre;
      orientation.NumeroOrientation = FCap;
      orientation.NumeroSpecialite = FCuisine;
      orientation.AvisConseil = AVO_Reserve;
      orientation.Commentaire = "Avec stage";
      lignes.Creer(orientation);
    };
    ligne(CO_DemandeFamilleT2, 1);
    ligne(CO_DemandeFamilleT2, 2);
    ligne(CO_AvisConseil, 1);
  }

  void Publier(bool ADemandes, bool AAvis, bool ADecision) {
    auto& classes = TableDeBase<TXiClasse>(*FBase);
    TypeClasse classe = classes.Donnees(FClasse);
    classe.PublierSaisieOrientations[0] = ADemandes;
    classe.PublierSaisieOrientations[1] = AAvis;
    classe.PublierSaisieOrientations[2] = ADecision;
    classes.TCustomXi::Modifier(FClasse, &classe);
  }
  void GraduerAnnuellement() {
    auto& classes = TableDeBase<TXiClasse>(*FBase);
    TypeClasse classe = classes.Donnees(FClasse);
    classe.GenreNotation = Annuelle;
    classes.TCustomXi::Modifier(FClasse, &classe);
  }
  boost::json::object Page(TDateTime AAujourdhui) {
    FHorloge.Avancer((AAujourdhui + 0.5 - FHorloge.Maintenant()) * 86400);
    auto session = FRegistre.SessionWeb(Espace_Parent, 20, {O::Onglet_Saisie_Orientation});
    const auto appel =
        FRegistre.AppelWeb(*session, "PageOrientations",
                           TRegistreWebEssai::SigneeWeb(O::Onglet_Saisie_Orientation, {},
                                                        {{"N", std::to_string(FLea)}, {"G", 4}}));
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    return appel.Donnees();
  }
  // The kinds of the rows shown, in order.
  static std::vector<int64_t> Genres(const boost::json::object& APage) {
    std::vector<int64_t> genres;
    if (const boost::json::value* lignes = APage.if_contains("OrientationsEleve"))
      for (const auto& ligne : lignes->as_array()) genres.push_back(ligne.at("G").as_int64());
    return genres;
  }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TPersonnesWebEssai FPersonnes{*FBase};
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FClasse = 0, FLea = 0, FCap = 0, FCuisine = 0;
};

TEST_F(RequeteHttpOrientationsTest, TheFirstRoundOffersTheLevelsChoicesAndItsOneRequest) {
  Publier(true, false, false);
  const boost::json::object page = Page(EncoderDate(2025, 12, 9));
  ASSERT_TRUE(page.contains("Parametres")) << boost::json::serialize(page);
  const boost::json::object& parametres = page.at("Parametres").as_object();
  EXPECT_EQ(parametres.at("Affichage"), 1);
  EXPECT_EQ(parametres.at("AvecSaisieT2"), true);
  EXPECT_FALSE(parametres.contains("AvecAvis"));
  EXPECT_FALSE(parametres.contains("AvecSaisieT3"));
  // The second request is beyond the level's one choice.
  EXPECT_EQ(Genres(page), std::vector<int64_t>{CO_DemandeFamilleT2});
  const boost::json::object& demande = page.at("OrientationsEleve").at(0).as_object();
  EXPECT_EQ(demande.at("Ordre"), 1);
  EXPECT_EQ(demande.at("Orientation").at("L"), "CAP");
  EXPECT_EQ(demande.at("Specialite").at("L"), "CUISINE");
  // Neither the comment nor the opinion are among the level's options.
  EXPECT_FALSE(demande.contains("Commentaire"));
  EXPECT_FALSE(demande.contains("Avis"));
  EXPECT_FALSE(demande.contains("P"));
  EXPECT_EQ(page.at("Niveau").at("G"), 6);
  ASSERT_EQ(page.at("Orientations").as_array().size(), 1u) << boost::json::serialize(page);
  const boost::json::object& cap = page.at("Orientations").at(0).as_object();
  EXPECT_EQ(cap.at("L"), "CAP");
  ASSERT_EQ(cap.at("listeSpe").as_array().size(), 1u);
  EXPECT_FALSE(cap.at("listeSpe").at(0).as_object().contains("listeOptions"));
  ASSERT_EQ(page.at("Specialites").as_array().size(), 1u);
  EXPECT_EQ(page.at("Specialites").at(0).at("L"), "CUISINE");
  EXPECT_FALSE(page.contains("Options"));
  EXPECT_FALSE(page.contains("Etablissements"));
  EXPECT_TRUE(page.at("TexteNiveau").as_object().contains("LibelleBouton"));
}

TEST_F(RequeteHttpOrientationsTest, ThePublishedOpinionShowsTheFirstRoundWithoutEntry) {
  Publier(false, true, false);
  const boost::json::object page = Page(EncoderDate(2025, 12, 10));
  ASSERT_TRUE(page.contains("Parametres")) << boost::json::serialize(page);
  const boost::json::object& parametres = page.at("Parametres").as_object();
  EXPECT_EQ(parametres.at("Affichage"), 2);
  EXPECT_EQ(parametres.at("AvecAvis"), true);
  EXPECT_FALSE(parametres.contains("AvecSaisieT2"));
  EXPECT_EQ(Genres(page), (std::vector<int64_t>{CO_DemandeFamilleT2, CO_AvisConseil}));
  const boost::json::object& avis = page.at("OrientationsEleve").at(1).as_object();
  EXPECT_FALSE(avis.contains("Ordre"));
  EXPECT_EQ(avis.at("Commentaire"), "Avec stage");
  EXPECT_FALSE(page.contains("Orientations"));
}

TEST_F(RequeteHttpOrientationsTest, ClosedPhasesAnswerAMessageOnly) {
  struct Cas {
    bool Demandes, Avis, Annuelle;
    TDateTime Aujourdhui;
    std::string Message;
  };
  const std::string aucune =
      "Il n'est pas possible de saisir des orientations\r\nou de consulter l'avis et la "
      "décision du conseil de classe pour cette classe";
  const Cas cas[] = {
      {false, true, false, EncoderDate(2025, 12, 9), aucune},
      {false, false, false, EncoderDate(2026, 5, 1), aucune},
      {true, false, false, EncoderDate(2025, 11, 20),
       "Les demandes des familles pourront être saisies à partir du : 01/12/2025"},
      // A yearly graded class has no first round: its requests open on d2.
      {true, false, true, EncoderDate(2025, 12, 9),
       "Les demandes des familles pourront être saisies à partir du : 01/03/2026"},
  };
  for (const Cas& c : cas) {
    Publier(c.Demandes, c.Avis, false);
    if (c.Annuelle) GraduerAnnuellement();
    const boost::json::object page = Page(c.Aujourdhui);
    EXPECT_EQ(page.size(), 1u) << boost::json::serialize(page);
    ASSERT_TRUE(page.contains("Message")) << boost::json::serialize(page);
    EXPECT_EQ(page.at("Message").as_string(), c.Message);
  }
}

}  // namespace
}  // namespace calvane
