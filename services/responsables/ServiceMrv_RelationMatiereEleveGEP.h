/*
 * Declares the service that creates, repoints and deletes the links between pupils and subjects.
 * One macro lists its methods, and both the declaration here and the implementation in the .cpp
 * are generated from it, while the list of row-number parameters is kept by hand.
 */
#pragma once

// The subjects of the national pupil database's pupils. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/gep/TableMrv_RelationMatiereEleveGEP.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/cours/NumeroArticleParametre.h"

namespace calvane {

// Each entry gives the result, the name, then one (type, name) pair per parameter. No slot number
// is written out, so only the order of the entries can fix it: a method put in between would shift
// the later ones. Creer hands the new row's number back through ANumeroCree.
#define CALVANE_METHODES_IServiceRelationMatiereEleveGEP(M)                                     \
  M(void, Creer, (uint32_t, ARang), (uint32_t, ANumeroEleveGEP), (uint32_t, ANumeroMatiereGEP), \
    (TypeModaliteDElection, AModaliteDElection), (TSortie<uint32_t>, ANumeroCree))              \
  M(void, ModifierMatiereGEP, (uint32_t, ANumeroRelationMatiereEleveGEP),                       \
    (uint32_t, ANumeroMatiereGEP))                                                              \
  M(TRef<IResultat>, ModifierMatiereGEPTableau,                                                 \
    (const std::vector<uint32_t>&, ATableauRelationsMatiereEleveGEP),                           \
    (uint32_t, ANumeroMatiereGEP), (TypeOptionOperationTableau, AOption))                       \
  M(void, Supprimer, (uint32_t, ANumeroRelationMatiereEleveGEP))                                \
  M(TRef<IResultat>, SupprimerTableau,                                                          \
    (const std::vector<uint32_t>&, ATableauRelationsMatiereEleveGEP),                           \
    (TypeOptionOperationTableau, AOption))
// Takes the same list as the implementing macro in the .cpp, so the two cannot drift apart.
CALVANE_INTERFACE_INVOCABLE(IServiceRelationMatiereEleveGEP, ::calvane::IInterface,
                            "{7658605A-A9BB-4068-87AC-EC0C929E89E7}",
                            CALVANE_METHODES_IServiceRelationMatiereEleveGEP);

// Its parameters that carry row numbers.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationMatiereEleveGEP();

// Registers the interface's description; called at start-up.
void EnregistrerServiceRelationMatiereEleveGEP();

}  // namespace calvane
