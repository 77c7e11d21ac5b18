/*
 * Describes the remote calls that create, edit and delete curricula. A macro list holds the
 * signatures; the interface macro uses it here and the source file uses it again for the
 * implementation. Creation gives back a row number through an output parameter, and the editing
 * calls then take that number as ANumeroMEF. Several edits also exist in a form that applies one
 * value to a whole list of curricula.
 */
#pragma once

// The school's curricula. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/cours/NumeroArticleParametre.h"

namespace calvane {

// The level, the MEFGEP link, the two head counts and the deletion each have a Tableau twin; the
// texts can be changed one curriculum at a time only. A twin takes many rows but a single value:
// ModifierNiveauTableau with three numbers in ATableauMEF and one ANumeroNiveau asks for the same
// level on all three. Creer takes no level, link or head count, so these go through their own
// calls afterwards. Slots follow the order of the entries, which must therefore stay put. Any
// entry that gains a row-number parameter also needs a row in the source file's table.
#define CALVANE_METHODES_IServiceMEF(M)                                                            \
  M(void, CreerSurModele, (TypeMEF&, AMEF), (TSortie<uint32_t>, ANumeroCree))                      \
  M(void, Creer, (const std::string&, ACode), (const std::string&, ACode2),                        \
    (const std::string&, ALibelle), (const std::string&, ALibelleLong), (bool, ACreationManuelle), \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, ModifierLibelle, (uint32_t, ANumeroMEF), (const std::string&, ALibelle))                 \
  M(void, ModifierLibelleLong, (uint32_t, ANumeroMEF), (const std::string&, ALibelleLong))         \
  M(void, ModifierNiveau, (uint32_t, ANumeroMEF), (uint32_t, ANumeroNiveau))                       \
  M(TRef<IResultat>, ModifierNiveauTableau, (const std::vector<uint32_t>&, ATableauMEF),           \
    (uint32_t, ANumeroNiveau), (TypeOptionOperationTableau, AOption))                              \
  M(void, ModifierMEFGEP, (uint32_t, ANumeroMEF), (uint32_t, ANumeroMEFGEP))                       \
  M(TRef<IResultat>, ModifierMEFGEPTableau, (const std::vector<uint32_t>&, ATableauMEF),           \
    (uint32_t, ANumeroMEFGEP), (TypeOptionOperationTableau, AOption))                              \
  M(void, ModifierEffectifParClasse, (uint32_t, ANumeroMEF), (uint32_t, AEffectifParClasse))       \
  M(TRef<IResultat>, ModifierEffectifParClasseTableau,                                             \
    (const std::vector<uint32_t>&, ATableauMEF), (uint32_t, AEffectifParClasse),                   \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierEffectifMEF, (uint32_t, ANumeroMEF), (uint32_t, AEffectifMEF))                   \
  M(TRef<IResultat>, ModifierEffectifMEFTableau, (const std::vector<uint32_t>&, ATableauMEF),      \
    (uint32_t, AEffectifMEF), (TypeOptionOperationTableau, AOption))                               \
  M(void, ModifierCode, (uint32_t, ANumeroMEF), (const std::string&, ACode))                       \
  M(void, ModifierCode2, (uint32_t, ANumeroMEF), (const std::string&, ACode2))                     \
  M(void, ModifierMatricule, (uint32_t, ANumeroMEF), (const std::string&, AMatricule))             \
  M(void, Supprimer, (uint32_t, ANumeroMEF))                                                       \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauMEF),                \
    (TypeOptionOperationTableau, AOption))
// AMEF is declared as a non-const reference in CreerSurModele, so the generated signature lets the
// callee write to the caller's model.
CALVANE_INTERFACE_INVOCABLE(IServiceMEF, ::calvane::IInterface,
                            "{810681E9-D2F4-4B63-B0BF-B200EBB04C7F}", CALVANE_METHODES_IServiceMEF);

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceMEF();

// Registers the interface's description; called at start-up.
void EnregistrerServiceMEF();

}  // namespace calvane
