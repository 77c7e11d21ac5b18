#pragma once

// The lesson contents and work to do filed in a progression folder, in their
// order, with the teacher who made each.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/cahierdetexte/GenreElementCDT.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeRelationDossierProgressionElement {
  uint32_t Ident = 0;
  uint32_t NumeroDossierProgression = 0;
  TypeGenreElementCDT GenreElementCDT = tGECDT_ContenuDeCours;
  uint32_t NumeroElementCDT = 0;
  int32_t Ordre = 0;
  bool EstPublic = false;
  uint32_t NumeroProfesseur = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationDossierProgressionElement, (),
                      (Ident, NumeroDossierProgression, GenreElementCDT, NumeroElementCDT, Ordre,
                       EstPublic, NumeroProfesseur))

class TXiRelationDossierProgressionElement : public TXiMrv<TypeRelationDossierProgressionElement> {
  CALVANE_CLASSE(TXiRelationDossierProgressionElement,
                 TXiMrv<TypeRelationDossierProgressionElement>)
};

void EnregistrerTableMrv_RelationDossierProgressionElement(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
