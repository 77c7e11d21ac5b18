/*
 * Declares three separate remote interfaces, each from its own method list, which the .cpp expands
 * again to implement it. They share conventions rather than state: creations give the new number
 * through a TSortie parameter, later calls name the row by that number, and array deletions return
 * an IResultat. Each interface has its own identifier and its own sequence of slots, so adding a
 * method to one leaves the slots of the other two unchanged.
 */
#pragma once

// The appraisals of report cards and transcripts: a pupil's (or a whole class's) texts for a
// teaching service and a grading period, the copy of a service's appraisals to another, the
// yearly appraisals per meta-subject and level, and the ready-made texts teachers pick from.
// The slot numbers travel on the wire. Declared here so that the grading periods' service
// reaches the appraisals of a period it deletes.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/notation/TableMrv_AppreciationGenerique.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// The rank of the evolution mark among a pupil's appraisals.
inline constexpr uint32_t KRangEvolutionAppreciation = 8;

// Creer takes five uint32_t in a row (pupil, class, service, rank, period), so two swapped
// arguments still compile; check their order at each call. The two copying methods differ in
// reach: the Coller one names a service and a period on each side, source pair first, so (12, 1,
// 15, 2) goes from service 12, period 1 to service 15, period 2, while the Copie one names only
// the two services.
#define CALVANE_METHODES_IServiceAppreciation(M)                                                  \
  M(void, CreerSurModele, (TypeAppreciation&, AAppreciation), (TSortie<uint32_t>, ANumeroCree))   \
  M(void, Creer, (uint32_t, ANumeroEleve), (uint32_t, ANumeroClasse), (uint32_t, ANumeroService), \
    (uint32_t, ARangAppreciation), (uint32_t, ANumeroPeriodeNotation),                            \
    (const std::string&, AIntitule), (TSortie<uint32_t>, ANumeroCree))                            \
  M(void, Modifier, (uint32_t, ANumeroAppreciation), (TypeAppreciation&, AAppreciation))          \
  M(void, ModifierIntitule, (uint32_t, ANumeroAppreciation), (const std::string&, AIntitule))     \
  M(void, ModifierEvolution, (uint32_t, ANumeroAppreciation), (TypeEvolution, AEvolution))        \
  M(void, Supprimer, (uint32_t, ANumeroAppreciation))                                             \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauAppreciations),     \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, CollerAppreciationsDeServiceEtPeriodeVersServiceEtPeriode,                              \
    (uint32_t, ANumeroServiceSrce), (uint32_t, ANumeroPeriodeNotationSrce),                       \
    (uint32_t, ANumeroServiceDest), (uint32_t, ANumeroPeriodeNotationDest))                       \
  M(void, CopieAppreciationsDeServiceVersService, (uint32_t, ANumeroServiceSrce),                 \
    (uint32_t, ANumeroServiceDest))
// The identifier belongs to this interface alone; a new interface modelled on this one needs a
// fresh one.
CALVANE_INTERFACE_INVOCABLE(IServiceAppreciation, ::calvane::IInterface,
                            "{573B8596-E97E-421C-B832-377AF69FEBBD}",
                            CALVANE_METHODES_IServiceAppreciation);

// Creer takes the meta-subject and the level ahead of the service, all as uint32_t, so an argument
// order borrowed from IServiceAppreciation would compile and file the text under the wrong
// numbers. Deletion here is one row per call, with no array form.
#define CALVANE_METHODES_IServiceAppreciationAnnuelle(M)                                   \
  M(void, CreerSurModele, (TypeAppreciationAnnuelle&, AAppreciationAnnuelle),              \
    (TSortie<uint32_t>, ANumeroCree))                                                      \
  M(void, Creer, (uint32_t, ANumeroEleve), (uint32_t, ANumeroMetaMatiere),                 \
    (uint32_t, ANumeroNiveau), (uint32_t, ANumeroService), (const std::string&, ALibelle), \
    (TSortie<uint32_t>, ANumeroCree))                                                      \
  M(void, Modifier, (uint32_t, ANumeroAppreciationAnnuelle),                               \
    (TypeAppreciationAnnuelle&, AAppreciationAnnuelle))                                    \
  M(void, ModifierLibelle, (uint32_t, ANumeroAppreciationAnnuelle),                        \
    (const std::string&, ALibelle))                                                        \
  M(void, Supprimer, (uint32_t, ANumeroAppreciationAnnuelle))
CALVANE_INTERFACE_INVOCABLE(IServiceAppreciationAnnuelle, ::calvane::IInterface,
                            "{64000582-BDDC-4B7D-A4D7-E6C4E156BFBB}",
                            CALVANE_METHODES_IServiceAppreciationAnnuelle);

// Only the single Supprimer carries AForcerSiParDefaut. SupprimerTableau has no such flag, so a
// caller who must state that choice has to delete row by row. In Creer the label stands between
// the family and the teacher, which keeps the compiler from accepting those two numbers side by
// side.
#define CALVANE_METHODES_IServiceAppreciationGenerique(M)                                  \
  M(void, CreerSurModele, (TypeAppreciationGenerique&, AAppreciationGenerique),            \
    (TSortie<uint32_t>, ANumeroCree))                                                      \
  M(void, Creer, (uint32_t, ANumeroFamilleGenerique), (const std::string&, ALibelle),      \
    (uint32_t, ANumeroProfesseur), (TSortie<uint32_t>, ANumeroCree))                       \
  M(void, ModifierLibelle, (uint32_t, ANumeroAppreciationGenerique),                       \
    (const std::string&, ALibelle))                                                        \
  M(void, Supprimer, (uint32_t, ANumeroAppreciationGenerique), (bool, AForcerSiParDefaut)) \
  M(TRef<IResultat>, SupprimerTableau,                                                     \
    (const std::vector<uint32_t>&, ATableauAppreciationGeneriques),                        \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceAppreciationGenerique, ::calvane::IInterface,
                            "{946760E8-52DB-4734-98C3-6E409B960DB0}",
                            CALVANE_METHODES_IServiceAppreciationGenerique);

}  // namespace calvane
