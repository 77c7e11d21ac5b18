#pragma once

// The service of the report-card templates. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceBulletin(M)                                                 \
  M(void, CreerSurModele, (TypeBulletin&, ABulletin), (TSortie<uint32_t>, ANumeroCree))       \
  M(void, Creer, (const std::string&, ANom), (TSortie<uint32_t>, ANumeroCree))                \
  M(void, Modifier, (uint32_t, ANumeroBulletin), (TypeBulletin&, ABulletin))                  \
  M(void, ModifierNom, (uint32_t, ANumeroBulletin), (const std::string&, ANom))               \
  M(void, ModifierNumeroEntete, (uint32_t, ANumeroBulletin), (uint32_t, ANumeroEntete))       \
  M(void, ModifierPublicationStage, (uint32_t, ANumeroBulletin), (TypeBulletin&, ABulletin))  \
  M(void, Supprimer, (uint32_t, ANumeroBulletin))                                             \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauBulletins),     \
    (TypeOptionOperationTableau, AOption))

CALVANE_INTERFACE_INVOCABLE(IServiceBulletin, ::calvane::IInterface,
                            "{78CFFC0D-4FAB-4FB8-A65F-3202DE0C4400}", CALVANE_METHODES_IServiceBulletin);

// Registers the interface's description; called at start-up.
void EnregistrerServiceBulletin();

}  // namespace calvane
