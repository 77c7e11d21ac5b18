// The assessments' grades laid out for the averages must answer what the grades' index answers
// for every assessment: its pupils in order, each with the grade the table finds for him, an
// assessment without a grade, one created after the others, grades created out of the pupils'
// order, a deleted grade; be out of date, then laid out again, after
// any change or rollback of the grades; and be laid out for computations over classes only from
// the second one that asks under the same grades.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "schooldata/moyennes/NotesDesDevoirsRetenues.h"
#include "schooldata/tests/moyennes/BaseMoyennesEssai.h"

namespace calvane {
namespace {

class NotesDesDevoirsRetenuesTest : public ::testing::Test, public essai::TBaseMoyennesEssai {
 protected:
  NotesDesDevoirsRetenuesTest() {
    for (int rang = 0; rang < 5; ++rang) FEleves.push_back(NouvelEleve("N" + std::to_string(rang)));
    const uint32_t service =
        Service(GS_Matiere, NouvelleMatiere("Physique"), FTitulaire, F3A, 0, 0);
    for (int rang = 0; rang < 4; ++rang) FDevoirs.push_back(Devoir(service, {.Principale = T(0)}));
    // The first assessment graded backwards, the second forwards after its third pupil, the
    // third without a grade, the fourth one pupil in two.
    for (size_t rang = FEleves.size(); rang-- > 0;)
      Note(FDevoirs[0], FEleves[rang], ComposerNote(static_cast<uint16_t>(rang), 25));
    Note(FDevoirs[1], FEleves[2], ComposerNote(12, 0));
    for (size_t rang = 0; rang < FEleves.size(); ++rang)
      if (rang != 2)
        Note(FDevoirs[1], FEleves[rang], ComposerNote(static_cast<uint16_t>(10 + rang), 0));
    for (size_t rang = 0; rang < FEleves.size(); rang += 2)
      Note(FDevoirs[3], FEleves[rang], KNoteAbsent);
  }

  // Each assessment's grades, and one past the last assessment, as the index gives them.
  void Comparer(const TNotesDesDevoirsRetenues& ARetenues, const std::string& AEtat) {
    auto& notes = Table<TXiNoteDEleve>();
    std::vector<uint32_t> devoirs = FDevoirs;
    devoirs.push_back(FDevoirs.back() + 1000);
    size_t lues = 0;
    for (const uint32_t devoir : devoirs) {
      TNotesDesDevoirsRetenues::TNotes attendues;
      for (const uint32_t eleve : FEleves)
        if (const uint32_t note = notes.ChercherNote(devoir, eleve))
          attendues.emplace_back(eleve, notes.Donnees(note).Note);
      const auto [debut, fin] = ARetenues.NotesDuDevoir(devoir);
      ASSERT_LE(debut, fin) << AEtat;
      ASSERT_LE(fin, ARetenues.Notes().size()) << AEtat;
      const TNotesDesDevoirsRetenues::TNotes disposees(ARetenues.Notes().begin() + debut,
                                                       ARetenues.Notes().begin() + fin);
      EXPECT_EQ(disposees, attendues) << AEtat << ", assessment " << devoir;
      lues += attendues.size();
    }
    EXPECT_GT(lues, 10u) << AEtat;
  }

  std::vector<uint32_t> FEleves;
  std::vector<uint32_t> FDevoirs;
};

TEST_F(NotesDesDevoirsRetenuesTest, AnswersAsTheGradesIndexForEveryAssessment) {
  auto& notes = Table<TXiNoteDEleve>();
  TNotesDesDevoirsRetenues retenues;
  EXPECT_FALSE(retenues.AJour(notes)) << "never laid out";
  retenues.Disposer(notes);
  // In the pupils' order, whatever the order the grades were entered in.
  const auto [debut, fin] = retenues.NotesDuDevoir(FDevoirs[0]);
  ASSERT_EQ(fin - debut, FEleves.size());
  for (size_t rang = 0; rang < FEleves.size(); ++rang)
    EXPECT_EQ(retenues.Notes()[debut + rang].first, FEleves[rang]);
  EXPECT_TRUE(retenues.AJour(notes));
  Comparer(retenues, "laid out");
}

TEST_F(NotesDesDevoirsRetenuesTest, IsOutOfDateAfterAnyChangeOrRollbackOfTheGrades) {
  auto& notes = Table<TXiNoteDEleve>();
  auto modifier = [&](uint32_t ADevoir, uint32_t AEleve, auto AChanger) {
    const uint32_t numero = notes.ChercherNote(ADevoir, AEleve);
    ASSERT_NE(numero, 0u);
    TypeNoteDEleve note = notes.Donnees(numero);
    AChanger(note);
    ASSERT_TRUE(notes.Modifier(numero, note));
  };
  struct TChangement {
    const char* Nom;
    std::function<void()> Changer;
  };
  const TChangement changements[] = {
      {"a grade's value",
       [&] {
         modifier(FDevoirs[0], FEleves[1], [](TypeNoteDEleve& A) { A.Note = KNoteDispense; });
       }},
      {"a grade given to another pupil",
       [&] {
         modifier(FDevoirs[3], FEleves[2], [&](TypeNoteDEleve& A) { A.NumeroEleve = FEleves[1]; });
       }},
      {"a grade moved to the assessment without grades",
       [&] {
         modifier(FDevoirs[0], FEleves[4],
                  [&](TypeNoteDEleve& A) { A.NumeroDevoir = FDevoirs[2]; });
       }},
      {"a grade created in the first assessment",
       [&] { Note(FDevoirs[0], FEleves[4], ComposerNote(18, 50)); }},
      {"a grade deleted",
       [&] { ASSERT_TRUE(notes.Supprimer(notes.ChercherNote(FDevoirs[1], FEleves[2]))); }},
      {"a new assessment's grades",
       [&] {
         FDevoirs.push_back(
             Devoir(Table<TXiDevoir>().Donnees(FDevoirs[0]).NumeroService, {.Principale = T(0)}));
         for (const uint32_t eleve : FEleves) Note(FDevoirs.back(), eleve, ComposerNote(9, 0));
       }},
      {"a change rolled back",
       [&] {
         notes.DebutTransaction();
         modifier(FDevoirs[1], FEleves[0], [](TypeNoteDEleve& A) { A.Note = ComposerNote(1, 0); });
         notes.AnnulerTransaction();
       }},
  };
  TNotesDesDevoirsRetenues retenues;
  retenues.Disposer(notes);
  // Another table's change leaves it as it was.
  NouvelEleve("Autre");
  EXPECT_TRUE(retenues.AJour(notes));
  for (const TChangement& changement : changements) {
    const size_t dispositions = retenues.Dispositions();
    changement.Changer();
    EXPECT_FALSE(retenues.AJour(notes)) << changement.Nom;
    retenues.Disposer(notes);
    EXPECT_EQ(retenues.Dispositions(), dispositions + 1);
    Comparer(retenues, changement.Nom);
  }
}

TEST_F(NotesDesDevoirsRetenuesTest, IsLaidOutForClassesFromTheSecondAskUnderTheSameGrades) {
  auto& notes = Table<TXiNoteDEleve>();
  TNotesDesDevoirsRetenues retenues;
  EXPECT_FALSE(retenues.Demander(notes)) << "first ask";
  EXPECT_EQ(retenues.Dispositions(), 0u);
  // A grade entered between two asks: the next one is again a first.
  Note(FDevoirs[2], FEleves[0], ComposerNote(11, 0));
  EXPECT_FALSE(retenues.Demander(notes)) << "first ask after a change";
  EXPECT_EQ(retenues.Dispositions(), 0u);
  EXPECT_TRUE(retenues.Demander(notes)) << "second ask";
  EXPECT_EQ(retenues.Dispositions(), 1u);
  Comparer(retenues, "laid out by an ask");
  EXPECT_TRUE(retenues.Demander(notes)) << "up to date";
  EXPECT_EQ(retenues.Dispositions(), 1u);
  Note(FDevoirs[2], FEleves[1], ComposerNote(12, 0));
  EXPECT_FALSE(retenues.Demander(notes)) << "out of date";
  EXPECT_FALSE(retenues.AJour(notes));
  EXPECT_TRUE(retenues.Demander(notes));
  EXPECT_EQ(retenues.Dispositions(), 2u);
  Comparer(retenues, "laid out again");
}

}  // namespace
}  // namespace calvane
