/*
 * Declares two separate services side by side, each with its own method list, GUID and
 * registration function. Both follow the same course: a creation returns a number through
 * ANumeroCree, and that number selects the regime in later changes and deletions. A number from
 * one service means nothing to the other, although both are plain uint32_t and the compiler cannot
 * catch a mix-up.
 */
#pragma once

// The services of the pupils' boarding regimes and exit regimes, found in the base's list of
// service proxies. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/invocation/TypeParametre.h"
#include "schooldata/eleves/TableMrv_RegimeEleve.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Creer takes the long label, the meal kind and the boarding flag, but neither the short label nor
// the Sconet code. Those two have setters of their own, to be called with the number that Creer
// returned; CreerSurModele takes a whole record instead.
#define CALVANE_METHODES_IServiceRegimeEleve(M)                                                    \
  M(void, CreerSurModele, (TypeRegimeEleve&, ARegimeEleve), (TSortie<uint32_t>, ANumeroCree))      \
  M(void, Creer, (const std::string&, ALibelleLong), (TypeRepasEleve, AGenreRegime),               \
    (bool, AInternat), (TSortie<uint32_t>, ANumeroCree))                                           \
  M(void, ModifierLibelleLong, (uint32_t, ANumeroRegimeEleve), (const std::string&, ALibelleLong)) \
  M(void, ModifierLibelleCourt, (uint32_t, ANumeroRegimeEleve),                                    \
    (const std::string&, ALibelleCourt))                                                           \
  M(void, ModifierGenre, (uint32_t, ANumeroRegimeEleve), (TypeRepasEleve, AGenre))                 \
  M(void, ModifierCodeSconet, (uint32_t, ANumeroRegimeEleve), (const std::string&, ACodeSconet))   \
  M(void, ModifierInternat, (uint32_t, ANumeroRegimeEleve), (bool, AInternat))                     \
  M(void, Supprimer, (uint32_t, ANumeroRegimeEleve))                                               \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauRegimesEleve),       \
    (TypeOptionOperationTableau, AOption))
// Expands the list above into the interface; the source file must name the same list.
CALVANE_INTERFACE_INVOCABLE(IServiceRegimeEleve, ::calvane::IInterface,
                            "{6AF5678A-7F36-4C51-87B4-741374FD93A6}",
                            CALVANE_METHODES_IServiceRegimeEleve);

// Unlike the list for IServiceRegimeEleve, this one has no creation from a record. Creer takes two
// strings in a row, the code and then the description, so swapping them compiles without
// complaint.
#define CALVANE_METHODES_IServiceRegimeSortie(M)                                              \
  M(void, Creer, (const std::string&, ACode), (const std::string&, ADescription),             \
    (TSortie<uint32_t>, ANumeroCree))                                                         \
  M(void, ModifierCode, (uint32_t, ANumeroRegimeSortie), (const std::string&, ACode))         \
  M(void, ModifierDescription, (uint32_t, ANumeroRegimeSortie),                               \
    (const std::string&, ADescription))                                                       \
  M(void, Supprimer, (uint32_t, ANumeroRegimeSortie))                                         \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauRegimesSortie), \
    (TypeOptionOperationTableau, AOption))
// A GUID distinct from that of IServiceRegimeEleve keeps the two interfaces apart.
CALVANE_INTERFACE_INVOCABLE(IServiceRegimeSortie, ::calvane::IInterface,
                            "{7188A1D3-7DEA-4CB3-85D7-B1048839DEE1}",
                            CALVANE_METHODES_IServiceRegimeSortie);

// Register the interfaces' descriptions; called at start-up.
void EnregistrerServiceRegimeEleve();
// Independent of the function above: calling one does not register the other's interface.
void EnregistrerServiceRegimeSortie();

}  // namespace calvane
