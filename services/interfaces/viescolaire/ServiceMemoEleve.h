/*
 * Declares the memo operations once, as a macro list, and generates the interface from that list.
 * The source file expands the same list for the implementation, so declaration and implementation
 * cannot drift apart. A memo is created first, and the number returned through ANumeroCree is then
 * the key for changing or deleting it.
 */
#pragma once

// The service of the memos kept on a pupil, found in the base's list of service proxies. The
// slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/invocation/TypeParametre.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/viescolaire/TableMrv_MemoEleve.h"

namespace calvane {

// The entries carry no explicit slot number, so keep their order and add new ones at the end. The
// setters for one field also take an author kind and number, while Modifier takes a whole
// TypeMemoEleve and no separate author. The last entry has no parameters: the one-year limit in
// its name cannot be chosen by the caller.
#define CALVANE_METHODES_IServiceMemoEleve(M)                                                \
  M(void, Creer, (TDateTime, ADate), (uint32_t, ANumeroEleve), (const std::string&, AMemo),  \
    (TypeGenreIndividuAuteur, AGenreIndividu), (uint32_t, ANumeroIndividu),                  \
    (TSortie<uint32_t>, ANumeroCree))                                                        \
  M(void, Modifier, (uint32_t, ANumeroMemoEleve), (TypeMemoEleve&, AMemoEleve))              \
  M(void, ModifierDate, (uint32_t, ANumeroMemoEleve), (TDateTime, ADate),                    \
    (TypeGenreIndividuAuteur, AGenreIndividu), (uint32_t, ANumeroIndividu))                  \
  M(void, ModifierTexte, (uint32_t, ANumeroMemoEleve), (const std::string&, ATexte),         \
    (TypeGenreIndividuAuteur, AGenreIndividu), (uint32_t, ANumeroIndividu))                  \
  M(void, ModifierGenreIndividu, (uint32_t, ANumeroMemoEleve),                               \
    (TypeGenreIndividuAuteur, AGenreIndividu), (uint32_t, ANumeroIndividu))                  \
  M(void, ModifierPublication, (uint32_t, ANumeroMemoEleve), (bool, APublicationEnseignant), \
    (TypeGenreIndividuAuteur, AGenreIndividu), (uint32_t, ANumeroIndividu))                  \
  M(void, Supprimer, (uint32_t, ANumeroMemoEleve))                                           \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauMemosEleves),  \
    (TypeOptionOperationTableau, AOption))                                                   \
  M(void, SupprimerTousLesMemosEleveDePlusDUnAn)
// The GUID identifies the interface, so it must stay unique and unchanged while other programs
// refer to it.
CALVANE_INTERFACE_INVOCABLE(IServiceMemoEleve, ::calvane::IInterface,
                            "{0BAD647C-62C7-42E0-BD2B-BD24149C24C4}",
                            CALVANE_METHODES_IServiceMemoEleve);

// Registers the interface's description; called at start-up.
void EnregistrerServiceMemoEleve();

}  // namespace calvane
