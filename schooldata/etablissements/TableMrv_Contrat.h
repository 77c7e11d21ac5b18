#pragma once

// Contracts of the national staff nomenclature, under which national-database
// divisions and groups are taught; the empty contract stays.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

struct TypeContrat {
  uint32_t Ident = 0;
  std::string Code;
  std::string CodeGestion;
  std::string LabelCourt;
  std::string LabelLong;
};
BOOST_DESCRIBE_STRUCT(TypeContrat, (), (Ident, Code, CodeGestion, LabelCourt, LabelLong))

class TXiContrat : public TXiMrv<TypeContrat> {
  CALVANE_CLASSE(TXiContrat, TXiMrv<TypeContrat>)

 public:
  TXiContrat();

  bool ArticleSupprimable(uint32_t ANumero) override { return ANumero != FContratVide; }
  void Vider() override;
  void Assigner(const TXiContrat& AAutre) { FContratVide = AAutre.FContratVide; }

  uint32_t ContratDeCode(const std::string& ACode);

  uint32_t ContratVide() const { return FContratVide; }
  void SetContratVide(uint32_t ANumero) { FContratVide = ANumero; }
  TIndex* IndexCode() const { return FIndexCode; }

 private:
  TIndex* FIndexCode;
  uint32_t FContratVide = 0;
};

}  // namespace calvane
