/*
 * Builds report cards for a pupil or a class and checks the tables the builder fills: blocks per
 * service, their notation lines, general appraisals and the display flags. The builder is not
 * handed FInfos; the guard FGarde makes it the place where results land, and tests read it after
 * each Construire. The order is always the same: context and period, template, options and marks
 * first, then the build, then the reading. Derived fixtures add a service taught to a group, and a
 * web user whose profile and role limit what is read or entered.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/eleves/TableMrv_ECTSEleve.h"
#include "schooldata/matieres/TableMrv_SurMatiere.h"
#include "schooldata/moyennes/RequetesVisuCalculMoyenne.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_CoefficientGeneral.h"
#include "schooldata/notation/TableMrv_JeuCoefficient.h"
#include "schooldata/notation/TableMrv_RelationEleveJeuCoefficient.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/parametres/ParametresImpression.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/tests/moyennes/BaseMoyennesEssai.h"
#include "web/impression/CvlAffBulletin.h"
#include "web/impression/CvlAffBulletinConstruction.h"
#include "web/impression/CvlAffBulletinTextes.h"

namespace calvane {
namespace {

// Martin's card of 3A on the first term: maths (sub-subjects Algebre by CoA and Geometrie by
// CoB) where he has 14, and a French service of 3A without assessment; a template with two
// teacher-appraisal columns.
class CvlAffBulletinConstructionTest : public ::testing::Test, public essai::TBaseMoyennesEssai {
 protected:
  // Sets up what a card needs before any build: the current notation context, settings for the
  // class and each service on the terms 0 to 2, a template and one mark. The class settings carry
  // the template number, so a period outside these three has no template.
  CvlAffBulletinConstructionTest() {
    EnregistrerRequetesVisuCalculMoyenne();
    Contexte(NotationParDefaut, T(0));
    FFrancais3A = Service(GS_Matiere, FFrancais, FAutre, F3A, 0, 0);
    for (int32_t periode : {0, 1, 2}) {
      auto& relations = Table<TXiRelationPeriodeNotationClasse>();
      const uint32_t relation = ReglagesClasse(F3A, T(periode), N(1));
      TypeRelationPeriodeNotationClasse ligne = relations.Donnees(relation);
      ligne.NumeroBulletin = FBulletinStandard;
      relations.Modifier(relation, ligne);
      for (uint32_t service : {FServiceT, FServiceA, FServiceB, FFrancais3A})
        Reglages(service, T(periode), true);
    }
    Modele([](TypeBulletin& AModele) {
      AModele.NombreAppreciations = 2;
      AModele.Appreciations[0] = {"Appréciations", true};
      AModele.Appreciations[1] = {"Conseils", true};
      AModele.AfficherMoyenneEleve = true;
      AModele.AfficherMoyenneClasse = true;
      AModele.AfficherNbPointsEleve = true;
      AModele.AfficherRappelMoyenne = true;
    });
    Note(Devoir(FServiceT, {.Date = EncoderDate(2025, 10, 6), .Principale = T(0)}), FEleve3A,
         N(14));
    // No option is on by default, so services without assessment or appraisal are left out of a
    // card built with grades.
    Options({});
  }
  // The print options of the subject lines; the sub-lines keep everything.
  void Options(TypeOptionsImpressionServiceBulletin AOptions) {
    auto& impression = ParametresDeBase<TParametresImpression>(*FBase);
    impression.SetOptionsImpressionServiceBulletin(0, AOptions);
    impression.SetOptionsImpressionServiceBulletin(1, kToutesOptionsBulletin);
  }
  // Reads the template, lets the caller change it and writes it back, so that settings made by
  // earlier calls are kept.
  template <typename F>
  void Modele(F AModifier) {
    TypeBulletin modele = Table<TXiBulletin>().Donnees(FBulletinStandard);
    AModifier(modele);
    Table<TXiBulletin>().Modifier(FBulletinStandard, modele);
  }
  // Writes an appraisal of Martin for the first term. ARang counts from 1 while the columns of the
  // line count from 0: rank 1 lands in TableauAppreciations[0].
  uint32_t Appreciation(uint32_t AService, uint32_t ARang, std::string ATexte) {
    TypeAppreciation appreciation = Table<TXiAppreciation>().NouvelArticle();
    appreciation.NumeroEleve = FEleve3A;
    appreciation.NumeroClasse = F3A;
    appreciation.NumeroService = AService;
    appreciation.NumeroPeriodeNotation = T(0);
    appreciation.Rang = ARang;
    appreciation.Intitule = std::move(ATexte);
    return Table<TXiAppreciation>().Creer(appreciation);
  }
  // AOrdre places the grouping among the others and ADans the service within it. Both are raw sort
  // orders, which the build renumbers.
  void Regrouper(uint32_t AService, uint32_t AOrdre, uint32_t ADans, uint32_t ASurMatiere) {
    TypeService service = Table<TXiService>().Donnees(AService);
    service.OrdreRegroupement = AOrdre;
    service.OrdreDansRegroupement = ADans;
    service.NumeroSurMatiere = ASurMatiere;
    service.AfficherMoyenneRegroupement = true;
    Table<TXiService>().Modifier(AService, service);
  }
  // AAvecNotes false builds the blank card, which also lists services without marks. The last
  // argument keeps class-council mode off, and no user rights are passed.
  bool Construire(bool AAvecNotes) {
    return ConstruireBulletinEleve(*FBase, FEleve3A, F3A, AAvecNotes, false);
  }
  // The blocks by their service.
  std::map<uint32_t, TypeAffichageBulletin> Blocs() {
    std::map<uint32_t, TypeAffichageBulletin> blocs;
    auto& table = *FInfos.TableAffichageBulletin;
    for (uint32_t numero : table.ListeNumeros())
      blocs[table.Donnees(numero).NoService] = table.Donnees(numero);
    return blocs;
  }
  // The block's main line.
  TypeServiceNotation Principale(uint32_t AService) {
    auto& table = *FInfos.TableAffichageBulletin;
    for (uint32_t numero : table.ListeNumeros())
      if (table.Donnees(numero).NoService == AService) {
        // Reading the line moves the current rows: the block is made current first, then
        // AccederLigneNotation(0, ...) goes to its main line. The Texte... functions take no
        // service and read that current line, so a test calls this before them.
        table.Courant().Acceder(numero);
        EXPECT_TRUE(AccederLigneNotation(0, numero));
        auto& lignes = *FInfos.TableServiceNotation;
        return lignes.Donnees(lignes.Courant().NumeroArticleCourant());
      }
    // This fails the test without stopping it; the caller then compares an empty line.
    ADD_FAILURE() << "no block of service " << AService;
    return {};
  }

  uint32_t FFrancais3A = 0;
  TypeInfosAffichageBulletin FInfos;
  // Declared after FInfos, so the guard is built on a live object and destroyed before it.
  TGardeInfosAffichageBulletin FGarde{FInfos};
};

TEST_F(CvlAffBulletinConstructionTest, ABlankCardListsEveryServiceGreyedWhereTheOptionsHideIt) {
  ASSERT_TRUE(Construire(false));
  const auto blocs = Blocs();
  // Maths and French only: Algebre and Geometrie get no block of their own.
  ASSERT_EQ(blocs.size(), 2u);
  EXPECT_FALSE(Principale(FServiceT).EstEnGrise);
  EXPECT_TRUE(Principale(FFrancais3A).EstEnGrise) << "no assessment, and no option keeps it";
  EXPECT_EQ(Principale(FServiceT).MoyenneEleve, N(14));
  // The co-taught sub-subjects are sub-lines of the maths block, by other teachers.
  const TypeAffichageBulletin& maths = blocs.at(FServiceT);
  EXPECT_EQ(maths.NbSousServices, 2);
  EXPECT_TRUE(maths.CeSontDesSousServicesDePlusieursEnseignants);
  // The teacher of the main service and those of the two sub-subjects.
  EXPECT_EQ(maths.TableauDesProfs.size(), 3u);
  // Two main lines and the two sub-lines of maths make 4.
  EXPECT_EQ(FInfos.TableServiceNotation->NombreArticles(), 4u);

  // With grades, the French service goes, and maths too without an appraisal.
  ASSERT_TRUE(Construire(true));
  // Maths has a mark but no appraisal yet and French has neither, so with no option on both go and
  // the card is empty.
  EXPECT_TRUE(Blocs().empty());
  Appreciation(FServiceT, 1, "Bon trimestre");
  ASSERT_TRUE(Construire(true));
  EXPECT_EQ(Blocs().size(), 1u);
  EXPECT_FALSE(Principale(FServiceT).EstEnGrise);

  // An option that keeps services without assessment brings French back.
  Options({OISB_SansDevoir, OISB_SansAppreciation});
  ASSERT_TRUE(Construire(true));
  EXPECT_EQ(Blocs().size(), 2u);
}

TEST_F(CvlAffBulletinConstructionTest, TheMainLineCarriesPointsAppraisalsAndCounts) {
  const uint32_t bon = Appreciation(FServiceT, 1, "Bon trimestre");
  const uint32_t conseil = Appreciation(FServiceT, 2, "Continuer");
  // The template has NombreAppreciations = 2, so rank 3 must appear nowhere: its reference stays 0
  // and its text empty.
  Appreciation(FServiceT, 3, "Hors du modèle");
  ASSERT_TRUE(Construire(true));
  const TypeServiceNotation ligne = Principale(FServiceT);
  // Points are the average times the coefficient: 14 × 1 = 14. As maths is the only block on this
  // card, the total of the card is 14 as well.
  EXPECT_DOUBLE_EQ(ligne.NbPointsEleve, 14);
  EXPECT_EQ(ligne.Coeff, N(1));
  EXPECT_EQ(ligne.NbDevoirsEleve, 1u);
  EXPECT_EQ(ligne.NbDevoirsClasse, 1u);
  // Martin alone has a mark, so the class average equals his.
  EXPECT_EQ(ligne.MoyenneClasse, N(14));
  EXPECT_EQ(ligne.RappelMoyenne[0], N(14)) << "the first term is the scheme's first period";
  EXPECT_EQ(ligne.TableauRefAppreciations, (std::array<uint32_t, 3>{bon, conseil, 0}));
  EXPECT_EQ(ligne.TableauAppreciations[0], std::vector<std::string>{"Bon trimestre"});
  EXPECT_EQ(ligne.TableauAppreciations[1], std::vector<std::string>{"Continuer"});
  EXPECT_TRUE(ligne.TableauAppreciations[2].empty());
  EXPECT_EQ(FInfos.NbAppreciationsAffichees, 2u);
  EXPECT_DOUBLE_EQ(FInfos.NbTotalPointsEleve, 14);
  EXPECT_EQ(FInfos.MoyenneGeneraleNetteEleve, N(14));

  // Called only to make the maths line current again for the three text functions, which read it
  // without being given a service.
  Principale(FServiceT);
  EXPECT_EQ(TexteMoyenneEleve(*FBase, 0), "14,00");
  // The pupil's assessments come first, then those of the class.
  EXPECT_EQ(TexteNbDevoirs(0), "1/1");
  EXPECT_EQ(TexteNbPoints(*FBase, 0), "14,0");
}

TEST_F(CvlAffBulletinConstructionTest, AMainLineCarriesThePupilsCreditsForTheServiceAndPeriod) {
  Appreciation(FServiceT, 1, "Bon trimestre");
  // Credits need both the school's setting and the template's column; the end of this test turns
  // the first one off again.
  ParametresDeBase<TParametresConfiguration>(*FBase).SetGestionECTS(true);
  Modele([](TypeBulletin& AModele) { AModele.AfficherECTS = true; });
  // None recorded: -1, and no total.
  ASSERT_TRUE(Construire(true));
  // -1 tells "no credits recorded" from a recorded 0, and it must not enter the total, which stays
  // 0.
  EXPECT_EQ(Principale(FServiceT).NbECTSEleve, -1);
  EXPECT_EQ(FInfos.NbTotalECTSEleve, 0);

  // Credits hang on the settings row that joins a period and a service, not on the service itself.
  // That is why the same pupil and service show -1 in another term.
  const uint32_t relation =
      Table<TXiRelationPeriodeNotationService>().ChercherParPeriodeEtService(T(0), FServiceT);
  ASSERT_NE(relation, 0u);
  Table<TXiECTSEleve>().Creer(TypeECTSEleve{0, FEleve3A, relation, 5});
  ASSERT_TRUE(Construire(true));
  EXPECT_EQ(Principale(FServiceT).NbECTSEleve, 5);
  EXPECT_EQ(FInfos.NbTotalECTSEleve, 5);
  // Another period's credits are not this one's.
  Contexte(NotationParDefaut, T(1));
  // A blank card, since the mark and the appraisal belong to the first term: built with grades,
  // maths would have no block to read here.
  ASSERT_TRUE(Construire(false));
  EXPECT_EQ(Principale(FServiceT).NbECTSEleve, -1);
  // Without the school's credits, none is read.
  Contexte(NotationParDefaut, T(0));
  // The credits row is still in the table; the setting alone hides it.
  ParametresDeBase<TParametresConfiguration>(*FBase).SetGestionECTS(false);
  ASSERT_TRUE(Construire(true));
  EXPECT_EQ(Principale(FServiceT).NbECTSEleve, -1);
}

// Martin follows a coefficient set of 3A on the first term: maths weighs 3 there, so his line
// carries that coefficient and 14 × 3 points; at 0 the service leaves his card.
TEST_F(CvlAffBulletinConstructionTest, APupilsCoefficientSetGivesHisSubjectsTheirWeight) {
  Appreciation(FServiceT, 1, "Bon trimestre");
  const uint32_t jeu =
      Table<TXiJeuCoefficient>().Creer(TypeJeuCoefficient{0, F3A, T(0), "Sport-études"});
  // The set acts only once a pupil is attached to it for a period, so this row is what makes
  // Martin follow it.
  Table<TXiRelationEleveJeuCoefficient>().Creer(
      TypeRelationEleveJeuCoefficient{0, FEleve3A, jeu, T(0)});
  // The weight is kept per subject, set, class and period, and all four are filled in so that the
  // row matches the maths line of this card.
  TypeCoefficientGeneral poids;
  poids.NumeroMatiere = FMaths;
  poids.NumeroJeuCoefficient = jeu;
  poids.NumeroClasse = F3A;
  poids.NumeroPeriodeNotation = T(0);
  // N gives the weight in the scale used for marks, so Coeff is compared with N(3) and not with 3.
  poids.Coefficient = static_cast<uint16_t>(N(3));
  const uint32_t ligne = Table<TXiCoefficientGeneral>().Creer(poids);
  ASSERT_TRUE(Construire(true));
  EXPECT_EQ(Principale(FServiceT).Coeff, N(3));
  // 14 × 3 = 42.
  EXPECT_DOUBLE_EQ(Principale(FServiceT).NbPointsEleve, 42);

  // The row is read again so that Modifier writes back what the table holds, with only the weight
  // changed.
  poids = Table<TXiCoefficientGeneral>().Donnees(ligne);
  poids.Coefficient = 0;
  Table<TXiCoefficientGeneral>().Modifier(ligne, poids);
  ASSERT_TRUE(Construire(true));
  // The mark and the appraisal are still there, so the weight alone removes the service.
  EXPECT_EQ(Blocs().count(FServiceT), 0u) << "a coefficient of 0 without the option";
}

TEST_F(CvlAffBulletinConstructionTest, WithoutGroupingsEveryBlockKeepsNone) {
  ASSERT_TRUE(Construire(false));
  for (const auto& [service, bloc] : Blocs()) {
    // KAucunRang, not 0, marks a block outside any grouping.
    EXPECT_EQ(bloc.RangRegroupement, KAucunRang) << service;
    EXPECT_EQ(bloc.NbLignesPourSurMatiere, 0) << service;
  }
}

TEST_F(CvlAffBulletinConstructionTest, AGroupingIsRenumberedAndGetsOneLineOnItsFirstBlock) {
  TypeSurMatiere surMatiere;
  surMatiere.Libelle = "Lettres et sciences";
  const uint32_t sur = Table<TXiSurMatiere>().Creer(surMatiere);
  // Order 5 for the only grouping leaves a gap on purpose: the card must number it 1. The ranks
  // inside it are already 1 and 2 and stay so.
  Regrouper(FServiceT, 5, 1, sur);
  Regrouper(FFrancais3A, 5, 2, sur);
  ASSERT_TRUE(Construire(false));
  const auto blocs = Blocs();
  ASSERT_EQ(blocs.size(), 2u);
  EXPECT_EQ(blocs.at(FServiceT).RangRegroupement, 1u);
  EXPECT_EQ(blocs.at(FServiceT).RangDansRegroupement, 1u);
  EXPECT_EQ(blocs.at(FFrancais3A).RangRegroupement, 1u);
  EXPECT_EQ(blocs.at(FFrancais3A).RangDansRegroupement, 2u);
  // The grouping's line is carried by its first block only; counting it on both would reserve room
  // for it twice.
  EXPECT_EQ(blocs.at(FServiceT).NbLignesPourSurMatiere, 1);
  EXPECT_EQ(blocs.at(FFrancais3A).NbLignesPourSurMatiere, 0);

  auto& lignes = *FInfos.TableServiceNotation;
  int regroupements = 0;
  for (uint32_t numero : lignes.ListeNumeros())
    if (lignes.Donnees(numero).NumeroAffichageService == 0) ++regroupements;
  EXPECT_EQ(regroupements, 1);
}

// French is taught to group G, made of 3A and 3B: Martin has 14 in the part of 3A, Durand 8 in
// the part of 3B.
class CvlAffBulletinGroupeTest : public CvlAffBulletinConstructionTest {
 protected:
  // Each class is declared a component of the group and each pupil a member of it. The settings
  // rows of the group service are kept by period, because SurLaClasse later changes the one of the
  // first term.
  CvlAffBulletinGroupeTest() {
    Composante(FGroupe, TypeGenreRessource::Classe, F3A);
    Composante(FGroupe, TypeGenreRessource::Classe, F3B);
    Membre(FEleve3A, TypeGenreRessource::Groupe, FGroupe);
    Membre(FEleve3B, TypeGenreRessource::Groupe, FGroupe);
    for (int32_t periode : {0, 1, 2})
      FRelationGroupe[periode] = Reglages(FServiceGroupe, T(periode), true);
    for (int32_t periode : {0, 1, 2}) Reglages(FPart3A, T(periode), true);
    Note(Devoir(FPart3A, {.Principale = T(0)}), FEleve3A, N(14));
    Note(Devoir(FPart3B, {.Principale = T(0)}), FEleve3B, N(8));
  }
  // Changes the first term only, the period that the test selects with Contexte.
  void SurLaClasse(bool ASurLaClasse) {
    auto& reglages = Table<TXiRelationPeriodeNotationService>();
    TypeRelationPeriodeNotationService relation = reglages.Donnees(FRelationGroupe[0]);
    relation.RefBulletinSurLaClasse = ASurLaClasse;
    reglages.Modifier(FRelationGroupe[0], relation);
  }
  uint32_t FRelationGroupe[3] = {};
};

TEST_F(CvlAffBulletinGroupeTest, AClassAndGroupServiceTakesTheGroupsAverageOnOnePeriod) {
  struct TCas {
    const char* Nom;
    TypeChoixNotation Choix;
    bool SurLaClasse;
    TypeNote Moyenne, Inf, Sup;
  };
  // Over the group the average is (14 + 8) / 2 = 11, with 8 and 14 as extremes. Over the part of
  // 3A only Martin counts, so all three figures are 14. The group is used on a single period,
  // unless the settings row asks for the class.
  const TCas cas[] = {
      {"default choice", NotationParDefaut, false, N(11), N(8), N(14)},
      {"by period", ParPeriode, false, N(11), N(8), N(14)},
      {"card taken over the class", NotationParDefaut, true, N(14), N(14), N(14)},
      {"whole year", AnneeComplete, false, N(14), N(14), N(14)},
  };
  for (const TCas& c : cas) {
    Contexte(c.Choix, T(0));
    // Written on each round, false included, because the row keeps the value of the previous case.
    SurLaClasse(c.SurLaClasse);
    ASSERT_TRUE(Construire(false)) << c.Nom;
    ASSERT_EQ(Blocs().count(FPart3A), 1u) << c.Nom;
    const TypeServiceNotation ligne = Principale(FPart3A);
    EXPECT_EQ(ligne.MoyenneClasse, c.Moyenne) << c.Nom;
    EXPECT_EQ(ligne.MoyenneInf, c.Inf) << c.Nom;
    EXPECT_EQ(ligne.MoyenneSup, c.Sup) << c.Nom;
  }
}

// The template is the same in both builds and only the period changes, so the column bits can
// differ only because of it.
TEST_F(CvlAffBulletinConstructionTest, RemindersAndTrendColumnsFollowThePeriod) {
  ASSERT_TRUE(Construire(false));
  EXPECT_FALSE(FInfos.ColonnesAffichees.test(5));
  EXPECT_FALSE(FInfos.ColonnesAffichees.test(7));
  Contexte(NotationParDefaut, T(2));
  ASSERT_TRUE(Construire(false));
  EXPECT_TRUE(FInfos.ColonnesAffichees.test(5));
  EXPECT_TRUE(FInfos.ColonnesAffichees.test(7));
  EXPECT_TRUE(FInfos.ColonnesAffichees.test(8));
}

TEST_F(CvlAffBulletinConstructionTest, AClassWithoutTemplateForThePeriodBuildsNothing) {
  // The fixture gives 3A settings for terms 0 to 2 only, so T(3) finds no template. The build then
  // returns false and leaves the block table empty instead of failing.
  Contexte(NotationParDefaut, T(3));
  EXPECT_FALSE(Construire(false)) << "a semester of a trimester class";
  EXPECT_EQ(FInfos.TableAffichageBulletin->NombreArticles(), 0u);
}

TEST_F(CvlAffBulletinConstructionTest, BuildingLeavesTheBaseRowsAsFound) {
  // Each table has one current row shared by whoever uses it. The cursors are put on 3B and
  // Durand, whom this card does not concern, so a build that moved them to 3A or Martin without
  // putting them back would show.
  Table<TXiClasse>().Courant().Acceder(F3B);
  Table<TXiEleve>().Courant().Acceder(FEleve3B);
  ASSERT_TRUE(Construire(false));
  EXPECT_EQ(Table<TXiClasse>().Courant().NumeroArticleCourant(), F3B);
  EXPECT_EQ(Table<TXiEleve>().Courant().NumeroArticleCourant(), FEleve3B);
}

TEST_F(CvlAffBulletinConstructionTest, AClassCardShowsTheClassFiguresAndItsClassAppraisals) {
  // A class appraisal names no pupil and has rank 9, unlike the rows that Appreciation writes.
  // Martin's own appraisal is added next to it to check that it stays off the class card.
  TypeAppreciation appreciation = Table<TXiAppreciation>().NouvelArticle();
  appreciation.NumeroClasse = F3A;
  appreciation.NumeroService = FServiceT;
  appreciation.NumeroPeriodeNotation = T(0);
  appreciation.Rang = 9;
  appreciation.Intitule = "Classe attentive";
  const uint32_t classe = Table<TXiAppreciation>().Creer(appreciation);
  Appreciation(FServiceT, 1, "Bon trimestre");
  // This option lifts only the need for an appraisal, so French, which has no assessment, still
  // stays out.
  Options({OISB_SansAppreciation});
  ConstruireBulletinClasse(*FBase, F3A, true, false);

  EXPECT_TRUE(FInfos.AffichageBulletinClasse);
  EXPECT_EQ(FInfos.NumeroEleveBulletin, 0u);
  EXPECT_EQ(FInfos.InfoAppreciations[0].IntituleBulletin, "Appréciations générales de la classe");
  EXPECT_EQ(FInfos.NbAppreciationsAffichees, 1u);
  // On a class card the class figure takes the place of the pupil's, here and on each line, and
  // the class field is left without a value.
  EXPECT_EQ(FInfos.MoyenneGeneraleNetteEleve, N(14));
  EXPECT_EQ(FInfos.MoyenneGeneraleNetteClasse, KNoteSansValeur);
  EXPECT_TRUE(FInfos.ColonnesAffichees.test(18));
  ASSERT_EQ(Blocs().size(), 1u) << "French has no assessment";
  const TypeServiceNotation ligne = Principale(FServiceT);
  EXPECT_EQ(ligne.MoyenneEleve, N(14));
  // The list holds the averages behind the class figure; Martin alone has a mark.
  EXPECT_EQ(ligne.TableauDesMoyennesEleves, std::vector<TypeNote>{N(14)});
  EXPECT_DOUBLE_EQ(ligne.NbPointsEleve, 0);
  // The class appraisal takes the first column although its rank is 9, and Martin's does not
  // appear.
  EXPECT_EQ(ligne.TableauRefAppreciations, (std::array<uint32_t, 3>{classe, 0, 0}));
  EXPECT_FALSE(Blocs().at(FServiceT).AffichageMoyenneEleve);
  // Reads the line that Principale made current above. There is no pupil's count here, so the
  // class number stands alone instead of "1/1".
  EXPECT_EQ(TexteNbDevoirs(0), "1");
}

// The web user a card is made for: what a teacher's profile lets him read, and what he may enter,
// in and out of class-council mode.
class CvlAffBulletinUtilisateurTest : public CvlAffBulletinConstructionTest {
 protected:
  // Maths and French each get an appraisal, so a test can tell what FAutre reads of his own
  // service and of another's. The footer shows absences and lateness, so that only the user's
  // rights can hide them.
  CvlAffBulletinUtilisateurTest() {
    Appreciation(FServiceT, 1, "Bon trimestre");
    Appreciation(FFrancais3A, 1, "Des progrès");
    Modele([](TypeBulletin& AModele) {
      AModele.AfficherAbsences_Pied = true;
      AModele.AfficherRetards_Pied = true;
    });
  }
  // FAutre, who teaches the French service, with a profile of his own.
  void Profil(const std::function<void(TypeAutorisationModeEnseignant&)>& ADonner) {
    auto& profils = Table<TXiAutorisationProfesseur>();
    TypeAutorisationProfesseur profil = profils.NouvelArticle();
    profil.Libelle = "Essai " + std::to_string(++FProfils);
    ADonner(profil.AutInternet);
    ADonner(profil.AutModeEnseignant);
    TypeProfesseur professeur = Table<TXiProfesseur>().Donnees(FAutre);
    professeur.NumeroAutorisation = profils.Creer(profil);
    Table<TXiProfesseur>().Modifier(FAutre, professeur);
  }
  // The row stays until a test deletes it, so a test that loops over cases must clear it.
  void PrincipalDe3A() { Table<TXiRelationClassePP>().Creer(TypeRelationClassePP{0, F3A, FAutre}); }
  // Always a blank card: French has no assessment and would be left out of a card built with
  // grades.
  bool ConstruirePour(TypeHttpRessource AGenre, uint32_t ANumero, bool AModeConseil) {
    return ConstruireBulletinEleve(*FBase, FEleve3A, F3A, false, AModeConseil,
                                   TDroitsUtilisateurBulletin(*FBase, AGenre, ANumero, false));
  }
  // An empty result stands for a hidden appraisal as well as for none.
  std::string Texte(uint32_t AService) {
    const TypeServiceNotation ligne = Principale(AService);
    const auto& textes = ligne.TableauAppreciations[0];
    return textes.empty() ? "" : textes.front();
  }

  int32_t FProfils = 0;
};

TEST_F(CvlAffBulletinUtilisateurTest, ATeachersProfileDecidesWhatHeReadsAndEnters) {
  using R = TypeHttpRessource;
  struct TCas {
    const char* Nom;
    R Genre;
    bool Masquer;
    bool Principal;
    bool Conseil;
    bool MasqueAttendu;
    const char* Maths;
    bool MathsEditable;
    bool FrancaisEditable;
  };
  // Outside the council a teacher enters his own service only. In council mode the principal
  // teacher may enter every service shown here, and another teacher none, not even his own.
  // Masking hides others' texts but is lifted for the principal teacher, and the profile does not
  // touch a parent or a card without user.
  const TCas cas[] = {
      {"sans utilisateur", R::HttpRessource_Aucune, true, false, false, false, "Bon trimestre",
       false, false},
      {"un parent", R::HttpRessource_Responsable, true, false, false, false, "Bon trimestre", false,
       false},
      {"professeur masqué", R::HttpRessource_Enseignant, true, false, false, true, "", false, true},
      {"professeur non masqué", R::HttpRessource_Enseignant, false, false, false, false,
       "Bon trimestre", false, true},
      {"principal masqué", R::HttpRessource_Enseignant, true, true, false, false, "Bon trimestre",
       false, true},
      {"conseil, pas principal", R::HttpRessource_Enseignant, false, false, true, false,
       "Bon trimestre", false, false},
      {"conseil, principal", R::HttpRessource_Enseignant, false, true, true, false, "Bon trimestre",
       true, true},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Profil([&](TypeAutorisationModeEnseignant& ABloc) {
      ABloc.MasquerAppreciation = c.Masquer;
      // Council access is granted in each row, so in the council rows only the role of principal
      // teacher makes the difference.
      ABloc.AutProfPrincipal.AccesModeConseilDeClasse = true;
    });
    // Removes the principal teacher left by an earlier row, which would otherwise lift the masking
    // in this one.
    for (uint32_t numero : Table<TXiRelationClassePP>().ListeNumeros().Items())
      Table<TXiRelationClassePP>().Supprimer(numero);
    if (c.Principal) PrincipalDe3A();
    ASSERT_TRUE(
        ConstruirePour(c.Genre, c.Genre == R::HttpRessource_Aucune ? 0 : FAutre, c.Conseil));
    EXPECT_EQ(FInfos.MasquerAutresAppreciations, c.MasqueAttendu);
    EXPECT_EQ(Texte(FServiceT), c.Maths);
    EXPECT_EQ(Texte(FFrancais3A), "Des progrès") << "his own service";
    EXPECT_EQ(Blocs().at(FServiceT).Editable, c.MathsEditable);
    EXPECT_EQ(Blocs().at(FFrancais3A).Editable, c.FrancaisEditable);
  }
}

// A class card is made for its user too: a masked teacher reads his own service's class
// appraisal (and may enter it), not the others'.
TEST_F(CvlAffBulletinUtilisateurTest, AClassCardIsMadeForItsUser) {
  // Rank 9 and no pupil make these class appraisals, the kind a class card shows.
  const auto appreciationDeClasse = [&](uint32_t AService, const char* ATexte) {
    TypeAppreciation appreciation = Table<TXiAppreciation>().NouvelArticle();
    appreciation.NumeroClasse = F3A;
    appreciation.NumeroService = AService;
    appreciation.NumeroPeriodeNotation = T(0);
    appreciation.Rang = 9;
    appreciation.Intitule = ATexte;
    Table<TXiAppreciation>().Creer(appreciation);
  };
  appreciationDeClasse(FServiceT, "Classe attentive");
  appreciationDeClasse(FFrancais3A, "Classe bavarde");
  // This class card is built with grades, so French needs an assessment to have a block at all.
  Note(Devoir(FFrancais3A, {.Date = EncoderDate(2025, 10, 7), .Principale = T(0)}), FEleve3A,
       N(12));
  Profil([](TypeAutorisationModeEnseignant& ABloc) { ABloc.MasquerAppreciation = true; });
  ConstruireBulletinClasse(*FBase, F3A, true, false,
                           TDroitsUtilisateurBulletin(
                               *FBase, TypeHttpRessource::HttpRessource_Enseignant, FAutre, false));
  EXPECT_TRUE(FInfos.MasquerAutresAppreciations);
  EXPECT_EQ(Texte(FFrancais3A), "Classe bavarde") << "his own service";
  // The block is still there, since Texte reads its line: masking empties the text without
  // removing the service.
  EXPECT_EQ(Texte(FServiceT), "") << "another teacher's service";
  EXPECT_TRUE(Blocs().at(FFrancais3A).Editable);
  EXPECT_FALSE(Blocs().at(FServiceT).Editable);
}

TEST_F(CvlAffBulletinUtilisateurTest, SchoolLifeShowsToATeacherOnlyWithAccessToEveryAbsence) {
  using R = TypeHttpRessource;
  // The empty function leaves a fresh profile at its defaults, which do not give access to every
  // absence.
  Profil([](TypeAutorisationModeEnseignant&) {});
  ASSERT_TRUE(ConstruirePour(R::HttpRessource_Enseignant, FAutre, false));
  EXPECT_FALSE(FInfos.AffichageAbsencesVS);
  EXPECT_FALSE(FInfos.AffichageRetardsVS);

  Profil(
      [](TypeAutorisationModeEnseignant& ABloc) { ABloc.AutAbsence.AccederToutesAbsences = true; });
  ASSERT_TRUE(ConstruirePour(R::HttpRessource_Enseignant, FAutre, false));
  EXPECT_TRUE(FInfos.AffichageAbsencesVS);
  EXPECT_TRUE(FInfos.AffichageRetardsVS);

  // These kinds of user have no teacher's profile to consult, so the template's footer settings
  // decide alone.
  for (R genre : {R::HttpRessource_Aucune, R::HttpRessource_Responsable, R::HttpRessource_Eleve}) {
    ASSERT_TRUE(ConstruirePour(genre, FEleve3A, false));
    EXPECT_TRUE(FInfos.AffichageAbsencesVS) << static_cast<int>(genre);
    EXPECT_TRUE(FInfos.AffichageRetardsVS) << static_cast<int>(genre);
  }
}

// The principal teacher of the card's class reads its school life, whatever his profile says of
// absences: he reads it on the card's page and at the council.
TEST_F(CvlAffBulletinUtilisateurTest, SchoolLifeShowsToThePrincipalTeacherOfTheClass) {
  using R = TypeHttpRessource;
  // Default rights again, so the relation written next is the only reason for school life to show.
  // Deleting it afterwards, with the same profile, hides it once more.
  Profil([](TypeAutorisationModeEnseignant&) {});
  PrincipalDe3A();
  ASSERT_TRUE(ConstruirePour(R::HttpRessource_Enseignant, FAutre, false));
  EXPECT_TRUE(FInfos.AffichageAbsencesVS);
  EXPECT_TRUE(FInfos.AffichageRetardsVS);
  for (uint32_t numero : Table<TXiRelationClassePP>().ListeNumeros().Items())
    Table<TXiRelationClassePP>().Supprimer(numero);
  ASSERT_TRUE(ConstruirePour(R::HttpRessource_Enseignant, FAutre, false));
  EXPECT_FALSE(FInfos.AffichageAbsencesVS);
  EXPECT_FALSE(FInfos.AffichageRetardsVS);
}

TEST_F(CvlAffBulletinUtilisateurTest,
       ThePrincipalTeacherEntersTheGeneralAppraisalsAndCertificates) {
  using R = TypeHttpRessource;
  // One general appraisal line and the ASSR certificate are shown, while AFPS is left out to check
  // that a certificate the card does not show is not editable either.
  Modele([](TypeBulletin& AModele) {
    AModele.AppreciationsGenerales[AG_Assiduite].Affiche = true;
    AModele.ASSR = {"ASSR", true};
  });
  // The right to enter general appraisals is given from the start. The first build shows that it
  // is not enough by itself: the teacher must also be principal of the class.
  Profil([](TypeAutorisationModeEnseignant& ABloc) {
    ABloc.AutProfPrincipal.SaisieAppGenerale = true;
  });
  // Every general appraisal line alike.
  const auto generaleEditable = [&] {
    // Gathers the distinct Editable values: a set of size 1 means that all lines agree, and the
    // result is that shared value. The check on the row count keeps an empty table from passing
    // for "not editable".
    const auto& lignes = *FInfos.TableAffichageApprGenerale;
    EXPECT_GT(lignes.NombreArticles(), 0u);
    std::set<bool> editables;
    for (uint32_t numero : lignes.ListeNumeros().Items())
      editables.insert(lignes.Donnees(numero).Editable);
    EXPECT_EQ(editables.size(), 1u);
    return editables.count(true) == 1;
  };
  ASSERT_TRUE(ConstruirePour(R::HttpRessource_Enseignant, FAutre, false));
  EXPECT_FALSE(generaleEditable());
  EXPECT_FALSE(FInfos.ASSREditable);
  PrincipalDe3A();
  ASSERT_TRUE(ConstruirePour(R::HttpRessource_Enseignant, FAutre, false));
  EXPECT_TRUE(generaleEditable());
  EXPECT_TRUE(FInfos.ASSREditable);
  EXPECT_FALSE(FInfos.AFPSEditable) << "not shown";
  // FAutre is still principal teacher here; the parent gets nothing from that, as the rights
  // follow the user the card is made for.
  ASSERT_TRUE(ConstruirePour(R::HttpRessource_Responsable, FEleve3A, false));
  EXPECT_FALSE(generaleEditable());
  EXPECT_FALSE(FInfos.ASSREditable);
}

}  // namespace
}  // namespace calvane
