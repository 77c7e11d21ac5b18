#pragma once

// The referential of internship kinds, to which sessions and offers belong; a kind goes with
// its sessions and offers, the kinds supplied with the product stay. The slot numbers travel on
// the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/stages/TableMrv_TypeDeStage.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceTypeDeStage(M)                                               \
  M(void, CreerSurModele, (TypeTypeDeStage&, ATypeDeStage), (TSortie<uint32_t>, ANumeroCree)) \
  M(void, Creer, (const std::string&, ALibelle), (TSortie<uint32_t>, ANumeroCree))            \
  M(void, ModifierLibelle, (uint32_t, ANumeroTypeDeStage), (const std::string&, ALibelle))    \
  M(void, Supprimer, (uint32_t, ANumeroTypeDeStage))                                          \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauTypesDeStage),  \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceTypeDeStage, ::calvane::IInterface,
                            "{1EBEBAC8-6BC2-48E6-9B0E-13228C1ADE52}",
                            CALVANE_METHODES_IServiceTypeDeStage);

}  // namespace calvane
