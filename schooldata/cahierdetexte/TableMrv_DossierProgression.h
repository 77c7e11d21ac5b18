#pragma once

// The folders of a teacher's progression, in their order.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeDossierProgression {
  uint32_t Ident = 0;
  // A row of the progressions, a table this program does not hold yet.
  uint32_t NumeroProgression = 0;
  std::string Titre;
  int32_t Ordre = 0;
};
BOOST_DESCRIBE_STRUCT(TypeDossierProgression, (), (Ident, NumeroProgression, Titre, Ordre))

class TXiDossierProgression : public TXiMrv<TypeDossierProgression> {
  CALVANE_CLASSE(TXiDossierProgression, TXiMrv<TypeDossierProgression>)

 public:
  TXiDossierProgression() { FIndexProgression = CreerIndex(false, {"NumeroProgression", "Ordre"}); }

 private:
  TIndex* FIndexProgression;
};

void EnregistrerTableMrv_DossierProgression(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
