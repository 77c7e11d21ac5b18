#pragma once

// The text of an attestation's state.

#include <cstdint>
#include <string>

namespace calvane {

// "Délivrée" for TE_Oui, "Non délivrée" for TE_Non, "Non renseigné" for any other value.
std::string LibelleEtatAttestation(uint8_t AEtat);

void EnregistrerType_EtatAttestation();

}  // namespace calvane
