#pragma once

// The pupils as the national pupil database delivers them: their mirror rows. The slot numbers
// travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceEleveGEPDirect(M)                                        \
  M(void, CreerSurModele, (TypeEleveGEP&, AEleveGEP), (TSortie<uint32_t>, ANumeroCree))   \
  M(void, ModifierSurModele, (uint32_t, ANumeroEleveGEP), (TypeEleveGEP&, AEleveGEP))     \
  M(void, Supprimer, (uint32_t, ANumeroEleveGEP))                                         \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauElevesGEP), \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceEleveGEPDirect, ::calvane::IInterface,
                            "{B86D2FF0-A692-4962-9BB3-3511FC6B6C85}",
                            CALVANE_METHODES_IServiceEleveGEPDirect);

// Registers the interface's description; called at start-up.
void EnregistrerServiceEleveGEPDirect();

}  // namespace calvane
