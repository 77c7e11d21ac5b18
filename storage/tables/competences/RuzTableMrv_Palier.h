#pragma once

// The stored form of the stages of the competence reference ("PALIER"): from
// 21 the row as it stands, before it the reader of bases that had no national
// identifier.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/competences/TableMrv_Palier.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzPalierAvant21 {
  uint32_t Ident = 0;
  std::string Libelle;
  std::string Code;
  int32_t Ordre = 0;
  std::string EquivalenceCadreEuropeen;
  bool DepuisXML = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzPalierAvant21, (),
                      (Ident, Libelle, Code, Ordre, EquivalenceCadreEuropeen, DepuisXML))

class TRuzPalierAvant21 : public TRuzXiMrvTypeAncien<TXiPalier, TypeRuzPalierAvant21> {
  CALVANE_CLASSE(TRuzPalierAvant21, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzPalierAvant21& ARuz, TypePalier& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

TRuzXi* InstancierTableStockee(const TXiPalier*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
