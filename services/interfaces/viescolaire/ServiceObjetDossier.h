/*
 * Describes the operations on file subjects in one macro list, from which the interface is
 * generated here and its implementation in the source file. Creation yields a number through
 * ANumeroCree, and the later changes and deletions refer to the subject by that number.
 */
#pragma once

// The service of the school-life file subjects, found in the base's list of service proxies.
// The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/invocation/TypeParametre.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"

namespace calvane {

// Creer and Modifier take the whole record by non-const reference, so the signature lets an
// implementation write to it. The other setters change one field each: ModifierLibelle(4,
// "Retard") names subject 4 and its new label.
#define CALVANE_METHODES_IServiceObjetDossier(M)                                              \
  M(void, Creer, (TypeObjetDossier&, AObjetDossier), (TSortie<uint32_t>, ANumeroCree))        \
  M(void, Modifier, (uint32_t, ANumeroObjetDossier), (TypeObjetDossier&, AObjetDossier))      \
  M(void, ModifierCouleur, (uint32_t, ANumeroObjetDossier), (TColor, AColor))                 \
  M(void, ModifierLibelle, (uint32_t, ANumeroObjetDossier), (const std::string&, ALibelle))   \
  M(void, ModifierDossierObligatoire, (uint32_t, ANumeroObjetDossier),                        \
    (bool, ADossierObligatoire))                                                              \
  M(void, ModifierPublicationWeb, (uint32_t, ANumeroObjetDossier), (bool, APublicationWeb))   \
  M(void, Supprimer, (uint32_t, ANumeroObjetDossier))                                         \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauObjetsDossier), \
    (TypeOptionOperationTableau, AOption))
// Pass the same list here and in the source file, or the two expansions would describe different
// methods.
CALVANE_INTERFACE_INVOCABLE(IServiceObjetDossier, ::calvane::IInterface,
                            "{050F5373-3098-415C-9F3D-7C7CD9092C4D}",
                            CALVANE_METHODES_IServiceObjetDossier);

// Registers the interface's description; called at start-up.
void EnregistrerServiceObjetDossier();

}  // namespace calvane
