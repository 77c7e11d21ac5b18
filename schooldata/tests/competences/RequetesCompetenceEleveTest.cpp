/*
 * Fills a small school and checks the readers that answer questions about one pupil's competence
 * results. GoogleTest builds a new fixture for each test, so the constructor's rows are there
 * before a test adds its own. Dated results follow one path: an evaluation is linked to a
 * sub-item, and the link carries the pupil's level. Tests call the readers through Requetes() and
 * compare dates, or row numbers in the order expected. Rows that name records which do not exist
 * go through CreerSansControle; the rest use the table's own creation, so what they refer to must
 * be created first.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "schooldata/competences/Requetes_CompetenceEleve.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_InfosBrevetEleve.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationEleveCompetence.h"
#include "schooldata/competences/TableMrv_RelationEleveElementPilier.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationEleveSousItem.h"
#include "schooldata/competences/TableMrv_RelationEvaluationEleve.h"
#include "schooldata/competences/TableMrv_RelationEvaluationSousItem.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/tests/base/CreerSansControle.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

TDateTime JourCompetenceEleve(int32_t AAnnee, int32_t AMois, int32_t AJour) {
  return EncoderDate(AAnnee, AMois, AJour);
}

// Martin is in 3A and in the group G1 (built on 3A) all year; Durand is in
// 3A too. Martin's levels: E1 (3A, 10 Oct.) acquired, E2 (3A, 20 Nov.)
// absent, E3 (G1, 5 Dec.) at level 0, E4 (4B, 15 Jan.) acquired, and on a link
// of an earlier year naming E5 (3A, 1 Feb.) acquired; Durand is acquired on E1
// and not evaluated on E4. The evaluations and their links name bare numbers:
// only the pupil's readers are under test.
class RequetesCompetenceEleveTest : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  // X appears in the parameter only as X::TypeArticle, from which the compiler can't deduce it, so
  // callers must name the table type, as in SansControle<TXiRelationEleveSousItem>(ligne).
  template <class X>
  uint32_t SansControle(typename X::TypeArticle AArticle) {
    return essai::CreerSansControle(Table<X>(), AArticle);
  }
  // The order matters: the group needs the number of 3A, memberships need pupils, classes and
  // groups, and a level needs its link, which needs its evaluation. The member initialisers run
  // before this body, so FCompteur starts at 0 here.
  RequetesCompetenceEleveTest() {
    FAcquis = Niveau(OCNDA_Acquis, "Acquis", 1);
    FAbsent = Niveau(OCNDA_Absent, "Absent", 2);
    FNonEvalue = Niveau(OCNDA_NonEvalue, "Non évalué", 3);
    F3A = NouvelleClasse("3A");
    F4B = NouvelleClasse("4B");
    FG1 = Groupe("G1", F3A);
    FMartin = NouvelEleve("MARTIN");
    FDurand = NouvelEleve("DURAND");
    FLeroy = NouvelEleve("LEROY");
    Membre(FMartin, TypeGenreRessource::Classe, F3A);
    Membre(FMartin, TypeGenreRessource::Groupe, FG1);
    Membre(FDurand, TypeGenreRessource::Classe, F3A);
    // The five evaluations are created in a row, before any link, so that the shared counter gives
    // them the labels E1 to E5. A call to Lien between two of them would shift the labels that
    // follow.
    FE1 = Evaluation(TypeGenreRessource::Classe, F3A, JourCompetenceEleve(2025, 10, 10));
    FE2 = Evaluation(TypeGenreRessource::Classe, F3A, JourCompetenceEleve(2025, 11, 20));
    FE3 = Evaluation(TypeGenreRessource::Groupe, FG1, JourCompetenceEleve(2025, 12, 5));
    FE4 = Evaluation(TypeGenreRessource::Classe, F4B, JourCompetenceEleve(2026, 1, 15));
    FE5 = Evaluation(TypeGenreRessource::Classe, F3A, JourCompetenceEleve(2026, 2, 1));
    // Each call to Lien makes a new link, even for an evaluation already linked: after five
    // evaluations the counter goes from 6 to 12, so the sub-items are 506 to 512. E1 thus has two
    // links, 506 for Martin and 511 for Durand.
    FMartinE1 = NiveauDEleve(FMartin, Lien(FE1), FAcquis);
    FMartinE2 = NiveauDEleve(FMartin, Lien(FE2), FAbsent);
    // Level 0 names no acquisition level at all, yet the row still counts as a result: the date
    // tests expect 5 December from it.
    NiveauDEleve(FMartin, Lien(FE3), 0);
    NiveauDEleve(FMartin, Lien(FE4), FAcquis);
    // E5 is dated 1 February, later than E4. A reader that matched the evaluation number without
    // looking at the link's genre would therefore return 1 February instead of 15 January, and the
    // tests would show it.
    NiveauDEleve(FMartin, Lien(FE5, tGE_EvaluationHistorique), FAcquis);
    FDurandE1 = NiveauDEleve(FDurand, Lien(FE1), FAcquis);
    // This is Durand's one level outside 3A, so a search limited to 4B meets nothing but a
    // not-evaluated level and must give 0.
    NiveauDEleve(FDurand, Lien(FE4), FNonEvalue);
  }

  // Hides the base template of the same name so that tests can write Requetes() without a type.
  // The qualified call is needed, since the unqualified name would find this method again.
  TRequetesCompetenceEleve& Requetes() {
    return essai::TBaseXiMrvEssai::Requetes<TRequetesCompetenceEleve>();
  }

  // Returns the number of the level with this origin and creates it only if the table has none.
  // When the level exists, the label and the order passed in are ignored.
  uint32_t Niveau(TypeOrigineCreationNiveauDAcquisition AOrigine, const char* ALibelle,
                  int32_t AOrdre) {
    auto& niveaux = Table<TXiNiveauDAcquisition>();
    // A result of 0 means that no level has this origin, so the method goes on to create one.
    if (const uint32_t existant = niveaux.NiveauDOrigineCreation(AOrigine)) return existant;
    TypeNiveauDAcquisition niveau = niveaux.NouvelArticle();
    niveau.OrigineCreation = AOrigine;
    niveau.Libelle = ALibelle;
    niveau.Ordre = 100 + AOrdre;
    return niveaux.Creer(niveau);
  }
  // Creates a group with a single component, the class given. The group comes first because the
  // component row stores its number.
  uint32_t Groupe(const char* ANom, uint32_t AClasse) {
    TypeGroupe groupe = Table<TXiGroupe>().NouvelArticle();
    groupe.NomCALVANE = ANom;
    groupe.NomZAV = ANom;
    const uint32_t numero = Table<TXiGroupe>().Creer(groupe);
    TypeRelationGroupeComposante composante;
    composante.NumeroGroupe = numero;
    composante.GenreComposante = TypeGenreRessource::Classe;
    composante.NumeroComposante = AClasse;
    Table<TXiRelationGroupeComposante>().Creer(composante);
    return numero;
  }
  // DateValidation is the date the readers compare with the bounds of a period. The resource may
  // be a class or a group, and its number means nothing without the genre beside it.
  uint32_t Evaluation(TypeGenreRessource AGenre, uint32_t ARessource, TDateTime ADate) {
    auto& evaluations = Table<TXiEvaluation>();
    TypeEvaluation evaluation = evaluations.NouvelArticle();
    evaluation.Libelle = "E" + std::to_string(++FCompteur);
    evaluation.GenreRessource = AGenre;
    evaluation.NumeroRessource = ARessource;
    evaluation.DateValidation = ADate;
    return essai::CreerSansControle(evaluations, evaluation);
  }
  // A link of the evaluation to a sub-item of its own.
  uint32_t Lien(uint32_t AEvaluation, TypeGenreEvaluation AGenre = tGE_Evaluation) {
    // The genre says in which set of evaluations the number is to be read, that of the current
    // year or that of earlier years. The same number with the other genre is another evaluation.
    TypeRelationEvaluationSousItem lien;
    lien.GenreEvaluation = AGenre;
    lien.NumeroEvaluation = AEvaluation;
    lien.NumeroSousItem = 500 + ++FCompteur;
    return essai::CreerSansControle(Table<TXiRelationEvaluationSousItem>(), lien);
  }
  // Gives a pupil a level on one link. The number returned is that of the level row, which the
  // readers of pupil relations list, and not that of the evaluation.
  uint32_t NiveauDEleve(uint32_t AEleve, uint32_t ALien, uint32_t ANiveau) {
    TypeRelationEvaluationEleve niveau;
    niveau.NumeroRelationEvaluationSousItem = ALien;
    niveau.NumeroEleve = AEleve;
    niveau.NumeroNiveauDAcquisition = ANiveau;
    return essai::CreerSansControle(Table<TXiRelationEvaluationEleve>(), niveau);
  }
  uint32_t Pilier(const char* ACode, int32_t AOrdre) {
    TypePilierDeCompetence pilier = Table<TXiPilierDeCompetence>().NouvelArticle();
    pilier.Code = ACode;
    pilier.Libelle = ACode;
    pilier.Ordre = AOrdre;
    return Table<TXiPilierDeCompetence>().Creer(pilier);
  }

  // The period holds the dates of all five evaluations, so a result missing from a search between
  // these bounds was left out for another reason than its date.
  const TDateTime FDebut = JourCompetenceEleve(2025, 9, 1);
  const TDateTime FFin = JourCompetenceEleve(2026, 7, 3);
  // Shared by Evaluation, Lien and one test's subject order, so a value is used once across all
  // three.
  int32_t FCompteur = 0;
  uint32_t FAcquis = 0;
  uint32_t FAbsent = 0;
  uint32_t FNonEvalue = 0;
  uint32_t F3A = 0;
  uint32_t F4B = 0;
  uint32_t FG1 = 0;
  uint32_t FMartin = 0;
  uint32_t FDurand = 0;
  uint32_t FLeroy = 0;
  uint32_t FE1 = 0;
  uint32_t FE2 = 0;
  uint32_t FE3 = 0;
  uint32_t FE4 = 0;
  uint32_t FE5 = 0;
  uint32_t FMartinE1 = 0;
  uint32_t FMartinE2 = 0;
  uint32_t FDurandE1 = 0;
};

TEST_F(RequetesCompetenceEleveTest, TheLastDateInAResourceCountsItsRelatedGroups) {
  // In the first row, E1 gives 10 October, E2 is absent, E3 counts because G1 is built on 3A, E4
  // is of another class and E5 has an earlier year's link: 5 December is left. Stopping at 30
  // November removes E3, and the date falls back to 10 October, not to the absent level of 20
  // November.
  const struct {
    const char* Nom;
    uint32_t Eleve;
    uint32_t Ressource;
    TypeGenreRessource Genre;
    TDateTime Debut;
    TDateTime Fin;
    TDateTime Attendu;
  } cas[] = {
      {"a class finds the group its pupil attended; the earlier year's link is skipped", FMartin,
       F3A, TypeGenreRessource::Classe, FDebut, FFin, JourCompetenceEleve(2025, 12, 5)},
      {"the absent level never moves the date", FMartin, F3A, TypeGenreRessource::Classe, FDebut,
       JourCompetenceEleve(2025, 11, 30), JourCompetenceEleve(2025, 10, 10)},
      {"a level dated on both bounds counts", FMartin, F3A, TypeGenreRessource::Classe,
       JourCompetenceEleve(2025, 10, 10), JourCompetenceEleve(2025, 10, 10),
       JourCompetenceEleve(2025, 10, 10)},
      {"a group, at level 0", FMartin, FG1, TypeGenreRessource::Groupe, FDebut, FFin,
       JourCompetenceEleve(2025, 12, 5)},
      {"a class the pupil is not in", FMartin, F4B, TypeGenreRessource::Classe, FDebut, FFin,
       JourCompetenceEleve(2026, 1, 15)},
      {"another genre has no related group", FMartin, F3A, TypeGenreRessource::Salle, FDebut, FFin,
       0},
      {"a not-evaluated level only", FDurand, F4B, TypeGenreRessource::Classe, FDebut, FFin, 0},
      {"a pupil without levels", FLeroy, F3A, TypeGenreRessource::Classe, FDebut, FFin, 0},
  };
  // EXPECT lets the loop go on after a mismatch, and the row's name tells which case failed.
  for (const auto& c : cas)
    EXPECT_EQ(Requetes().DateDerniereEvaluationOuValidationNonAbsDEleveDansLaRessourceEntreLesDates(
                  c.Eleve, c.Ressource, c.Genre, c.Debut, c.Fin),
              c.Attendu)
        << c.Nom;
  // The class with the later date comes first on purpose. A reader that kept the answer of the
  // last class would give 5 December, from 3A and its group, instead of 15 January.
  const uint32_t classes[] = {F4B, F3A};
  EXPECT_EQ(Requetes().DateDerniereEvaluationDEleveDansLesRessources(
                FMartin, classes, TypeGenreRessource::Classe, FDebut, FFin),
            JourCompetenceEleve(2026, 1, 15));
  // With no resource to search, the last date is 0, the same value as for a pupil without levels.
  EXPECT_EQ(Requetes().DateDerniereEvaluationDEleveDansLesRessources(
                FMartin, {}, TypeGenreRessource::Classe, FDebut, FFin),
            0);
}

TEST_F(RequetesCompetenceEleveTest, TheDatesOutsideResourcesCountOtherGenres) {
  auto& requetes = Requetes();
  const uint32_t classes[] = {F3A, F4B};
  // Leaving out 3A removes E1 and E2 but keeps E3 and E4, so the latest date is that of E4 in 4B.
  EXPECT_EQ(requetes.DateDerniereEvaluationOuValidationNonAbsDEleveSaufPourLaRessourceEntreLesDates(
                FMartin, F3A, TypeGenreRessource::Classe, FDebut, FFin),
            JourCompetenceEleve(2026, 1, 15));
  EXPECT_EQ(
      requetes.DateDerniereEvaluationOuValidationNonAbsDEleveSaufPourLesRessourcesEntreLesDates(
          FMartin, classes, TypeGenreRessource::Classe, FDebut, FFin),
      JourCompetenceEleve(2025, 12, 5))
      << "the group is of another genre";
  // Without any resource filter the latest date is still E4's: the level on E5 hangs from an
  // earlier year's link.
  EXPECT_EQ(
      requetes.DateDerniereEvaluationOuValidationNonAbsDEleveEntreLesDates(FMartin, FDebut, FFin),
      JourCompetenceEleve(2026, 1, 15));
  EXPECT_EQ(
      requetes.DatePremiereEvaluationOuValidationNonAbsDEleveEntreLesDates(FMartin, FDebut, FFin),
      JourCompetenceEleve(2025, 10, 10));
  // Here G1 is not treated as part of 3A, unlike in the search inside a class: leaving out 3A
  // drops E1 of 10 October, and the first date becomes that of E3, held by the group.
  EXPECT_EQ(requetes.DatePremiereEvaluationOuValidationNonAbsDEleveSaufPourLaRessourceEntreLesDates(
                FMartin, F3A, TypeGenreRessource::Classe, FDebut, FFin),
            JourCompetenceEleve(2025, 12, 5));
  // A search for the first date has to start from a value above every real date, so an empty
  // result can't be recognised by testing for 0. Callers must compare with the constant.
  EXPECT_EQ(
      requetes.DatePremiereEvaluationOuValidationNonAbsDEleveEntreLesDates(FLeroy, FDebut, FFin),
      TRequetesCompetenceEleve::kDatePlusGrande)
      << "no level gives the largest date, not 0";
  // The constant is 2 to the power 63, which a double holds exactly, so comparing for equality is
  // sound here.
  EXPECT_EQ(TRequetesCompetenceEleve::kDatePlusGrande, 9223372036854775808.0);
}

TEST_F(RequetesCompetenceEleveTest, APupilsEvaluationsInAResourceOverAPeriod) {
  auto& requetes = Requetes();
  // Of Martin's five levels only the one on E1 is left: E2 is absent, E3 belongs to the group, E4
  // to 4B, and E5 is reached by an earlier year's link.
  EXPECT_EQ(requetes.ListerEvaluationsDEleveDansLaRessourceEntre(
                FMartin, F3A, TypeGenreRessource::Classe, FDebut, FFin, false),
            Numeros{FE1});
  EXPECT_EQ(requetes.ListerToutesEvaluationsDEleveDansLaRessourceEntre(
                FMartin, F3A, TypeGenreRessource::Classe, FDebut, FFin),
            (Numeros{FE1, FE2}))
      << "absent kept, the earlier year's link still left out";
  // Starting on 1 November drops E1 of 10 October and keeps E2 of 20 November, which shows that
  // the lower bound applies to this variant too.
  EXPECT_EQ(requetes.ListerToutesEvaluationsDEleveDansLaRessourceEntre(
                FMartin, F3A, TypeGenreRessource::Classe, JourCompetenceEleve(2025, 11, 1), FFin),
            Numeros{FE2});
  // This reader gives the numbers of the level rows, not of the evaluations, and it keeps the
  // absent level as well.
  const uint32_t classes[] = {F3A};
  EXPECT_EQ(requetes
                .ListerRelationsEleveDansLesRessourcesEntre(
                    FMartin, classes, TypeGenreRessource::Classe, FDebut, FFin)
                .Items(),
            (Numeros{FMartinE1, FMartinE2}));
  const uint32_t groupes[] = {FG1};
  EXPECT_EQ(requetes.ListerDatesEvaluationsDEleveDansLesGroupes(FMartin, groupes, FDebut, FFin),
            std::vector<TDateTime>{JourCompetenceEleve(2025, 12, 5)});
  // The fixture makes one group, so the next number differs from it, and E3 must not be found
  // under it.
  const uint32_t autres[] = {FG1 + 1};
  EXPECT_TRUE(
      requetes.ListerDatesEvaluationsDEleveDansLesGroupes(FMartin, autres, FDebut, FFin).empty());
  // The period ends one day before E3, so the group's only dated level falls outside it.
  EXPECT_TRUE(requetes
                  .ListerDatesEvaluationsDEleveDansLesGroupes(FMartin, groupes, FDebut,
                                                              JourCompetenceEleve(2025, 12, 4))
                  .empty());
}

TEST_F(RequetesCompetenceEleveTest, TheLevelsOfAResourcesEvaluationsAreOfTheCurrentYear) {
  auto& requetes = Requetes();
  // The search starts from the resource and not from a pupil, so Durand's level on E1 is listed
  // with Martin's two. Martin's level on E5 is missing although E5 is of 3A, because its link is
  // of an earlier year.
  EXPECT_EQ(
      requetes.ListerRelationsEleveDesEvaluationsDeLaRessource(F3A, TypeGenreRessource::Classe)
          .Items(),
      (Numeros{FMartinE1, FMartinE2, FDurandE1}));
  // The one row is Martin's level 0 on E3: a row without an acquisition level is listed too.
  EXPECT_EQ(
      requetes.ListerRelationsEleveDesEvaluationsDeLaRessource(FG1, TypeGenreRessource::Groupe)
          .Count(),
      1);
  EXPECT_EQ(requetes.ListerRelationsEleveDesEvaluationsDeLaRessource(F3A, TypeGenreRessource::Salle)
                .Count(),
            0);
}

TEST_F(RequetesCompetenceEleveTest, TheMostRecentResultsComeFirstWithinTheLimit) {
  // Leroy: competence results of 10, 8 and 6 October, then a sub-item result
  // of 9 October, an element result of 8 October and one before the year.
  // Rows written without the checks of their references: only their dates
  // are under test.
  std::vector<uint32_t> resultats;
  // The rows are created from the latest date to the earliest, and resultats keeps their numbers
  // in that order, so resultats[0] is the result of 10 October.
  for (int32_t jour : {10, 8, 6}) {
    TypeRelationEleveCompetence resultat;
    resultat.NumeroEleve = FLeroy;
    resultat.NumeroCompetence = 700 + static_cast<uint32_t>(jour);
    resultat.NumeroRelationElevePilier = 1;
    resultat.DateEvaluation = JourCompetenceEleve(2025, 10, jour);
    resultats.push_back(SansControle<TXiRelationEleveCompetence>(resultat));
  }
  TypeRelationEleveSousItem sousItem;
  sousItem.NumeroEleve = FLeroy;
  sousItem.NumeroSousItem = 800;
  sousItem.NumeroRelationElevePilier = 1;
  sousItem.Date = JourCompetenceEleve(2025, 10, 9);
  const uint32_t resultatSousItem = SansControle<TXiRelationEleveSousItem>(sousItem);
  TypeRelationEleveElementPilier element;
  element.NumeroEleve = FLeroy;
  element.NumeroElementPilier = 900;
  element.NumeroRelationElevePilier = 1;
  element.Date = JourCompetenceEleve(2025, 10, 8);
  const uint32_t resultatElement = SansControle<TXiRelationEleveElementPilier>(element);
  // The same structure is used again for a second element, so only the number and the date change.
  // 20 August 2025 lies before the school year that starts on 1 September.
  element.NumeroElementPilier = 901;
  element.Date = JourCompetenceEleve(2025, 8, 20);
  SansControle<TXiRelationEleveElementPilier>(element);

  // Reduces each item to its row number and genre. Both are needed, because rows of different
  // tables may have the same number.
  auto resume = [](const std::vector<TypeNiveauDAcquisitionDate>& AListe) {
    std::vector<std::pair<uint32_t, int32_t>> items;
    for (const auto& item : AListe)
      items.emplace_back(item.Numero, static_cast<int32_t>(item.Genre));
    return items;
  };
  std::vector<TypeNiveauDAcquisitionDate> liste;
  // Five results fall within the year: 10, 9, 8, 8 and 6 October. A limit of 3 cuts between the
  // two of 8 October, so the order of equal dates decides which one is kept.
  Requetes().ListerDerniersResultatsDates(FLeroy, 3, liste);
  EXPECT_EQ(resume(liste),
            (std::vector<std::pair<uint32_t, int32_t>>{{resultats[0], TDC_Competence},
                                                       {resultatSousItem, TDC_SousItem},
                                                       {resultatElement, TDC_EltPilier}}))
      << "10, 9, 8: the later-added result of 8 October goes first";
  // The list is passed by reference, so it is emptied to make sure that the size checked next
  // comes from this call alone.
  liste.clear();
  Requetes().ListerDerniersResultatsDates(FLeroy, 10, liste);
  EXPECT_EQ(liste.size(), 5u) << "the result before the year is ignored";

  liste.clear();
  // Martin's results come from evaluation levels. E1 to E4 count, the absent level and level 0
  // included, because this list is not limited to acquired levels.
  Requetes().ListerDerniersResultatsDates(FMartin, 10, liste);
  // ASSERT stops the test here on a mismatch: front() on an empty list would be undefined
  // behaviour.
  ASSERT_EQ(liste.size(), 4u) << "the earlier year's link is not dated";
  EXPECT_EQ(liste.front().Date, JourCompetenceEleve(2026, 1, 15));
  EXPECT_EQ(liste.front().Genre, TDC_RelationESI);
}

// A pupil holds one result on an item per pupil-pillar row (one per service through which the
// pillar is followed); each is found by the three keys together.
TEST_F(RequetesCompetenceEleveTest, AResultIsFoundByItsPupilItemAndPupilPillarRow) {
  // Runs the same checks on three tables whose rows differ in the field that names the item. The
  // field comes as a pointer to member, and the row type is taken from the table; the reference
  // has to be removed first, because dereferencing a pointer yields one.
  const auto cles = [&](auto ATable, auto AChamp) {
    using TypeArticle = typename std::remove_reference_t<decltype(*ATable)>::TypeArticle;
    TypeArticle ligne;
    ligne.NumeroEleve = FMartin;
    ligne.*AChamp = 7;
    ligne.NumeroRelationElevePilier = 1;
    // The two rows share the pupil and the item 7 and differ only in the pupil-pillar row, so a
    // search on two keys could not tell them apart.
    const uint32_t premier = essai::CreerSansControle(*ATable, ligne);
    ligne.NumeroRelationElevePilier = 2;
    const uint32_t second = essai::CreerSansControle(*ATable, ligne);
    EXPECT_EQ(ATable->ChercherRelation(FMartin, 7, 1), premier);
    EXPECT_EQ(ATable->ChercherRelation(FMartin, 7, 2), second);
    // Each of the three misses changes one key of an existing row, so none of the keys can be
    // ignored without a failure here.
    EXPECT_EQ(ATable->ChercherRelation(FDurand, 7, 1), 0u);
    EXPECT_EQ(ATable->ChercherRelation(FMartin, 8, 1), 0u);
    EXPECT_EQ(ATable->ChercherRelation(FMartin, 7, 3), 0u);
  };
  cles(&Table<TXiRelationEleveCompetence>(), &TypeRelationEleveCompetence::NumeroCompetence);
  cles(&Table<TXiRelationEleveElementPilier>(),
       &TypeRelationEleveElementPilier::NumeroElementPilier);
  cles(&Table<TXiRelationEleveSousItem>(), &TypeRelationEleveSousItem::NumeroSousItem);
}

TEST_F(RequetesCompetenceEleveTest, SubItemResultsAndLanguageServices) {
  TypeRelationEleveSousItem resultat;
  resultat.NumeroEleve = FLeroy;
  resultat.NumeroSousItem = 42;
  resultat.NumeroRelationElevePilier = 1;
  // Without the checks of its references: only the sub-item is under test.
  SansControle<TXiRelationEleveSousItem>(resultat);
  // One sub-item with a result is enough: 42 has Leroy's result and 41 has none.
  const uint32_t avec[] = {41, 42};
  const uint32_t sans[] = {41, 43};
  EXPECT_TRUE(Requetes().SousItemsAvecResultats(avec));
  EXPECT_FALSE(Requetes().SousItemsAvecResultats(sans));

  const uint32_t math = Pilier("MATH", 1);
  const uint32_t langue = Pilier("LVE-A2", 2);
  // For a pillar that is not the language one, the answer is a list holding the single number 0,
  // not an empty list. A loop over the list therefore still runs once, with no service.
  EXPECT_EQ(Requetes().ListerServicesDuPilierPourEleve(math, FMartin), Numeros{0});

  // 3A has an English (a language) and a Maths service.
  TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
  professeur.Nom = "P1";
  // The qualified name calls the Creer of TCustomXi, which takes the address of the row.
  const uint32_t prof = Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  const uint32_t anglais = NouvelleMatiere("Anglais");
  // The subject is marked as a language after its creation: the row is read back, changed and
  // written again, so its other fields stay as they were.
  TypeMatiere matiere = Table<TXiMatiere>().Donnees(anglais);
  matiere.EstLVE = true;
  Table<TXiMatiere>().Modifier(anglais, matiere);
  auto service = [&](uint32_t AMatiere) {
    auto& services = Table<TXiService>();
    TypeService ligne = services.NouvelArticle();
    ligne.GenreService = GS_Matiere;
    ligne.NumeroMatiere = AMatiere;
    ligne.NumeroClasse = F3A;
    ligne.NumeroProfesseur = prof;
    const uint32_t numero = services.Creer(ligne);
    // The row is read back to get the stored Ident, and the service is then made its own parent.
    // This can't be done before the creation, as the Ident is copied from the stored row.
    ligne = services.Donnees(numero);
    ligne.IdentServicePere = ligne.Ident;
    services.Modifier(numero, ligne);
    return numero;
  };
  const uint32_t serviceAnglais = service(anglais);
  // The Maths service has the same class and teacher as the English one, so only the subject's
  // language mark can keep it out of the list.
  service(NouvelleMatiere("Maths"));
  EXPECT_EQ(Requetes().ListerServicesDuPilierPourEleve(langue, FMartin), Numeros{serviceAnglais});
  // Leroy belongs to no class or group here, so no service of 3A reaches him: the list is empty,
  // unlike the list holding 0 given for the other pillar.
  EXPECT_TRUE(Requetes().ListerServicesDuPilierPourEleve(langue, FLeroy).empty());
}

TEST_F(RequetesCompetenceEleveTest, AValidationIsPreventedByADepartureOrAMissingLanguage) {
  const uint32_t math = Pilier("MATH", 1);
  const uint32_t langue = Pilier("LVE-A2", 2);
  TypePalier palier;
  palier.Code = "P3";
  palier.Libelle = "Palier 3";
  const uint32_t p3 = Table<TXiPalier>().Creer(palier);
  // Durand is the pupil with a departure date; the other two are left as the fixture made them.
  TypeEleve parti = Table<TXiEleve>().Donnees(FDurand);
  parti.DateSortieEtablissement = JourCompetenceEleve(2025, 12, 20);
  Table<TXiEleve>().Modifier(FDurand, parti);
  // Martin's exam information at P3 names a pupil/pillar result with service 77.
  TypeRelationElevePilierDeCompetence relation;
  relation.NumeroEleve = FMartin;
  relation.NumeroPilierDeCompetence = langue;
  relation.NumeroPalier = p3;
  relation.NumeroService = 77;
  // The exam information doesn't hold the language itself. It points to the pupil-pillar row,
  // whose service stands for the language, so that row must be written first.
  TypeInfosBrevetEleve infos;
  infos.NumeroEleve = FMartin;
  infos.NumeroPalier = p3;
  // Service 77 does not exist: the row is written without its checks.
  infos.NumeroRelationElevePilier = SansControle<TXiRelationElevePilierDeCompetence>(relation);
  Table<TXiInfosBrevetEleve>().Creer(infos);

  using R = TypeValidationsEleveImpossible;
  // Leroy has no exam information at P3, so the language pillar reports the missing language.
  // Giving service 5 removes that reason, and so does Martin's row with service 77. For MATH the
  // language is not looked at.
  const struct {
    const char* Nom;
    uint32_t Eleve;
    uint32_t Service;
    uint32_t Pilier;
    R Attendu;
  } cas[] = {
      {"another pillar only reports a departure", FDurand, 0, math,
       R{VEI_EstSortiDeLEtablissement}},
      {"another pillar, present pupil", FLeroy, 0, math, R{}},
      {"the language pillar without exam language", FLeroy, 0, langue,
       R{VEI_EstSansLangueSocleCommun}},
      {"both reasons", FDurand, 0, langue,
       R{VEI_EstSortiDeLEtablissement, VEI_EstSansLangueSocleCommun}},
      {"a service given", FLeroy, 5, langue, R{}},
      {"the exam information names the language", FMartin, 0, langue, R{}},
  };
  for (const auto& c : cas) {
    // The set starts with a reason in it, so the cases that expect an empty set also prove that
    // the reader clears what the caller passed.
    R raisons{VEI_EstSansLangueSocleCommun};
    const bool possible =
        Requetes().ValidationEleveImpossible(c.Eleve, p3, raisons, c.Service, c.Pilier);
    EXPECT_TRUE(raisons == c.Attendu) << c.Nom;
    // The result is true when no reason was found, which is the opposite of what the method's name
    // suggests.
    EXPECT_EQ(possible, c.Attendu.Vide()) << c.Nom;
  }
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

TEST_F(RequetesCompetenceEleveTest, TheFirstLanguageRowAtP3IsTheOneOfAFirstLanguage) {
  const uint32_t langue = Pilier("LVE-A2", 2);
  EXPECT_EQ(Requetes().RelationLV1AuPalier3(FMartin), 0u) << "no stage P3";
  TypePalier palier;
  palier.Code = "P3";
  palier.Libelle = "Palier 3";
  const uint32_t p3 = Table<TXiPalier>().Creer(palier);
  // The same structure serves for the second stage, with a new code, label and order; p3 keeps the
  // number of the row already written.
  palier.Code = "P2";
  palier.Libelle = "Palier 2";
  palier.Ordre = 2;
  const uint32_t p2 = Table<TXiPalier>().Creer(palier);

  TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
  professeur.Nom = "P1";
  const uint32_t prof = Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  // Builds what the reader has to go through: a service of 3A, its subject, and the meta-subject
  // whose label says LV1 or LV2. Returns the number of the service.
  auto matiereDe = [&](const char* ALibelle, const char* AMetaMatiere) {
    TypeMetaMatiere meta = Table<TXiMetaMatiere>().NouvelArticle();
    meta.Libelle = AMetaMatiere;
    // The fixture has already used 12 values, so the two meta-subjects get the orders 13 and 14
    // and do not share one.
    meta.Ordre = static_cast<uint32_t>(++FCompteur);
    const uint32_t matiere = NouvelleMatiere(ALibelle);
    TypeMatiere ligne = Table<TXiMatiere>().Donnees(matiere);
    ligne.NumeroMetaMatiere = Table<TXiMetaMatiere>().Creer(meta);
    Table<TXiMatiere>().Modifier(matiere, ligne);
    auto& services = Table<TXiService>();
    TypeService service = services.NouvelArticle();
    service.GenreService = GS_Matiere;
    service.NumeroMatiere = matiere;
    service.NumeroClasse = F3A;
    service.NumeroProfesseur = prof;
    return services.Creer(service);
  };
  // German, the second language, is created before English, so taking the first language service
  // found would give the wrong row.
  const uint32_t allemand = matiereDe("Allemand", "LV2");
  const uint32_t anglais = matiereDe("Anglais", "LV1");
  auto relation = [&](uint32_t APalier, uint32_t AService) {
    TypeRelationElevePilierDeCompetence ligne;
    ligne.NumeroEleve = FMartin;
    ligne.NumeroPilierDeCompetence = langue;
    ligne.NumeroPalier = APalier;
    ligne.NumeroService = AService;
    return Table<TXiRelationElevePilierDeCompetence>().Creer(ligne);
  };
  // None of these three rows may match: the first has no service, the second is at P3 with the
  // second language, and the third has the first language at the wrong stage.
  relation(p3, 0);
  relation(p3, allemand);
  relation(p2, anglais);
  EXPECT_EQ(Requetes().RelationLV1AuPalier3(FMartin), 0u) << "LV1 only at P2";
  // This row alone joins P3 and the LV1 service, and it is written last, so the reader has to pass
  // over the earlier rows to reach it.
  const uint32_t attendue = relation(p3, anglais);
  EXPECT_EQ(Requetes().RelationLV1AuPalier3(FMartin), attendue);
  EXPECT_EQ(Requetes().RelationLV1AuPalier3(FDurand), 0u);
}

}  // namespace
}  // namespace calvane
