/*
 * Declares the invocable interface for forecast courses from a single method list, which the .cpp
 * expands again for the implementation, so the two cannot drift apart. Methods on one course take
 * its number and return nothing; those on several take a vector of numbers with an option and
 * return an IResultat.
 */
#pragma once

// The service of next year's forecast courses: a level, the forecast service or alignment they
// come from, and how many courses of which length. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/previsionnel/TableMrv_CoursPrevisionnel.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Each entry gives a return type, a name, then one parenthesised type and name per parameter: the
// Supprimer entry reads as void, Supprimer, and a uint32_t called ANumeroCoursPrevisionnel. Creer
// takes level, service and alignment in that order, all uint32_t, so swapped arguments still
// compile. The same holds for the whole-class, split and reduced durations of
// ReInitialiserSuivantDuree.
#define CALVANE_METHODES_IServiceCoursPrevisionnel(M)                                      \
  M(void, CreerSurModele, (TypeCoursPrevisionnel&, ACoursPrevisionnel),                    \
    (TSortie<uint32_t>, ANumeroCree))                                                      \
  M(void, Creer, (uint32_t, ANumeroNiveau), (uint32_t, ANumeroService),                    \
    (uint32_t, ANumeroAlignement), (TSortie<uint32_t>, ANumeroCree))                       \
  M(void, CreerPourService, (uint32_t, ANumeroService), (uint32_t, ANumeroAlignement),     \
    (TSortie<uint32_t>, ANumeroCree))                                                      \
  M(void, ModifierSurModele, (uint32_t, ANumeroCoursPrevisionnel),                         \
    (TypeCoursPrevisionnel&, ACoursPrevisionnel))                                          \
  M(void, ModifierNiveau, (uint32_t, ANumeroCoursPrevisionnel), (uint32_t, ANumeroNiveau)) \
  M(TRef<IResultat>, ModifierNiveauTableau, (const std::vector<uint32_t>&, ATableauCours), \
    (uint32_t, ANumeroNiveau), (TypeOptionOperationTableau, AOption))                      \
  M(void, ReInitialiserSuivantDuree, (uint32_t, ANumeroCoursPrevisionnel),                 \
    (const TypeDuree&, ADureeClasse), (const TypeDuree&, ADureeDedoublee),                 \
    (const TypeDuree&, ADureeReduite))                                                     \
  M(void, Supprimer, (uint32_t, ANumeroCoursPrevisionnel))                                 \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauCours),      \
    (TypeOptionOperationTableau, AOption))
// The list is passed by its bare name, so it stays unexpanded until the receiving macro supplies
// an M.
CALVANE_INTERFACE_INVOCABLE(IServiceCoursPrevisionnel, ::calvane::IInterface,
                            "{2DDCA35D-52A8-4930-89A1-961454EC5886}",
                            CALVANE_METHODES_IServiceCoursPrevisionnel);

// Registers the interface's description; called at start-up.
void EnregistrerServiceCoursPrevisionnel();

}  // namespace calvane
