/*
 * Maps an attestation's state to its resource text by position in a table, so the order of the
 * entries must match the index computed in LibelleEtatAttestation.
 */
#include "schooldata/visu/Type_EtatAttestation.h"

#include <array>

#include "foundation/texte/ChaineRessource.h"
#include "schooldata/valeurs/Type3Etats.h"

namespace calvane {

namespace {

constexpr std::array kTextesEtatAttestation{
    TChaineRessource{"Type_EtatAttestation_Delivree", 99624, "Délivrée"},
    TChaineRessource{"Type_EtatAttestation_NonDelivree", 99625, "Non délivrée"},
    TChaineRessource{"Type_EtatAttestation_NonRenseigne", 99626, "Non renseigné"}};

}  // namespace

void EnregistrerType_EtatAttestation() {
  DeclarerChainesRessources(kTextesEtatAttestation);
}

std::string LibelleEtatAttestation(uint8_t AEtat) {
  // Index 2 takes the remaining values, so no state can index past the three entries.
  return ChaineRessource(kTextesEtatAttestation[AEtat == TE_Oui ? 0 : AEtat == TE_Non ? 1 : 2]);
}

}  // namespace calvane
