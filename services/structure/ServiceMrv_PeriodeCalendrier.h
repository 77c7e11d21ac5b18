/*
 * Describes the calendar-period service once, as a macro that lists its methods, and generates the
 * callable interface from that list. A caller passes row numbers, week domains or a whole record,
 * and gets the number of a created row back through a TSortie parameter. The operations that take
 * a vector of periods return an IResultat and take an option, where the single-row forms return
 * void. Two free functions complete the interface: one exposes which parameters hold row numbers,
 * the other hands the description to the registry, which has to happen before anything can find it
 * there.
 */
#pragma once

// The calendar periods: named sets of school weeks placed into calendars. The slot numbers
// travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/cours/NumeroArticleParametre.h"

namespace calvane {

// Each entry gives the return type, the method name, then one parenthesised (type, name) pair per
// parameter; the parentheses keep a pair's comma from splitting the macro's arguments. Entries
// carry no explicit slot number, so inserting or reordering them would shift the ones that follow.
// Many neighbouring parameters are plain uint32_t, so swapped arguments still compile:
// ActualiserCouleurSurModificationCouleurFrequence takes the old colour before the new one, while
// MettreAJourSurChangementAnneeScolaire takes the new week count before the old.
// CreerPourCalendrier has no TSortie, so its caller receives no row number.
#define CALVANE_METHODES_IServicePeriodeCalendrier(M)                                              \
  M(void, CreerSurModele, (TypePeriodeCalendrier&, APeriodeCalendrier),                            \
    (uint32_t, ANumeroCalendrier), (TSortie<uint32_t>, ANumeroCree))                               \
  M(void, ForcerCreerSurModele, (TypePeriodeCalendrier&, AModele), (uint32_t, ANumeroCalendrier),  \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, CreerCloneAnneeComplete, (uint32_t, ANumeroCalendrier), (uint32_t, ACouleur),            \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, Creer, (TypeOrigineCreationPeriodeCalendrier, AOrigineCreation),                         \
    (const std::string&, ALibelle), (const TypeDomaine&, ADomainePeriodeCalendrier),               \
    (uint32_t, ANumeroCalendrier), (TSortie<uint32_t>, ANumeroCree))                               \
  M(void, ModifierOrigineCreation, (uint32_t, ANumeroPeriodeCalendrier),                           \
    (TypeOrigineCreationPeriodeCalendrier, AOrigineCreation))                                      \
  M(void, ModifierLibelle, (uint32_t, ANumeroPeriodeCalendrier), (const std::string&, ALibelle))   \
  M(void, ModifierDomaine, (uint32_t, ANumeroPeriodeCalendrier),                                   \
    (const TypeDomaine&, ADomainePeriodeCalendrier))                                               \
  M(void, ForcerModifierDomaine, (uint32_t, ANumeroPeriodeCalendrier),                             \
    (const TypeDomaine&, ADomaine))                                                                \
  M(void, ModifierAlternance, (uint32_t, ANumeroPeriodeCalendrier), (uint32_t, ANumeroAlternance)) \
  M(void, ModifierAbreviation, (uint32_t, ANumeroPeriodeCalendrier),                               \
    (const std::string&, AAbreviation))                                                            \
  M(void, ModifierLibelleRacine, (uint32_t, ANumeroPeriodeCalendrier),                             \
    (const std::string&, ALibelleRacine))                                                          \
  M(void, ModifierCouleur, (uint32_t, ANumeroPeriodeCalendrier), (uint32_t, ACouleur))             \
  M(void, ModifierEstCloturee, (uint32_t, ANumeroPeriodeCalendrier), (bool, AEstCloturee))         \
  M(TRef<IResultat>, ModifierEstClotureeTableau,                                                   \
    (const std::vector<uint32_t>&, ATableauPeriodesCalendrier), (bool, AEstCloturee),              \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, DetacherDesAutresCalendriers, (uint32_t, ANumeroPeriodeCalendrier),                      \
    (uint32_t, ANumeroCalendrierDeReference))                                                      \
  M(void, MettreAJourHebdoSelonFrequence, (uint32_t, ANumeroPeriodeCalendrier))                    \
  M(void, ActualiserCouleurSurModificationCouleurFrequence, (uint32_t, ANumeroPeriodeCalendrier),  \
    (const TypeDomaine&, ADomaineFrequence), (uint32_t, AAncienneCouleur),                         \
    (uint32_t, ANouvelleCouleur))                                                                  \
  M(void, ModifierDomaineAvecModificationAlternances, (uint32_t, ANumeroPeriodeCalendrier),        \
    (const TypeDomaine&, ADomainePeriodeCalendrier))                                               \
  M(TRef<IResultat>, ActualiserCouleurSurModificationCouleurFrequenceTableau,                      \
    (const std::vector<uint32_t>&, ATableauPeriodesCalendrier),                                    \
    (const TypeDomaine&, ADomaineFrequence), (uint32_t, AAncienneCouleur),                         \
    (uint32_t, ANouvelleCouleur), (TypeOptionOperationTableau, AOption))                           \
  M(void, CreerPourCalendrier, (TypeModeleCalendrier, AModeleCalendrier),                          \
    (uint32_t, ANumeroCalendrier), (TDateTime, APremiereDate), (TDateTime, ADerniereDate),         \
    (const TypeDomaine&, ADomainesFrequences))                                                     \
  M(void, MettreAJourSurModificationAnneeScolaireEnCours,                                          \
    (TDateTime, AAncienneDatedebutPremiereSemaine), (TDateTime, AAncienneDerniereDate))            \
  M(void, MettreAJourSurChangementAnneeScolaire, (bool, AConserverLesPeriodes),                    \
    (uint32_t, ANombreSemaines), (uint32_t, AAncienNombreSemaines),                                \
    (TDateTime, ANouvellePremiereDate), (TDateTime, ANouvelleDerniereDate),                        \
    (const TDomaineDynArray&, ADomainesFrequences))                                                \
  M(void, Supprimer, (uint32_t, ANumeroPeriodeCalendrier))                                         \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauPeriodesCalendrier), \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, Dupliquer, (uint32_t, ANumeroPeriodeSource), (uint32_t, ANumeroPourCalendrier),          \
    (bool, AGarderDansCalendrier), (TSortie<uint32_t>, ANumeroPeriodeCreee))
// The method list is passed by its bare name: a function-like macro not followed by parentheses is
// left unexpanded, so the interface macro can apply it to a macro of its own. The GUID identifies
// the interface, so it must be unique and stay the same for as long as callers rely on it.
// Parameter names count as well as types, because the tables of row-number parameters quote them
// as strings; renaming one means changing each string that quotes it, and the compiler does not
// check that the two agree.
CALVANE_INTERFACE_INVOCABLE(IServicePeriodeCalendrier, ::calvane::IInterface,
                            "{683BC482-BA4C-4238-B428-23EDF83BD238}",
                            CALVANE_METHODES_IServicePeriodeCalendrier);

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServicePeriodeCalendrier();

// Registers the interface's description; called at start-up.
void EnregistrerServicePeriodeCalendrier();

}  // namespace calvane
