/*
 * Builds the remote interface for the place ranges closed to a class council from a single macro
 * list of methods. The list carries the signatures, and the interface macro below it turns them
 * into a type with an identifier. Calls on one row return void, while calls on a list of rows take
 * an option and return an IResultat. The two functions declared at the end give the registry and
 * the row-number checks what they need about the same methods.
 */
#pragma once

// The place ranges during which a class council cannot be held. The slot numbers travel on the
// wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/viescolaire/TableMrv_IndisponibiliteConseil.h"
#include "services/cours/NumeroArticleParametre.h"

namespace calvane {

// Each M entry holds the return type, the method name, then one (type, name) pair per parameter.
// No entry states a slot number, so its place in the list is what sets it: an entry moved or
// inserted before others would shift the slots after it and break peers built with the old order.
// Supprimer, for instance, is the seventh entry.
#define CALVANE_METHODES_IServiceIndisponibiliteConseil(M)                                    \
  M(void, CreerSurModele, (TypeIndisponibiliteConseil&, AIndisponibiliteConseil),             \
    (TSortie<uint32_t>, ANumeroCree))                                                         \
  M(void, Creer, (uint32_t, ANumeroConseil), (uint32_t, APlaceDebut), (uint32_t, APlaceFin),  \
    (TSortie<uint32_t>, ANumeroCree))                                                         \
  M(void, ModifierPlaces, (uint32_t, ANumeroIndisponibiliteConseil), (uint32_t, APlaceDebut), \
    (uint32_t, APlaceFin))                                                                    \
  M(TRef<IResultat>, ModifierPlacesTableau,                                                   \
    (const std::vector<uint32_t>&, ATableauIndisponibilitesConseil), (uint32_t, APlaceDebut), \
    (uint32_t, APlaceFin), (TypeOptionOperationTableau, AOption))                             \
  M(void, EnleverAuConseil, (uint32_t, ANumeroConseilDeClasse), (uint32_t, AEffaceDebut),     \
    (uint32_t, AEffaceFin))                                                                   \
  M(void, AjouterAuConseil, (uint32_t, ANumeroConseilDeClasse), (uint32_t, AAjoutDebut),      \
    (uint32_t, AAjoutFin))                                                                    \
  M(void, Supprimer, (uint32_t, ANumeroIndisponibiliteConseil))                               \
  M(TRef<IResultat>, SupprimerTableau,                                                        \
    (const std::vector<uint32_t>&, ATableauIndisponibilitesConseil),                          \
    (TypeOptionOperationTableau, AOption))
// The identifier in braces stands for this interface alone, so a new interface needs its own and
// must not copy this one.
CALVANE_INTERFACE_INVOCABLE(IServiceIndisponibiliteConseil, ::calvane::IInterface,
                            "{4C783FA4-14B4-4411-B9B8-477ADBB88E74}",
                            CALVANE_METHODES_IServiceIndisponibiliteConseil);

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceIndisponibiliteConseil();

// Registers the interface's description; called at start-up.
void EnregistrerServiceIndisponibiliteConseil();

}  // namespace calvane
