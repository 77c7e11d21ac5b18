/*
 * Declares the interface that creates, changes and deletes precision rows, around one method list
 * that the .cpp expands again for the implementation. A row is created from a filled record and
 * its number comes back through an output argument; that number then serves to replace the whole
 * content, to change a single value or to delete the row. Partition, subject, alternation and
 * weighting can also be changed on an array of rows at once.
 */
#pragma once

// The precisions entered for the resources of a course: how a resource takes part in it and
// which partition, subject, alternation or weighting is imposed on it. The slot numbers travel
// on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/cours/TableMrv_SaisiePrecision.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// The array forms take one value for the whole array, so rows that need different values need
// separate calls. They return a result and take an option, whereas the forms on one row return
// nothing. ModifierFormePrecision has no array form. SupprimerToutes names no row at all: its
// option is its only argument. As the slots follow the order of the entries, a new method belongs
// after SupprimerToutes, even when it would read better beside its relatives.
#define CALVANE_METHODES_IServiceSaisiePrecision(M)                                                \
  M(void, CreerSurModele, (TypeSaisiePrecision&, ASaisiePrecision),                                \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, ModifierSurModele, (uint32_t, ANumeroSaisiePrecision),                                   \
    (TypeSaisiePrecision&, ASaisiePrecision))                                                      \
  M(void, ModifierFormePrecision, (uint32_t, ANumeroSaisiePrecision),                              \
    (TypeFormePrecision, AFormePrecision))                                                         \
  M(void, ModifierPartition, (uint32_t, ANumeroSaisiePrecision),                                   \
    (uint32_t, ANumeroPartitionImposee))                                                           \
  M(TRef<IResultat>, ModifierPartitionTableau,                                                     \
    (const std::vector<uint32_t>&, ATableauSaisiePrecisions), (uint32_t, ANumeroPartitionImposee), \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierMatiere, (uint32_t, ANumeroSaisiePrecision), (uint32_t, ANumeroMatiere))         \
  M(TRef<IResultat>, ModifierMatiereTableau,                                                       \
    (const std::vector<uint32_t>&, ATableauSaisiePrecisions), (uint32_t, ANumeroMatiere),          \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierAlternance, (uint32_t, ANumeroSaisiePrecision), (uint32_t, ANumeroAlternance))   \
  M(TRef<IResultat>, ModifierAlternanceTableau,                                                    \
    (const std::vector<uint32_t>&, ATableauSaisiePrecisions), (uint32_t, ANumeroAlternance),       \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierPonderation, (uint32_t, ANumeroSaisiePrecision), (uint32_t, ANumeroPonderation)) \
  M(TRef<IResultat>, ModifierPonderationTableau,                                                   \
    (const std::vector<uint32_t>&, ATableauSaisiePrecisions), (uint32_t, ANumeroPonderation),      \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, Supprimer, (uint32_t, ANumeroSaisiePrecision))                                           \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauSaisiePrecisions),   \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(TRef<IResultat>, SupprimerToutes, (TypeOptionOperationTableau, AOption))
// The braced identifier belongs to this interface alone, so a declaration copied from here for
// another service needs a new one.
CALVANE_INTERFACE_INVOCABLE(IServiceSaisiePrecision, ::calvane::IInterface,
                            "{62C68136-2ECE-4698-B06A-2E9A01DE9DC0}",
                            CALVANE_METHODES_IServiceSaisiePrecision);

}  // namespace calvane
