#pragma once

// The statuses of teachers; a status goes once its teachers hold the supplied tenured one. The slot
// numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/professeurs/TableMrv_Statut.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceStatut(M)                                                     \
  M(void, CreerSurModele, (TypeStatut&, AStatut), (TSortie<uint32_t>, ANumeroCree))            \
  M(void, Creer, (const std::string&, ALibelle), (TypeStatutProfesseur, AStatut),              \
    (TypeOrigineCreationStatutProfesseur, AOrigineCreation), (TSortie<uint32_t>, ANumeroCree)) \
  M(void, ModifierLibelle, (uint32_t, ANumeroStatut), (const std::string&, ALibelle))          \
  M(void, ModifierStatut, (uint32_t, ANumeroStatut), (TypeStatutProfesseur, AStatut))          \
  M(void, Supprimer, (uint32_t, ANumeroStatut))
CALVANE_INTERFACE_INVOCABLE(IServiceStatut, ::calvane::IInterface,
                            "{6E9F164C-A8F2-47D2-8A17-32F66F2F07C2}",
                            CALVANE_METHODES_IServiceStatut);

}  // namespace calvane
