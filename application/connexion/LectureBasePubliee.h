#pragma once

// Reading the published base from the two streams the data server sends, and
// the process-wide flag that a base is being loaded.

#include "foundation/serialisation/Flux.h"
#include "foundation/basestockee/RuzBase.h"

namespace calvane {

// Reads the base's identifier, then (when there is one) the base and its user
// parameters. With AVerifierVersion, a base whose first three version numbers
// differ from the program's raises "Problème de version".
void LireBasePublieeDepuisFlux(TRuzBase& ABase, TStream& AFlux, TStream& AFluxComplementaire,
                               bool AVerifierVersion);

void SetChargementBaseEnCours(bool AValeur);
bool ChargementBaseEnCours();

}  // namespace calvane
