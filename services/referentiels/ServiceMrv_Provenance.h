#pragma once

// The provenances of the pupils; a deleted provenance is first cleared from the pupils and their
// national mirror. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/eleves/TableMrv_Provenance.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceProvenance(M)                                                    \
  M(void, CreerSurModele, (TypeProvenance&, AProvenance), (TSortie<uint32_t>, ANumeroCree))       \
  M(void, Creer, (const std::string&, ALibelleLong), (TSortie<uint32_t>, ANumeroCree))            \
  M(void, ModifierLibelleLong, (uint32_t, ANumeroProvenance), (const std::string&, ALibelleLong)) \
  M(void, ModifierLibelleCourt, (uint32_t, ANumeroProvenance),                                    \
    (const std::string&, ALibelleCourt))                                                          \
  M(void, ModifierCodeSconet, (uint32_t, ANumeroProvenance), (const std::string&, ACodeSconet))   \
  M(void, Supprimer, (uint32_t, ANumeroProvenance))                                               \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauProvenances),       \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceProvenance, ::calvane::IInterface,
                            "{74AB300D-6720-4244-BC72-70A89D51FD9F}",
                            CALVANE_METHODES_IServiceProvenance);

}  // namespace calvane
