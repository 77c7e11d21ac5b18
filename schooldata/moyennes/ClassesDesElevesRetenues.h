#pragma once

// Every pupil's memberships of classes laid out by pupil, read from the memberships' table in
// one walk and kept across computations of averages: a computation over a class asks for each of
// its pupils' classes, which a descent of the memberships' index each costs more than the walk
// for the whole school. Laid out again at the next need once the table's change count moves
// (every creation, change and deletion of a row, every rollback adds one). Main thread only.

#include <cstdint>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/serialisation/InfoType.h"

namespace calvane {

class TXiRelationRessourceEleve;

class TClassesDesElevesRetenues {
 public:
  // Whether the layout was made from the table's rows as they are now.
  bool AJour(const TXiRelationRessourceEleve& AAppartenances) const;
  // Lays the table's memberships of classes out by pupil.
  void Disposer(const TXiRelationRessourceEleve& AAppartenances);
  // The classes of the pupil's memberships that end on or after ADebut (compared as the
  // memberships' index compares their ends) and begin on or before AFin: what
  // TRequetesEleve::ClassesDEleve answers, while AJour holds.
  TypeEnsembleCardinal ClassesDEleve(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) const;
  // Whether ClassesDEleve would answer AClasses, told without making the set: each pupil of a
  // class is asked whether his classes are the pupil's before him.
  bool ClassesDEleveSont(uint32_t AEleve, TDateTime ADebut, TDateTime AFin,
                         const TypeEnsembleCardinal& AClasses) const;
  // How many times the table was laid out.
  size_t Dispositions() const { return FDispositions; }

 private:
  struct TAppartenance {
    TDateTime Debut = 0;
    TDateTime Fin = 0;
    uint32_t Classe = 0;
    // It ends on or after ADebut (compared as the memberships' index compares their ends) and
    // begins on or before AFin.
    bool Touche(TDateTime ADebut, TDateTime AFin) const;
  };
  const TXiRelationRessourceEleve* FTable = nullptr;
  uint64_t FChangements = 0;
  size_t FDispositions = 0;
  // Pupil e's memberships are FAppartenances[FDebuts[e]] up to FAppartenances[FDebuts[e + 1]],
  // for e below FDebuts.size() - 1.
  std::vector<uint32_t> FDebuts;
  std::vector<TAppartenance> FAppartenances;
};

}  // namespace calvane
