#pragma once

// The record of the letters sent, as every product keeps it: the reading of a letter's file
// (served by the data server too), the changes of one row, the deletions, the purge by date and
// the switch that decides whether a deletion takes the physical file with it. File contents
// travel as their whole bytes. The slot numbers travel on the wire.

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/serialisation/InfoType.h"
#include "schooldata/courriers/TableMrv_LettreEnvoyee.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// The result is null; a file that cannot be read raises.
#define CALVANE_METHODES_IServiceLettreEnvoyeeServeur(M)                       \
  M(TRef<IResultat>, RecupererStreamFichier, (uint32_t, ANumeroLettreEnvoyee), \
    (TSortie<std::vector<uint8_t>>, AStreamFichier))
CALVANE_INTERFACE_INVOCABLE(IServiceLettreEnvoyeeServeur, ::calvane::IInterface,
                            "{D1555D58-98A6-4BD8-B06E-5C88F04C5DCF}",
                            CALVANE_METHODES_IServiceLettreEnvoyeeServeur);

#define CALVANE_METHODES_IServiceLettreEnvoyeeCP(M)                                                \
  M(TRef<IResultat>, ModifierLettreType, (uint32_t, ANumeroLettreEnvoyee),                         \
    (uint32_t, ANumeroLettreType))                                                                 \
  M(TRef<IResultat>, ModifierLettreTypeTableau,                                                    \
    (std::span<const uint32_t>, ATableauLettresEnvoyees), (uint32_t, ANumeroLettreType),           \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(TRef<IResultat>, ModifierDateEnvoi, (uint32_t, ANumeroLettreEnvoyee), (TDateTime, ADateEnvoi)) \
  M(TRef<IResultat>, ModifierMedia, (uint32_t, ANumeroLettreEnvoyee),                              \
    (TypeMediaLettreEnvoyee, AMedia))                                                              \
  M(TRef<IResultat>, ModifierMediaTableau, (std::span<const uint32_t>, ATableauLettresEnvoyees),   \
    (TypeMediaLettreEnvoyee, AMedia), (TypeOptionOperationTableau, AOption))                       \
  M(TRef<IResultat>, ChangeModeSuppressionFichierExterne, (bool, AOn),                             \
    (TSortie<bool>, AOnPrecedent))                                                                 \
  M(TRef<IResultat>, SupprimerToutesAvant, (TDateTime, ADateLimite),                               \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(TRef<IResultat>, Supprimer, (uint32_t, ANumeroLettreEnvoyee))                                  \
  M(TRef<IResultat>, SupprimerTableau, (std::span<const uint32_t>, ATableauLettresEnvoyees),       \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(TRef<IResultat>, SupprimerToutes, (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceLettreEnvoyeeCP, ::calvane::IInterface,
                            "{37557083-4338-4BE0-AAA0-AABC05773E2F}",
                            CALVANE_METHODES_IServiceLettreEnvoyeeCP);

}  // namespace calvane
