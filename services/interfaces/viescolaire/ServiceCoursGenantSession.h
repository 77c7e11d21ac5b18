/*
 * Declares how courses blocking a council session are recorded, ranked and removed, with the
 * interface generated from one macro list. An entry can be reached by its own number, or, for a
 * change of priority, by its course and session together. Both routes have a form for a vector of
 * numbers, which takes a batch option and returns an IResultat.
 */
#pragma once

// The service of the courses that stand in the way of a council session, each with a priority.
// The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/viescolaire/TableMrv_CoursGenantSession.h"

namespace calvane {

// The order of course and session differs between rows, and both are uint32_t, so the compiler
// accepts them swapped. For session 4 and course 17, Creer takes 4 then 17, whereas
// ChangerPrioriteDeSession takes 17 then 4. ModifierPriorite expects neither of them but the
// number of the entry itself, as handed back by Creer. CreerPourSession has no TSortie, so it
// gives its caller no number.
#define CALVANE_METHODES_IServiceCoursGenantSession(M)                                    \
  M(void, Creer, (uint32_t, ANumeroSession), (uint32_t, ANumeroCours),                    \
    (TypePrioriteCoursGenant, APriorite), (TSortie<uint32_t>, ANumeroCree))               \
  M(void, ModifierPriorite, (uint32_t, ANumeroCoursGenantSession),                        \
    (TypePrioriteCoursGenant, APriorite))                                                 \
  M(TRef<IResultat>, ModifierPrioriteTableau,                                             \
    (const std::vector<uint32_t>&, ATableauCoursGenantsSession),                          \
    (TypePrioriteCoursGenant, APriorite), (TypeOptionOperationTableau, AOption))          \
  M(bool, ChangerPrioriteDeSession, (uint32_t, ANumeroCours), (uint32_t, ANumeroSession), \
    (TypePrioriteCoursGenant, APriorite))                                                 \
  M(TRef<IResultat>, ChangerPrioriteDuTableauDeSession,                                   \
    (const std::vector<uint32_t>&, ATableauCours), (uint32_t, ANumeroSession),            \
    (TypePrioriteCoursGenant, APriorite), (TypeOptionOperationTableau, AOption))          \
  M(void, CreerPourSession, (uint32_t, ANumeroSession))                                   \
  M(void, Supprimer, (uint32_t, ANumeroCoursGenantSession))                               \
  M(TRef<IResultat>, SupprimerTableau,                                                    \
    (const std::vector<uint32_t>&, ATableauCoursGenantsSession),                          \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceCoursGenantSession, ::calvane::IInterface,
                            "{B11146B5-9BF3-4B85-BC26-09D38896437C}",
                            CALVANE_METHODES_IServiceCoursGenantSession);

// Registers the interface's description; called at start-up.
void EnregistrerServiceCoursGenantSession();

}  // namespace calvane
