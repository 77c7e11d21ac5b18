/*
 * Declares the invocable operations on council convocations as one macro list, from which the
 * interface is generated here and its support in the source file, so both work from the same
 * signatures. A convocation is created for a council and a person, and its number comes back
 * through the trailing TSortie; later changes and removals address it by that number. The change
 * of person and the removal also exist in a form that takes a vector of numbers and returns an
 * IResultat.
 */
#pragma once

// The convocations of the people called to a class council who are no timetable resource:
// its president, pupils, parents and other staff. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/viescolaire/TableMrv_ConvocationConseil.h"

namespace calvane {

// A row carries no slot number, so its place in the list matters: a row inserted before Supprimer,
// the eighth of nine, would push the last two along. AGenreConvoque and ANumeroConvoque go
// together in each row that names a person, since the people come from several kinds. Each
// parameter is a parenthesised type and name, so a type with a bare comma in it would split the
// pair.
#define CALVANE_METHODES_IServiceConvocationConseil(M)                                            \
  M(void, CreerSurModele, (TypeConvocationConseil&, AConvocationConseil),                         \
    (TSortie<uint32_t>, ANumeroCree))                                                             \
  M(void, Creer, (uint32_t, ANumeroConseil), (TypeGenreConvocationConseil, AGenreConvoque),       \
    (uint32_t, ANumeroConvoque), (TSortie<uint32_t>, ANumeroCree))                                \
  M(void, CreerObligatoire, (uint32_t, ANumeroConseil),                                           \
    (TypeGenreConvocationConseil, AGenreConvoque), (uint32_t, ANumeroConvoque),                   \
    (TSortie<uint32_t>, ANumeroCree))                                                             \
  M(void, ModifierRessourceConvoquee, (uint32_t, ANumeroConvocationConseil),                      \
    (TypeGenreConvocationConseil, AGenreConvoque), (uint32_t, ANumeroConvoque))                   \
  M(TRef<IResultat>, ModifierRessourceConvoqueeTableau,                                           \
    (const std::vector<uint32_t>&, ATableauConvocations),                                         \
    (TypeGenreConvocationConseil, AGenreConvoque), (uint32_t, ANumeroConvoque),                   \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ModifierRessourceConvoqueeEtObligatoire, (uint32_t, ANumeroConvocationConseil),         \
    (TypeGenreConvocationConseil, AGenreConvoque), (uint32_t, ANumeroConvoque),                   \
    (bool, AEstObligatoire))                                                                      \
  M(void, ModifierEstObligatoire, (uint32_t, ANumeroConvocationConseil), (bool, AEstObligatoire)) \
  M(void, Supprimer, (uint32_t, ANumeroConvocationConseil))                                       \
  M(TRef<IResultat>, SupprimerTableau,                                                            \
    (const std::vector<uint32_t>&, ATableauConvocationsConseil),                                  \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceConvocationConseil, ::calvane::IInterface,
                            "{43EC435C-AB80-4205-AC19-429C12155118}",
                            CALVANE_METHODES_IServiceConvocationConseil);

// Registers the interface's description; called at start-up.
void EnregistrerServiceConvocationConseil();

}  // namespace calvane
