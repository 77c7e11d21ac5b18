#pragma once

// The service of the families of ready-made appraisal texts, of one kind, a teacher's or
// common to all. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/familles/TableMrv_FamilleGenerique.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceFamilleGenerique(M)                                            \
  M(void, CreerSurModele, (TypeFamilleGenerique&, AFamilleGenerique),                           \
    (TSortie<uint32_t>, ANumeroCree))                                                           \
  M(void, Creer, (TypeGenreFamilleGenerique, AGenre), (const std::string&, ALibelle),           \
    (uint32_t, ANumeroProfesseur), (TSortie<uint32_t>, ANumeroCree))                            \
  M(void, ModifierLibelle, (uint32_t, ANumeroFamilleGenerique), (const std::string&, ALibelle)) \
  M(void, Supprimer, (uint32_t, ANumeroFamilleGenerique))

CALVANE_INTERFACE_INVOCABLE(IServiceFamilleGenerique, ::calvane::IInterface,
                            "{D1F9D9B2-4260-48E9-827C-FB16D5D9183F}",
                            CALVANE_METHODES_IServiceFamilleGenerique);

// Registers the interface's description; called at start-up.
void EnregistrerServiceFamilleGenerique();

}  // namespace calvane
