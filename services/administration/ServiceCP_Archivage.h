#pragma once

// The service of a base's archiving settings: AMonoposte false writes the
// general block, true the single-user block. Reached locally or across the
// link by the method numbers of its list below.

#include <cstdint>
#include <string>

#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/serialisation/InfoType.h"
#include "schooldata/parametres/ParametresCPArchivage.h"

namespace calvane {

// ModifierParametres writes the nine settings in one transaction.
#define CALVANE_METHODES_IServiceArchivage(M)                                                     \
  M(void, ModifierArchivageActif, (bool, AMonoposte), (bool, AArchivageActif))                    \
  M(void, ModifierOptionsArchivage, (bool, AMonoposte),                                           \
    (const TypeOptionsArchivage&, AOptionsArchivage))                                             \
  M(void, ModifierHeureArchivage, (bool, AMonoposte), (TDateTime, AHeureArchivage))               \
  M(void, ModifierNombreArchivesMax, (bool, AMonoposte), (int32_t, ANombreArchivesMax))           \
  M(void, ModifierRepertoireArchivage, (bool, AMonoposte),                                        \
    (const std::string&, ARepertoireArchivage))                                                   \
  M(void, ModifierDateProchainArchivage, (bool, AMonoposte), (TDateTime, ADateProchainArchivage)) \
  M(void, ModifierAvecPhoto, (bool, AMonoposte), (bool, AAvecPhoto))                              \
  M(void, ModifierAvecDocJoint, (bool, AMonoposte), (bool, AAvecDocJoint))                        \
  M(void, ModifierAvecLettreType, (bool, AMonoposte), (bool, AAvecLettreType))                    \
  M(void, ModifierParametres, (bool, AMonoposte), (bool, AArchivageActif),                        \
    (const TypeOptionsArchivage&, AOptionsArchivage), (TDateTime, AHeureArchivage),               \
    (int32_t, ANombreArchivesMax), (const std::string&, ARepertoireArchivage),                    \
    (TDateTime, ADateProchainArchivage), (bool, AAvecPhoto), (bool, AAvecDocJoint),               \
    (bool, AAvecLettreType))
CALVANE_INTERFACE_INVOCABLE(IServiceArchivage, ::calvane::IInterface,
                            "{9DF7E8D9-E303-4FB7-AA9E-FFE8091F342F}",
                            CALVANE_METHODES_IServiceArchivage);

// Declares the interface's description, which proxies and skeletons are made from.
void EnregistrerServiceArchivage();

}  // namespace calvane
