#pragma once

// The service of a base's backup settings: AMonoposte false writes the
// general block, true the single-user block. Reached locally or across the
// link by the method numbers of its list below.

#include <cstdint>
#include <string>

#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/serialisation/InfoType.h"

namespace calvane {

// ModifierParametres writes the five settings in one transaction.
#define CALVANE_METHODES_IServiceSauvegarde(M)                                              \
  M(void, ModifierSauvegardeActive, (bool, AMonoposte), (bool, ASauvegardeActive))          \
  M(void, ModifierFrequenceSauvegarde, (bool, AMonoposte), (int32_t, AFrequenceSauvegarde)) \
  M(void, ModifierRepertoireSauvegarde, (bool, AMonoposte),                                 \
    (const std::string&, ARepertoireSauvegarde))                                            \
  M(void, ModifierCompteurDerniereSauvegarde, (bool, AMonoposte),                           \
    (int32_t, ACompteurDerniereSauvegarde))                                                 \
  M(void, ModifierDateDerniereSauvegarde, (bool, AMonoposte),                               \
    (TDateTime, ADateDerniereSauvegarde))                                                   \
  M(void, ModifierParametres, (bool, AMonoposte), (bool, ASauvegardeActive),                \
    (int32_t, AFrequenceSauvegarde), (const std::string&, ARepertoireSauvegarde),           \
    (int32_t, ACompteurDerniereSauvegarde), (TDateTime, ADateDerniereSauvegarde))
CALVANE_INTERFACE_INVOCABLE(IServiceSauvegarde, ::calvane::IInterface,
                            "{6F93243F-7BAA-4CF4-8994-43A6D5A87C6A}",
                            CALVANE_METHODES_IServiceSauvegarde);

// Declares the interface's description, which proxies and skeletons are made from.
void EnregistrerServiceSauvegarde();

}  // namespace calvane
