#pragma once

// The sub-items of competences. The teacher and staff numbers are stored as
// they are, never mapped.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeSousItem {
  uint32_t Ident = 0;
  uint32_t NumeroCompetence = 0;
  std::string Libelle;
  std::string Code;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroPersonnel = 0;
  bool EstReferenceParBO = false;
  int32_t Ordre = 0;
  bool Optionnel = false;
  std::string IdSousItem;
  bool DepuisXML = false;
};
BOOST_DESCRIBE_STRUCT(TypeSousItem, (),
                      (Ident, NumeroCompetence, Libelle, Code, NumeroProfesseur, NumeroPersonnel,
                       EstReferenceParBO, Ordre, Optionnel, IdSousItem, DepuisXML))

class TXiSousItem : public TXiMrv<TypeSousItem> {
  CALVANE_CLASSE(TXiSousItem, TXiMrv<TypeSousItem>)
};

void EnregistrerTableMrv_SousItem(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
