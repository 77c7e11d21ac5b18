/*
 * Declares the meeting-session service as one macro list, then expands it into the invocable
 * interface. Creation comes in two forms: CreerSurModele takes a TypeSessionRencontre by non-const
 * reference, so the service can write into the caller's record, and Creer takes the main settings
 * one by one. Both give back a session number, by which the setters and Supprimer name their
 * session. Each setter carries a single setting, so changing several takes several calls.
 */
#pragma once

// The service of meeting sessions: creating one with its defaults, changing each setting, and
// deleting one with everything that hangs on it. No setter touches the session's meetings.
// The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "storage/tables/rencontres/GuidsServicesRencontres.h"

namespace calvane {

// Creer takes four uint32_t in a row (start, session length, meeting length, calendar period) and
// then four bools, so arguments passed in another order still compile. Seven settings have a
// setter but no place in Creer: the two gaps between meetings, three for publishing wishes and two
// for publishing the planning. A caller who wants his own values for them sets them after
// creation. ModifierDuree and ModifierDureeRencontre both name their parameter ADuree, but the
// first is for the session and the second for its meetings. ModifierPeriodeCalendrier is the only
// setter with a Tableau form.
#define CALVANE_METHODES_IServiceSessionRencontre(M)                                              \
  M(void, CreerSurModele, (TypeSessionRencontre&, ASessionRencontre),                             \
    (TSortie<uint32_t>, ANumeroCree))                                                             \
  M(void, Creer, (const std::string&, ALibelle), (TDateTime, AJour), (uint32_t, ADebutSession),   \
    (uint32_t, ADuree), (uint32_t, ADureeRencontre), (uint32_t, ANumeroPeriodeCalendrier),        \
    (bool, AAvecCoursExceptionnels), (bool, AAvecCoursGAEV), (bool, ASansProfesseurAbsent),       \
    (bool, ADoublerDureeRencontreParDefaut),                                                      \
    (TypeGenreChoixMatiereRencontre, AChoixMatiereRencontre),                                     \
    (TypeGenreChoixClasseRencontre, AChoixClasseRencontre), (TSortie<uint32_t>, ANumeroCree))     \
  M(void, ModifierLibelle, (uint32_t, ANumeroSessionRencontre), (const std::string&, ALibelle))   \
  M(void, ModifierJour, (uint32_t, ANumeroSessionRencontre), (TDateTime, AJour))                  \
  M(void, ModifierDebut, (uint32_t, ANumeroSessionRencontre), (uint32_t, ADebutSession))          \
  M(void, ModifierDuree, (uint32_t, ANumeroSessionRencontre), (uint32_t, ADuree))                 \
  M(void, ModifierPeriodeCalendrier, (uint32_t, ANumeroSessionRencontre),                         \
    (uint32_t, ANumeroPeriodeCalendrier))                                                         \
  M(TRef<IResultat>, ModifierPeriodeCalendrierTableau,                                            \
    (const std::vector<uint32_t>&, ATableauSessionsRencontre),                                    \
    (uint32_t, ANumeroPeriodeCalendrier), (TypeOptionOperationTableau, AOption))                  \
  M(void, ModifierDureeRencontre, (uint32_t, ANumeroSessionRencontre), (uint32_t, ADuree))        \
  M(void, ModifierDureeInterRencontresProfesseurs, (uint32_t, ANumeroSessionRencontre),           \
    (uint32_t, ADureeInterRencontresProfesseurs))                                                 \
  M(void, ModifierDureeInterRencontresResponsables, (uint32_t, ANumeroSessionRencontre),          \
    (uint32_t, ADureeInterRencontresResponsables))                                                \
  M(void, ModifierDoublerDureeRencontreParDefaut, (uint32_t, ANumeroSessionRencontre),            \
    (bool, ADoublerDureeRencontreParDefaut))                                                      \
  M(void, ModifierAvecCoursExceptionnels, (uint32_t, ANumeroSessionRencontre),                    \
    (bool, AAvecCoursExceptionnels))                                                              \
  M(void, ModifierAvecCoursGAEV, (uint32_t, ANumeroSessionRencontre), (bool, AAvecCoursGAEV))     \
  M(void, ModifierSansProfesseurAbsent, (uint32_t, ANumeroSessionRencontre),                      \
    (bool, ASansProfesseurAbsent))                                                                \
  M(void, ModifierChoixMatiereRencontre, (uint32_t, ANumeroSessionRencontre),                     \
    (TypeGenreChoixMatiereRencontre, AChoixMatiereRencontre))                                     \
  M(void, ModifierChoixClasseRencontre, (uint32_t, ANumeroSessionRencontre),                      \
    (TypeGenreChoixClasseRencontre, AChoixClasseRencontre))                                       \
  M(void, ModifierPublicationDesiderata, (uint32_t, ANumeroSessionRencontre),                     \
    (bool, APublicationDesiderata))                                                               \
  M(void, ModifierDebutPublicationDesiderata, (uint32_t, ANumeroSessionRencontre),                \
    (TDateTime, ADebutPublicationDesiderata))                                                     \
  M(void, ModifierFinPublicationDesiderata, (uint32_t, ANumeroSessionRencontre),                  \
    (TDateTime, AFinPublicationDesiderata))                                                       \
  M(void, ModifierPublicationPlanning, (uint32_t, ANumeroSessionRencontre),                       \
    (bool, APublicationPlanning))                                                                 \
  M(void, ModifierDebutPublicationPlanning, (uint32_t, ANumeroSessionRencontre),                  \
    (TDateTime, ADebutPublicationPlanning))                                                       \
  M(void, Supprimer, (uint32_t, ANumeroSessionRencontre))                                         \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauSessionsRencontre), \
    (TypeOptionOperationTableau, AOption))
// Slots follow the order of the list: ModifierLibelle is third, after the two creating calls, and
// an entry placed before it would make it fourth and shift everything below. Appending keeps the
// numbers already in use. A // comment cannot go inside the list, because the backslashes join its
// lines before comments are removed and the rest of the macro would be lost. The identifier is a
// named constant, whereas IServiceRelationRencontreResponsable writes its own out in place.
CALVANE_INTERFACE_INVOCABLE(IServiceSessionRencontre, ::calvane::IInterface,
                            kGuidIServiceSessionRencontre,
                            CALVANE_METHODES_IServiceSessionRencontre);

// Registers the interface's description; called at start-up.
void EnregistrerServiceSessionRencontre();

}  // namespace calvane
