/*
 * Declares an invocable interface from a single macro list, which the declaration below and the
 * implementation macro in the source file both expand, so that the two cannot drift apart.
 * Operations on one session mostly return nothing and hand back created numbers through TSortie
 * parameters. Their table forms take a vector of session numbers with a TypeOptionOperationTableau
 * and return an IResultat. No state is kept here, and EnregistrerServiceSessionConseil has to run
 * before the description can be found in the registry.
 */
#pragma once

// The class-council sessions: a few working days, each cut into a fixed number of places, in
// which the councils of a grading period are scheduled. Moving or resizing a session carries
// its councils' courses, unavailabilities, hindering courses and timetable rows along; a
// session is duplicated and rolled over to a new school year. The slot numbers travel on the
// wire. Declared here so that the period and year services reach it too.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"

namespace calvane {

// Each entry gives M a return type, a name, then one parenthesised pair of type and name per
// parameter. Keep the order of the entries, and their types, in step with whatever calls them by
// slot. Every line but the last must end with its backslash, and a line comment inside the list
// would swallow the entries after it, because lines are joined before comments are removed.
// TraiterSurModification takes signed places, so it can receive negative ones, unlike the unsigned
// bounds of TraiterSurModificationPlageHoraire. CreerSurModele and ModifierSurModele take their
// model by non-const reference, so an implementation may alter it.
#define CALVANE_METHODES_IServiceSessionConseil(M)                                                 \
  M(void, CreerSurModele, (TypeSessionConseil&, ASessionConseil),                                  \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, Creer, (const std::string&, ALibelle), (TDateTime, ADateDebut), (TDateTime, ADateFin),   \
    (uint32_t, APlaceRelativeAZav), (uint32_t, APlacesParSequence), (uint32_t, ADureeParJour),     \
    (uint32_t, AJoursDansSession), (uint32_t, APlacesDansSession),                                 \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, ModifierSurModele, (uint32_t, ANumeroSessionConseil),                                    \
    (TypeSessionConseil&, ASessionConseil))                                                        \
  M(void, ModifierLibelle, (uint32_t, ANumeroSessionConseil), (const std::string&, ALibelle))      \
  M(void, ModifierDates, (uint32_t, ANumeroSessionConseil), (TDateTime, ADateDebut),               \
    (TDateTime, ADateFin))                                                                         \
  M(void, ModifierJoursEtPlaces, (uint32_t, ANumeroSessionConseil), (uint32_t, AJoursDansSession), \
    (uint32_t, APlacesDansSession))                                                                \
  M(void, ModifierPeriodeNotation, (uint32_t, ANumeroSessionConseil),                              \
    (uint32_t, ANumeroPeriodeNotation))                                                            \
  M(TRef<IResultat>, ModifierPeriodeNotationTableau,                                               \
    (const std::vector<uint32_t>&, ATableauSessionsConseil), (uint32_t, ANumeroPeriodeNotation),   \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, TraiterSurModificationPlageDates, (uint32_t, ANumeroSessionConseil),                     \
    (TDateTime, ADateDebut), (TDateTime, ADateFin), (bool, ASansVerificationVerrouillage))         \
  M(void, TraiterSurModificationPlageHoraire, (uint32_t, ANumeroSessionConseil),                   \
    (uint32_t, ANouvellePlaceDebut), (uint32_t, ANouvellePlaceFin),                                \
    (uint32_t, ANouvellePlaceParSequence))                                                         \
  M(TRef<IResultat>, TraiterTableauSurModificationPlageHoraire,                                    \
    (const std::vector<uint32_t>&, ATableauSessionConseil), (uint32_t, ANouvellePlaceDebut),       \
    (uint32_t, ANouvellePlaceFin), (uint32_t, ANouvellePlaceParSequence),                          \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, TraiterSurChangementAnneeScolaire, (uint32_t, ANumeroSessionConseil),                    \
    (bool, AConserverLesConseils), (bool, ADepositionnerLesConseils),                              \
    (TDateTime, AAnciennePremiereDate))                                                            \
  M(TRef<IResultat>, TraiterTableauSurChangementAnneeScolaire,                                     \
    (const std::vector<uint32_t>&, ATableauSessionConseil), (bool, AConserverLesConseils),         \
    (bool, ADepositionnerLesConseils), (TDateTime, AAnciennePremiereDate),                         \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, TraiterSurModification, (uint32_t, ANumeroSessionConseil),                               \
    (const TypeSessionConseil&, ASessionConseil), (int32_t, APlaceDebut), (int32_t, APlaceFin))    \
  M(void, Dupliquer, (uint32_t, ANumeroSessionConseil), (const std::string&, ANouveauLibelle),     \
    (TDateTime, ANouvelleDate), (bool, ASupprimerIndispos), (bool, ADepositionnerConseils),        \
    (TSortie<uint32_t>, ANumeroSessionCree))                                                       \
  M(void, Supprimer, (uint32_t, ANumeroSessionConseil))                                            \
  M(void, ModifierProfsObligatoiresSurAjoutConseil, (uint32_t, ANumeroSessionConseil),             \
    (bool, AProfsObligatoiresSurAjoutConseil))                                                     \
  M(void, MaintenirCoursAnnulesPartiels, (bool, ASupprimerMaintiensExistants),                     \
    (uint32_t, ANumeroSessionConseil), (uint32_t, ADureeMin),                                      \
    (TSortie<std::vector<uint32_t>>, ACoursMaintenus))                                             \
  M(void, ModifierNbMaxConseilParProfesseur, (uint32_t, ANumeroSessionConseil),                    \
    (uint32_t, ANbMaxConseilParProfesseur))
// The list is passed by name and not expanded beforehand, which lets the macro apply it with an M
// of its own. The string identifies the interface and must stay unique to it. A change to an entry
// of the list changes the interface declared here, so implementing classes and callers have to
// follow. The base is written with its full namespace, so the name resolves the same way wherever
// the macro uses it.
CALVANE_INTERFACE_INVOCABLE(IServiceSessionConseil, ::calvane::IInterface,
                            "{39C9C7E0-45BA-4240-B1BF-93D030E30D2C}",
                            CALVANE_METHODES_IServiceSessionConseil);

// Registers the interface's description; called at start-up.
void EnregistrerServiceSessionConseil();

}  // namespace calvane
