#pragma once

// Every assessment's grades laid out by assessment, (pupil, grade) by pupil, read from one walk of
// the grades' index by assessment and pupil and kept across computations of averages: a
// computation over the classes of a school reads each of its assessments' grades, which a descent
// of that index and a row read for each grade cost more than the walk for the whole school. Laid
// out again at the next need once the grades' change count moves (every creation, change and
// deletion of a row, every rollback adds one). Main thread only.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "schooldata/notes/Note.h"

namespace calvane {

class TXiNoteDEleve;

// One assessment's grades as the index gives them, (pupil, grade), ordered by pupil, stable, the
// first of equal pupils kept: the first grade of a pupil in the index's order is the one the table
// finds. Answers the end of the grades kept.
std::vector<std::pair<uint32_t, TypeNote>>::iterator OrdonnerNotesParEleve(
    std::vector<std::pair<uint32_t, TypeNote>>::iterator ADebut,
    std::vector<std::pair<uint32_t, TypeNote>>::iterator AFin);

class TNotesDesDevoirsRetenues {
 public:
  // An assessment's grades: its pupils in increasing order, each once.
  using TNotes = std::vector<std::pair<uint32_t, TypeNote>>;

  // Whether the layout was made from the table's rows as they are now.
  bool AJour(const TXiNoteDEleve& ANotes) const;
  // Lays the table's grades out by assessment.
  void Disposer(TXiNoteDEleve& ANotes);
  // The places in Notes() of the assessment's grades, as TXiNoteDEleve::ListerNotesDuDevoir gives
  // them in the index's order, a pupil's first grade kept when he has two: what
  // TXiNoteDEleve::ChercherNote finds for each pupil, while AJour holds. Empty for an assessment
  // without a grade.
  std::pair<uint32_t, uint32_t> NotesDuDevoir(uint32_t ADevoir) const {
    if (static_cast<size_t>(ADevoir) + 1 >= FDebuts.size()) return {0, 0};
    return {FDebuts[ADevoir], FDebuts[ADevoir + 1]};
  }
  const TNotes& Notes() const { return FNotes; }
  // How many times the table was laid out.
  size_t Dispositions() const { return FDispositions; }

  // Whether a computation over a class may read the layout, laid out for it when it is out of
  // date and a computation over a class already asked under the table's change count: one
  // class's computation after each change of the grades (a teacher's entry) gathers its own
  // grades instead of walking the whole school's, a computation over two classes or more pays
  // the walk once.
  bool Demander(TXiNoteDEleve& ANotes);

 private:
  const TXiNoteDEleve* FTable = nullptr;
  uint64_t FChangements = 0;
  size_t FDispositions = 0;
  // The table and change count under which a computation over a class last asked, none laid out.
  std::optional<std::pair<const TXiNoteDEleve*, uint64_t>> FDemandeSous;
  // Assessment d's grades are FNotes[FDebuts[d]] up to FNotes[FDebuts[d + 1]], for d below
  // FDebuts.size() - 1.
  std::vector<uint32_t> FDebuts;
  TNotes FNotes;
};

}  // namespace calvane
