#pragma once

// The service of the unavailability rows of meeting sessions: for one session, the minutes at
// which the session itself, a teacher or a guardian cannot have a meeting. The slot numbers
// travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/rencontres/TableMrv_DisponibiliteRencontre.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "storage/tables/rencontres/GuidsServicesRencontres.h"

namespace calvane {

// 32-bit sets of minutes; the service takes the first 45 and refuses fewer.
using TypeDynArrayIndisponibiliteRencontre = std::vector<uint32_t>;

#define CALVANE_METHODES_IServiceDisponibiliteRencontre(M)                                   \
  M(void, Creer, (uint32_t, ANumeroSessionRencontre), (TypeGenreRencontre, AGenreRencontre), \
    (uint32_t, ANumeroRencontre),                                                            \
    (const TypeDynArrayIndisponibiliteRencontre&, AIndisponibilites),                        \
    (TSortie<uint32_t>, ANumeroCree))                                                        \
  M(void, ModifierIndisponibilite, (uint32_t, ANumeroDisponibiliteRencontre),                \
    (const TypeDynArrayIndisponibiliteRencontre&, AIndisponibilites))                        \
  M(void, Supprimer, (uint32_t, ANumeroDisponibiliteRencontre))                              \
  M(TRef<IResultat>, SupprimerTableau,                                                       \
    (const std::vector<uint32_t>&, ATableauDisponibilitesRencontre),                         \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceDisponibiliteRencontre, ::calvane::IInterface,
                            kGuidIServiceDisponibiliteRencontre,
                            CALVANE_METHODES_IServiceDisponibiliteRencontre);

// Registers the interface's description; called at start-up.
void EnregistrerServiceDisponibiliteRencontre();

}  // namespace calvane
