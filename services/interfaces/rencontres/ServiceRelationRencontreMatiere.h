/*
 * Declares the remote interface for the rows that tie a meeting to its subjects. The derived
 * subject and the user's choice are changed by separate calls, so setting one does not require
 * knowing the other. Rows are named by their own number, except in the clean-up call, which takes
 * a subject.
 */
#pragma once

// The subjects of a parents' meeting: the one derived for it and the one a user chose in its
// place. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/rencontres/TableMrv_RelationRencontreMatiere.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Creer takes one subject, ANumeroMatiere; the user's choice goes through
// ModifierMatiereUtilisateur, which also has a form for several rows. Dupliquer takes a row number
// first and the destination meeting second, both uint32_t, and returns no number for the copy.
// NettoyerSurSuppressionMatiere expects a subject number: a row number would compile just as well.
#define CALVANE_METHODES_IServiceRelationRencontreMatiere(M)                          \
  M(void, CreerSurModele, (TypeRelationRencontreMatiere&, ARelationRencontreMatiere), \
    (TSortie<uint32_t>, ANumeroCree))                                                 \
  M(void, Creer, (uint32_t, ANumeroRencontre), (uint32_t, ANumeroMatiere),            \
    (TSortie<uint32_t>, ANumeroCree))                                                 \
  M(void, Dupliquer, (uint32_t, ANumeroRelationRencontreMatiere),                     \
    (uint32_t, ANumeroRencontreDest))                                                 \
  M(void, ModifierMatiere, (uint32_t, ANumeroRelationRencontreMatiere),               \
    (uint32_t, ANumeroMatiere))                                                       \
  M(void, ModifierMatiereUtilisateur, (uint32_t, ANumeroRelationRencontreMatiere),    \
    (uint32_t, ANumeroMatiereUtilisateur))                                            \
  M(TRef<IResultat>, ModifierMatiereUtilisateurTableau,                               \
    (const std::vector<uint32_t>&, ATableauRelationsRencontreMatiere),                \
    (uint32_t, ANumeroMatiereUtilisateur), (TypeOptionOperationTableau, AOption))     \
  M(void, Supprimer, (uint32_t, ANumeroRelationRencontreMatiere))                     \
  M(TRef<IResultat>, SupprimerTableau,                                                \
    (const std::vector<uint32_t>&, ATableauRelationsRencontreMatiere),                \
    (TypeOptionOperationTableau, AOption))                                            \
  M(void, NettoyerSurSuppressionMatiere, (uint32_t, ANumeroMatiere))
// The list above is expanded here and again in the .cpp, so an edited entry changes declaration
// and implementation together.
CALVANE_INTERFACE_INVOCABLE(IServiceRelationRencontreMatiere, ::calvane::IInterface,
                            "{E354D3C8-B8D9-49DB-841B-736EA48D1B97}",
                            CALVANE_METHODES_IServiceRelationRencontreMatiere);

// Registers the interface's description; called at start-up.
void EnregistrerServiceRelationRencontreMatiere();

}  // namespace calvane
