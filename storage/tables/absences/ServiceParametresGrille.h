#pragma once

// The service that writes the weekly grid block of a school base: places and sequences, the
// first day of the week, free half-days, continuous day, the half-board window and its four
// services, and the place that splits a day into half-days. Its method list is the one the
// data server serves: the slot numbers travel on the wire.

#include <cstdint>

#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/grille/ParametresGrille.h"

namespace calvane {

// ADureeSequence is a length in days; days are counted as working days from 0.
#define CALVANE_METHODES_IServiceParametresGrille(M)                                               \
  M(void, ModifierPlacesParSequence, (uint32_t, AValeur))                                          \
  M(void, ModifierSequencesParJour, (uint32_t, AValeur))                                           \
  M(void, ModifierDureeSequence, (double, AValeur))                                                \
  M(void, ModifierPremierJourSemaineAvecVerificationAnneeSansModifTouteBase, (uint32_t, AValeur))  \
  M(void, ModifierJoursConcernesDemiPension, (uint32_t, AJour), (bool, AValeur))                   \
  M(void, ModifierDemiPensionServiceActif, (uint32_t, AService), (bool, AValeur))                  \
  M(void, MettreDemiPensionServicesInactifFrom, (uint32_t, AService))                              \
  M(void, ModifierDemiPensionServiceEffectif, (uint32_t, AService), (uint32_t, AValeur))           \
  M(void, ModifierDemiPensionServiceDebutFin, (uint32_t, AService), (uint32_t, ADebut),            \
    (uint32_t, AFin))                                                                              \
  M(void, ModifierDemiPensionDebutFin, (uint32_t, ADebut), (uint32_t, AFin))                       \
  M(void, ModifierDemiPensionDebutFinEtMAJServicesDPInactif, (uint32_t, ADebut), (uint32_t, AFin)) \
  M(void, ModifierDemiPensionActivations, (bool, AActivation), (bool, AActivationRepartition))     \
  M(void, ModifierJourneeContinue, (bool, AValeur), (bool, AActualiserServicesDP),                 \
    (bool, AInitJoursLibresPrJourneeContinu))                                                      \
  M(void, ModifierJoursLibres, (TypeDemiJournee, ADemiJour), (uint32_t, AJour), (bool, AVAleur))   \
  M(void, ModifierJoursLibresDeLaJournee, (uint32_t, AJour), (bool, AValeur))                      \
  M(void, ModifierAvecHeuresPleinesApresMidi, (bool, AValeur))                                     \
  M(void, ModifierGrilleImposeeparZAV, (bool, AValeur))                                            \
  M(void, ModifierPlaceDemiJourneeAbsence, (uint32_t, AValeur))
CALVANE_INTERFACE_INVOCABLE(IServiceParametresGrille, ::calvane::IInterface,
                            "{ED765BCC-8A3D-48A7-AC51-601735673F8E}",
                            CALVANE_METHODES_IServiceParametresGrille);

#define CALVANE_PP_DECLARER_SURCHARGE_PARAMETRES_GRILLE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation refuses with EOperationNonApplicable: the base of a stand-in that serves only
// some of them.
class TServiceParametresGrilleNonApplicable : public virtual IServiceParametresGrille {
 public:
  CALVANE_METHODES_IServiceParametresGrille(CALVANE_PP_DECLARER_SURCHARGE_PARAMETRES_GRILLE)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_PARAMETRES_GRILLE

// Registers the interface's description; called at start-up.
void EnregistrerServiceParametresGrille();

}  // namespace calvane
