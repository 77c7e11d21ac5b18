#include "storage/cadre/RuzDonneeParametresBaseMrv.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/tables/PremieresVersionsTable.h"

namespace calvane {

TypeVersion TRuzDonneeParametresBaseMrv::PremiereVersion(uint8_t AProduit) {
  return TPremieresVersions(
             {{PQS_ZAV, TypeVersion{16, 0, 0, 0}}, {PQS_CALVANE, TypeVersion{11, 0, 0, 0}}})
      .Pour(AProduit);
}

}  // namespace calvane
