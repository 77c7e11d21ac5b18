/*
 * Declares the remote interface that creates, edits and deletes these mirrored groups, singly or
 * by array. One method list feeds both the declaration here and the description built in the
 * implementation file, while a separate table names the arguments that are row numbers.
 */
#pragma once

// The mirror of the groups of the national pupil database, which a timetable group may
// correspond to. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/groupes/TableMrv_GroupeGEP.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/cours/NumeroArticleParametre.h"

namespace calvane {

// The order of the entries is part of the protocol: inserting, removing or moving one shifts the
// slots after it. Each argument is a parenthesised type and name, and TSortie marks a value handed
// back. The array forms take an option and return an IResultat, where the single forms return
// nothing; the transfer between establishments takes an array but has neither. A renamed method or
// row-number argument must also be renamed in the table of row numbers, which holds them as text.
#define CALVANE_METHODES_IServiceGroupeGEP(M)                                                 \
  M(void, CreerSurModele, (TypeGroupeGEP&, AGroupeGEP), (TSortie<uint32_t>, ANumeroCree))     \
  M(void, Creer, (uint32_t, ANumeroEtablissementBase), (const std::string&, ANom),            \
    (TSortie<uint32_t>, ANumeroCree))                                                         \
  M(void, ModifierNom, (uint32_t, ANumeroGroupeGEP), (const std::string&, ANom))              \
  M(void, ModifierEffectif, (uint32_t, ANumeroGroupeGEP), (uint32_t, AEffectif))              \
  M(void, ModifierTraite, (uint32_t, ANumeroGroupeGEP), (bool, ATraite))                      \
  M(void, ModifierANFF, (uint32_t, ANumeroGroupeGEP), (const std::string&, AANFF))            \
  M(void, ModifierEtablissementBase, (uint32_t, ANumeroGroupeGEP),                            \
    (uint32_t, ANumeroEtablissementBase))                                                     \
  M(void, ModifierContrat, (uint32_t, ANumeroGroupeGEP), (uint32_t, ANumeroContrat))          \
  M(TRef<IResultat>, ModifierContratTableau, (const std::vector<uint32_t>&, ATableauGroupes), \
    (uint32_t, ANumeroContrat), (TypeOptionOperationTableau, AOption))                        \
  M(void, TransfererDEtablissementsVersEtablissement, (uint32_t, ANumeroEtablissementDest),   \
    (const std::vector<uint32_t>&, ATableauEtablissements))                                   \
  M(void, Supprimer, (uint32_t, ANumeroGroupeGEP))                                            \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauGroupesGEP),    \
    (TypeOptionOperationTableau, AOption))
// The identifier is what designates the interface, so it must stay unchanged along with the slots.
CALVANE_INTERFACE_INVOCABLE(IServiceGroupeGEP, ::calvane::IInterface,
                            "{F1366307-9674-4B7D-BBCC-BFC2B83F7459}",
                            CALVANE_METHODES_IServiceGroupeGEP);

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceGroupeGEP();

// Registers the interface's description; called at start-up.
void EnregistrerServiceGroupeGEP();

}  // namespace calvane
