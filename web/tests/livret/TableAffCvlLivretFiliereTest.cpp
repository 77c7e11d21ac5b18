// The stream booklet's display table: a title row per teaching kind, each discipline's lines,
// the lines hidden and shown again under a folded title, the cell texts the printing reads and
// the cells the reading teacher may enter.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/moyennes/RequetesVisuCalculMoyenne.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/notation/TableMrv_CorrespondanceLivretScolaire.h"
#include "schooldata/notation/TableMrv_ItemLivretScolaire.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/tests/moyennes/BaseMoyennesEssai.h"
#include "schooldata/visu/Type_EvaluationsLivretScolaire.h"
#include "web/livret/TableAffCvlLivretFiliere.h"

namespace calvane {
namespace {

// Martin's stream: maths (common teaching, his maths service graded 10 and 14 in the first term
// of three, one item he reached level 2 in), then the specific teachings' physics (no service)
// and art workshop (no grading obligation). Autre is 3A's principal teacher.
class TableAffCvlLivretFiliereTest : public ::testing::Test, public essai::TBaseMoyennesEssai {
 protected:
  // FTable is already built on the base when this body runs, so the data created here reaches the
  // table only when a test calls Remplie.
  TableAffCvlLivretFiliereTest() {
    EnregistrerRequetesVisuCalculMoyenne();
    // The two first-term grades, 10 and 14, give (10 + 14) / 2 = 12, the average that the cell and
    // cache tests expect. Changing either grade changes those figures.
    Note(Devoir(FServiceT, {.Date = EncoderDate(2025, 10, 6), .Principale = T(kIndiceTrimestre1)}),
         FEleve3A, N(10));
    Note(Devoir(FServiceT, {.Date = EncoderDate(2025, 11, 3), .Principale = T(kIndiceTrimestre1)}),
         FEleve3A, N(14));
    for (const int32_t terme : {0, 1, 2}) {
      ReglagesClasse(F3A, T(kIndiceTrimestre1 + terme), N(1));
      Reglages(FServiceT, T(kIndiceTrimestre1 + terme), true);
    }
    TypeFiliere filiere = Table<TXiFiliere>().NouvelArticle();
    filiere.OrigineCreation = OCF_Pre_Lycee_TerS;
    filiere.LibelleCourt = "Terminale S";
    const uint32_t numero = Table<TXiFiliere>().Creer(filiere);
    // The pupil's record is read whole, given its stream and written back, so its other fields
    // keep their values.
    TypeEleve eleve = Table<TXiEleve>().Donnees(FEleve3A);
    eleve.NumeroFiliere = numero;
    Table<TXiEleve>().Modifier(FEleve3A, eleve);
    // Maths has to be the first teaching created: Enseignement keeps the first meta subject in
    // FMathsMeta, and the correspondence below needs that one.
    const uint32_t maths = Enseignement(numero, "MATHEMATIQUES", EnsCommun, 1);
    Enseignement(numero, "PHYSIQUE", EnsSpecifique, 1);
    Enseignement(numero, "ATELIER ARTISTIQUE", EnsSpecifique, 2);
    TypeItemLivretScolaire item = Table<TXiItemLivretScolaire>().NouvelArticle();
    // The item hangs on the teaching's row, whose number Enseignement returns, and not on the meta
    // subject.
    item.NumeroEnseignementLivretScolaire = maths;
    item.RangAffichage = 1;
    item.Libelle = "Raisonner";
    Table<TXiEvaluationLivretScolaire>().Creer(
        TypeEvaluationLivretScolaire{0, FEleve3A, Table<TXiItemLivretScolaire>().Creer(item), 2});
    // This ties the pupil's maths service to the maths discipline. Physics and the workshop get no
    // such row, which is why NombreServices(4) is 0 and their lines carry service 0.
    Table<TXiCorrespondanceLivretScolaire>().Creer(
        TypeCorrespondanceLivretScolaire{0, FMathsMeta, EnsCommun, FServiceT, FEleve3A});
    Table<TXiRelationClassePP>().Creer(TypeRelationClassePP{0, F3A, FAutre});
  }
  // Creates a meta subject and the teaching row that places it in the stream under a kind and a
  // rank. It returns the teaching's number, not the meta subject's.
  uint32_t Enseignement(uint32_t AFiliere, const char* ALibelle, TypeGenreEnseignement AGenre,
                        int32_t ARang) {
    TypeMetaMatiere meta = Table<TXiMetaMatiere>().NouvelArticle();
    meta.Libelle = ALibelle;
    const uint32_t numero = Table<TXiMetaMatiere>().Creer(meta);
    // Zero means that no meta subject has been kept yet. Later calls, such as the one adding EPS,
    // leave the maths number alone.
    if (FMathsMeta == 0) FMathsMeta = numero;
    return Table<TXiEnseignementLivretScolaire>().Creer(
        TypeEnseignementLivretScolaire{0, AFiliere, numero, AGenre, ARang});
  }
  // Fills the one shared FTable again and returns a reference to it, so a second call replaces
  // what an earlier reference showed. AProfesseur is the reading teacher on whom the editable
  // cells depend; 0 stands for no teacher.
  TXiAffichageLivretFiliere& Remplie(uint32_t AProfesseur) {
    FTable.RemplirSansCache(F3A, FEleve3A, true, true, AProfesseur);
    return FTable;
  }

  uint32_t FMathsMeta = 0;
  TXiAffichageLivretFiliere FTable{*FBase};
};

// Lines: 1 common title, 2-5 maths (three terms and the year), 6 specific title, 7-10 physics
// and 11-14 the workshop (a row without service takes the class's four lines).
TEST_F(TableAffCvlLivretFiliereTest, EachRowTakesItsLinesAfterItsKindsTitle) {
  // The five rows are two titles and three disciplines, and their lines add up to 1 + 4 + 1 + 4 +
  // 4 = 14.
  TXiAffichageLivretFiliere& table = Remplie(FTitulaire);
  ASSERT_EQ(table.NombreArticles(), 5);
  EXPECT_EQ(table.NombreDeLignes(), 14);
  struct TCas {
    // Lines, rows and places count from 1. Indice is 0 to 2 for the terms, 5 for the year and 6
    // when the line has no period. Derniere is what InfosLigne returns: whether the line closes
    // its row.
    int32_t Ligne;
    uint32_t Article;
    int32_t Place;
    uint32_t Service;
    int32_t Indice;
    bool Derniere;
  };
  for (const TCas& cas : {TCas{1, 1, 1, 0, 6, true}, TCas{2, 2, 1, FServiceT, 0, false},
                          TCas{4, 2, 3, FServiceT, 2, false}, TCas{5, 2, 4, FServiceT, 5, true},
                          TCas{6, 3, 1, 0, 6, true}, TCas{7, 4, 1, 0, 6, false},
                          TCas{14, 5, 4, 0, 6, true}, TCas{15, 0, 0, 0, 6, false}}) {
    SCOPED_TRACE(cas.Ligne);
    TInfosLigneLivretFiliere infos;
    EXPECT_EQ(table.InfosLigne(cas.Ligne, infos), cas.Derniere);
    EXPECT_EQ(table.ArticleDeLigne(cas.Ligne), cas.Article);
    EXPECT_EQ(infos.Article, cas.Article);
    EXPECT_EQ(infos.Place, cas.Place);
    EXPECT_EQ(infos.Service, cas.Service);
    EXPECT_EQ(infos.IndicePeriode, cas.Indice);
  }
  EXPECT_EQ(table.Article(1)->FNumeroMetaMatiere, 0u);
  // A discipline points to the title row of its kind: physics is row 4 and its title row 3.
  // Folding works along this link.
  EXPECT_EQ(table.Article(4)->FNumeroArticlePere, 3u);
  EXPECT_EQ(table.HauteurArticle(2), 4);
  EXPECT_EQ(table.NombreServices(2), 1);
  EXPECT_EQ(table.NombreServices(4), 0);
  EXPECT_TRUE(table.ArticleAvecDonnees(2)) << "an item evaluated";
  EXPECT_FALSE(table.ArticleAvecDonnees(4));
}

TEST_F(TableAffCvlLivretFiliereTest, AFoldedTitleHidesItsKindsDisciplinesUntilUnfolded) {
  TXiAffichageLivretFiliere& table = Remplie(FTitulaire);
  // A refused toggle must leave the table untouched, which the next check confirms: everything
  // still counts as unfolded.
  EXPECT_FALSE(table.BasculerDeploiement(2)) << "a discipline row folds nothing";
  EXPECT_TRUE(table.EtatDeploiement());
  ASSERT_TRUE(table.BasculerDeploiement(3));
  // Folding the specific title takes away the four lines of physics and the four of the workshop:
  // 14 - 8 = 6. The title itself keeps its line.
  EXPECT_EQ(table.NombreDeLignes(), 6);
  EXPECT_FALSE(table.Article(3)->FEstDeploye);
  EXPECT_FALSE(table.Article(5)->FEstVisible);
  EXPECT_TRUE(table.Article(2)->FEstVisible) << "another kind's rows stay";
  EXPECT_EQ(table.TranslateNumeroDeLigne(6), 6);
  ASSERT_TRUE(table.BasculerDeploiement(1));
  // Only the two titles are left.
  EXPECT_EQ(table.NombreDeLignes(), 2);
  EXPECT_EQ(table.ArticleDeLigne(2), 3u);
  // With maths folded too, the second displayed line is the specific title, whose line is 6 once
  // everything is unfolded (1 title + 4 maths lines + 1).
  EXPECT_EQ(table.TranslateNumeroDeLigne(2), 6);
  EXPECT_FALSE(table.EtatDeploiement());
  table.AfficherTout(true);
  EXPECT_EQ(table.NombreDeLignes(), 14);
  EXPECT_EQ(table.ArticleDeLigne(7), 4u);
}

TEST_F(TableAffCvlLivretFiliereTest, TheCellsGiveTheDisciplinePeriodFiguresAndItem) {
  TXiAffichageLivretFiliere& table = Remplie(FTitulaire);
  struct TCas {
    int32_t Colonne;
    int32_t Ligne;
    std::string Texte;
  };
  for (const TCas& cas : {
           TCas{0, 2, "MATHEMATIQUES\r\n" + table.LibelleService(FServiceT)},
           TCas{1, 2, "Trim1"},
           TCas{2, 2, "1"},
           TCas{3, 2, "12.00"},
           TCas{4, 2, "12.00"},
           TCas{5, 2, ""},
           TCas{7, 2, "100.0 %"},
           TCas{8, 2, "Raisonner"},
           TCas{9, 2, TUtilitaireEvaluations::LibelleDEvaluation(EnsCommun, 2)},
           TCas{8, 3, ""},
           TCas{1, 5, "Année"},
           TCas{0, 7, "PHYSIQUE"},
           TCas{1, 7, ""},
           TCas{0, 1, ""},
           TCas{0, 99, ""},
       }) {
    SCOPED_TRACE(::testing::Message() << cas.Colonne << " " << cas.Ligne);
    EXPECT_EQ(table.TexteCellule(cas.Colonne, cas.Ligne), cas.Texte);
  }
  // The first expected text above is built with LibelleService itself, so an empty label would
  // match there unnoticed. This check rules that out.
  EXPECT_FALSE(table.LibelleService(FServiceT).empty());
}

// Filled through a cache, the table leaves each service's figures there for the next reader.
TEST_F(TableAffCvlLivretFiliereTest, FilledThroughACacheItLeavesTheServicesFiguresThere) {
  TXiTypeInfosCache cache;
  FTable.RemplirAvecCache(F3A, FEleve3A, FTitulaire, cache);
  // The cache is searched by class, service and pupil, and 0 means not found. The assertion stops
  // the test before that 0 could be used as a row number.
  const uint32_t ligne = cache.ChercherInfos(F3A, FServiceT, FEleve3A);
  ASSERT_NE(ligne, 0u);
  EXPECT_EQ(cache.Article(ligne).FTabInfosEleve[0].FMoyenneEleve, N(12));
  TInfosLigneLivretFiliere infos;
  FTable.InfosLigne(2, infos);
  ASSERT_NE(infos.Infos, nullptr);
  EXPECT_EQ(infos.Infos->FTabInfosEleve[0].FMoyenneEleve, N(12));
}

// The other teachings have their title and rows only when the school's layout takes them.
TEST_F(TableAffCvlLivretFiliereTest, TheOtherTeachingsShowOnlyWhenTheLayoutTakesThem) {
  // The stream is read back from the pupil, because the constructor keeps its number in a local
  // variable.
  Enseignement(TableDeBase<TXiEleve>(*FBase).NumeroFiliere(FEleve3A), "EPS", EnsAutres, 1);
  auto& configuration = ParametresDeBase<TParametresConfiguration>(*FBase);
  for (const bool avec : {false, true}) {
    SCOPED_TRACE(avec);
    // The options start afresh on each turn, so the first pass runs without the flag and the
    // second differs by that flag alone.
    TypeOptionsMaquetteLivretScolaireOfficiel options;
    if (avec) options.Inclure(OMLSO_AvecAutresDisciplines);
    configuration.SetOptionsMaquetteLivretScolaireOfficiel(options);
    TXiAffichageLivretFiliere& table = Remplie(FTitulaire);
    // The layout adds a title and the EPS row, 5 + 2 = 7. EPS has no service and still takes four
    // lines, hence 14 + 1 + 4 = 19. This must stop on failure, since rows 6 and 7 are read next.
    ASSERT_EQ(table.NombreArticles(), avec ? 7 : 5);
    EXPECT_EQ(table.NombreDeLignes(), avec ? 14 + 1 + 4 : 14);
    if (avec) {
      EXPECT_EQ(table.Article(6)->FGenreEnseignement, EnsAutres);
      EXPECT_EQ(table.Article(7)->FMetaMatiere, "EPS");
    }
  }
}

// A service of the table's class is named by its subject and teachers; another class's, or a
// group's, adds its public in brackets.
TEST_F(TableAffCvlLivretFiliereTest, AServiceOfAnotherPublicNamesItInBrackets) {
  TXiAffichageLivretFiliere& table = Remplie(FTitulaire);
  const std::string maths = table.LibelleService(FServiceT);
  EXPECT_EQ(maths.find('('), std::string::npos) << maths;
  // Searching backwards from position 0 can match only at the start, so this tests the beginning
  // of the label.
  EXPECT_EQ(maths.rfind("Maths / ", 0), 0u) << maths;
  struct TCas {
    uint32_t Service;
    std::string Fin;
  };
  // Both cases must end with the group's name: FPart3B shows G in brackets and not the class 3B.
  for (const TCas& cas : {TCas{FServiceGroupe, " (G)"}, TCas{FPart3B, " (G)"}}) {
    SCOPED_TRACE(cas.Service);
    const std::string libelle = table.LibelleService(cas.Service);
    // A label shorter than the ending would make the unsigned subtraction below wrap round and
    // substr throw.
    ASSERT_GE(libelle.size(), cas.Fin.size());
    EXPECT_EQ(libelle.substr(libelle.size() - cas.Fin.size()), cas.Fin) << libelle;
    EXPECT_EQ(libelle.rfind("Francais / ", 0), 0u) << libelle;
  }
  const uint32_t histoire3B = Service(GS_Matiere, NouvelleMatiere("Histoire"), FAutre, F3B, 0, 0);
  const std::string libelle = table.LibelleService(histoire3B);
  EXPECT_EQ(libelle.substr(libelle.size() - 5), " (3B)") << libelle;
}

// A discipline without grading obligation has data through its yearly appraisal alone.
TEST_F(TableAffCvlLivretFiliereTest, AWorkshopsYearlyAppraisalIsItsData) {
  const uint32_t niveau = Niveau(F3A, "Terminale");
  // The workshop is checked empty first, so that the appraisal created next is the one thing that
  // can change the answer. This filling also provides the row whose meta subject number the
  // appraisal takes.
  EXPECT_FALSE(Remplie(FTitulaire).ArticleAvecDonnees(5));
  Table<TXiAppreciationAnnuelle>().Creer(TypeAppreciationAnnuelle{
      0, FEleve3A, FTable.Article(5)->FNumeroMetaMatiere, niveau, 0, false, "Investi"});
  // The table is filled again so that it takes in the new appraisal. Physics, read from the same
  // filling, shows that the appraisal counts for its own discipline alone.
  EXPECT_TRUE(Remplie(FTitulaire).ArticleAvecDonnees(5));
  EXPECT_FALSE(FTable.ArticleAvecDonnees(4)) << "physics has none";
}

// Titulaire teaches maths; Autre is the class's principal teacher, who alone enters the
// workshop's yearly appraisal; nobody enters the discipline or the figures.
TEST_F(TableAffCvlLivretFiliereTest, TheReadingTeacherEntersTheItemsAndAppraisalsOfHisServices) {
  struct TCas {
    uint32_t Professeur;
    int32_t Colonne;
    int32_t Ligne;
    bool Editable;
  };
  for (const TCas& cas : {
           TCas{FTitulaire, 8, 2, true},
           TCas{FTitulaire, 9, 2, true},
           TCas{FTitulaire, 8, 3, false},
           TCas{FTitulaire, 10, 2, true},
           TCas{FTitulaire, 10, 5, true},
           TCas{FTitulaire, 0, 2, false},
           TCas{FTitulaire, 3, 2, false},
           TCas{FTitulaire, 10, 7, false},
           TCas{FTitulaire, 10, 11, false},
           TCas{FAutre, 10, 2, false},
           TCas{FAutre, 8, 2, false},
           TCas{FAutre, 10, 11, true},
           TCas{FTitulaire, 10, 1, false},
           TCas{0, 10, 2, false},
           TCas{0, 10, 11, false},
       }) {
    SCOPED_TRACE(::testing::Message() << cas.Professeur << " " << cas.Colonne << " " << cas.Ligne);
    // The table is filled anew for each case, because the reading teacher is given when it is
    // filled.
    EXPECT_EQ(Remplie(cas.Professeur).EstCelluleEditable(cas.Colonne, cas.Ligne), cas.Editable);
  }
}

}  // namespace
}  // namespace calvane
