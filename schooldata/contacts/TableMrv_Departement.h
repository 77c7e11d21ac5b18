#pragma once

// French administrative departments, known by their code.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <string_view>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeDepartement {
  uint32_t Ident = 0;
  std::string Code;  // three digits for a numeric code
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeDepartement, (), (Ident, Code, Libelle))

class TXiDepartement : public TXiMrv<TypeDepartement> {
  CALVANE_CLASSE(TXiDepartement, TXiMrv<TypeDepartement>)

 public:
  TXiDepartement();

  uint32_t DepartementDeCode(const std::string& ACode);
  // Empty when the number is not a live row.
  std::string CodeDeDepartement(uint32_t ADepartement) const;
  // Trimmed and upper-cased; a numeric code gets leading zeros up to three
  // characters (" 5 " is "005", "2a" is "2A").
  static std::string NormaliserCode(std::string_view ACode);
  uint32_t ChercherParCode(std::string_view ACode) {
    return DepartementDeCode(NormaliserCode(ACode));
  }

  TIndex* IndexCode() const { return FIndexCode; }

 private:
  TIndex* FIndexCode;
};

}  // namespace calvane
