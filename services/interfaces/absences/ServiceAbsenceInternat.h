#pragma once

// The service of the boarders' absences from the boarding house, found in the base's list of
// service proxies: whole days from a first to a last date. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/invocation/TypeParametre.h"
#include "schooldata/absences/TableMrv_AbsenceInternat.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceAbsenceInternat(M)                                              \
  M(void, Creer, (uint32_t, ANumeroEleve), (TDateTime, ADateDebutAbsence),                       \
    (TDateTime, ADateFinAbsence), (uint32_t, ANumeroMotif), (TSortie<uint32_t>, ANumeroCree))    \
  M(void, ModifierDateDebut, (uint32_t, ANumeroAbsenceInternat), (TDateTime, ADateDebutAbsence)) \
  M(void, ModifierDateFin, (uint32_t, ANumeroAbsenceInternat), (TDateTime, ADateFinAbsence))     \
  M(void, ModifierMotif, (uint32_t, ANumeroAbsenceInternat), (uint32_t, ANumeroMotif))           \
  M(TRef<IResultat>, ModifierMotifTableau,                                                       \
    (const std::vector<uint32_t>&, ATableauAbsencesInternat), (uint32_t, ANumeroMotif),          \
    (TypeOptionOperationTableau, AOption))                                                       \
  M(void, ModifierReglement, (uint32_t, ANumeroAbsenceInternat), (bool, AReglement))             \
  M(TRef<IResultat>, ModifierReglementTableau,                                                   \
    (const std::vector<uint32_t>&, ATableauAbsencesInternat), (bool, AReglement),                \
    (TypeOptionOperationTableau, AOption))                                                       \
  M(void, ModifierDateEcheance, (uint32_t, ANumeroAbsenceInternat), (TDateTime, ADateEcheance))  \
  M(TRef<IResultat>, ModifierDateEcheanceTableau,                                                \
    (const std::vector<uint32_t>&, ATableauAbsencesInternat), (TDateTime, ADateEcheance),        \
    (TypeOptionOperationTableau, AOption))                                                       \
  M(void, ModifierLettreType, (uint32_t, ANumeroAbsenceInternat), (uint32_t, ANumeroLettreType)) \
  M(TRef<IResultat>, ModifierLettreTypeTableau,                                                  \
    (const std::vector<uint32_t>&, ATableauAbsencesInternat), (uint32_t, ANumeroLettreType),     \
    (TypeOptionOperationTableau, AOption))                                                       \
  M(void, ModifierSMSType, (uint32_t, ANumeroAbsenceInternat), (uint32_t, ANumeroSMSType))       \
  M(TRef<IResultat>, ModifierSMSTypeTableau,                                                     \
    (const std::vector<uint32_t>&, ATableauAbsencesInternat), (uint32_t, ANumeroSMSType),        \
    (TypeOptionOperationTableau, AOption))                                                       \
  M(void, ModifierEnvoyerLettre, (uint32_t, ANumeroAbsenceInternat), (bool, AEnvoyerLettre))     \
  M(TRef<IResultat>, ModifierEnvoyerLettreTableau,                                               \
    (const std::vector<uint32_t>&, ATableauAbsencesInternat), (bool, AEnvoyerLettre),            \
    (TypeOptionOperationTableau, AOption))                                                       \
  M(void, ModifierEnvoyerSMS, (uint32_t, ANumeroAbsenceInternat), (bool, AEnvoyerSMS))           \
  M(TRef<IResultat>, ModifierEnvoyerSMSTableau,                                                  \
    (const std::vector<uint32_t>&, ATableauAbsencesInternat), (bool, AEnvoyerSMS),               \
    (TypeOptionOperationTableau, AOption))                                                       \
  M(void, AjouterModifierOuSupprimerPourEleveALaDate, (uint32_t, ANumeroEleve),                  \
    (TDateTime, ADate), (uint32_t, ANumeroMotif))                                                \
  M(void, ConvertirSuivantJoursOuvresEtFeries)                                                   \
  M(void, Supprimer, (uint32_t, ANumeroAbsenceInternat))                                         \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauAbsencesInternat), \
    (TypeOptionOperationTableau, AOption))                                                       \
  M(void, SupprimerToutesLesAbsencesInternatDePlusDUnAn)
CALVANE_INTERFACE_INVOCABLE(IServiceAbsenceInternat, ::calvane::IInterface,
                            "{3EB18C3D-6CDD-42D8-9C3B-8A9BEC7C8B59}",
                            CALVANE_METHODES_IServiceAbsenceInternat);

// Registers the interface's description; called at start-up.
void EnregistrerServiceAbsenceInternat();

}  // namespace calvane
