/*
 * Exercises the free functions that answer questions about the current rows of the current base:
 * grades of the current pupil, punishments, and the text of a duration. The fixture fills a test
 * base, publishes it in a singleton and makes one assessment current. Each test then sets current
 * rows in the tables and calls functions that mostly take no base or pupil, so the answer depends
 * on that shared state. The singleton outlives a test, so the destructor has to undo what the
 * constructor published.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/temps/OutilDuree.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TestsBaseCouranteNotes.h"
#include "schooldata/notes/Note.h"
#include "schooldata/tests/eleves/RequetesEleveEssai.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"

namespace calvane {
namespace {

using essai::JourRequetesEleve;

// Pupil FEleve is in class A all year; FSansClasse in no class. One
// assessment on 6 October; the grade module's period test answers FPeriode
// and records the class it is asked about.
class TestsBaseCouranteNotes : public ::testing::Test {
 protected:
  // The assessment must exist before it can be made current, and its date decides which class
  // membership applies. The pupil joins class A on 1 September, well before 6 October.
  TestsBaseCouranteNotes() {
    FEssai.Membre(FEleve, Classe, FEssai.FClasseA, JourRequetesEleve(9, 1));
    TypeDevoir devoir = FDevoirs.NouvelArticle();
    devoir.DateDevoir = JourRequetesEleve(10, 6);
    // No service: written without the checks of its references.
    devoir.Ident = FDevoirs.NouvelIdent();
    // The qualified name calls the base class's Creer, not one that TXiDevoir may declare, which
    // is why the identifier is filled in by hand first.
    FDevoir = FDevoirs.TCustomXi::Creer(&devoir);
    auto& singleton = TSingletonBaseCouranteNotes::Instance();
    // The second argument is a zero-based index into the list. Entry 0 holds null pointers, so the
    // answers can only come from entry 1.
    singleton.Definir({{nullptr, nullptr}, {FEssai.FBase.get(), FEssai.FRequetes.get()}}, 1);
    // The lambda captures this and reads FPeriode when it is called, so a test can flip the answer
    // halfway. It must not stay registered once the fixture is gone.
    singleton.SetDevoirCourantPourClasse([this](TBaseXi&, uint32_t AClasse) {
      FClassesDemandees.push_back(AClasse);
      return FPeriode;
    });
    FDevoirs.Courant().Acceder(FDevoir);
  }
  ~TestsBaseCouranteNotes() override {
    // This body runs before the members are destroyed, so the singleton gives up its raw pointers
    // to the base and requests, and then the lambda, while FEssai still owns them.
    TSingletonBaseCouranteNotes::Instance().Definir({}, -1);
    TSingletonBaseCouranteNotes::Instance().SetDevoirCourantPourClasse(nullptr);
  }
  // The leading 0 leaves the row number to Creer, which returns it. The grade always belongs to
  // FDevoir, the assessment made current by the constructor.
  uint32_t Note(uint32_t AEleve, TypeNote ANote) {
    return FNotes.Creer(TypeNoteDEleve{0, ANote, AEleve, FDevoir});
  }
  // Every punishment has a nature.
  uint32_t Punition(uint32_t AEleve, TDateTime ADate) {
    auto& natures = FEssai.FBase->Table<TXiNaturePunition>();
    // The nature is created on the first call and reused afterwards; 0 means none exists yet.
    if (FNature == 0) {
      TypeNaturePunition nature = natures.NouvelArticle();
      nature.Libelle = "Retenue";
      FNature = natures.Creer(nature);
    }
    TypePunition punition = FPunitions.NouvelArticle();
    punition.NumeroNaturePunition = FNature;
    punition.NumeroEleve = AEleve;
    punition.DateDemande = ADate;
    return FPunitions.Creer(punition);
  }

  // Must stay the first member: the table references and the pupils below are initialised from it
  // in declaration order, and it is destroyed last.
  essai::TRequetesEleveEssai FEssai{{cCacheEnsemble}, 0};
  TXiDevoir& FDevoirs = FEssai.FBase->Table<TXiDevoir>();
  TXiNoteDEleve& FNotes = FEssai.FBase->Table<TXiNoteDEleve>();
  TXiPunition& FPunitions = FEssai.FBase->Table<TXiPunition>();
  uint32_t FNature = 0;
  TXiEleve& FEleves = FEssai.FBase->Table<TXiEleve>();
  // Created in this order, so FEleve comes before FAutre; the order expected of the walk over
  // grades agrees with that.
  uint32_t FEleve = FEssai.Eleve("Martin"), FSansClasse = FEssai.Eleve("Seul"),
           FAutre = FEssai.Eleve("Autre");
  uint32_t FDevoir = 0;
  bool FPeriode = true;
  // One entry per call of the period hook, in call order, so a test sees both which class was
  // asked about and how often the hook was consulted.
  std::vector<uint32_t> FClassesDemandees;
};

TEST_F(TestsBaseCouranteNotes, GradesOfTheCurrentPupilBySpecialCode) {
  // Each row holds one grade and the answer expected from each question. At most one flag is true:
  // a grade of 0 is numeric, while KNoteNonRenseignee counts as a grade yet answers no to the six
  // detailed questions.
  struct {
    TypeNote Note;
    bool Numerique, Absent, Dispense, NonNote, Inapte, NonRendu;
  } cas[] = {
      {KNoteAbsent, false, true, false, false, false, false},
      {0, true, false, false, false, false, false},
      {KNoteDispense, false, false, true, false, false, false},
      {KNoteNonNote, false, false, false, true, false, false},
      {KNoteInapte, false, false, false, false, true, false},
      {KNoteNonRendu, false, false, false, false, false, true},
      {KNoteNonRenseignee, false, false, false, false, false, false},
      {1500, true, false, false, false, false, false},
  };
  // Another pupil's grade of every code is never his.
  Note(FAutre, KNoteAbsent);
  FEleves.Courant().Acceder(FEleve);
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Note);
    const uint32_t note = Note(FEleve, c.Note);
    EXPECT_TRUE(EleveCourantANote());
    EXPECT_EQ(EleveCourantANoteNumerique(), c.Numerique);
    EXPECT_EQ(EleveCourantAbsent(), c.Absent);
    EXPECT_EQ(EleveCourantDispense(), c.Dispense);
    EXPECT_EQ(EleveCourantNonNote(), c.NonNote);
    EXPECT_EQ(EleveCourantInapte(), c.Inapte);
    EXPECT_EQ(EleveCourantNonRendu(), c.NonRendu);
    // The grade is removed before the next case, so the pupil never holds two for the same
    // assessment and each answer comes from the code under test.
    FNotes.Supprimer(note);
  }
  // The other pupil's absence is still stored, so a question that ignored the pupil would answer
  // true here.
  EXPECT_FALSE(EleveCourantANote());
}

TEST_F(TestsBaseCouranteNotes, APupilWithoutAClassOnTheDateOnlyHasAGrade) {
  Note(FSansClasse, KNoteAbsent);
  FEleves.Courant().Acceder(FSansClasse);
  EXPECT_TRUE(EleveCourantANote());
  EXPECT_FALSE(EleveCourantAbsent());
  EXPECT_FALSE(EleveCourantANoteNumerique());
  EXPECT_FALSE(EleveCourantANoteDansClasse(0));
  // Four questions produce a single call of the hook, with class 0, so at least three of them are
  // answered without asking about the period.
  EXPECT_EQ(FClassesDemandees, std::vector<uint32_t>{0});
}

TEST_F(TestsBaseCouranteNotes, TheClassAndPeriodOfTheAssessmentGateTheQuestions) {
  Note(FEleve, KNoteAbsent);
  FEleves.Courant().Acceder(FEleve);
  // Class 0 stands for the pupil's own class on the date: it gives the same answer as naming class
  // A, and the hook receives class A rather than 0.
  EXPECT_TRUE(EleveCourantANoteDansClasse(0));
  EXPECT_TRUE(EleveCourantANoteDansClasse(FEssai.FClasseA));
  EXPECT_FALSE(EleveCourantANoteDansClasse(FEssai.FClasseB));
  EXPECT_EQ(FClassesDemandees, (std::vector<uint32_t>{FEssai.FClasseA, FEssai.FClasseA}));
  // The grade is still stored; the hook's refusal alone turns the answers to false.
  FPeriode = false;
  EXPECT_FALSE(EleveCourantANote());
  EXPECT_FALSE(EleveCourantAbsent());
  EXPECT_FALSE(EleveCourantANoteDansClasse(0));
  // Without a current base every answer is false.
  FPeriode = true;
  // Index 3 lies outside a list of one entry, which leaves no current base. Yes/no questions then
  // answer false and the count answers 0.
  TSingletonBaseCouranteNotes::Instance().Definir({{FEssai.FBase.get(), FEssai.FRequetes.get()}},
                                                  3);
  EXPECT_FALSE(EleveCourantANote());
  EXPECT_EQ(NombrePunitionsEleveCourantEntre(0, 1e6), 0);
}

TEST_F(TestsBaseCouranteNotes, TheWalksRestoreTheCurrentRowsAndTheLookupsLeaveTheRowFound) {
  const uint32_t autre = Note(FAutre, 1000);
  const uint32_t sienne = Note(FEleve, 1200);
  FEleves.Courant().Acceder(FEleve);
  FNotes.Courant().Acceder(autre);
  // A test that moves the current row does not disturb the walk.
  std::vector<uint32_t> vues;
  EXPECT_FALSE(PourNotesDuDevoirCourant(
      [&](TBaseXi&, void*) {
        // The row is recorded before the action moves the current row, so vues shows where the
        // walk itself had placed it.
        vues.push_back(FNotes.Courant().NumeroArticleCourant());
        FNotes.Courant().Acceder(autre);
        return false;
      },
      nullptr));
  // The pupil's grade comes first although it was created second, so the walk does not follow
  // creation order. It reaches both rows even though the first action jumped to autre.
  EXPECT_EQ(vues, (std::vector<uint32_t>{sienne, autre}));
  EXPECT_EQ(FNotes.Courant().NumeroArticleCourant(), autre);
  EXPECT_TRUE(EleveCourantANoteNumerique());
  // The question had to read the pupil's own grade, 1200, yet the current row is still the other
  // pupil's.
  EXPECT_EQ(FNotes.Courant().NumeroArticleCourant(), autre);
  EXPECT_EQ(FEleves.Courant().NumeroArticleCourant(), FEleve);

  // Unlike the questions above, a lookup moves the current row on purpose: the caller reads the
  // grade found there.
  EXPECT_TRUE(ChercherNoteDEleve(FDevoir, FEleve));
  EXPECT_EQ(FNotes.Courant().NumeroArticleCourant(), sienne);
  EXPECT_FALSE(ChercherNoteDEleve(FDevoir, FSansClasse));

  auto& orientations = FEssai.FBase->Table<TXiOrientationEleve>();
  TypeOrientationEleve ligne = orientations.NouvelArticle();
  ligne.NumeroEleve = FEleve;
  ligne.GenreOrientation = CO_DemandeFamilleT2;
  ligne.Ordre = 1;
  const uint32_t voeu = orientations.Creer(ligne);
  EXPECT_TRUE(ChercherOrientationEleve(FEleve, 1, CO_DemandeFamilleT2));
  EXPECT_EQ(orientations.Courant().NumeroArticleCourant(), voeu);
  EXPECT_FALSE(ChercherOrientationEleve(FEleve, 2, CO_DemandeFamilleT2));
  // A failed lookup resets the current row to 0, so the row found just before cannot be taken for
  // the result.
  EXPECT_EQ(orientations.Courant().NumeroArticleCourant(), 0u);
}

TEST_F(TestsBaseCouranteNotes, PunishmentsOnBothBoundsCountAndLateArrivalsDoNot) {
  const TDateTime debut = JourRequetesEleve(11, 3), fin = JourRequetesEleve(11, 28);
  // Five dates around 3 to 28 November: the days before and after fall out, while both bounds and
  // 8 November count, which makes 3.
  for (TDateTime date : {debut - 1, debut, debut + 5, fin, fin + 1}) Punition(FEleve, date);
  const uint32_t arrive = FEssai.Eleve("Arrive");
  // This pupil joins class A on 4 November, one day after the period starts. The punishment of 13
  // November lies inside the period but is left out of the class's count, which stays at 3.
  FEssai.Membre(arrive, Classe, FEssai.FClasseA, debut + 1);
  Punition(arrive, debut + 10);
  Punition(FAutre, debut + 10);
  FEleves.Courant().Acceder(FEleve);
  EXPECT_EQ(NombrePunitionsEleveCourantEntre(debut, fin), 3);
  FEssai.FClasses.Courant().Acceder(FEssai.FClasseA);
  EXPECT_EQ(NombrePunitionsClasseCouranteEntre(debut, fin), 3);
  EXPECT_EQ(FEleves.Courant().NumeroArticleCourant(), FEleve);
  // The walk by date stops at the first action that answers true.
  std::vector<TDateTime> dates;
  EXPECT_TRUE(PourPunitionsDEleve(
      FEleve,
      [&](TBaseXi&, void*) {
        // The action receives no punishment number; it reads the row that the walk has made
        // current.
        dates.push_back(
            FPunitions.Donnees(FPunitions.Courant().NumeroArticleCourant()).DateDemande);
        return dates.size() == 2;
      },
      nullptr));
  EXPECT_EQ(dates, (std::vector<TDateTime>{debut - 1, debut}));
}

TEST_F(TestsBaseCouranteNotes, ADurationOfPlacesInTheToolsCurrentStyle) {
  auto& grille = ParametresDeBase<TParametresGrille>(*FEssai.FBase);
  // Two places share a one-hour sequence, so a place lasts 30 minutes and 3 places give 1h30, or
  // 1.50 in mode 1.
  grille.SetPlacesParSequence(2);
  grille.SetDureeSequence(TypeDuree::Heures(1));
  // Without the program's duration tool there is no text.
  EXPECT_EQ(DureePlacesEnChaine(3), "");
  const TRef<TOutilDuree> outil = Creer<TOutilDuree>();
  TSingletonDictionnaireExtensions::Ajouter<IOutilDuree>(outil);
  struct {
    uint32_t Places;
    uint8_t Mode;
    const char* Texte;
  } cas[] = {
      {3, 0, "1h30"},
      {1, 0, "0h30"},
      {0, 0, "0h00"},
      {3, 1, "1.50"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Places);
    // The display mode is state held by the registered tool, so it is set before each conversion.
    outil->SetModeAffichage(c.Mode);
    EXPECT_EQ(DureePlacesEnChaine(c.Places), c.Texte);
  }
  // The tool is still registered here; without a base there are no grid settings to turn places
  // into time, and the text is empty.
  TSingletonBaseCouranteNotes::Instance().Definir({}, -1);
  EXPECT_EQ(DureePlacesEnChaine(3), "");
  // The registration is static and would otherwise remain for the tests that follow.
  TSingletonDictionnaireExtensions::SupprimerExtension(IOutilDuree::IID);
}

}  // namespace
}  // namespace calvane
