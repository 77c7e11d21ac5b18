#pragma once

// The service of the communications with the pupils' families, found in the base's list of
// service proxies. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/invocation/TypeParametre.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/viescolaire/TableMrv_Communication.h"

namespace calvane {

#define CALVANE_METHODES_IServiceCommunication(M)                                              \
  M(void, Creer, (TypeCommunication&, ACommunication), (TSortie<uint32_t>, ANumeroCree))       \
  M(void, Modifier, (uint32_t, ANumeroCommunication), (TypeCommunication&, ACommunication))    \
  M(void, ModifierLettreEnvoyee, (uint32_t, ANumeroCommunication),                             \
    (uint32_t, ANumeroLettreEnvoyee))                                                          \
  M(void, ModifierSMSType, (uint32_t, ANumeroCommunication), (uint32_t, ANumeroSMSType))       \
  M(void, ModifierPersonnel, (uint32_t, ANumeroCommunication), (uint32_t, ANumeroPersonnel))   \
  M(void, Supprimer, (uint32_t, ANumeroCommunication))                                         \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauCommunications), \
    (TypeOptionOperationTableau, AOption))                                                     \
  M(TRef<IResultat>, SupprimerToutes, (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceCommunication, ::calvane::IInterface,
                            "{757D564F-6E98-44B4-84F6-220B9E46F888}",
                            CALVANE_METHODES_IServiceCommunication);

// Registers the interface's description; called at start-up. Named apart from the pipe
// communication service's own registration.
void EnregistrerServiceCommunicationVieScolaire();

}  // namespace calvane
