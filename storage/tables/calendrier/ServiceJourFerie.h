/*
 * Declares IServiceJourFerie, the callable interface through which holidays are renamed, checked
 * against the year, regrouped, added or replaced by lists of dates. One macro lists the methods
 * with their typed parameters, and CALVANE_INTERFACE_INVOCABLE turns that list into the interface.
 * The methods return void and hand their results back through TSortie parameters, while flags
 * passed by the caller set how far a change spreads to frequencies, courses and locked weeks.
 */
#pragma once

// The bank holidays of the school year: the one place where holidays are added, cut or
// removed. The slot numbers travel on the wire. Declared here so that the verifiers can
// remove a holiday through it.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/calendrier/IntervalDateTime.h"
#include "schooldata/calendrier/VacancesScolaires.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"

namespace calvane {

// Each entry gives the result, the name, then one (type, name) pair per parameter; M is supplied
// by whoever expands the list. No entry carries a number, so a slot can only come from its
// position: an entry inserted before Regrouper, now third, would make it fourth and shift all that
// follow. New methods therefore belong at the end. A type containing a bare comma, such as
// std::map<K, V>, does not fit in a pair, because the preprocessor would split it in two.
#define CALVANE_METHODES_IServiceJourFerie(M)                                                      \
  M(void, ModifierLibelle, (uint32_t, ANumeroJourFerie), (const std::string&, ALibelle))           \
  M(void, VerifierPourAnnee, (bool, AMettreAJourFrequences),                                       \
    (bool, ASupprimerCoursADomaineCoursVide), (const TypeDomaine&, AAnciennesSemainesFeriees))     \
  M(void, Regrouper)                                                                               \
  M(void, AjouterUnFerie, (TDateTime, ADatedebut), (TDateTime, ADatefin),                          \
    (bool, ARepercuterSurAlternanceFrequences), (bool, ASupprimerCoursADomaineCoursVide),          \
    (TSortie<bool>, ADesCoursDepositionnes))                                                       \
  M(void, AjouterUnFerieAvecModifAlternanceFrequencesSansRepercutionCours,                         \
    (TDateTime, ADatedebut), (TDateTime, ADatefin), (bool, ASupprimerCoursADomaineCoursVide))      \
  M(void, ModifierLesDatesFeriees,                                                                 \
    (const std::vector<TypeIntervalDateTime>&, ADatesFerieesASupprimer),                           \
    (const std::vector<TypeIntervalDateTime>&, ADatesFerieesAAjouter),                             \
    (bool, AAccepterModifiPartiellesPourSemainesverrouillees),                                     \
    (bool, ARepercuterSurAlternanceFrequences), (bool, ASupprimerCoursADomaineCoursVide),          \
    (bool, AConserverSubstitutCommeExceptionnel),                                                  \
    (const std::vector<TypeVacanceScolaire>&, ALibellesFeriees),                                   \
    (TSortie<bool>, ADesCoursDepositionnes))                                                       \
  M(void, ModifierLesDatesFerieesSansRepercutionBase,                                              \
    (const std::vector<TypeIntervalDateTime>&, ADatesFerieesASupprimer),                           \
    (const std::vector<TypeIntervalDateTime>&, ADatesFerieesAAjouter),                             \
    (bool, AForcerSemainesVerrouillees), (TSortie<bool>, AModifPartiellePourSemainesVerrouillees), \
    (TSortie<bool>, ASemainesFerieesModifiees))                                                    \
  M(void, ModifierAnneeScolaireEtFeriesDeLAcademie, (const std::string&, ANomAcademie),            \
    (TDateTime, ADateDebut), (TDateTime, ADateFin),                                                \
    (const std::vector<TypeIntervalDateTime>&, ADatesFerieesASupprimer),                           \
    (const std::vector<TypeIntervalDateTime>&, ADatesFerieesAAjouter),                             \
    (bool, AAccepterModifiPartiellesPourSemainesverrouillees),                                     \
    (bool, ARepercuterSurAlternanceFrequences), (bool, ASupprimerCoursADomaineCoursVide),          \
    (bool, AConserverSubstitutCommeExceptionnel),                                                  \
    (const std::vector<TypeVacanceScolaire>&, ALibellesFeriees),                                   \
    (TSortie<bool>, ADesCoursDepositionnes),                                                       \
    (TSortie<std::vector<TypePartiesAvecDatesDEleve>>, AElevesEnErreur))
// The list is passed by name and expanded inside the macro, so the interface follows any edit made
// above. The identifier must be unique to this interface: a declaration copied from here needs one
// of its own.
CALVANE_INTERFACE_INVOCABLE(IServiceJourFerie, ::calvane::IInterface,
                            "{C6ABD3EB-E2B2-4936-8C66-5DD43981D34A}",
                            CALVANE_METHODES_IServiceJourFerie);

}  // namespace calvane
