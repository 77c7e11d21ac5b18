/*
 * Lays out the pupils' class memberships in one flat array, so that a pupil's classes over a range
 * of dates are found without searching the table. AJour tells whether the layout still matches the
 * table; if not, Disposer has to rebuild it before the two queries, which do not check. FDebuts[e]
 * and FDebuts[e + 1] bound the places of pupil e.
 */
#include "schooldata/moyennes/ClassesDesElevesRetenues.h"

#include <algorithm>
#include <span>

#include "foundation/serialisation/BaseComparer.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"

namespace calvane {

bool TClassesDesElevesRetenues::AJour(const TXiRelationRessourceEleve& AAppartenances) const {
  return FTable == &AAppartenances && FChangements == AAppartenances.Changements();
}

void TClassesDesElevesRetenues::Disposer(const TXiRelationRessourceEleve& AAppartenances) {
  // Counted by pupil, then placed: two walks of the rows, no sort.
  FDebuts.clear();
  // Counts go one slot late, so the running sum turns them into starts. Rows of pupils 2, 0, 2
  // count to 0, 1, 0, 2 and sum to 0, 1, 1, 3: pupil 0 has place 0, pupil 1 none, pupil 2 places 1
  // and 2.
  for (const uint32_t numero : AAppartenances) {
    const TypeRelationRessourceEleve& relation = AAppartenances.Donnees(numero);
    if (relation.GenreRessource != TypeGenreRessource::Classe) continue;
    if (relation.NumeroEleve + 2 > FDebuts.size()) FDebuts.resize(relation.NumeroEleve + 2, 0);
    ++FDebuts[relation.NumeroEleve + 1];
  }
  for (size_t eleve = 1; eleve < FDebuts.size(); ++eleve) FDebuts[eleve] += FDebuts[eleve - 1];
  FAppartenances.assign(FDebuts.empty() ? 0 : FDebuts.back(), {});
  // A copy that moves on as rows are placed; FDebuts itself must keep the starts.
  std::vector<uint32_t> places(FDebuts);
  for (const uint32_t numero : AAppartenances) {
    const TypeRelationRessourceEleve& relation = AAppartenances.Donnees(numero);
    if (relation.GenreRessource != TypeGenreRessource::Classe) continue;
    FAppartenances[places[relation.NumeroEleve]++] = {relation.DateDebut, relation.DateFin,
                                                      relation.NumeroRessource};
  }
  FTable = &AAppartenances;
  FChangements = AAppartenances.Changements();
  ++FDispositions;
}

TypeEnsembleCardinal TClassesDesElevesRetenues::ClassesDEleve(uint32_t AEleve, TDateTime ADebut,
                                                              TDateTime AFin) const {
  TypeEnsembleCardinal classes;
  // Widened before adding: the highest uint32_t plus 1 would wrap to 0 and pass for a known pupil.
  if (static_cast<size_t>(AEleve) + 1 >= FDebuts.size()) return classes;
  for (uint32_t place = FDebuts[AEleve]; place < FDebuts[AEleve + 1]; ++place) {
    const TAppartenance& appartenance = FAppartenances[place];
    if (appartenance.Touche(ADebut, AFin)) classes.Add(appartenance.Classe);
  }
  return classes;
}

// Both ends count: a membership ending exactly at ADebut or starting exactly at AFin touches the
// range.
bool TClassesDesElevesRetenues::TAppartenance::Touche(TDateTime ADebut, TDateTime AFin) const {
  // The index finds the first end not below ADebut with the dates' own comparer.
  return TBaseComparer::ComparerReal(&Fin, &ADebut) >= 0 && Debut <= AFin;
}

bool TClassesDesElevesRetenues::ClassesDEleveSont(uint32_t AEleve, TDateTime ADebut, TDateTime AFin,
                                                  const TypeEnsembleCardinal& AClasses) const {
  if (static_cast<size_t>(AEleve) + 1 >= FDebuts.size()) return AClasses.Count() == 0;
  // Each class of AClasses met by a membership, by its place there; past 64 classes, the set.
  const auto nombre = static_cast<size_t>(AClasses.Count());
  if (nombre > 64) return ClassesDEleve(AEleve, ADebut, AFin) == AClasses;
  const std::span<const uint32_t> classes = AClasses._ItemsByRef();
  uint64_t rencontrees = 0;
  for (uint32_t place = FDebuts[AEleve]; place < FDebuts[AEleve + 1]; ++place) {
    const TAppartenance& appartenance = FAppartenances[place];
    if (!appartenance.Touche(ADebut, AFin)) continue;
    const auto classe = std::lower_bound(classes.begin(), classes.end(), appartenance.Classe);
    if (classe == classes.end() || *classe != appartenance.Classe) return false;
    // A class met twice sets the same bit again. With classes 3, 7 and 9, memberships of 7 and 3
    // give 011, not 111, so the answer is false.
    rencontrees |= uint64_t{1} << (classe - classes.begin());
  }
  // Shifting a 64-bit value by 64 is undefined, so 64 classes take the full mask directly.
  return rencontrees == (nombre == 64 ? ~uint64_t{0} : (uint64_t{1} << nombre) - 1);
}

}  // namespace calvane
