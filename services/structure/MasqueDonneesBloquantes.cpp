/*
 * Turns the kinds of data a caller agrees to lose into the mask of kinds still checked, by
 * clearing bits from a full mask.
 */
#include "services/structure/MasqueDonneesBloquantes.h"

#include <initializer_list>

namespace calvane {

namespace {

struct TForcage {
  TypeForcageDonneeBloquanteSR Forcage;
  std::initializer_list<TypeGenreDonneeBloquante> Genres;
};
// A forced kind may cover several bits: FDBSR_Appreciations clears 2, 3 and 4, leaving six of nine
// set. A kind without an entry here would clear nothing.
const TForcage kForcages[] = {
    {FDBSR_Notes, {GDB_Notes}},
    {FDBSR_Appreciations,
     {GDB_Appreciations, GDB_AppreciationsGenerales, GDB_AppreciationsAnnuelles}},
    {FDBSR_Evaluations, {GDB_Evaluations}},
    {FDBSR_Historiques, {GDB_Historiques}},
    {FDBSR_EvaluationsHistoriques, {GDB_EvaluationsHistoriques}},
    {FDBSR_Exercices, {GDB_Exercices}},
    {FDBSR_PartitionSystem, {GDB_PartitionSystem}},
};

}  // namespace

TypeMasqueDonneesBloquantes MasqueDonneesBloquantes(
    TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer) {
  TypeMasqueDonneesBloquantes masque;
  masque.set();
  for (const TForcage& forcage : kForcages)
    if (ADonneesBloquantesAForcer.Contient(forcage.Forcage))
      for (const TypeGenreDonneeBloquante genre : forcage.Genres) masque.reset(genre);
  return masque;
}

}  // namespace calvane
