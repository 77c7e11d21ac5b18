#pragma once

// The kinds of blocking data that a resource's deletion still checks, from the kinds its
// caller agrees to lose.

#include <bitset>

#include "schooldata/professeurs/ServiceMrv_Professeur.h"

namespace calvane {

enum TypeGenreDonneeBloquante : uint8_t {
  GDB_Notes,
  GDB_Evaluations,
  GDB_Appreciations,
  GDB_AppreciationsGenerales,
  GDB_AppreciationsAnnuelles,
  GDB_Historiques,
  GDB_EvaluationsHistoriques,
  GDB_Exercices,
  GDB_PartitionSystem,
};
using TypeMasqueDonneesBloquantes = std::bitset<9>;

// All nine kinds, less those each forced kind covers.
TypeMasqueDonneesBloquantes MasqueDonneesBloquantes(
    TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer);

}  // namespace calvane
