#pragma once

// The service of the right precisions: a kind of right (weekly room booking, course deletion)
// granted to a user, a user group, a teachers' profile or a teacher on one course or one room.
// The slot numbers travel on the wire.

#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/droits/TableMrv_PrecisionDroit.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServicePrecisionDroit(M)                                                 \
  M(void, Creer, (TypeGenrePrecisionDroit, AGenre), (const TypePrecisionDroitPour&, APour),        \
    (const TypePrecisionDroitSur&, ASur), (TSortie<uint32_t>, ANumeroCree))                        \
  M(void, ModifierPour, (uint32_t, ANumeroPrecisionDroit), (const TypePrecisionDroitPour&, APour)) \
  M(TRef<IResultat>, ModifierTableauPour, (const std::vector<uint32_t>&, ATableauArticles),        \
    (const TypePrecisionDroitPour&, APour), (TypeOptionOperationTableau, AOption))                 \
  M(TRef<IResultat>, Supprimer, (uint32_t, ANumeroPrecisionDroit))                                 \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauArticles),           \
    (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServicePrecisionDroit, ::calvane::IInterface,
                            "{6DF05687-ED38-4C2C-A9A2-C4500193D075}",
                            CALVANE_METHODES_IServicePrecisionDroit);

}  // namespace calvane
