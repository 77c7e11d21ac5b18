#pragma once

// The first modern languages; a deleted language leaves the establishments that offer it. The slot
// numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/matieres/TableMrv_LV1.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceLV1(M)                                            \
  M(void, CreerSurModele, (TypeLV1&, ALV1), (TSortie<uint32_t>, ANumeroCree))      \
  M(void, Creer, (const std::string&, ALibelle), (TSortie<uint32_t>, ANumeroCree)) \
  M(void, Modifier, (uint32_t, ANumeroLV1), (TypeLV1&, ALV1))                      \
  M(void, Supprimer, (uint32_t, ANumeroLV1))
CALVANE_INTERFACE_INVOCABLE(IServiceLV1, ::calvane::IInterface,
                            "{C95C0A5F-9F8D-4735-8B3A-07C71CC6FD39}", CALVANE_METHODES_IServiceLV1);

}  // namespace calvane
