/*
 * Declares the calls that make, change and delete a pupil's link to a grading period, out of one
 * list expanded here and again in the .cpp file. The change calls name the link by its number and
 * carry one new value each. Creer takes the mention but no comment, which is set through
 * ModifierCommentaire.
 */
#pragma once

// The link of a pupil to a grading period, which holds the mention given to him for it and a
// comment. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationEleve.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// A row gives the return type, the method name, then one parenthesised pair of type and name per
// parameter. The parentheses keep the pair together as one macro argument. A type with a comma of
// its own, such as std::map<int, int>, would still split inside the pair, so it needs an alias
// first.
#define CALVANE_METHODES_IServiceRelationPeriodeNotationEleve(M)                              \
  M(void, CreerSurModele, (TypeRelationPeriodeNotationEleve&, ARelationPeriodeNotationEleve), \
    (TSortie<uint32_t>, ANumeroCree))                                                         \
  M(void, Creer, (uint32_t, ANumeroEleve), (uint32_t, ANumeroPeriodeNotation),                \
    (uint32_t, ANumeroMention), (TSortie<uint32_t>, ANumeroCree))                             \
  M(void, ModifierPeriodeNotation, (uint32_t, ANumeroRelationPeriodeNotationEleve),           \
    (uint32_t, ANumeroPeriodeNotation))                                                       \
  M(void, ModifierMention, (uint32_t, ANumeroRelationPeriodeNotationEleve),                   \
    (uint32_t, ANumeroMention))                                                               \
  M(void, ModifierCommentaire, (uint32_t, ANumeroRelationPeriodeNotationEleve),               \
    (const std::string&, ACommentaire))                                                       \
  M(void, Supprimer, (uint32_t, ANumeroRelationPeriodeNotationEleve))                         \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauRelations),     \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationPeriodeNotationEleve, ::calvane::IInterface,
                            "{5EE5FFB6-B750-487B-AA41-E77F726ABF61}",
                            CALVANE_METHODES_IServiceRelationPeriodeNotationEleve);

// Registers the interface's description; called at start-up.
void EnregistrerServiceRelationPeriodeNotationEleve();

}  // namespace calvane
