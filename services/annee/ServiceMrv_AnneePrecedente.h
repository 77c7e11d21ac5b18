#pragma once

// The service of the list of previous school years. The slot numbers travel on the wire.

#include <cstdint>

#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/annee/TableMrv_AnneePrecedente.h"

namespace calvane {

#define CALVANE_METHODES_IServiceAnneePrecedente(M)                 \
  M(void, CreerSurModele, (TypeAnneePrecedente&, AAnneePrecedente), \
    (TSortie<uint32_t>, ANumeroCree))                               \
  M(void, Supprimer, (uint32_t, ANumeroAnneePrecedente))
CALVANE_INTERFACE_INVOCABLE(IServiceAnneePrecedente, ::calvane::IInterface,
                            "{11853BDC-4D2D-44EC-B721-749E2E9F857D}",
                            CALVANE_METHODES_IServiceAnneePrecedente);

// Registers the interface's description; called at start-up.
void EnregistrerServiceAnneePrecedente();

}  // namespace calvane
