#pragma once

// Why a pupil cannot take a grid entry, and the French sentences that tell the user: the
// reason in three forms (one pupil, one of a multiple selection, several), then what the
// pupils will not be given.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "foundation/texte/ChaineRessource.h"
#include "services/viescolaire/Type_RessourceAbsence.h"

namespace calvane {

enum TypeErreurSaisieAbsence : uint8_t {
  tESA_Stage,
  tESA_AbsOuverte,
  tESA_Absence,
  tESA_Retard,
  tESA_ExclusionEtab,
  tESA_ExclusionClasse
};
using TypeErreursSaisieAbsence =
    TEnsemble<TypeErreurSaisieAbsence, tESA_Stage, tESA_ExclusionClasse>;

struct TypeInvalidEleveSaisieAbsence {
  uint32_t NumeroEleve = 0;
  TypeErreursSaisieAbsence Erreurs;
};
using TArrayTypeInvalidEleveSaisieAbsence = std::vector<TypeInvalidEleveSaisieAbsence>;

class TMessageErreurSaisieGrilleAbsence {
 public:
  // The reason (empty for no pupil), one space, then the non-attribution sentence of the kind
  // (plural beyond one pupil, empty for a sanction).
  static std::string MessageDErreurDeTypePourLaSaisie(TypeErreurSaisieAbsence AErreur,
                                                      TypeRessourceAbsence ATypeDeSaisie,
                                                      int32_t ANbElevesConcernes,
                                                      bool AMultiSelection);
};

// The unit's texts, for the translations' declarations.
std::span<const TChaineRessource> ChainesErreurSaisieGrilleAbsence();
// Declares them in the program's strings; called at start-up.
void EnregistrerChainesErreurSaisieGrilleAbsence();

}  // namespace calvane
