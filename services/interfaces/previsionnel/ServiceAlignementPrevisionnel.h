/*
 * Declares two interfaces that work as a pair: one handles the alignments, the other the subject
 * rows placed in them. A subject row's Creer asks for an alignment number, so the alignment is
 * created first and the number it gave back in ANumeroCree is passed on. Each interface has its
 * own method list, expanded once here and once in the .cpp file, and a row added to one leaves the
 * order of the other untouched. One function then registers both descriptions.
 */
#pragma once

// The services of the forecast alignments (several subjects taught at the same time to pupils
// of several forecast classes) and of their subject rows. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/previsionnel/TableMrv_AlignementMatierePrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_AlignementPrevisionnel.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// RegrouperAvecCible takes the alignment to regroup first and the target second, both uint32_t, so
// swapped numbers compile unnoticed. The array form puts a vector in the place of the first number
// and adds the option at the end: a vector {4, 7} with target 9 names three alignments in one
// call. Changing the subject has an array form too, while changing the colour is done one
// alignment at a time.
#define CALVANE_METHODES_IServiceAlignementPrevisionnel(M)                                         \
  M(void, CreerSurModele, (TypeAlignementPrevisionnel&, AAlignementPrevisionnel),                  \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, Creer, (uint32_t, ANumeroMatiere), (TColor, ACouleur), (TSortie<uint32_t>, ANumeroCree)) \
  M(void, ModifierMatiere, (uint32_t, ANumeroAlignementPrevisionnel), (uint32_t, ANumeroMatiere))  \
  M(TRef<IResultat>, ModifierMatiereTableau,                                                       \
    (const std::vector<uint32_t>&, ATableauAlignementsPrevisionnel), (uint32_t, ANumeroMatiere),   \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierCouleur, (uint32_t, ANumeroAlignementPrevisionnel), (TColor, ACouleur))          \
  M(void, RegrouperAvecCible, (uint32_t, ANumeroAlignementPrevisionnel),                           \
    (uint32_t, ANumeroAlignementsPrevisionnelCible), (uint32_t, ANumeroMatiere),                   \
    (TColor, ACouleur))                                                                            \
  M(TRef<IResultat>, RegrouperTableauAvecCible,                                                    \
    (const std::vector<uint32_t>&, ATableauAlignementsPrevisionnel),                               \
    (uint32_t, ANumeroAlignementPrevisionnelCible), (uint32_t, ANumeroMatiere),                    \
    (TColor, ACouleur), (TypeOptionOperationTableau, AOption))                                     \
  M(void, Supprimer, (uint32_t, ANumeroAlignementPrevisionnel))                                    \
  M(TRef<IResultat>, SupprimerTableau,                                                             \
    (const std::vector<uint32_t>&, ATableauAlignementsPrevisionnel),                               \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceAlignementPrevisionnel, ::calvane::IInterface,
                            "{D1563B0E-6D02-40F6-AC66-49BA742A5619}",
                            CALVANE_METHODES_IServiceAlignementPrevisionnel);

// In Creer the subject number comes before the number of the alignment that holds the row, and
// both are uint32_t. CreerSurModele and ModifierSurModele take their record by non-const
// reference, so the caller must pass a modifiable object, not a const one or a temporary.
#define CALVANE_METHODES_IServiceAlignementMatierePrevisionnel(M)                               \
  M(void, CreerSurModele, (TypeAlignementMatierePrevisionnel&, AAlignementMatierePrevisionnel), \
    (TSortie<uint32_t>, ANumeroCree))                                                           \
  M(void, Creer, (uint32_t, ANumeroMatiere), (uint32_t, ANumeroAlignementPrevisionnel),         \
    (TSortie<uint32_t>, ANumeroCree))                                                           \
  M(void, ModifierSurModele, (uint32_t, ANumeroAlignementMatierePrevisionnel),                  \
    (TypeAlignementMatierePrevisionnel&, AAlignementMatierePrevisionnel))                       \
  M(void, Supprimer, (uint32_t, ANumeroAlignementMatierePrevisionnel))                          \
  M(TRef<IResultat>, SupprimerTableau,                                                          \
    (const std::vector<uint32_t>&, ATableauAlignementsMatierePrevisionnel),                     \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceAlignementMatierePrevisionnel, ::calvane::IInterface,
                            "{3100640B-FBC0-4FFE-A4FB-39D0AB443B81}",
                            CALVANE_METHODES_IServiceAlignementMatierePrevisionnel);

// Registers both interfaces' descriptions; called at start-up.
void EnregistrerServicesAlignementPrevisionnel();

}  // namespace calvane
