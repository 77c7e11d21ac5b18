#pragma once

// The stored form of the table "RELATIONELEVEPILIERDECOMPETENCE": pupils'
// competence pillars.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationElevePilierDeCompetence {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentPilierDeCompetence = 0;
  uint32_t IdentPalier = 0;
  uint32_t IdentService = 0;
  uint32_t IdentNiveauDAcquisition = 0;
  std::string Observation;
  TDateTime Date = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationElevePilierDeCompetence, (),
                      (Ident, IdentEleve, IdentPilierDeCompetence, IdentPalier, IdentService,
                       IdentNiveauDAcquisition, Observation, Date))

class TRuzRelationElevePilierDeCompetence
    : public TRuzXiMrvType<TXiRelationElevePilierDeCompetence,
                           TypeRuzRelationElevePilierDeCompetence> {
  CALVANE_CLASSE(TRuzRelationElevePilierDeCompetence, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationElevePilierDeCompetence& ARuz,
                      TypeRelationElevePilierDeCompetence& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationElevePilierDeCompetence& AArticle,
                      TypeRuzRelationElevePilierDeCompetence& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

TRuzRelationElevePilierDeCompetence RuzDeTable(const TXiRelationElevePilierDeCompetence*);

}  // namespace calvane
