#pragma once

// The tree of progression folders: a folder (the son) inside another (the
// father), at a rank.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeRelationDossierProgression {
  uint32_t Ident = 0;
  uint32_t NumeroPere = 0;
  uint32_t NumeroFils = 0;
  int32_t Ordre = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationDossierProgression, (), (Ident, NumeroPere, NumeroFils, Ordre))

class TXiRelationDossierProgression : public TXiMrv<TypeRelationDossierProgression> {
  CALVANE_CLASSE(TXiRelationDossierProgression, TXiMrv<TypeRelationDossierProgression>)
};

void EnregistrerTableMrv_RelationDossierProgression(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
