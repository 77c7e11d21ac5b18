#pragma once

// The interface is declared with the tables that call it.

#include "storage/tables/eleves/ServiceContrainteMatiereClasse.h"

namespace calvane {

// Registers the interface's description; called at start-up.
void EnregistrerServiceContrainteMatiereClasse();

}  // namespace calvane
