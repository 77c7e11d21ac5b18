#pragma once

// Why a programmation of a punishment cannot be placed on the grid, and its French message.

#include <cstdint>
#include <span>
#include <string>

#include "foundation/texte/ChaineRessource.h"

namespace calvane {

enum TypeErreurSaisieProgRetenue : uint8_t {
  tEsPR_Placeinvalid,
  tEsPR_invalid,
  tEsPR_ferie,
  tEsPR_Stage,
  tEsPR_ExclusionEtab,
  tEsPR_Absence,
  tEsPR_AutresProgs,
  tEsPR_ProgNonModifiable,
  tEsPR_PasDeCumul,
  tEsPR_MonoSeance,
  tEsPR_MonoSeanceRealise
};

class TMessageErreurSaisieProgRetenue {
 public:
  static std::string GetMessage(TypeErreurSaisieProgRetenue AErreur);
};

// The unit's texts, for the translations' declarations.
std::span<const TChaineRessource> ChainesErreurSaisieProgRetenue();
// Declares them in the program's strings; called at start-up.
void EnregistrerChainesErreurSaisieProgRetenue();

}  // namespace calvane
