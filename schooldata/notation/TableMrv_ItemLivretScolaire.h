#pragma once

// The items of the school record booklet, each under one of its teachings.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeItemLivretScolaire {
  uint32_t Ident = 0;
  uint32_t NumeroEnseignementLivretScolaire = 0;
  int32_t RangAffichage = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeItemLivretScolaire, (),
                      (Ident, NumeroEnseignementLivretScolaire, RangAffichage, Libelle))

class TXiItemLivretScolaire : public TXiMrv<TypeItemLivretScolaire> {
  CALVANE_CLASSE(TXiItemLivretScolaire, TXiMrv<TypeItemLivretScolaire>)
};

void EnregistrerTableMrv_ItemLivretScolaire(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
