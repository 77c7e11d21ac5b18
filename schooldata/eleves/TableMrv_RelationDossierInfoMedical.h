#pragma once

// The medical information of pupils' medical files, with a reminder date.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeRelationDossierInfoMedical {
  uint32_t Ident = 0;
  uint32_t NumeroDossierMedical = 0;
  uint32_t NumeroInfoMedicale = 0;
  TDateTime DateRappel = 0;
  bool Confidentiel = false;
};
BOOST_DESCRIBE_STRUCT(TypeRelationDossierInfoMedical, (),
                      (Ident, NumeroDossierMedical, NumeroInfoMedicale, DateRappel, Confidentiel))

class TXiRelationDossierInfoMedical : public TXiMrv<TypeRelationDossierInfoMedical> {
  CALVANE_CLASSE(TXiRelationDossierInfoMedical, TXiMrv<TypeRelationDossierInfoMedical>)
};

void EnregistrerTableMrv_RelationDossierInfoMedical(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
