// The pupils' classes laid out for the averages must answer what the memberships' index answers
// for every pupil and span: a membership that only touches the span at either end (or ends a hair
// before it, which the index's tolerant compare of dates takes as its first day), one that ends
// on the span's first day, a pupil without a class, memberships of groups (which are no
// classes), a deleted membership, two memberships of one class; tell whether those classes are
// a given set without making theirs; and be out of date, then laid out again, after any change
// or rollback of the memberships.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/moyennes/ClassesDesElevesRetenues.h"
#include "schooldata/tests/moyennes/BaseMoyennesEssai.h"

namespace calvane {
namespace {

class ClassesDesElevesRetenuesTest : public ::testing::Test, public essai::TBaseMoyennesEssai {
 protected:
  ClassesDesElevesRetenuesTest() {
    F3C = ClasseNotee("3C", Trimestrielle);
    for (int rang = 0; rang < 6; ++rang) FEleves.push_back(NouvelEleve("R" + std::to_string(rang)));
    FEleves.push_back(FEleve3A);
    FEleves.push_back(FEleve3B);
    // 3A until 31 December, 3C from 1 January.
    MembreEntre(FEleves[0], TypeGenreRessource::Classe, F3A, J(2025, 9, 1), J(2025, 12, 31));
    MembreEntre(FEleves[0], TypeGenreRessource::Classe, F3C, J(2026, 1, 1), J(2026, 7, 1));
    // Leaves 3B for three weeks and comes back; in the group all year.
    MembreEntre(FEleves[1], TypeGenreRessource::Classe, F3B, J(2025, 9, 1), J(2025, 10, 20));
    MembreEntre(FEleves[1], TypeGenreRessource::Classe, F3B, J(2025, 11, 10), J(2026, 7, 1));
    Membre(FEleves[1], TypeGenreRessource::Groupe, FGroupe);
    // In a group only.
    Membre(FEleves[2], TypeGenreRessource::Groupe, FGroupe);
    // 3C on one day.
    MembreEntre(FEleves[3], TypeGenreRessource::Classe, F3C, J(2025, 12, 1), J(2025, 12, 1));
    // In 3A and 3C at once, without an end.
    Membre(FEleves[4], TypeGenreRessource::Classe, F3A);
    Membre(FEleves[4], TypeGenreRessource::Classe, F3C);
    // FEleves[5] has no membership; a deleted one of 3B first.
    MembreEntre(FEleves[5], TypeGenreRessource::Classe, F3B, J(2025, 9, 1), J(2026, 7, 1));
    auto& appartenances = Table<TXiRelationRessourceEleve>();
    appartenances.Supprimer(
        appartenances.RelationsDeRessource(F3B, TypeGenreRessource::Classe).back());
  }

  static TDateTime J(int AAnnee, int AMois, int AJour) { return EncoderDate(AAnnee, AMois, AJour); }

  // Every span between two of the dates that bound a membership, a day either side of each, and
  // the whole calendar.
  std::vector<std::pair<TDateTime, TDateTime>> Periodes() const {
    const TDateTime dates[] = {J(2025, 8, 1),  J(2025, 9, 1),   J(2025, 10, 20), J(2025, 10, 21),
                               J(2025, 11, 9), J(2025, 11, 10), J(2025, 11, 30), J(2025, 12, 1),
                               J(2025, 12, 2), J(2025, 12, 31), J(2026, 1, 1),   J(2026, 7, 1),
                               J(2026, 7, 2)};
    std::vector<std::pair<TDateTime, TDateTime>> periodes{{0, DateInfinie}};
    for (const TDateTime debut : dates)
      for (const TDateTime fin : dates)
        if (debut <= fin) periodes.emplace_back(debut, fin);
    // A hair past an end, which the index compares as equal to it, and a hair before a start,
    // which the memberships compare exactly.
    for (const TDateTime date : dates) {
      periodes.emplace_back(date + 1e-9, DateInfinie);
      periodes.emplace_back(0, date - 1e-9);
    }
    return periodes;
  }

  void Comparer(const TClassesDesElevesRetenues& ARetenues, const char* AEtat) {
    TRequetesEleve& requetes = *FBase->RequetesEleve();
    size_t nonVides = 0;
    for (const uint32_t eleve : FEleves)
      for (const auto& [debut, fin] : Periodes()) {
        const TypeEnsembleCardinal attendues = requetes.ClassesDEleve(eleve, debut, fin);
        EXPECT_EQ(ARetenues.ClassesDEleve(eleve, debut, fin).Items(), attendues.Items())
            << AEtat << ", pupil " << eleve << ", " << debut << " to " << fin;
        nonVides += attendues.Count() > 0;
      }
    // Pupils beyond the last one laid out have no class.
    EXPECT_EQ(ARetenues.ClassesDEleve(FEleves.back() + 1000, 0, DateInfinie).Count(), 0);
    EXPECT_GT(nonVides, 100u) << AEtat;
  }

  uint32_t F3C = 0;
  std::vector<uint32_t> FEleves;
};

TEST_F(ClassesDesElevesRetenuesTest, AnswersAsTheMembershipsForEveryPupilAndSpan) {
  auto& appartenances = Table<TXiRelationRessourceEleve>();
  TClassesDesElevesRetenues retenues;
  EXPECT_FALSE(retenues.AJour(appartenances));
  retenues.Disposer(appartenances);
  EXPECT_TRUE(retenues.AJour(appartenances));
  Comparer(retenues, "laid out");
}

// Whether a pupil's classes are a given set, told without making his: his own set, that set
// short of each of its classes or with one more, the empty set and every class at once.
TEST_F(ClassesDesElevesRetenuesTest, TellsWhetherAPupilsClassesAreAGivenSet) {
  TClassesDesElevesRetenues retenues;
  retenues.Disposer(Table<TXiRelationRessourceEleve>());
  // The last one no class of the base.
  const uint32_t classes[] = {F3A, F3B, F3C, F3C + 100};
  size_t vrais = 0, faux = 0;
  for (const uint32_t eleve : FEleves)
    for (const auto& [debut, fin] : Periodes()) {
      const TypeEnsembleCardinal siennes = retenues.ClassesDEleve(eleve, debut, fin);
      std::vector<TypeEnsembleCardinal> candidates{siennes, TypeEnsembleCardinal()};
      TypeEnsembleCardinal toutes;
      for (const uint32_t classe : classes) {
        toutes.Add(classe);
        TypeEnsembleCardinal autre = siennes;
        if (autre.Contains(classe))
          autre.Remove(classe);
        else
          autre.Add(classe);
        candidates.push_back(autre);
      }
      candidates.push_back(toutes);
      for (const TypeEnsembleCardinal& candidate : candidates) {
        const bool attendu = siennes == candidate;
        EXPECT_EQ(retenues.ClassesDEleveSont(eleve, debut, fin, candidate), attendu)
            << "pupil " << eleve << ", " << debut << " to " << fin << ", " << candidate.Count()
            << " classes";
        (attendu ? vrais : faux) += 1;
      }
    }
  EXPECT_GT(vrais, 100u);
  EXPECT_GT(faux, 100u);
  // A pupil beyond the last one laid out has none.
  EXPECT_TRUE(retenues.ClassesDEleveSont(FEleves.back() + 1000, 0, DateInfinie, {}));
  TypeEnsembleCardinal une;
  une.Add(F3A);
  EXPECT_FALSE(retenues.ClassesDEleveSont(FEleves.back() + 1000, 0, DateInfinie, une));
}

TEST_F(ClassesDesElevesRetenuesTest, IsOutOfDateAfterAnyChangeOrRollbackOfTheMemberships) {
  auto& appartenances = Table<TXiRelationRessourceEleve>();
  TClassesDesElevesRetenues retenues;
  retenues.Disposer(appartenances);
  // Another table's change leaves it as it was.
  NouvelEleve("Autre");
  EXPECT_TRUE(retenues.AJour(appartenances));

  const uint32_t relation = appartenances.RelationsDeRessource(F3C, TypeGenreRessource::Classe)[0];
  TypeRelationRessourceEleve modifiee = appartenances.Donnees(relation);
  modifiee.NumeroRessource = F3B;
  appartenances.DebutTransaction();
  ASSERT_TRUE(appartenances.Modifier(relation, modifiee));
  EXPECT_FALSE(retenues.AJour(appartenances)) << "modified";
  retenues.Disposer(appartenances);
  Comparer(retenues, "modified");
  appartenances.AnnulerTransaction();
  EXPECT_FALSE(retenues.AJour(appartenances)) << "rolled back";
  retenues.Disposer(appartenances);
  Comparer(retenues, "rolled back");

  MembreEntre(FEleves[5], TypeGenreRessource::Classe, F3A, J(2025, 12, 1), J(2026, 1, 1));
  EXPECT_FALSE(retenues.AJour(appartenances)) << "created";
  retenues.Disposer(appartenances);
  Comparer(retenues, "created");
  appartenances.Supprimer(relation);
  EXPECT_FALSE(retenues.AJour(appartenances)) << "deleted";
  retenues.Disposer(appartenances);
  Comparer(retenues, "deleted");
  EXPECT_EQ(retenues.Dispositions(), 5u);
}

}  // namespace
}  // namespace calvane
