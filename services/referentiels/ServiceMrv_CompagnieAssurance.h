#pragma once

// The service of the insurance companies that companies and pupils name. The slot numbers travel
// on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/contacts/TableMrv_CompagnieAssurance.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceCompagnieAssurance(M)                                    \
  M(void, CreerSurModele, (TypeCompagnieAssurance&, ACompagnieAssurance),                 \
    (TSortie<uint32_t>, ANumeroCree))                                                     \
  M(void, Creer, (const std::string&, ANom), (TSortie<uint32_t>, ANumeroCree))            \
  M(void, ModifierNom, (uint32_t, ANumeroCompagnieAssurance), (const std::string&, ANom)) \
  M(void, Supprimer, (uint32_t, ANumeroCompagnieAssurance))                               \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauCompagnie), \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceCompagnieAssurance, ::calvane::IInterface,
                            "{3DEBB60E-B3A4-4381-9D31-72F7050BD248}",
                            CALVANE_METHODES_IServiceCompagnieAssurance);

// Registers the interface's description; called at start-up.
void EnregistrerServiceCompagnieAssurance();

}  // namespace calvane
