/*
 * Declares the service that manages links between an alternation, a period and a calendar, from a
 * single macro listing its methods. Some methods address a link by its own row number, others by
 * the period and calendar it joins, so the caller of the latter needs no link number. The accessor
 * for row-number parameters complements the interface by telling which table each number belongs
 * to.
 */
#pragma once

// The links that place a calendar period into a calendar with a week alternation. The slot
// numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/calendrier/TableMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/cours/NumeroArticleParametre.h"

namespace calvane {

// The order of the numbers differs between methods and the compiler cannot catch a mix-up, since
// they are all uint32_t. DetacherPeriodeCalendrierDuCalendrier takes the period and then the
// calendar, Copier takes the calendar first, and
// RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier puts the calendar between the
// replaced period and its replacement. CreerAnnuellesCalendrier returns no created number.
// Changing a signature or a parameter name here also affects the hand-written table of row-number
// parameters.
#define CALVANE_METHODES_IServiceRelationAlternancePeriodeCalendrierCalendrier(M)             \
  M(void, CreerSurModele,                                                                     \
    (TypeRelationAlternancePeriodeCalendrierCalendrier&,                                      \
     ARelationAlternancePeriodeCalendrierCalendrier),                                         \
    (TSortie<uint32_t>, ANumeroCree))                                                         \
  M(void, Creer, (TypeOrigineCreationRAPCC, AOrigineCreation), (uint32_t, ANumeroAlternance), \
    (uint32_t, ANumeroPeriodeCalendrier), (uint32_t, ANumeroCalendrier),                      \
    (TSortie<uint32_t>, ANumeroCree))                                                         \
  M(void, ModifierPeriodeCalendrier,                                                          \
    (uint32_t, ANumeroRelationAlternancePeriodeCalendrierCalendrier),                         \
    (uint32_t, ANumeroPeriodeCalendrier))                                                     \
  M(TRef<IResultat>, ModifierPeriodeCalendrierTableau,                                        \
    (const std::vector<uint32_t>&, ATableauRelations), (uint32_t, ANumeroPeriodeCalendrier),  \
    (TypeOptionOperationTableau, AOption))                                                    \
  M(void, CreerAnnuellesCalendrier, (uint32_t, ANumeroCalendrier))                            \
  M(void, DetacherPeriodeCalendrierDuCalendrier, (uint32_t, ANumeroPeriodeCalendrier),        \
    (uint32_t, ANumeroCalendrier))                                                            \
  M(void, RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier,                         \
    (uint32_t, ANumeroPeriodeARemplacer), (uint32_t, ANumeroCalendrier),                      \
    (uint32_t, ANumeroPeriodeRemplacante), (bool, AGarderDansCalendrier))                     \
  M(void, Supprimer, (uint32_t, ANumeroRelationAlternancePeriodeCalendrierCalendrier))        \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauRelations),     \
    (TypeOptionOperationTableau, AOption))                                                    \
  M(void, Copier, (uint32_t, ANumeroCalendrier), (uint32_t, ANumeroDepuisPeriode),            \
    (uint32_t, ANumeroVersPeriode))
// The same list must be given here and to the implementing macro, so that the declared methods and
// the implemented ones agree.
CALVANE_INTERFACE_INVOCABLE(IServiceRelationAlternancePeriodeCalendrierCalendrier,
                            ::calvane::IInterface, "{EDC1E850-3839-4614-AC12-4756319F6289}",
                            CALVANE_METHODES_IServiceRelationAlternancePeriodeCalendrierCalendrier);

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>&
NumerosArticlesServiceRelationAlternancePeriodeCalendrierCalendrier();

// Registers the interface's description; called at start-up.
void EnregistrerServiceRelationAlternancePeriodeCalendrierCalendrier();

}  // namespace calvane
