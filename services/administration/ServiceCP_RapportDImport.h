#pragma once

// The service of a base's import reports: each a row of the import-report
// table with its XML file kept as an external file of the import-report
// kind, named by the report's label. Reached locally or across the link by
// the method numbers of its list below; the results are null, failures raise.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/serialisation/InfoType.h"
#include "schooldata/courriers/TableCP_LettreType.h"

namespace calvane {

#define CALVANE_METHODES_IServiceRapportDImport(M)                                    \
  M(TRef<IResultat>, Creer, (const std::string&, ALibelle), (TDateTime, ADate),       \
    (uint32_t, ACreateur), (const std::vector<uint8_t>&, AStreamFichier),             \
    (TypeProduitsMessage, AProduitsUtilisateurs), (TSortie<uint32_t>, ANumeroCree))   \
  M(TRef<IResultat>, Modifier, (uint32_t, ANumeroRapportDImport), (TDateTime, ADate), \
    (uint32_t, ACreateur), (const std::vector<uint8_t>&, AStreamFichier))             \
  M(TRef<IResultat>, Supprimer, (uint32_t, ANumeroRapportDImport))                    \
  M(void, RecupererStreamFichier, (uint32_t, ANumeroRapportDImport),                  \
    (TSortie<std::vector<uint8_t>>, AStream))
CALVANE_INTERFACE_INVOCABLE(IServiceRapportDImport, ::calvane::IInterface,
                            "{A6305D13-D851-4513-B915-07D0B56EDA45}",
                            CALVANE_METHODES_IServiceRapportDImport);

// Declares the interface's description, which proxies and skeletons are made from.
void EnregistrerServiceRapportDImport();

}  // namespace calvane
