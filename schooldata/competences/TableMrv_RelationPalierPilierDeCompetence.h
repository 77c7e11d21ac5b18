#pragma once

// The competence pillars of each stage, with how they are assessed.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeRelationPalierPilierDeCompetence {
  uint32_t Ident = 0;
  uint32_t NumeroPalier = 0;
  uint32_t NumeroPilierDeCompetence = 0;
  bool LectureSeule = false;
  bool AvecSousItems = false;
  std::string ReferenceBO;
  bool AvecValidationDomaine = false;
  bool DepuisXML = false;
  int32_t OrdreDansPalier = 0;
  std::string IdLPC;
  std::string CodeNOTANET;
};
BOOST_DESCRIBE_STRUCT(TypeRelationPalierPilierDeCompetence, (),
                      (Ident, NumeroPalier, NumeroPilierDeCompetence, LectureSeule, AvecSousItems,
                       ReferenceBO, AvecValidationDomaine, DepuisXML, OrdreDansPalier, IdLPC,
                       CodeNOTANET))

class TXiRelationPalierPilierDeCompetence : public TXiMrv<TypeRelationPalierPilierDeCompetence> {
  CALVANE_CLASSE(TXiRelationPalierPilierDeCompetence, TXiMrv<TypeRelationPalierPilierDeCompetence>)
};

void EnregistrerTableMrv_RelationPalierPilierDeCompetence(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
