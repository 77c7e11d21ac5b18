#pragma once

// The acquisition of a competence pillar by a pupil at a stage.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeRelationElevePilierDeCompetence {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroPilierDeCompetence = 0;
  uint32_t NumeroPalier = 0;
  uint32_t NumeroService = 0;
  uint32_t NumeroNiveauDAcquisition = 0;
  std::string Observation;
  TDateTime Date = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationElevePilierDeCompetence, (),
                      (Ident, NumeroEleve, NumeroPilierDeCompetence, NumeroPalier, NumeroService,
                       NumeroNiveauDAcquisition, Observation, Date))

class TXiRelationElevePilierDeCompetence : public TXiMrv<TypeRelationElevePilierDeCompetence> {
  CALVANE_CLASSE(TXiRelationElevePilierDeCompetence, TXiMrv<TypeRelationElevePilierDeCompetence>)

 public:
  TXiRelationElevePilierDeCompetence();

  // By stage, then service.
  std::vector<uint32_t> ListerRelationsDeLEleveDuPilier(uint32_t AEleve, uint32_t APilier);
  // One row per service, by service.
  std::vector<uint32_t> ListerRelationsDeLEleveDuPilierAuPalier(uint32_t AEleve, uint32_t APilier,
                                                                uint32_t APalier);
  // The distinct pillars of the pupil's rows, ascending.
  std::vector<uint32_t> ListerPiliersDeLEleve(uint32_t AEleve);
  // 0 for a missing row.
  uint32_t GetService(uint32_t ARelation) const {
    return ArticleExiste(ARelation) ? Donnees(ARelation).NumeroService : 0;
  }

 private:
  TIndex* FIndexElevePilierPalierService;
};

void EnregistrerTableMrv_RelationElevePilierDeCompetence(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
