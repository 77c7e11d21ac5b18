// The result tables the graphs read: one entry per parent service, the optional services' low
// averages as a code, the unpublished transcripts, the genres without periods, the display
// order of the rows, and the tables and grading context left as found on every way out.

#include <gtest/gtest.h>

#include <stdexcept>
#include <tuple>
#include <vector>

#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationNiveauMetaMatiere.h"
#include "schooldata/moyennes/RequetesVisuCalculMoyenne.h"
#include "schooldata/tests/moyennes/BaseMoyennesEssai.h"
#include "web/impression/TableAffCvl_AffichageService.h"
#include "web/notation/ResultatsGraphe.h"

namespace calvane {
namespace {

// Flattens the three levels of a row (resource, subject, entry) into one list, in the order of the
// visit. It holds pointers and no copies, so the list is good only while the row stays in its
// table, that is, while the test's guard lives.
std::vector<const TypeInfosServiceClasse*> Entrees(const TypeResultatClasse& ALigne) {
  std::vector<const TypeInfosServiceClasse*> entrees;
  PourChaqueEntree(
      ALigne, [&entrees](const graphes::TypeInfosRessource&, const TypeInfosMatiere&,
                         const TypeInfosServiceClasse& AEntree) { entrees.push_back(&AEntree); });
  return entrees;
}

// Martin of 3A has 9 in algebra (a sub-subject of the maths service) and French graded as the cases
// ask, in the first term, each subject a meta-subject of its own.
class ResultatsGrapheTest : public ::testing::Test, public essai::TBaseMoyennesEssai {
 protected:
  // The order matters in two places: FReleve has to be set before Publier, which looks the
  // transcript up by it, and the French service has to exist before its settings. French gets no
  // grade here, so a test that does not call NoteFrancais has a service without an average.
  ResultatsGrapheTest() {
    EnregistrerRequetesVisuCalculMoyenne();
    Contexte(ParPeriode, T(kIndiceTrimestre1));
    FMetaFrancais = Meta(FFrancais, "FRANCAIS");
    FMetaMaths = Meta(FMaths, "MATHEMATIQUES");
    FFrancais3A = Service(GS_Matiere, FFrancais, FAutre, F3A, 0, 0);
    FReleve = ReglagesClasse(F3A, T(kIndiceTrimestre1), N(1));
    Publier(true);
    Reglages(FFrancais3A, T(kIndiceTrimestre1), true);
    Reglages(FServiceT, T(kIndiceTrimestre1), true);
    Reglages(FServiceA, T(kIndiceTrimestre1), true);
    // The grade goes to the sub-subject's service FServiceA, not to its parent FServiceT, so maths
    // has an average through its part alone.
    Note(Devoir(FServiceA, {.Date = EncoderDate(2025, 10, 7), .Principale = T(kIndiceTrimestre1)}),
         FEleve3A, N(9));
  }
  // Creates the meta-subject, then attaches the subject to it. The subject's row is read, changed
  // in one field and written back, so its other fields are kept. The number returned is the key by
  // which the result tables are searched.
  uint32_t Meta(uint32_t AMatiere, const char* ALibelle) {
    TypeMetaMatiere article = Table<TXiMetaMatiere>().NouvelArticle();
    article.Libelle = ALibelle;
    TypeMatiere matiere = Table<TXiMatiere>().Donnees(AMatiere);
    matiere.NumeroMetaMatiere = Table<TXiMetaMatiere>().Creer(article);
    Table<TXiMatiere>().Modifier(AMatiere, matiere);
    return matiere.NumeroMetaMatiere;
  }
  // Changes the published flag and sets the date to 1 December 2025. That date is before
  // FAujourdhui, so the flag alone decides whether the transcript counts as published.
  void Publier(bool APublie) {
    TypeRelationPeriodeNotationClasse releve =
        Table<TXiRelationPeriodeNotationClasse>().Donnees(FReleve);
    releve.RelevePublie = APublie;
    releve.DatePublicationReleve = EncoderDate(2025, 12, 1);
    Table<TXiRelationPeriodeNotationClasse>().Modifier(FReleve, releve);
  }
  // A display line marked as information, the kind from which the tables build an entry; a line
  // without that mark adds nothing. The other fields keep their defaults.
  static TypeAffichageService Ligne(uint32_t AService, bool AFacultatif = false) {
    TypeAffichageService ligne;
    ligne.EstInfo = true;
    ligne.NumeroService = AService;
    ligne.EstFacultatif = AFacultatif;
    return ligne;
  }
  // Each call creates a new assessment with its own grade, so calling it twice would average the
  // two. Tests that go through several grades keep the returned number in FNote and rewrite that
  // one row instead.
  uint32_t NoteFrancais(TypeNote ANote) {
    return Note(
        Devoir(FFrancais3A, {.Date = EncoderDate(2025, 10, 6), .Principale = T(kIndiceTrimestre1)}),
        FEleve3A, ANote);
  }
  // A fixed day, 9 December 2025, handed to the tables in place of the real date, so the results
  // do not change with the day of the run.
  const TDateTime FAujourdhui = EncoderDate(2025, 12, 9);
  uint32_t FMetaFrancais = 0;
  uint32_t FMetaMaths = 0;
  uint32_t FFrancais3A = 0;
  uint32_t FReleve = 0;
  // Stays 0 unless a test keeps the number of its French grade here to rewrite it case after case.
  uint32_t FNote = 0;
};

// Algebra (9) and the second sub-subject (15) belong to the same parent service. The second line
// must not add a second entry, or the graph would show the service twice.
TEST_F(ResultatsGrapheTest, TwoSubSubjectLinesOfOneServiceMakeOneEntryOfTheWholeService) {
  Reglages(FServiceB, T(kIndiceTrimestre1), true);
  Note(Devoir(FServiceB, {.Date = EncoderDate(2025, 10, 8), .Principale = T(kIndiceTrimestre1)}),
       FEleve3A, N(15));
  // The current tables exist only while a guard lives; afterwards the accessors return null. Any
  // reference or pointer taken from them has to stay within the guard's scope.
  TGardeResultatsGraphe garde;
  TXiResultatImpressionClasse& resultats = *ResultatsClasseCourants();
  for (const uint32_t service : {FServiceA, FServiceB})
    resultats.AjouterService(*FBase, Ligne(service), {FEleve3A}, {F3A}, {}, FAujourdhui);
  const TypeResultatClasse* maths = resultats.Chercher(FMetaMaths);
  ASSERT_NE(maths, nullptr);
  const std::vector<const TypeInfosServiceClasse*> entrees = Entrees(*maths);
  ASSERT_EQ(entrees.size(), 1u);
  // The entry keeps two numbers: the parent service, by which the two lines are seen as one, and
  // the service of the line that came first. The average expected below is that first line's 9,
  // not 12, the mean of 9 and 15.
  EXPECT_EQ(entrees[0]->NumeroServiceCl, FServiceT);
  EXPECT_EQ(entrees[0]->NumeroService, FServiceA);
  ASSERT_EQ(entrees[0]->InfosEleves.size(), 1u);
  EXPECT_EQ(entrees[0]->InfosEleves[0].MoyenneEleve, N(9));
  EXPECT_FALSE(maths->InfosPointeur.MoyenneNulle);
}

// A class service and a group service of one meta-subject are two resources: the class by its
// name in the first colour, the group by its name in light grey; each holds its subject with the
// entry's averages counted per whole grade. A new row gets its level only while the setting asks,
// and the guard puts the setting back.
TEST_F(ResultatsGrapheTest, ClassAndGroupServicesAreResourcesHoldingTheirSubjects) {
  // The level has to be attached to the class before the rows are added, as a row takes its level
  // when it is created.
  const uint32_t niveau = Niveau(F3A, "Troisième");
  NoteFrancais(N(12));
  // The group gathers 3A.
  Table<TXiRelationGroupeComposante>().Creer(
      TypeRelationGroupeComposante{0, FGroupe, F3A, TypeGenreRessource::Classe});
  Reglages(FServiceGroupe, T(kIndiceTrimestre1), true);
  Reglages(FPart3A, T(kIndiceTrimestre1), true);
  // Martin's grade in the group goes through the part of his class.
  Note(Devoir(FPart3A, {.Date = EncoderDate(2025, 10, 10), .Principale = T(kIndiceTrimestre1)}),
       FEleve3A, N(8));
  // The setting has to be off at the start, or finding it off after the block would prove nothing
  // about the guard.
  ASSERT_FALSE(AvecMoyenneNiveauGraphe());
  {
    // The guard comes before the change of the setting: it puts back what it found when it was
    // built, so in the other order it would restore the changed value.
    TGardeResultatsGraphe garde;
    SetAvecMoyenneNiveauGraphe(true);
    TXiResultatImpressionClasse& resultats = *ResultatsClasseCourants();
    // The class service goes in before the group's, and the resources are read below in that
    // order, the class at 0 and the group at 1.
    for (const uint32_t service : {FFrancais3A, FServiceGroupe})
      resultats.AjouterService(*FBase, Ligne(service), {}, {}, {}, FAujourdhui);
    const TypeResultatClasse* francais = resultats.Chercher(FMetaFrancais);
    ASSERT_NE(francais, nullptr);
    EXPECT_EQ(francais->InfosNiveau.NumeroNiveau, niveau);
    EXPECT_EQ(francais->InfosNiveau.LibelleNiveau, "Troisième");
    ASSERT_EQ(francais->InfosRessources.size(), 2u);
    const graphes::TypeInfosRessource& classe = francais->InfosRessources[0];
    EXPECT_EQ(classe.NomRessource, "3A");
    EXPECT_EQ(classe.RangClasse, F3A);
    EXPECT_EQ(classe.RangGroupe, 0u);
    EXPECT_EQ(classe.CouleurRessource, PaletteResultats[0]);
    ASSERT_EQ(classe.InfosMatieres.size(), 1u);
    EXPECT_EQ(classe.InfosMatieres[0].NomMatiere, "Francais");
    const TypeInfosMoyenne& moyenne =
        classe.InfosMatieres[0].InfosServicesClasses.at(0).InfosMoyenne;
    EXPECT_EQ(moyenne.MoyenneService, N(12));
    // The counts are indexed by whole grade: the single average of 12 puts a 1 at index 12.
    EXPECT_EQ(moyenne.MoyennesClassees.at(12), 1);
    const graphes::TypeInfosRessource& groupe = francais->InfosRessources[1];
    EXPECT_EQ(groupe.NomRessource, "G");
    EXPECT_EQ(groupe.RangGroupe, FGroupe);
    EXPECT_EQ(groupe.CouleurRessource, 0xEAEAEA);
    EXPECT_EQ(groupe.InfosMatieres.at(0).InfosServicesClasses.at(0).InfosMoyenne.MoyenneService,
              N(8));
    EXPECT_FALSE(francais->InfosPointeur.MoyenneNulle);
  }
  // Read after the inner block, once its guard is gone, this shows that the change made there did
  // not last.
  EXPECT_FALSE(AvecMoyenneNiveauGraphe());
  // A second guard starts from empty tables, so the French row is created anew. With the setting
  // off again it gets no level, and the number stays 0.
  TGardeResultatsGraphe garde;
  ResultatsClasseCourants()->AjouterService(*FBase, Ligne(FFrancais3A), {}, {}, {}, FAujourdhui);
  EXPECT_EQ(ResultatsClasseCourants()->Chercher(FMetaFrancais)->InfosNiveau.NumeroNiveau, 0u);
}

// Half of the scale or less in an optional service is a code; above, or in another service, the
// average stands.
TEST_F(ResultatsGrapheTest, AnOptionalServicesAverageOfHalfTheScaleOrLessBecomesACode) {
  struct TCas {
    TypeNote Note;
    bool Facultatif;
    TypeNote Attendue;
  };
  // The French average rests on this single grade, so rewriting the grade sets the average
  // exactly.
  FNote = NoteFrancais(N(10));
  // The first two cases surround the limit: 10 becomes the code and 11 stands, so half the scale
  // itself is still replaced. The third has the same 10 in a service that is not optional, and
  // keeps it.
  for (const TCas& cas : {TCas{N(10), true, KMoyenneFacultativeInsuffisante},
                          TCas{N(11), true, N(11)}, TCas{N(10), false, N(10)}}) {
    SCOPED_TRACE(::testing::Message() << cas.Note << " " << cas.Facultatif);
    TypeNoteDEleve note = Table<TXiNoteDEleve>().Donnees(FNote);
    note.Note = cas.Note;
    Table<TXiNoteDEleve>().Modifier(FNote, note);
    // One guard per case: the tables start empty each time, so the entry of the previous case
    // cannot be found in place of the new one.
    TGardeResultatsGraphe garde;
    // The two tables take their lists in a different order. The pupil's takes the options and then
    // the classes, the class's takes pupils, classes and then options. Several of these are
    // written as bare braces, so a swap is hard to spot.
    ResultatsEleveCourants()->AjouterService(*FBase, FEleve3A, Ligne(FFrancais3A, cas.Facultatif),
                                             {}, {F3A}, FAujourdhui);
    ResultatsClasseCourants()->AjouterService(*FBase, Ligne(FFrancais3A, cas.Facultatif),
                                              {FEleve3A}, {F3A}, {}, FAujourdhui);
    const TypeResultatEleve* eleve = ResultatsEleveCourants()->Chercher(FMetaFrancais);
    ASSERT_NE(eleve, nullptr);
    EXPECT_EQ(eleve->InfosServicesEleves.at(0).InfosPeriodes.at(0).MoyennePeriode, cas.Attendue);
    const TypeResultatClasse* classe = ResultatsClasseCourants()->Chercher(FMetaFrancais);
    ASSERT_NE(classe, nullptr);
    EXPECT_EQ(Entrees(*classe).at(0)->InfosEleves.at(0).MoyenneEleve, cas.Attendue);
  }
}

// An optional service whose class average is below half the scale is left out of the class
// results; half the scale stays, and so does a below-half average of a compulsory service.
TEST_F(ResultatsGrapheTest, AnOptionalServiceBelowHalfTheScaleHasNoClassEntry) {
  struct TCas {
    TypeNote Note;
    bool Facultatif;
    size_t Entrees;
  };
  // The limit differs from that of a pupil's average: 9 removes the entry but 10 keeps it, whereas
  // an optional 10 of a pupil already becomes a code.
  FNote = NoteFrancais(N(9));
  for (const TCas& cas : {TCas{N(9), true, 0}, TCas{N(10), true, 1}, TCas{N(9), false, 1}}) {
    SCOPED_TRACE(::testing::Message() << cas.Note << " " << cas.Facultatif);
    TypeNoteDEleve note = Table<TXiNoteDEleve>().Donnees(FNote);
    note.Note = cas.Note;
    Table<TXiNoteDEleve>().Modifier(FNote, note);
    TGardeResultatsGraphe garde;
    // No pupil is given here; the class average alone decides whether the entry is kept.
    ResultatsClasseCourants()->AjouterService(*FBase, Ligne(FFrancais3A, cas.Facultatif), {}, {F3A},
                                              {}, FAujourdhui);
    const TypeResultatClasse* classe = ResultatsClasseCourants()->Chercher(FMetaFrancais);
    // The row of the meta-subject exists even when its one service was left out. It then has no
    // entry, and MoyenneNulle says so, which is how the cases with 0 entries are told from a
    // missing row.
    ASSERT_NE(classe, nullptr);
    EXPECT_EQ(Entrees(*classe).size(), cas.Entrees);
    EXPECT_EQ(classe->InfosPointeur.MoyenneNulle, cas.Entrees == 0);
  }
}

TEST_F(ResultatsGrapheTest,
       AnUnpublishedTranscriptLeavesOutTheClassServiceAndNamesThePupilsPeriod) {
  // The grade of 12 is there in both passes, so whatever disappears in the second one does so
  // because of the publication alone.
  NoteFrancais(N(12));
  // The transcript is looked at only when this option is given; the other tests pass no option
  // here.
  const TypeOptionsCalculMoyenneGraphique controle{ocmg_ControlerPublicationReleve};
  for (const bool publie : {true, false}) {
    SCOPED_TRACE(publie);
    Publier(publie);
    TGardeResultatsGraphe garde;
    ResultatsClasseCourants()->AjouterService(*FBase, Ligne(FFrancais3A), {FEleve3A}, {F3A},
                                              controle, FAujourdhui);
    ResultatsEleveCourants()->AjouterService(*FBase, FEleve3A, Ligne(FFrancais3A), controle, {F3A},
                                             FAujourdhui);
    const TypeResultatClasse* classe = ResultatsClasseCourants()->Chercher(FMetaFrancais);
    ASSERT_NE(classe, nullptr);
    EXPECT_EQ(Entrees(*classe).size(), publie ? 1u : 0u);
    EXPECT_EQ(classe->InfosPointeur.MoyenneNulle, !publie);
    // The two tables react differently. The class loses its entry, while the pupil keeps his
    // service and his period, with "Non publié" as the name and 0 in place of 12.
    const TypeInfosPeriodeNotation& premier = ResultatsEleveCourants()
                                                  ->Chercher(FMetaFrancais)
                                                  ->InfosServicesEleves.at(0)
                                                  .InfosPeriodes.at(0);
    EXPECT_EQ(premier.NomPeriode, publie ? "Trimestre1" : "Non publié");
    EXPECT_EQ(premier.MoyennePeriode, publie ? N(12) : 0);
  }
}

TEST_F(ResultatsGrapheTest, EachGenreGivesItsPeriodsAndAnotherNone) {
  // The service and the grade stay the same and only the genre changes. A yearly genre still gives
  // the pupil a row and a service, but no period, and so no average.
  NoteFrancais(N(12));
  struct TCas {
    TypeGenreNotation Genre;
    std::vector<std::string> Periodes;
  };
  for (const TCas& cas : {TCas{Trimestrielle, {"Trimestre1", "Trimestre2", "Trimestre3"}},
                          TCas{Semestrielle, {"Semestre1", "Semestre2"}}, TCas{Annuelle, {}}}) {
    SCOPED_TRACE(cas.Genre);
    // The context is shared by the whole process, so it is set on every pass, and before the
    // guard, which has to find the new genre already in place.
    Contexte(ParPeriode, T(kIndiceTrimestre1), cas.Genre);
    TGardeResultatsGraphe garde;
    ResultatsEleveCourants()->AjouterService(*FBase, FEleve3A, Ligne(FFrancais3A), {}, {F3A},
                                             FAujourdhui);
    const TypeResultatEleve* ligne = ResultatsEleveCourants()->Chercher(FMetaFrancais);
    ASSERT_NE(ligne, nullptr);
    std::vector<std::string> periodes;
    // The names are collected in their stored order, so the comparison checks the order of the
    // periods as well as their number.
    for (const TypeInfosPeriodeNotation& periode : ligne->InfosServicesEleves.at(0).InfosPeriodes)
      periodes.push_back(periode.NomPeriode);
    EXPECT_EQ(periodes, cas.Periodes);
    EXPECT_EQ(ligne->InfosPointeur.MoyenneNulle, cas.Periodes.empty());
  }
}

// The rows with an average come before those without.
TEST_F(ResultatsGrapheTest, RowsWithoutAverageComeLast) {
  TGardeResultatsGraphe garde;
  TXiResultatImpressionClasse& resultats = *ResultatsClasseCourants();
  // French has no grade in this test, and it is added first. Maths, with its 9, can only come out
  // ahead if the listing itself puts the rows with an average first.
  resultats.AjouterService(*FBase, Ligne(FFrancais3A), {FEleve3A}, {F3A}, {}, FAujourdhui);
  resultats.AjouterService(*FBase, Ligne(FServiceA), {FEleve3A}, {F3A}, {}, FAujourdhui);
  const std::vector<const TypeResultatClasse*> lignes = resultats.ListerParAffichage();
  ASSERT_EQ(lignes.size(), 2u);
  // The cast gives both sides the same unsigned type for the comparison.
  EXPECT_EQ(static_cast<uint32_t>(lignes[0]->InfosMetaMatiere.NumeroMMatiere), FMetaMaths);
  EXPECT_TRUE(lignes[1]->InfosPointeur.MoyenneNulle);
}

TEST_F(ResultatsGrapheTest, TheGuardFreesTheTablesAndRestoresTheContextOnAnException) {
  // The state is copied before the guard exists, so it can be compared with what is left after the
  // exception.
  const TContexteNotationSauve avant = TContexteNotation::Instance().Etat();
  const TypeChoixParNotationParGenre choix = TContexteNotation::Instance().ChoixParNotationParGenre;
  try {
    TGardeResultatsGraphe garde;
    // A failed ASSERT leaves the test by a return, and the guard's destructor runs then too.
    ASSERT_NE(ResultatsClasseCourants(), nullptr);
    ASSERT_NE(ResultatsEleveCourants(), nullptr);
    ASSERT_NE(ResultatsProfesseurCourants(), nullptr);
    // A real calculation comes first, so the guard also has to undo what filling a table does to
    // the context, besides the two changes made by hand below.
    ResultatsEleveCourants()->AjouterService(*FBase, FEleve3A, Ligne(FServiceA), {}, {F3A},
                                             FAujourdhui);
    TContexteNotation::Instance().NumeroPeriodeNotationCourante = T(kIndiceSemestre2);
    TContexteNotation::Instance().NumeroProfesseurCourant = FTitulaire;
    // Leaving the try block by an exception destroys the guard before the handler runs, so all the
    // checks below see the state after its cleanup.
    throw std::runtime_error("interrompu");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(ResultatsClasseCourants(), nullptr);
  EXPECT_EQ(ResultatsEleveCourants(), nullptr);
  EXPECT_EQ(ResultatsProfesseurCourants(), nullptr);
  const TContexteNotation& contexte = TContexteNotation::Instance();
  EXPECT_EQ(contexte.NumeroPeriodeNotationCourante, avant.NumeroPeriodeNotationCourante);
  EXPECT_EQ(contexte.ChoixNotationCourant, avant.ChoixNotationCourant);
  EXPECT_EQ(contexte.GenreNotationCourant, avant.GenreNotationCourant);
  EXPECT_EQ(contexte.PeriodeNotationCalcul.DateFinNotation,
            avant.PeriodeNotationCalcul.DateFinNotation);
  EXPECT_EQ(contexte.ChoixParNotationParGenre, choix);
  // The teacher is compared with 0 and not with the saved copy: none was chosen before the block,
  // and FTitulaire must not remain.
  EXPECT_EQ(contexte.NumeroProfesseurCourant, 0u);
}

// Each teacher's services are found under their meta-subject and the level of their class; a
// service without any average brings neither level nor teacher, and its meta-subject's row alone
// comes last; a line that is no information adds nothing.
TEST_F(ResultatsGrapheTest, TeacherResultsHoldEachLevelsTeachersAndTheirServicesWithAnAverage) {
  const uint32_t niveau = Niveau(F3A, "Troisième");
  NoteFrancais(N(12));
  const uint32_t histoire = NouvelleMatiere("Histoire");
  const uint32_t metaHistoire = Meta(histoire, "HISTOIRE");
  // A service of the other class, 3B, without any grade, so it has no average to bring.
  const uint32_t histoire3B = Service(GS_Matiere, histoire, FAutre, F3B, 0, 0);
  TGardeResultatsGraphe garde;
  TXiResultatImpressionProfesseur& resultats = *ResultatsProfesseurCourants();
  // This is the same French line that counts further down, with only its information mark removed,
  // so the mark alone explains why the table stays empty.
  TypeAffichageService horsInfo = Ligne(FFrancais3A);
  horsInfo.EstInfo = false;
  resultats.AjouterService(*FBase, horsInfo);
  EXPECT_TRUE(resultats.Lignes().empty());
  // History goes in first although it must be listed last, so its place cannot come from the order
  // of insertion.
  for (const uint32_t service : {histoire3B, FFrancais3A, FServiceA})
    resultats.AjouterService(*FBase, Ligne(service));

  const TypeResultatProfesseur* francais = resultats.Chercher(FMetaFrancais);
  ASSERT_NE(francais, nullptr);
  EXPECT_FALSE(francais->MoyenneNulle);
  // 3A is the only class here with an average in French, so there is one level, with one teacher
  // and one service under it.
  ASSERT_EQ(francais->InfosNiveauxProfs.size(), 1u);
  const TypeInfosNiveauProf& troisieme = francais->InfosNiveauxProfs[0];
  EXPECT_EQ(troisieme.InfosNiveau.NumeroNiveau, niveau);
  EXPECT_EQ(troisieme.InfosNiveau.LibelleNiveau, "Troisième");
  ASSERT_EQ(troisieme.InfosProfesseurs.size(), 1u);
  EXPECT_EQ(troisieme.InfosProfesseurs[0].NumeroProfesseur, FAutre);
  EXPECT_EQ(troisieme.InfosProfesseurs[0].CouleurProfesseur, PaletteResultats[0]);
  ASSERT_EQ(troisieme.InfosProfesseurs[0].InfosServices.size(), 1u);
  const TypeInfosService& service = troisieme.InfosProfesseurs[0].InfosServices[0];
  EXPECT_EQ(service.NumeroDuService, FFrancais3A);
  EXPECT_EQ(service.NomMatiere, "Francais");
  EXPECT_EQ(service.InfosMoyenne.MoyenneService, N(12));
  // The lowest average is a plain whole grade, 12, while the service's average beside it is a
  // TypeNote, N(12); the two scales must not be mixed.
  EXPECT_EQ(service.InfosMoyenne.MoyenneBasse, 12);
  EXPECT_EQ(service.InfosMoyenne.MoyennesClassees.at(12), 1);

  const TypeResultatProfesseur* maths = resultats.Chercher(FMetaMaths);
  ASSERT_NE(maths, nullptr);
  ASSERT_EQ(maths->InfosNiveauxProfs.size(), 1u);
  // The teacher found is the one of the sub-subject's service, FCoA, as the line added was
  // FServiceA.
  EXPECT_EQ(maths->InfosNiveauxProfs[0].InfosProfesseurs.at(0).NumeroProfesseur, FCoA);

  const TypeResultatProfesseur* sansMoyenne = resultats.Chercher(metaHistoire);
  ASSERT_NE(sansMoyenne, nullptr);
  EXPECT_TRUE(sansMoyenne->MoyenneNulle);
  EXPECT_TRUE(sansMoyenne->InfosNiveauxProfs.empty());
  // Three rows for three meta-subjects: the row without an average is still listed, behind the two
  // others.
  const std::vector<const TypeResultatProfesseur*> ordre = resultats.ListerParAffichage();
  ASSERT_EQ(ordre.size(), 3u);
  EXPECT_EQ(static_cast<uint32_t>(ordre[0]->InfosMetaMatiere.NumeroMMatiere), FMetaFrancais);
  EXPECT_EQ(static_cast<uint32_t>(ordre[1]->InfosMetaMatiere.NumeroMMatiere), FMetaMaths);
  EXPECT_EQ(static_cast<uint32_t>(ordre[2]->InfosMetaMatiere.NumeroMMatiere), metaHistoire);
}

// The level shows maths before French; the evolution's order follows the labels instead.
TEST_F(ResultatsGrapheTest, ThePupilsRowsListByRankOrByLabelShownRowsFirst) {
  const uint32_t niveau = Niveau(F3A, "Troisième");
  const uint32_t histoire = NouvelleMatiere("Histoire");
  const uint32_t metaHistoire = Meta(histoire, "HISTOIRE");
  const uint32_t histoire3A = Service(GS_Matiere, histoire, FAutre, F3A, 0, 0);
  // Each triple gives the meta-subject, its rank and whether it is shown. History has the lowest
  // rank, 0, but is hidden; if the rank were compared before the shown mark, it would come first.
  for (const auto& [meta, ordre, affiche] :
       {std::tuple{FMetaMaths, 1u, true}, std::tuple{FMetaFrancais, 2u, true},
        std::tuple{metaHistoire, 0u, false}})
    Table<TXiRelationNiveauMetaMatiere>().Creer(
        TypeRelationNiveauMetaMatiere{0, niveau, meta, ordre, affiche});
  NoteFrancais(N(12));
  Reglages(histoire3A, T(kIndiceTrimestre1), true);
  // History gets a grade of its own so that it does have an average. Its last place in both lists
  // then comes from being hidden, and not from the rule that puts rows without an average last.
  Note(Devoir(histoire3A, {.Date = EncoderDate(2025, 10, 9), .Principale = T(kIndiceTrimestre1)}),
       FEleve3A, N(11));
  TGardeResultatsGraphe garde;
  TXiResultatImpressionEleve& resultats = *ResultatsEleveCourants();
  // The services are added as history, French, maths, which is neither of the two orders expected
  // below.
  for (const uint32_t service : {histoire3A, FFrancais3A, FServiceA})
    resultats.AjouterService(*FBase, FEleve3A, Ligne(service), {}, {F3A}, FAujourdhui);
  // Reduces a listing to the numbers of its meta-subjects, so that the whole order is compared at
  // once and a failure prints both sequences.
  const auto metas = [](const std::vector<const TypeResultatEleve*>& ALignes) {
    std::vector<uint32_t> numeros;
    for (const TypeResultatEleve* ligne : ALignes)
      numeros.push_back(static_cast<uint32_t>(ligne->InfosMetaMatiere.NumeroMMatiere));
    return numeros;
  };
  // By rank, maths (1) comes before French (2). By label, FRANCAIS comes before MATHEMATIQUES. The
  // hidden row closes both lists.
  EXPECT_EQ(metas(resultats.ListerParAffichage()),
            (std::vector<uint32_t>{FMetaMaths, FMetaFrancais, metaHistoire}));
  EXPECT_EQ(metas(resultats.ListerParLibelle()),
            (std::vector<uint32_t>{FMetaFrancais, FMetaMaths, metaHistoire}));
}

// In the first case 12, 15 and 15 give a lowest of 12, a highest of 15 and a largest group of 2,
// the two averages at 15. Without any grade, all of these are 0.
TEST(ReductionMoyennesGraphe, CountsTheNumericAveragesPerWholeGradeOfTheScale) {
  struct TCas {
    std::vector<TypeNote> Notes;
    uint16_t Basse, Haute;
    int32_t MaxIdentique;
    std::vector<std::pair<size_t, uint16_t>> Comptes;
  };
  // Grades are held in hundredths, so this is 12.50. It is counted at 12 and not rounded up to 13.
  const TypeNote douzeCinquante = N(12) + 50;
  for (const TCas& cas : {
           TCas{{N(12), N(15), N(15)}, 12, 15, 2, {{12, 1}, {15, 2}, {13, 0}}},
           // Hundredths stay on their whole grade; codes count nowhere.
           TCas{{douzeCinquante, KNoteSansValeur, KNoteAbsent}, 12, 12, 1, {{12, 1}, {13, 0}}},
           // Above the scale: on its last grade.
           TCas{{N(25), N(0)}, 0, 20, 1, {{20, 1}, {0, 1}}},
           TCas{{}, 0, 0, 0, {{0, 0}}},
       }) {
    SCOPED_TRACE(cas.Notes.size());
    TypeTableauDeNotes table;
    // The table holds its grades and their number separately, so both are set from the same case
    // and have to agree.
    table.FTableNotes = cas.Notes;
    table.NombreNotes = static_cast<uint16_t>(cas.Notes.size());
    // The service's average is handed in and comes back untouched: it is 14 even where the only
    // numeric grade is 12.50, or where there is none.
    const TypeInfosMoyenne infos = InfosMoyenneDeTable(table, N(14), 20);
    EXPECT_EQ(infos.MoyenneService, N(14));
    EXPECT_EQ(infos.MoyenneBasse, cas.Basse);
    EXPECT_EQ(infos.MoyenneHaute, cas.Haute);
    EXPECT_EQ(infos.MaxMoyenneIdentique, cas.MaxIdentique);
    // A scale of 20 needs 21 counters, for the grades 0 to 20. The size is asserted first because
    // the loop below indexes without a bounds check; 25 is expected at index 20, the last one.
    ASSERT_EQ(infos.MoyennesClassees.size(), 21u);
    for (const auto& [note, compte] : cas.Comptes)
      EXPECT_EQ(infos.MoyennesClassees[note], compte) << note;
  }
}

// The colour follows the position in the selection, not the number itself. 46 is at position 6 and
// takes the seventh colour; 47, at position 7, starts again with the first, and 48 takes the
// second. 99 is not in the selection and gets the first colour.
TEST(PaletteResultatsGraphe, AnEntryTakesTheColourOfItsPositionInTurnAndOutsideTheFirst) {
  const std::vector<uint32_t> selection{40, 41, 42, 43, 44, 45, 46, 47, 48};
  struct TCas {
    uint32_t Numero;
    TColor Couleur;
  };
  for (const TCas& cas : {TCas{40, 0x00FFFF}, TCas{41, 0x00FF00}, TCas{46, 0x6666FF},
                          TCas{47, 0x00FFFF}, TCas{48, 0x00FF00}, TCas{99, 0x00FFFF}}) {
    SCOPED_TRACE(cas.Numero);
    EXPECT_EQ(CouleurResultat(selection, cas.Numero), cas.Couleur);
  }
  // With an empty selection no entry has a position, and the first colour is again the answer.
  EXPECT_EQ(CouleurResultat({}, 40), 0x00FFFFu);
}

}  // namespace
}  // namespace calvane
