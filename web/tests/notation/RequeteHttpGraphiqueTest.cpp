// The pupil's radar: his averages per meta-subject beside his class's, drawn as a PNG picture
// whose axes carry the meta-subjects' colours; the request's publication messages.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/json.hpp>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/texte/Ressources.h"
#include "platform/images/ImageBitmap.h"
#include "printing/moteur/ImpressionExceptions.h"
#include "printing/rapports/ImpressionCibleRapportImage.h"
#include "printing/tests/RapportEssai.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationNiveauMetaMatiere.h"
#include "schooldata/moyennes/RequetesVisuCalculMoyenne.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "schooldata/tests/moyennes/BaseMoyennesEssai.h"
#include "schooldata/visu/RequetesVisu_Eleve.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"
#include "sessions/scolaire/ParametresHttpConsultation.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"
#include "web/impression/RapportMrv.h"
#include "web/impression/UtilitaireMrv_ImpressionCommun.h"
#include "web/notation/ImprimablesGraphesEleve.h"
#include "web/notation/RequeteHttpGraphique.h"
#include "web/notation/ResultatsGraphe.h"
#include "web/notation/TitreGrapheResultat.h"
#include "web/tests/notation/UtilitairesNotationEssai.h"

namespace calvane {
namespace {

// A drawing that fails: its report reports failure or raises, as the test asks.
class TRequeteHttpGraphiqueEnEchec : public TRequeteHttpGraphique {
  CALVANE_CLASSE(TRequeteHttpGraphiqueEnEchec, TRequeteHttpGraphique)

 public:
  TRequeteHttpGraphiqueEnEchec(TListeUtilitaires& AUtilitaires, std::function<bool()> AEchec)
      : TRequeteHttpGraphique(nullptr, AUtilitaires), FEchec(std::move(AEchec)) {}

 protected:
  bool DessinerImageEleve(TBaseXiMrv&, const TypeInfosGrapheEleve&, TypeImpGrapheResultat, int32_t,
                          int32_t, bool, bool, std::vector<uint8_t>&) override {
    return FEchec();
  }

 private:
  std::function<bool()> FEchec;
};

constexpr TColor KCouleurFrancais = 0x2266DD;
constexpr TColor KCouleurMaths = 0x22AA22;

// Martin of 3A graded 12 in French and 8 in maths in the first term, each subject a
// meta-subject of its own colour.
class RequeteHttpGraphiqueTest : public ::testing::Test, public essai::TBaseMoyennesEssai {
 protected:
  static void SetUpTestSuite() {
    EnregistrerRessourcesImpression(TRessources::ModulePrincipal());
    SetImpressionSansImprimante(true);
  }

  RequeteHttpGraphiqueTest() {
    EnregistrerRequetesVisuCalculMoyenne();
    Contexte(ParPeriode, T(0));
    const auto meta = [&](uint32_t AMatiere, const char* ALibelle, TColor ACouleur) {
      auto& metaMatieres = Table<TXiMetaMatiere>();
      TypeMetaMatiere article = metaMatieres.NouvelArticle();
      article.Libelle = ALibelle;
      article.CouleurMeta = ACouleur;
      TypeMatiere matiere = Table<TXiMatiere>().Donnees(AMatiere);
      matiere.NumeroMetaMatiere = metaMatieres.Creer(article);
      Table<TXiMatiere>().Modifier(AMatiere, matiere);
    };
    meta(FFrancais, "FRANCAIS", KCouleurFrancais);
    meta(FMaths, "MATHEMATIQUES", KCouleurMaths);
    FFrancais3A = Service(GS_Matiere, FFrancais, FAutre, F3A, 0, 0);
    ReglagesClasse(F3A, T(0), N(1));
    Reglages(FFrancais3A, T(0), true);
    Note(Devoir(FFrancais3A, {.Date = EncoderDate(2025, 10, 6), .Principale = T(0)}), FEleve3A,
         N(12));
    Reglages(FServiceT, T(0), true);
    Note(Devoir(FServiceT, {.Date = EncoderDate(2025, 10, 7), .Principale = T(0)}), FEleve3A, N(8));
  }

  // The "Graphe" setting of the results tab.
  void PublierGraphe(std::initializer_list<TypeImpGrapheResultat> AGenres = {impAraignee}) {
    auto& publication = Table<TXiPublicationSurInternet>();
    const auto noeud = [&](uint32_t APere, const char* ANom, uint32_t AIndice, uint8_t AType,
                           const char* AValeur) {
      TypePublicationSurInternet ligne;
      ligne.IdentPere = APere;
      ligne.Nom = ANom;
      ligne.Indice = AIndice;
      ligne.TypeVariable = AType;
      ligne.Valeur = AValeur;
      ligne.Publie = true;
      return publication.Donnees(publication.Creer(ligne)).Ident;
    };
    const uint32_t onglets = noeud(0, "Onglets", 0, TXiPublicationSurInternet::KTypeCategorie, "");
    const uint32_t graphique =
        noeud(onglets, "Onglet", NumeroOnglet(TypeGenreOngletInternet::Onglet_GraphiqueResultat),
              TXiPublicationSurInternet::KTypeCategorie, "");
    for (const TypeImpGrapheResultat genre : AGenres)
      noeud(graphique, "Graphe", genre, TXiPublicationSurInternet::KTypeBooleen, "True");
  }

  boost::json::object Demander(boost::json::object ADonnees,
                               TRef<TRequeteHttpGraphique> ARequete = {}) {
    auto session = Creer<TParametresHttpSessionMrv>(
        9, Espace_Eleve, nullptr, TypeEtatModeExclusifHttp::emeh_Normal, "", "",
        TRef<ICryptageXml>(), nullptr, FOutils.FHorloge);
    boost::json::object reponse;
    boost::json::object racine{{"donnees", std::move(ADonnees)}};
    TParametresHttpConsultation parametres(*session, "Graphique", racine, nullptr, reponse,
                                           &FReponseNonChiffree, nullptr, FOutils.FHorloge);
    parametres.NumeroMembre = FEleve3A;
    parametres.GenreMembre = GenreMembreHttp_Eleve;
    if (!ARequete) ARequete = Creer<TRequeteHttpGraphique>(nullptr, *FOutils.FUtilitaires);
    ARequete->Traiter(parametres);
    parametres.Terminer();
    const boost::json::value* donnees = reponse.if_contains("donnees");
    return donnees != nullptr && donnees->is_object() ? donnees->as_object()
                                                      : boost::json::object();
  }
  static std::string Message(const boost::json::object& AReponse) {
    const boost::json::value* message = AReponse.if_contains("Message");
    return message != nullptr ? std::string(message->at("V").as_string()) : std::string();
  }

  boost::json::object FReponseNonChiffree;

  uint32_t FFrancais3A = 0;
  essai::TUtilitairesNotationEssai FOutils{*FBase};
};

// One axis per subject in its meta-subject's colour, in the report card's order of the services
// (French placed after maths), or as the meta-subjects come without it.
TEST_F(RequeteHttpGraphiqueTest, ThePupilsRadarHasOneAxisPerSubjectWithBothAverages) {
  TypeService apres = Table<TXiService>().Donnees(FFrancais3A);
  apres.OrdreRegroupement = 2;
  Table<TXiService>().Modifier(FFrancais3A, apres);
  TypeService avant = Table<TXiService>().Donnees(FServiceT);
  avant.OrdreRegroupement = 1;
  Table<TXiService>().Modifier(FServiceT, avant);
  const std::unique_ptr<TGrapheAraignee> graphe =
      GrapheAraigneeEleve(*FBase, FEleve3A, T(0), EncoderDate(2026, 1, 5), false);
  ASSERT_EQ(graphe->FAxes.size(), 2u);
  EXPECT_EQ(graphe->FAxes[0].Libelle, "Maths");
  EXPECT_EQ(graphe->FAxes[0].Couleur, KCouleurMaths);
  EXPECT_DOUBLE_EQ(graphe->FAxes[0].Valeur, 8);
  EXPECT_EQ(graphe->FAxes[1].Libelle, "Francais");
  EXPECT_EQ(graphe->FAxes[1].Couleur, KCouleurFrancais);
  EXPECT_DOUBLE_EQ(graphe->FAxes[1].Valeur, 12);
  EXPECT_DOUBLE_EQ(graphe->FAxes[1].ValeurClasse, 12);
  const std::unique_ptr<TGrapheAraignee> sansOrdre =
      GrapheAraigneeEleve(*FBase, FEleve3A, T(0), EncoderDate(2026, 1, 5), false, false);
  ASSERT_EQ(sansOrdre->FAxes.size(), 2u);
  EXPECT_EQ(sansOrdre->FAxes[0].Libelle, "Francais");
  EXPECT_EQ(graphe->FBareme, 20);
  // Martin alone in 3A: the class's general average is his.
  EXPECT_DOUBLE_EQ(graphe->FMoyenneGeneraleEleve, 10);
  EXPECT_DOUBLE_EQ(graphe->FMoyenneGeneraleClasse, 10);
  // Durand of 3B follows no service of his class: no axis, nothing to draw.
  EXPECT_FALSE(
      GrapheAraigneeEleve(*FBase, FEleve3B, T(0), EncoderDate(2026, 1, 5), false)->AvecMoyenne());
}

TEST_F(RequeteHttpGraphiqueTest, ThePictureHasTheAskedSizeAndTheMetaSubjectsColour) {
  std::vector<uint8_t> image;
  ASSERT_TRUE(TRequeteHttpGraphique::GenererImage(
      *FBase, GrapheAraigneeEleve(*FBase, FEleve3A, T(0), EncoderDate(2026, 1, 5), false), 600, 400,
      false, false, image));
  const std::unique_ptr<TImageBitmap> decodee = TImageBitmap::Charger(image, 10'000'000);
  ASSERT_NE(decodee, nullptr);
  EXPECT_EQ(decodee->Largeur(), 600);
  EXPECT_EQ(decodee->Hauteur(), 400);
  // The maths axis, straight down, is drawn in its meta-subject's colour (0x00BBGGRR against
  // ARGB 0xAARRGGBB), near enough once scaled to the screen.
  const auto proche = [](uint32_t APixel, TColor ACouleur) {
    const int rouge = static_cast<int>((APixel >> 16) & 0xFF) - (ACouleur & 0xFF);
    const int vert = static_cast<int>((APixel >> 8) & 0xFF) - ((ACouleur >> 8) & 0xFF);
    const int bleu = static_cast<int>(APixel & 0xFF) - ((ACouleur >> 16) & 0xFF);
    return std::abs(rouge) + std::abs(vert) + std::abs(bleu) < 90;
  };
  int32_t pixels = 0;
  for (const uint32_t pixel : decodee->PixelsARGB())
    if (proche(pixel, KCouleurMaths)) ++pixels;
  EXPECT_GT(pixels, 20);
}

TEST_F(RequeteHttpGraphiqueTest, TheRequestAnswersItsMessagesOrThePicture) {
  boost::json::object periode{{"N", std::to_string(T(0))}, {"G", 1}};
  EXPECT_EQ(Message(Demander({{"periode", periode}})), "Le graphique n'est pas publié");
  PublierGraphe();
  const boost::json::object reponse = Demander(
      {{"periode", periode}, {"largeur", 5000}, {"hauteur", 300}, {"accepteBase64", true}});
  EXPECT_EQ(Message(reponse), "");
  // The picture's Base64 text goes with the reply's files, the reply naming its place.
  ASSERT_TRUE(reponse.contains("imageBase64")) << boost::json::serialize(reponse);
  EXPECT_FALSE(reponse.at("imageBase64").as_object().empty());
  const boost::json::value* fichiers = FReponseNonChiffree.if_contains("fichiers");
  ASSERT_NE(fichiers, nullptr);
  EXPECT_EQ(fichiers->as_array().size(), 1u);
  // Unpublished transcript of the term: no picture.
  auto& relations = Table<TXiRelationPeriodeNotationClasse>();
  const uint32_t relation = relations.ChercherParClasseEtPeriode(F3A, T(0));
  ASSERT_NE(relation, 0u);
  TypeRelationPeriodeNotationClasse article = relations.Donnees(relation);
  article.RelevePublie = false;
  relations.Modifier(relation, article);
  EXPECT_EQ(Message(Demander({{"periode", periode}})), "Non publié");
}

// A drawing whose report fails is journaled; one with nothing to print says so; any other
// error of the report is dropped, the reply left without a picture.
TEST_F(RequeteHttpGraphiqueTest, AFailedDrawingIsJournaledAndAnyOtherErrorDropped) {
  PublierGraphe();
  const boost::json::object periode{{"N", std::to_string(T(0))}, {"G", 1}};
  const std::string KErreur = "TRequeteHttpGraphique - Erreur generation graphique";
  struct {
    std::function<bool()> Echec;
    std::string Message;
    std::vector<std::string> Journal;
  } cas[] = {
      {[] { return false; }, "", {KErreur}},
      {[]() -> bool { throw EExceptionImpressionAucuneDonnee(); },
       "Il n'y a aucun résultat pour la période sélectionnée",
       {}},
      {[]() -> bool { throw EExceptionImpression("Aucune cible pour l'impression"); }, "", {}},
  };
  for (const auto& c : cas) {
    const TRef<TJournalWebEssai> exceptions = Creer<TJournalWebEssai>("Exceptions");
    boost::json::object reponse;
    ASSERT_NO_THROW(
        reponse = Demander({{"periode", periode}, {"accepteBase64", true}},
                           Creer<TRequeteHttpGraphiqueEnEchec>(*FOutils.FUtilitaires, c.Echec)));
    EXPECT_EQ(Message(reponse), c.Message);
    EXPECT_FALSE(reponse.contains("imageBase64"));
    EXPECT_FALSE(reponse.contains("url"));
    EXPECT_EQ(exceptions->Lignes, c.Journal);
  }
}

// A radar of the whole year, asked without a period, waits until every term's transcript of the
// class is published and its date passed; the date still to come is told.
TEST_F(RequeteHttpGraphiqueTest, TheYearRadarWaitsForEveryTermsTranscript) {
  PublierGraphe();
  const boost::json::object annee{{"accepteBase64", true}};
  // Only the first term is related to 3A.
  EXPECT_EQ(Message(Demander(annee)), "Non publié");
  ReglagesClasse(F3A, T(1), N(1));
  const uint32_t troisieme = ReglagesClasse(F3A, T(2), N(1));
  auto& relations = Table<TXiRelationPeriodeNotationClasse>();
  const TDateTime aujourdhui = std::floor(FOutils.FHorloge.Maintenant());
  TypeRelationPeriodeNotationClasse relation = relations.Donnees(troisieme);
  relation.DatePublicationReleve = aujourdhui + 3;
  relations.Modifier(troisieme, relation);
  int32_t an = 0, mois = 0, jour = 0;
  DecoderDate(aujourdhui + 3, an, mois, jour);
  char attendu[64];
  std::snprintf(attendu, sizeof attendu, "Les notes seront publiées à partir du %02d/%02d", jour,
                mois);
  EXPECT_EQ(Message(Demander(annee)), attendu);
  relation.DatePublicationReleve = aujourdhui;
  relations.Modifier(troisieme, relation);
  const boost::json::object reponse = Demander(annee);
  EXPECT_EQ(Message(reponse), "");
  EXPECT_TRUE(reponse.contains("imageBase64")) << boost::json::serialize(reponse);
  // A term taken back hides the year again.
  relation.RelevePublie = false;
  relations.Modifier(troisieme, relation);
  EXPECT_EQ(Message(Demander(annee)), "Non publié");
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// Martin's terms: French and maths graded in the first, nothing after; a term whose transcript
// is not published reads "Non publié" at 0.
TEST_F(RequeteHttpGraphiqueTest, TheEvolutionHasOneBarPerTermOfEachMetaSubject) {
  const auto graphes =
      GraphesEvolutionEleve(*FBase, FEleve3A, EncoderDate(2026, 1, 5), false, true);
  ASSERT_EQ(graphes.size(), 2u);
  EXPECT_EQ(graphes[0]->FStrMeta, "FRANCAIS");
  EXPECT_EQ(graphes[0]->FCouleurMeta, KCouleurFrancais);
  // Only the pupil's first graph opens a page.
  EXPECT_TRUE(graphes[0]->CourantDemandeSautDePage());
  EXPECT_FALSE(graphes[1]->CourantDemandeSautDePage());
  // A series a service.
  ASSERT_EQ(graphes[0]->FGroupes.size(), 1u);
  const TSerieMatiere& francais = graphes[0]->FGroupes[0];
  EXPECT_FALSE(francais.Libelle.empty());
  EXPECT_EQ(francais.Couleur, KCouleurFrancais);
  ASSERT_EQ(francais.Barres.size(), 3u);
  EXPECT_EQ(francais.Barres[0].Libelle, "Trimestre1");
  EXPECT_DOUBLE_EQ(francais.Barres[0].Valeur, 12);
  EXPECT_EQ(francais.Barres[1].Libelle, "Pas de note");
  EXPECT_LT(francais.Barres[1].Valeur, 0);
  EXPECT_DOUBLE_EQ(graphes[1]->FGroupes.at(0).Barres.at(0).Valeur, 8);
  // The first term unpublished.
  auto& relations = Table<TXiRelationPeriodeNotationClasse>();
  const uint32_t relation = relations.ChercherParClasseEtPeriode(F3A, T(0));
  ASSERT_NE(relation, 0u);
  TypeRelationPeriodeNotationClasse article = relations.Donnees(relation);
  article.RelevePublie = false;
  relations.Modifier(relation, article);
  const auto controle =
      GraphesEvolutionEleve(*FBase, FEleve3A, EncoderDate(2026, 1, 5), true, true);
  ASSERT_FALSE(controle.empty());
  EXPECT_EQ(controle[0]->FGroupes.at(0).Barres.at(0).Libelle, "Non publié");
  EXPECT_DOUBLE_EQ(controle[0]->FGroupes.at(0).Barres.at(0).Valeur, 0);
  // Durand's class is graded by semesters, but he follows no service.
  EXPECT_TRUE(
      GraphesEvolutionEleve(*FBase, FEleve3B, EncoderDate(2026, 1, 5), false, true).empty());
}

// The level ranks maths before French; in alphabetical order the evolution lists its
// meta-subjects by label.
TEST_F(RequeteHttpGraphiqueTest, TheEvolutionListsTheMetaSubjectsByLabel) {
  const uint32_t niveau = Niveau(F3A, "Troisième");
  for (const auto& [matiere, ordre] : {std::pair{FMaths, 1u}, std::pair{FFrancais, 2u}})
    Table<TXiRelationNiveauMetaMatiere>().Creer(TypeRelationNiveauMetaMatiere{
        0, niveau, Table<TXiMatiere>().Donnees(matiere).NumeroMetaMatiere, ordre, true});
  const auto alpha = GraphesEvolutionEleve(*FBase, FEleve3A, EncoderDate(2026, 1, 5), false, true);
  ASSERT_EQ(alpha.size(), 2u);
  EXPECT_EQ(alpha[0]->FStrMeta, "FRANCAIS");
  EXPECT_EQ(alpha[1]->FStrMeta, "MATHEMATIQUES");
  const auto rangs = GraphesEvolutionEleve(*FBase, FEleve3A, EncoderDate(2026, 1, 5), false, false);
  ASSERT_EQ(rangs.size(), 2u);
  EXPECT_EQ(rangs[0]->FStrMeta, "MATHEMATIQUES");
  EXPECT_EQ(rangs[1]->FStrMeta, "FRANCAIS");
}

TEST_F(RequeteHttpGraphiqueTest, TheEvolutionPictureHasTheAskedSize) {
  std::vector<uint8_t> image;
  ASSERT_TRUE(TRequeteHttpGraphique::GenererImage(
      *FBase, GraphesEvolutionEleve(*FBase, FEleve3A, EncoderDate(2026, 1, 5), false, true),
      impHistogrammeEvolution, 800, 300, image));
  const std::unique_ptr<TImageBitmap> decodee = TImageBitmap::Charger(image, 10'000'000);
  ASSERT_NE(decodee, nullptr);
  EXPECT_EQ(decodee->Largeur(), 800);
  EXPECT_EQ(decodee->Hauteur(), 300);
  int32_t pixels = 0;
  for (const uint32_t pixel : decodee->PixelsARGB()) {
    const int rouge = static_cast<int>((pixel >> 16) & 0xFF);
    const int vert = static_cast<int>((pixel >> 8) & 0xFF);
    const int bleu = static_cast<int>(pixel & 0xFF);
    if (vert - std::max(rouge, bleu) > 80) ++pixels;
  }
  // The maths bar is filled in its meta-subject's green, lightening downwards.
  EXPECT_GT(pixels, 500) << pixels;
}

// Martin's averages per subject, each with the class's as its line: PETIT, also of 3A, has 14 in
// French, so the class's French average is 13.
TEST_F(RequeteHttpGraphiqueTest, TheAveragesHistogramHasAGroupPerSubjectWithTheClassAverage) {
  const uint32_t petit = NouvelEleve("PETIT");
  Membre(petit, TypeGenreRessource::Classe, F3A);
  Note(Devoir(FFrancais3A, {.Date = EncoderDate(2025, 10, 8), .Principale = T(0)}), petit, N(14));
  const auto graphes = GraphesHistogrammeEleve(*FBase, FEleve3A, T(0), impHistogrammeMoyennes,
                                               EncoderDate(2026, 1, 5), false);
  // A graph a meta-subject, the first opening a page.
  ASSERT_EQ(graphes.size(), 2u);
  const TGrapheHistoMetaMatiere& graphe = *graphes[0];
  EXPECT_EQ(graphe.FStrMeta, "FRANCAIS");
  EXPECT_EQ(graphe.FCouleurMeta, KCouleurFrancais);
  EXPECT_TRUE(graphe.CourantDemandeSautDePage());
  EXPECT_FALSE(graphes[1]->CourantDemandeSautDePage());
  EXPECT_EQ(graphe.FBaremeMin, 0);
  EXPECT_EQ(graphe.FBareme, 20);
  ASSERT_EQ(graphe.FGroupes.size(), 1u);
  const TSerieMatiere& francais = graphe.FGroupes[0];
  EXPECT_EQ(francais.Libelle, "Francais");
  EXPECT_DOUBLE_EQ(francais.MoyClasse, 13);
  ASSERT_EQ(francais.Barres.size(), 1u);
  EXPECT_DOUBLE_EQ(francais.Barres[0].Valeur, 12);
  EXPECT_NE(francais.Barres[0].Libelle.find("MARTIN"), std::string::npos);
  // The class's averages by whole grade: Martin's 12 and Petit's 14, the highest counted too.
  ASSERT_TRUE(francais.AvecRepartitionNotes());
  EXPECT_EQ(*francais.FRepartitionNotes.notes, (std::map<uint32_t, uint32_t>{{12, 1}, {14, 1}}));
  EXPECT_EQ(graphes[1]->FStrMeta, "MATHEMATIQUES");
  EXPECT_EQ(graphes[1]->FGroupes.at(0).Libelle, "Maths");
  EXPECT_DOUBLE_EQ(graphes[1]->FGroupes.at(0).Barres.at(0).Valeur, 8);
}

// The deviations' scale is symmetric and two points wider than the widest whole deviation: -2 to
// 2 while Martin is his class alone, -3 to 3 once he is one point below the French average.
TEST_F(RequeteHttpGraphiqueTest, TheDeviationScaleIsTwoPointsWiderThanTheWidestDeviation) {
  const auto ecart = [&] {
    return GraphesHistogrammeEleve(*FBase, FEleve3A, T(0), impHistogrammeEcart,
                                   EncoderDate(2026, 1, 5), false);
  };
  const auto seul = ecart();
  ASSERT_EQ(seul.size(), 2u);
  for (const auto& graphe : seul) {
    EXPECT_EQ(graphe->FBaremeMin, -2);
    EXPECT_EQ(graphe->FBareme, 2);
  }
  EXPECT_DOUBLE_EQ(seul[0]->FGroupes.at(0).Barres.at(0).Valeur, 0);
  EXPECT_EQ(seul[0]->FGroupes.at(0).Couleur, KCouleurFrancais);
  const uint32_t petit = NouvelEleve("PETIT");
  Membre(petit, TypeGenreRessource::Classe, F3A);
  Note(Devoir(FFrancais3A, {.Date = EncoderDate(2025, 10, 8), .Principale = T(0)}), petit, N(14));
  // The French deviation widens the maths graph's scale too.
  const auto graphes = ecart();
  ASSERT_EQ(graphes.size(), 2u);
  for (const auto& graphe : graphes) {
    EXPECT_EQ(graphe->FBaremeMin, -3);
    EXPECT_EQ(graphe->FBareme, 3);
  }
  EXPECT_DOUBLE_EQ(graphes[0]->FGroupes.at(0).Barres.at(0).Valeur, -1);
  EXPECT_DOUBLE_EQ(graphes[1]->FGroupes.at(0).Barres.at(0).Valeur, 0);
}

// The request draws the averages and deviations kinds as the radar: published as the radar is;
// the deviation's picture, drawn by its printable, shows the French bar below the zero line.
TEST_F(RequeteHttpGraphiqueTest, TheRequestDrawsKindsOneAndTwoAsTheRadar) {
  const uint32_t petit = NouvelEleve("PETIT");
  Membre(petit, TypeGenreRessource::Classe, F3A);
  Note(Devoir(FFrancais3A, {.Date = EncoderDate(2025, 10, 8), .Principale = T(0)}), petit, N(16));
  boost::json::object periode{{"N", std::to_string(T(0))}, {"G", 1}};
  PublierGraphe({impHistogrammeMoyennes, impHistogrammeEcart});
  EXPECT_EQ(Message(Demander(
                {{"periode", periode}, {"typeGraphe", static_cast<int>(impHistogrammeEcart)}})),
            "Le graphique n'est pas publié");
  EXPECT_EQ(Message(Demander({{"periode", periode}})), "Le graphique n'est pas publié");
  std::vector<uint8_t> image;
  ASSERT_TRUE(TRequeteHttpGraphique::GenererImage(
      *FBase,
      GraphesHistogrammeEleve(*FBase, FEleve3A, T(0), impHistogrammeEcart, EncoderDate(2026, 1, 5),
                              false),
      impHistogrammeEcart, 600, 400, image));
  const std::unique_ptr<TImageBitmap> decodee = TImageBitmap::Charger(image, 10'000'000);
  ASSERT_NE(decodee, nullptr);
  // Martin two points below: his French bar hangs from its zero line downwards, in the
  // meta-subject's hue (red well above blue, unlike the greys and white around it).
  int32_t dessous = 0, dessus = 0;
  const std::vector<uint32_t> pixels = decodee->PixelsARGB();
  for (size_t indice = 0; indice < pixels.size(); ++indice) {
    const uint32_t pixel = pixels[indice];
    const int rouge = static_cast<int>((pixel >> 16) & 0xFF);
    const int bleu = static_cast<int>(pixel & 0xFF);
    if (rouge - bleu < 80 || rouge < 150) continue;
    // The zero line lies a little above the middle, under the title and over the footer.
    if (static_cast<int32_t>(indice) / decodee->Largeur() > decodee->Hauteur() * 2 / 5)
      ++dessous;
    else
      ++dessus;
  }
  EXPECT_GT(dessous, 20);
  EXPECT_EQ(dessus, 0);
}

// The printable computes the pupil's graph once the report starts and frees the result tables
// after; a pupil without results prints nothing, which the report says.
TEST_F(RequeteHttpGraphiqueTest, ThePrintableComputesItsGraphsWhenThePrintingStarts) {
  for (const TypeImpGrapheResultat genre :
       {impAraignee, impHistogrammeMoyennes, impHistogrammeEcart, impHistogrammeEvolution}) {
    SCOPED_TRACE(static_cast<int>(genre));
    std::vector<uint8_t> image;
    EXPECT_TRUE(TRequeteHttpGraphique::GenererImageEleve(
        *FBase, {FEleve3A, T(0), EncoderDate(2026, 1, 5), false}, genre, 300, 200, false, false,
        image));
    const std::unique_ptr<TImageBitmap> decodee = TImageBitmap::Charger(image, 10'000'000);
    ASSERT_NE(decodee, nullptr);
    EXPECT_EQ(decodee->Largeur(), 300);
    EXPECT_EQ(ResultatsClasseCourants(), nullptr);
    EXPECT_EQ(ResultatsEleveCourants(), nullptr);
    std::vector<uint8_t> vide;
    EXPECT_THROW(TRequeteHttpGraphique::GenererImageEleve(
                     *FBase, {FEleve3B, T(0), EncoderDate(2026, 1, 5), false}, genre, 300, 200,
                     false, false, vide),
                 EExceptionImpressionAucuneDonnee);
  }
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// Every page of the pupil's graphs is in one document, named after the pupil and the recipient,
// then the period when a document is made per period.
TEST_F(RequeteHttpGraphiqueTest, ThePupilsGraphsAreOneDocumentNamedAfterHimAndThePeriod) {
  const std::string cle = TCleUnique::StrEleve(*FBase, FEleve3A, " ");
  ASSERT_FALSE(cle.empty());
  const struct {
    TypeImpGrapheResultat Genre;
    uint32_t Periode;
    bool UnDocParPeriode;
    std::string Attendu;
  } cas[] = {
      {impAraignee, T(0), true, cle + "_ _Trimestre 1"},
      {impAraignee, T(0), false, cle + "_"},
      {impHistogrammeMoyennes, T(0), true, cle + "_ _Trimestre 1"},
      {impHistogrammeEvolution, 0, true, cle + "_ _Année complète"},
  };
  for (const auto& un : cas) {
    SCOPED_TRACE(un.Attendu);
    TRapportMrv rapport(*FBase);
    TCibleRapportImage cible(rapport);
    TOptionsRapport& options = rapport.Options();
    options.FMargesPage = TMarges{0, 0, 0, 0};
    options.FAvecDate = options.FAvecPage = options.FAvecBase = false;
    options.FAvecEtablissement = options.FAvecPied = false;
    TRenduImage& rendu = cible.OptionsImage().FRenduImage;
    rendu.FFormatDocument = TypeFormatDocument::impPersonnalise;
    rendu.SetTailleDocumentPersonnaliseX(600);
    rendu.SetTailleDocumentPersonnaliseY(400);
    rapport.SetCibleRapport(&cible, TypeCibleRapport::impCiblePublication);
    const TypeInfosGrapheEleve infos{FEleve3A, un.Periode, EncoderDate(2026, 1, 5), false};
    TImprimableGrapheResultat* imprimable =
        un.Genre == impAraignee ? static_cast<TImprimableGrapheResultat*>(
                                      new TImprimableGrapheAraigneeEleve(rapport, *FBase, infos))
                                : new TImprimableGrapheHistogrammeEleve(rapport, *FBase, infos);
    if (un.Genre == impAraignee)
      dynamic_cast<TImprimableGrapheAraignee&>(*imprimable).OptionsAraignee().FAvecMoyClasse = true;
    else
      dynamic_cast<TImprimableGrapheHistogramme&>(*imprimable).OptionsHisto().FGrapheImp = un.Genre;
    imprimable->OptionsResultat().FAvecServicesNonVisible = true;
    imprimable->OptionsResultat().FEstGrapheComparaison = false;
    imprimable->OptionsResultat().FOptionsMultiImprimableBulletin.FUnDocParPeriode =
        un.UnDocParPeriode;
    try {
      rapport.GenererPages();
    } catch (const EExceptionImpressionAucuneDonnee&) {
      ADD_FAILURE() << "nothing printed";
      continue;
    }
    const TListeDocuments& documents = cible.ListeDocuments();
    ASSERT_EQ(documents.Count(), 1);
    EXPECT_EQ(documents.GetValeur(0)->FNom, un.Attendu);
    EXPECT_EQ(documents.GetValeur(0)->FPages.Count(), documents.NombrePagesTotal());
    rapport.LibererPages();
  }
}

// The options' title, the pupil's name and class when nominative, then the period, or the dates
// without one; nothing without a title.
TEST_F(RequeteHttpGraphiqueTest, AGraphsTitleNamesItsPupilAndPeriodWhenNominative) {
  const std::string eleve =
      FBase->Requetes<TRequetesVisuEleve>()->Nom(FEleve3A, MNP_PremierPrenomFormatte_Nom);
  ASSERT_FALSE(eleve.empty());
  const TDateTime debut = EncoderDate(2025, 9, 1), fin = EncoderDate(2026, 6, 30);
  struct Cas {
    const char* Titre;
    bool AvecTitre;
    bool Comparaison;
    TypeImpGrapheGenreDonnees Genre;
    uint32_t Periode;
    std::string Attendu;
  };
  const std::vector<Cas> cas = {
      {"Bilan", true, false, grapheEleve, T(0), "Bilan " + eleve + " - 3A - Trimestre 1"},
      {" ", true, false, grapheEleve, T(0), eleve + " - 3A - Trimestre 1"},
      {"Bilan", true, true, grapheEleve, T(0), "Bilan - Trimestre 1"},
      {"Bilan", true, false, grapheClasse, T(0), "Bilan 3A - Trimestre 1"},
      {"Bilan", true, true, grapheEleve, 0, "Bilan - du 01/09/25 au 30/06/26"},
      {"Bilan", false, false, grapheEleve, T(0), ""},
      {"", true, false, grapheEleve, T(0), ""},
  };
  for (const Cas& un : cas) {
    TOptionsGrapheResultat options;
    options.FTitre = un.Titre;
    options.FAvecTitre = un.AvecTitre;
    options.FEstGrapheComparaison = un.Comparaison;
    options.FEstTitreNominatif = true;
    options.FGenreDonneesImp = un.Genre;
    const uint32_t numero = un.Genre == grapheClasse ? F3A : FEleve3A;
    EXPECT_EQ(ConstruireTitre(*FBase, options, numero, un.Periode, debut, fin), un.Attendu)
        << un.Titre << " " << un.Periode;
  }
}

// The web's picture is titled with the pupil, his class and the period.
TEST_F(RequeteHttpGraphiqueTest, TheWebsGraphIsTitledWithThePupilAndThePeriod) {
  TRapportMrv rapport(*FBase);
  essai::TCibleEssai cible(rapport);
  rapport.SetCibleRapport(&cible, TypeCibleRapport::impCibleImprimante);
  auto* imprimable = new TImprimableGrapheHistogrammeEleve(
      rapport, *FBase, {FEleve3A, T(0), EncoderDate(2026, 1, 5), false});
  imprimable->OptionsHisto().FGrapheImp = impHistogrammeEvolution;
  imprimable->OptionsResultat().FTitre = " ";
  imprimable->OptionsResultat().FEstGrapheComparaison = false;
  imprimable->OptionsResultat().FEstTitreNominatif = true;
  rapport.GenererPages();
  const std::string eleve =
      FBase->Requetes<TRequetesVisuEleve>()->Nom(FEleve3A, MNP_PremierPrenomFormatte_Nom);
  EXPECT_THAT(essai::TextesPage(rapport, 1), ::testing::Contains(eleve + " - 3A - Trimestre 1"));
  rapport.LibererPages();
}

}  // namespace
}  // namespace calvane
