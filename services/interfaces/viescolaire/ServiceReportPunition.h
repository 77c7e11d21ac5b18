#pragma once

// The service of the postponements of scheduled detentions, found in the base's list of service
// proxies. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/valeurs/Type3Etats.h"
#include "schooldata/viescolaire/TableMrv_ReportPunition.h"

namespace calvane {

#define CALVANE_METHODES_IServiceReportPunition(M)                                              \
  M(void, CreerSurModele, (TypeReportPunition&, AReportPunition),                               \
    (TSortie<uint32_t>, ANumeroCree))                                                           \
  M(void, Creer, (TDateTime, ADateReport), (TSortie<uint32_t>, ANumeroCree))                    \
  M(void, ModifierDateReport, (uint32_t, ANumeroReportPunition), (TDateTime, ADateReport))      \
  M(void, ModifierPlace, (uint32_t, ANumeroReportPunition), (uint32_t, APlaceReport))           \
  M(void, ModifierLieu, (uint32_t, ANumeroReportPunition), (uint32_t, ANumeroLieu))             \
  M(void, ModifierSurveillants, (uint32_t, ANumeroReportPunition),                              \
    (uint32_t, ANumeroPersonnelSurveillant), (uint32_t, ANumeroProfesseurSurveillant))          \
  M(TRef<IResultat>, ModifierSurveillantsTableau,                                               \
    (const std::vector<uint32_t>&, ATableauReportsPunition),                                    \
    (uint32_t, ANumeroPersonnelSurveillant), (uint32_t, ANumeroProfesseurSurveillant),          \
    (TypeOptionOperationTableau, AOption))                                                      \
  M(void, ModifierEtat, (uint32_t, ANumeroReportPunition), (Type3Etats, AEtat))                 \
  M(void, Supprimer, (uint32_t, ANumeroReportPunition))                                         \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauReportsPunition), \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceReportPunition, ::calvane::IInterface,
                            "{A2ED10A0-0901-46B0-93F8-F6186393AE7E}",
                            CALVANE_METHODES_IServiceReportPunition);

// Registers the interface's description; called at start-up.
void EnregistrerServiceReportPunition();

}  // namespace calvane
