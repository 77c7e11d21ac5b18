/*
 * Declares, through one method list, the service that ties levels to meta-subjects: two ways to
 * create a link, both giving back the new row's number, and a deletion by such a number.
 */
#pragma once

// The meta-subjects taught at a level. The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/matieres/TableMrv_RelationNiveauMetaMatiere.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Position in the list stands for the slot, so existing entries keep their order. The level comes
// before the meta-subject, and both are uint32_t, so a swap compiles unnoticed.
#define CALVANE_METHODES_IServiceRelationNiveauMetaMatiere(M)                                      \
  M(void, CreerSurModele, (TypeRelationNiveauMetaMatiere&, ARelationNiveauMetaMatiere),            \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, AffecterNiveauALaMetaMatiere, (uint32_t, ANumeroNiveau), (uint32_t, ANumeroMetaMatiere), \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, Supprimer, (uint32_t, ANumeroRelationNiveauMetaMatiere))
CALVANE_INTERFACE_INVOCABLE(IServiceRelationNiveauMetaMatiere, ::calvane::IInterface,
                            "{A6AB9E49-E747-4201-BFB7-3F3F29CF513D}",
                            CALVANE_METHODES_IServiceRelationNiveauMetaMatiere);

}  // namespace calvane
