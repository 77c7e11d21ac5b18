#include <gtest/gtest.h>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/serialize.hpp>
#include <string>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notes/Note.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/serveurdonnees/NotesDemoEssai.h"
#include "tools/tests/serveurdonnees/SaisiesDemoEssai.h"

namespace calvane {
namespace {

boost::json::object LigneNotesDemo(uint32_t ANumero) {
  return boost::json::object{{"N", std::to_string(ANumero)}};
}

// DUPONT's maths service of 4A, its first term, Léa, and an assessment of that service out of
// 20 where Léa has 12.
class NotesDemo : public essai::TEssaiNotesMathsDemo {
 protected:
  void SetUp() override {
    TEssaiNotesMathsDemo::SetUp();
    if (HasFatalFailure()) return;
    auto& eleves = TableDeBase<TXiEleve>(*FBase);
    for (const uint32_t numero : eleves.ListeNumeros().Items())
      if (eleves.Donnees(numero).Nom == "PETIT" && eleves.Donnees(numero).Prenom == "Léa")
        FLea = numero;
    ASSERT_NE(FLea, 0u);
    auto& devoirs = TableDeBase<TXiDevoir>(*FBase);
    const std::vector<uint32_t> avant = devoirs.ListeNumeros().Items();
    ASSERT_TRUE(AppliquerNotesDemo(essai::SaisieEnClair(
        FDupont, KGenreEnseignant,
        {{"Service", LigneNotesDemo(FService)},
         {"Periode", LigneNotesDemo(FPeriode)},
         {"Date", boost::json::object{{"_T", 7}, {"V", "04/01/2027"}}},
         {"ListeEleves",
          boost::json::array{boost::json::object{{"N", std::to_string(FLea)}, {"Note", 12}}}}})));
    const std::vector<uint32_t> apres = devoirs.ListeNumeros().Items();
    ASSERT_EQ(apres.size(), avant.size() + 1);
    FDevoir = apres.back();
  }

  // Léa's grade of the assessment entered as that value; without it, removed.
  std::optional<std::vector<std::vector<uint8_t>>> Saisir(const boost::json::value* ANote) {
    boost::json::object eleve{{"N", std::to_string(FLea)}};
    if (ANote) eleve["Note"] = *ANote;
    return AppliquerNotesDemo(
        essai::SaisieEnClair(FDupont, KGenreEnseignant,
                             {{"Service", LigneNotesDemo(FService)},
                              {"Devoir", LigneNotesDemo(FDevoir)},
                              {"ListeEleves", boost::json::array{std::move(eleve)}}}));
  }
  // Léa's stored grade; KNoteNonRenseignee when she has none.
  TypeNote NoteDeLea() {
    auto& notes = TableDeBase<TXiNoteDEleve>(*FBase);
    const uint32_t note = notes.ChercherNote(FDevoir, FLea);
    return note != 0 ? notes.Donnees(note).Note : KNoteNonRenseignee;
  }

  uint32_t FLea = 0, FDevoir = 0;
};

// Each special grade is stored as the base's code and told to the clients; points replace it.
TEST_F(NotesDemo, StoresEachSpecialGradeAsItsCodeAndPointsAgain) {
  const struct {
    boost::json::value Note;
    TypeNote Stockee;
  } cas[] = {
      {-3, KNoteAbsent}, {-4, KNoteDispense},     {-5, KNoteNonNote},
      {-6, KNoteInapte}, {-7.0, KNoteNonRendu},   {14.5, ComposerNote(14, 50)},
      {-3, KNoteAbsent}, {0, ComposerNote(0, 0)},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(boost::json::serialize(c.Note));
    const auto commandes = Saisir(&c.Note);
    ASSERT_TRUE(commandes.has_value());
    EXPECT_FALSE(commandes->empty());
    EXPECT_EQ(NoteDeLea(), c.Stockee);
  }
  // Without a grade the pupil loses her special one too.
  const boost::json::value absent = -3;
  ASSERT_TRUE(Saisir(&absent).has_value());
  ASSERT_TRUE(Saisir(nullptr).has_value());
  EXPECT_EQ(NoteDeLea(), KNoteNonRenseignee);
}

// No grade and nothing to compute are not grades; other negative or broken values, points over
// the scale and texts are refused, and the stored grade stays.
TEST_F(NotesDemo, RefusesWhatIsNeitherPointsNorASpecialGrade) {
  const boost::json::value cas[] = {-1, -2, -8, -3.5, -65533, 65533, 20.01, "a", "Abs", nullptr};
  for (const boost::json::value& note : cas) {
    SCOPED_TRACE(boost::json::serialize(note));
    EXPECT_FALSE(Saisir(&note).has_value());
    EXPECT_EQ(NoteDeLea(), ComposerNote(12, 0));
  }
}

}  // namespace
}  // namespace calvane
