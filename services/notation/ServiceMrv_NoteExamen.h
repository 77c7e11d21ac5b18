#pragma once

// The service of the pupils' exam grades, one per pupil and meta-subject; the grade is kept as
// given. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/notation/TableMrv_NoteExamen.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceNoteExamen(M)                                                    \
  M(void, Creer, (uint32_t, ANumeroEleve), (uint32_t, ANumeroMetaMatiere),                        \
    (uint32_t, ANumeroPeriodeNotation), (uint16_t, ANote), (TSortie<uint32_t>, ANumeroCree))      \
  M(void, CreerSurModele, (TypeNoteExamen&, ANoteExamen), (TSortie<uint32_t>, ANumeroCree))       \
  M(void, ModifierValeur, (uint32_t, ANumeroNoteExamen), (uint16_t, ANote))                       \
  M(void, ModifierValeurSurModele, (uint32_t, ANumeroNoteExamen), (TypeNoteExamen&, ANoteExamen)) \
  M(void, Supprimer, (uint32_t, ANumeroNoteExamen))                                               \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauNoteExamen),        \
    (TypeOptionOperationTableau, AOption))

CALVANE_INTERFACE_INVOCABLE(IServiceNoteExamen, ::calvane::IInterface,
                            "{FA8A525F-CD6B-43D5-B55D-0B2917D7C9F8}",
                            CALVANE_METHODES_IServiceNoteExamen);

// Registers the interface's description; called at start-up.
void EnregistrerServiceNoteExamen();

}  // namespace calvane
