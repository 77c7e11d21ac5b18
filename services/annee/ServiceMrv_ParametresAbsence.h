#pragma once

// The service that writes the pupil-absence parameter block of a school base: half-day counts
// of the report cards, settlement, open absences, lateness, internships, convocations and alert
// thresholds. Its method list is the one the data server serves: the slot numbers travel on
// the wire.

#include <cstdint>

#include "foundation/invocation/InterfaceInvocable.h"

namespace calvane {

#define CALVANE_METHODES_IServiceParametresAbsence(M)                                      \
  M(void, ModifierDemiJourneeBruteBulletin, (bool, ADemiJourneeBruteBulletin),             \
    (bool, AAvecAbsPersonnalise))                                                          \
  M(void, ModifierReglementAbsenceAuto, (bool, AReglementAbsenceAuto))                     \
  M(void, ModifierPriseEnCompteCoursCalculDansDJ, (bool, APriseEnCompteCoursCalculDansDJ), \
    (bool, AModifierExistant), (bool, AAvecAbsPersonnalise))                               \
  M(void, ModifierSaisieAbsOuverteAutorisee, (bool, ASaisieAbsOuverteAutorisee))           \
  M(void, ModifierDureeRetardDefaut, (uint32_t, ADureeRetardDefaut))                       \
  M(void, ModifierAutorisationProfASupprimerAbsenceVS, (bool, AAutoriser))                 \
  M(void, ModifierSaisieAbsDElevesEnStageAutorise, (bool, AValeur))                        \
  M(void, ModifierPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ, (bool, AValeur))       \
  M(void, ModifierConvocationAutomatiqueSurAbsence, (bool, AValeur))                       \
  M(void, ModifierConvocationDossierVieScolaire, (bool, AValeur))                          \
  M(void, ModifierMesureAbsenteismeSelonNonJustifie, (bool, AValeur))                      \
  M(void, ModifierSeuilDJAlerteFamille, (int32_t, AValeur))                                \
  M(void, ModifierSeuilDJAlerteAcademie, (int32_t, AValeur))                               \
  M(void, ModifierReglerAdminAbsDElevesSortis, (bool, AValeur))                            \
  M(void, ModifierDureeAlerteMemo, (int32_t, AValeur))
CALVANE_INTERFACE_INVOCABLE(IServiceParametresAbsence, ::calvane::IInterface,
                            "{513FFA7E-934B-4AFF-8236-E5FD3BFA25DD}",
                            CALVANE_METHODES_IServiceParametresAbsence);

// Registers the interface's description; called at start-up.
void EnregistrerServiceParametresAbsence();

}  // namespace calvane
