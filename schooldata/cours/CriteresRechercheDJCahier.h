#pragma once

// The search criteria of the homework-book queries: a subject, resources by
// kind, classes and a date.

#include <cstdint>

#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/serialisation/InfoType.h"
#include "schooldata/groupes/EnsemblesRessources.h"

namespace calvane {

struct TypeCriteresRechercheDJCahier {
  uint32_t NumeroMatiere = 0;
  TypeEnsemblesRessources Ressources;
  TypeEnsembleCardinal Classes;
  TDateTime Date = 0;

  // Every number 0, every set empty, the date 0.
  void Init() {
    NumeroMatiere = 0;
    for (TypeEnsembleCardinal& ensemble : Ressources) ensemble.Clear();
    Classes.Clear();
    Date = 0;
  }
};

}  // namespace calvane
