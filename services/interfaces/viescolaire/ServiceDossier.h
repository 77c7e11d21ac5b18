/*
 * Declares the operations on pupils' school-life files and generates their interface from one
 * macro list. A file is created from a full record or from one element of a given kind, and the
 * number handed back is the key for what follows. It can then be replaced as a whole through
 * Modifier or changed one property at a time. Deletion works on one file, on a vector of files, or
 * by age.
 */
#pragma once

// The service of the pupils' school-life files, found in the base's list of service proxies.
// The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/invocation/TypeParametre.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/viescolaire/TableMrv_Dossier.h"
#include "schooldata/viescolaire/TableMrv_ElementDossier.h"

namespace calvane {

// CreerPourElementDeGenre takes four uint32_t in a row after the kind: element, subject, teacher,
// staff member. ModifierPublicationWeb likewise ends in two bools, the file's own publication and
// that of its elements. A swap within either group compiles without complaint, so check the order
// at each call. The last two rows have no parameters, so a macro passed as M must accept a row of
// just a type and a name; the one-year limit is therefore not something the caller can set.
#define CALVANE_METHODES_IServiceDossier(M)                                                        \
  M(void, CreerSurModele, (TypeDossier&, ADossier), (TSortie<uint32_t>, ANumeroCree))              \
  M(void, CreerPourElementDeGenre, (TypeGenreElementDossier, AGenreElementDossier),                \
    (uint32_t, ANumeroElementDossier), (uint32_t, ANumeroObjetDossier),                            \
    (uint32_t, ANumeroProfesseur), (uint32_t, ANumeroPersonnel), (TSortie<uint32_t>, ANumeroCree)) \
  M(void, Modifier, (uint32_t, ANumeroDossier), (TypeDossier&, ADossier))                          \
  M(void, ModifierPublicationWeb, (uint32_t, ANumeroDossier), (bool, AEstPublie),                  \
    (bool, APublierLesElementsDuDossier))                                                          \
  M(void, ModifierObjetDossier, (uint32_t, ANumeroDossier), (uint32_t, ANumeroObjetDossier))       \
  M(TRef<IResultat>, ModifierObjetDossierTableau,                                                  \
    (const std::vector<uint32_t>&, ATableauDossiers), (uint32_t, ANumeroObjetDossier),             \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierPersonnel, (uint32_t, ANumeroDossier), (uint32_t, ANumeroPersonnel))             \
  M(void, ModifierProfesseur, (uint32_t, ANumeroDossier), (uint32_t, ANumeroProfesseur))           \
  M(void, ModifierLieu, (uint32_t, ANumeroDossier), (uint32_t, ANumeroLieuDossier))                \
  M(void, ModifierVictime, (uint32_t, ANumeroDossier), (uint32_t, ANumeroVictime))                 \
  M(void, ModifierTemoin, (uint32_t, ANumeroDossier), (uint32_t, ANumeroTemoin))                   \
  M(void, ModifierDeploye, (uint32_t, ANumeroDossier), (bool, ADeploye))                           \
  M(TRef<IResultat>, ModifierDeployeTableau, (const std::vector<uint32_t>&, ATableauDossiers),     \
    (bool, ADeploye), (TypeOptionOperationTableau, AOption))                                       \
  M(void, Supprimer, (uint32_t, ANumeroDossier))                                                   \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauDossiers),           \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, SupprimerDossiersComportementDePlusDUnAn)                                                \
  M(void, SupprimerTousLesDossiersDePlusDUnAn)
// The list is passed by its bare name, which the preprocessor leaves unexpanded until the
// receiving macro supplies an M.
CALVANE_INTERFACE_INVOCABLE(IServiceDossier, ::calvane::IInterface,
                            "{70B7DADC-4393-4490-9E4E-6F97F42F1737}",
                            CALVANE_METHODES_IServiceDossier);

// Registers the interface's description; called at start-up.
void EnregistrerServiceDossier();

}  // namespace calvane
