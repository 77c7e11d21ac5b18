/*
 * Declares the invocable interface that creates, edits and deletes history rows. A row is made
 * from a filled TypeHistorique, and the number handed back in ANumeroCree is what the later calls
 * take to name it. The row can then be rewritten whole or one field at a time.
 */
#pragma once

// The history rows: results of pupils and classes of past years, fathers and their children;
// who and what each row names. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// For a class, a pupil or a teacher, the number travels with its genre in the same call, so the
// two change together and a number is not left beside the genre of another kind. The averages are
// uint16_t, so the parameter holds whole values from 0 to 65535 and no sign or fraction. The two
// array entries differ: SupprimerTableau returns an IResultat, while
// ModifierNumeroMetaMatiereTableau takes the same option but returns nothing.
#define CALVANE_METHODES_IServiceHistorique(M)                                                  \
  M(void, CreerSurModele, (TypeHistorique&, AHistorique), (TSortie<uint32_t>, ANumeroCree))     \
  M(void, Modifier, (uint32_t, ANumeroHistorique), (TypeHistorique&, AHistorique))              \
  M(void, ModifierIdentPere, (uint32_t, ANumeroHistorique), (uint32_t, AIdentPere))             \
  M(void, ModifierNumeroClasse, (uint32_t, ANumeroHistorique),                                  \
    (TypeGenreClasseHistorique, AGenreClasseHistorique), (uint32_t, ANumeroClasse))             \
  M(void, ModifierNumeroMetaMatiere, (uint32_t, ANumeroHistorique),                             \
    (uint32_t, ANumeroMetaMatiere))                                                             \
  M(void, ModifierNumeroNiveau, (uint32_t, ANumeroHistorique), (uint32_t, ANumeroNiveau))       \
  M(void, ModifierNumeroEleve, (uint32_t, ANumeroHistorique),                                   \
    (TypeGenreEleveHistorique, AGenreEleveHistorique), (uint32_t, ANumeroEleve))                \
  M(void, ModifierNumeroProfesseur, (uint32_t, ANumeroHistorique),                              \
    (TypeGenreProfesseurHistorique, AGenreProfesseurHistorique), (uint32_t, ANumeroProfesseur)) \
  M(void, ModifierMoyenneEleve, (uint32_t, ANumeroHistorique), (uint16_t, AMoyenneEleve))       \
  M(void, ModifierMoyenneClasse, (uint32_t, ANumeroHistorique), (uint16_t, AMoyenneClasse))     \
  M(void, Supprimer, (uint32_t, ANumeroHistorique))                                             \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauHistoriques),     \
    (TypeOptionOperationTableau, AOption))                                                      \
  M(void, ModifierNumeroMetaMatiereTableau, (const std::vector<uint32_t>&, ATableauHistorique), \
    (uint32_t, ANumeroMetaMatiere), (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceHistorique, ::calvane::IInterface,
                            "{E9419A38-01D0-4547-A359-21897F1D384A}",
                            CALVANE_METHODES_IServiceHistorique);

// Registers the interface's description; called at start-up.
void EnregistrerServiceHistorique();

}  // namespace calvane
