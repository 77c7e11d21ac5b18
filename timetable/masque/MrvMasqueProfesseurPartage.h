#pragma once

// The mask of a teacher alone on a course that is no parent, kept for the candidates after
// him. Such a mask reads of the teacher his relations of the course alone (two teachers never
// stand for each other, and a teacher's course weighs nothing in it), so that every teacher whose
// relations of the course have the same weeks, as each candidate of a trial has his one, has the
// same mask. It is kept within one run: the course's rows do not change in it. Main thread.

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/temps/TypeDomaine.h"
#include "schooldata/valeurs/DateEffet.h"
#include "timetable/masque/MrvMasqueCours.h"

namespace calvane {

class TBaseXiMrv;
class TRelationsCoursParRessource;

class TMasqueProfesseurPartage {
 public:
  // What TMasqueCours(ABase, ADateEffet, ACours, AProfesseur, AProfesseur, Professeur,
  // Professeur, ASurUneSeulePlace, ADomaine, ARelationsParRessource) makes, made again only when
  // the run, the course, the weeks asked or the weeks of the teacher's relations of the course
  // differ from the last one's. Null for a parent, whose children's relations of him count, or
  // a teacher 0: the caller makes that mask himself.
  const TMasqueCours* Masque(TBaseXiMrv& ABase, const TypeDateEffet& ADateEffet, uint32_t ACours,
                             uint32_t AProfesseur, bool ASurUneSeulePlace,
                             const TypeDomaine& ADomaine,
                             const TRelationsCoursParRessource* ARelationsParRessource,
                             uint64_t APassage);
  // How many masks were made, for the tests that tell a kept one from a new one.
  uint64_t NombreFaits() const { return FFaits; }

 private:
  uint64_t FPassage = 0;
  uint32_t FCours = 0;
  bool FSurUneSeulePlace = false;
  TypeDomaine FDomaine;
  // The weeks of the teacher's relations of the course, in the order the mask reads them.
  std::vector<TypeDomaine> FSemaines;
  std::vector<TypeDomaine> FLues;
  std::unique_ptr<TMasqueCours> FMasque;
  uint64_t FFaits = 0;
};

}  // namespace calvane
