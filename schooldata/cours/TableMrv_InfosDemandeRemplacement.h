#pragma once

// The replacement requests sent to teachers for a cancelled course, and the
// letter each was sent with.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeInfosDemandeRemplacement {
  uint32_t Ident = 0;
  uint32_t NumeroAnnulation = 0;
  uint32_t SemaineRemplacement = 0;
  uint32_t NumeroProfesseur = 0;
  bool EstProfesseurExclu = false;
  uint32_t NumeroLettreEnvoyee = 0;
};
BOOST_DESCRIBE_STRUCT(TypeInfosDemandeRemplacement, (),
                      (Ident, NumeroAnnulation, SemaineRemplacement, NumeroProfesseur,
                       EstProfesseurExclu, NumeroLettreEnvoyee))

class TXiInfosDemandeRemplacement : public TXiMrv<TypeInfosDemandeRemplacement> {
  CALVANE_CLASSE(TXiInfosDemandeRemplacement, TXiMrv<TypeInfosDemandeRemplacement>)
};

void EnregistrerTableMrv_InfosDemandeRemplacement(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
