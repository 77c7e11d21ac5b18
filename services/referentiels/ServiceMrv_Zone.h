#pragma once

// The recruitment zones of establishments and of pupils' orientation wishes. The slot numbers
// travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/etablissements/TableMrv_Zone.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceZone(M)                                              \
  M(void, CreerSurModele, (TypeZone&, AZone), (TSortie<uint32_t>, ANumeroCree))       \
  M(void, Creer, (const std::string&, ALibelle), (TSortie<uint32_t>, ANumeroCree))    \
  M(void, Modifier, (uint32_t, ANumeroZone), (TypeZone&, AZone))                      \
  M(void, Supprimer, (uint32_t, ANumeroZone), (bool, AForcerSiParDefaut))             \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauZones), \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceZone, ::calvane::IInterface,
                            "{2C25FF07-E67B-4C56-B771-2F43F28226A3}",
                            CALVANE_METHODES_IServiceZone);

}  // namespace calvane
