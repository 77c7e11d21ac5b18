#include "storage/cadre/RuzDonneeParametresBaseMrv.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

TypeVersion TRuzDonneeParametresBaseMrv::PremiereVersion(uint8_t AProduit) {
  return PremiereVersionSelonProduit(
      AProduit, {{PQS_ZAV, TypeVersion{16, 0, 0, 0}}, {PQS_CALVANE, TypeVersion{11, 0, 0, 0}}});
}

}  // namespace calvane
