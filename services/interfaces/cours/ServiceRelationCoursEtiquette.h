/*
 * Declares the interface through which labels are put on the weeks of courses, changed, spread to
 * further weeks and removed. Most of its methods find their rows through a course with one week or
 * a week set; the relation's own number, which Creer hands back, serves the two plain deletions.
 * The .cpp expands the same method list for the implementation, so a signature is edited in one
 * place only.
 */
#pragma once

// The labels of courses by week: which reason a course bears on which week. A normal or
// historical course bears one only on a week it is off, and at most one per week. The slot
// numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/collections/CardinalDomaine.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// AffecterEtiquettesSemainesSurCours takes weeks and labels in two separate vectors, and nothing
// in their types ties the lengths together, so the caller has to keep them matched.
// ChangerEtiquetteDesCoursEtDomaines applies one label to all its course and week set pairs and
// has an output for the pairs that failed, beside the overall result. SupprimerSiCoursNonAnnule
// takes a TypeDomaineHebdomadaire where the other methods with a week set take a TypeDomaine.
#define CALVANE_METHODES_IServiceRelationCoursEtiquette(M)                                     \
  M(void, Creer, (uint32_t, ANumeroCours), (uint32_t, ANumeroEtiquette), (uint32_t, ASemaine), \
    (TSortie<uint32_t>, ANumeroCree))                                                          \
  M(void, AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine, (uint32_t, ANumeroCours),     \
    (const TypeDomaine&, AAncienDomaine), (const TypeDomaine&, ANouveauDomaine))               \
  M(void, PropagerEtiquetteDuCoursSurDomaine, (uint32_t, ANumeroCours),                        \
    (uint32_t, ANumeroEtiquette), (const TypeDomaine&, ADomaineAjoute))                        \
  M(void, ChangerEtiquetteDuCours, (uint32_t, ANumeroCours), (uint32_t, ANumeroEtiquette),     \
    (uint32_t, ASemaine))                                                                      \
  M(void, ChangerEtiquetteDesCours, (const std::vector<uint32_t>&, ATableauCours),             \
    (uint32_t, ANumeroEtiquette), (uint32_t, ASemaine))                                        \
  M(TRef<IResultat>, ChangerEtiquetteDesCoursEtDomaines,                                       \
    (const TypeCardinalDomaineDynArray&, ACoursEtDomaines), (uint32_t, ANumeroEtiquette),      \
    (TSortie<TypeCardinalDomaineDynArray>, ACoursEtDomainesEnEchec),                           \
    (TypeOptionOperationTableau, AOption))                                                     \
  M(void, AffecterEtiquettesSemainesSurCours, (uint32_t, ANumeroCours),                        \
    (const TypeDomaine&, ADomaine), (const std::vector<uint32_t>&, ANumerosSemaines),          \
    (const std::vector<uint32_t>&, ATableauEtiquettes))                                        \
  M(void, SupprimerSiCoursNonAnnule, (uint32_t, ANumeroCours),                                 \
    (const TypeDomaineHebdomadaire&, ADomaine))                                                \
  M(void, Supprimer, (uint32_t, ANumeroRelationCoursEtiquette))                                \
  M(TRef<IResultat>, SupprimerTableau,                                                         \
    (const std::vector<uint32_t>&, ATableauRelationsCoursEtiquette),                           \
    (TypeOptionOperationTableau, AOption))                                                     \
  M(void, EtiqueterCoursPourConseilSiPasDeja, (uint32_t, ANumeroCours),                        \
    (const TypeDomaine&, ADomaine))
// The interface derives straight from IInterface, so its slots owe nothing to another service's
// list.
CALVANE_INTERFACE_INVOCABLE(IServiceRelationCoursEtiquette, ::calvane::IInterface,
                            "{64A8A724-F9F1-452C-ABF4-8DFBA90C41D5}",
                            CALVANE_METHODES_IServiceRelationCoursEtiquette);

// Registers the interface's description; called at start-up.
void EnregistrerServiceRelationCoursEtiquette();

}  // namespace calvane
