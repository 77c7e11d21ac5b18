/*
 * Supplies one fixed message for the council-creation result, whichever classes failed.
 */
#include "services/interfaces/viescolaire/ResultatCreationConseilsTableau.h"

namespace calvane {

std::string TResultatBaseCreationConseilsTableauPartielle::GetMessage() {
  return "Problème de construction de conseil pour classe";
}

}  // namespace calvane
