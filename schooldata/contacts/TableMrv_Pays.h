#pragma once

// Countries and their nationalities.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypePays {
  uint32_t Ident = 0;
  std::string Code;
  std::string Nom;
  std::string Nationalite;
};
BOOST_DESCRIBE_STRUCT(TypePays, (), (Ident, Code, Nom, Nationalite))

class TXiPays : public TXiMrv<TypePays> {
  CALVANE_CLASSE(TXiPays, TXiMrv<TypePays>)

 public:
  TXiPays();
  TIndex* IndexNom() const { return FIndexNom; }
  TIndex* IndexCode() const { return FIndexCode; }
  TIndex* IndexNationalite() const { return FIndexNationalite; }

 private:
  TIndex* FIndexNom;
  TIndex* FIndexCode;
  TIndex* FIndexNationalite;
};

}  // namespace calvane
