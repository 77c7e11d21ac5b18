#pragma once

// The stages of the competence reference (end of a school cycle), each with
// its code, rank and equivalence in the European framework.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypePalier {
  uint32_t Ident = 0;
  std::string Libelle;
  std::string Code;
  int32_t Ordre = 0;
  std::string EquivalenceCadreEuropeen;
  bool DepuisXML = false;
  std::string IdLPC;
};
BOOST_DESCRIBE_STRUCT(TypePalier, (),
                      (Ident, Libelle, Code, Ordre, EquivalenceCadreEuropeen, DepuisXML, IdLPC))

class TXiPalier : public TXiMrv<TypePalier> {
  CALVANE_CLASSE(TXiPalier, TXiMrv<TypePalier>)

 public:
  // The stage of that code, 0 when none. A base holds a handful of stages: the
  // rows are walked.
  uint32_t ChercherParCode(const std::string& ACode) const;
  uint32_t GetPalier3() const { return ChercherParCode("P3"); }
};

void EnregistrerTableMrv_Palier(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
