#pragma once

// Memos attached to a course for some of its weeks.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/temps/TypeDomaine.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeMemoCours {
  uint32_t Ident = 0;
  std::string Libelle;
  uint32_t NumeroCours = 0;
  TypeDomaine Domaine;
};
BOOST_DESCRIBE_STRUCT(TypeMemoCours, (), (Ident, Libelle, NumeroCours, Domaine))

class TXiMemoCours : public TXiMrv<TypeMemoCours> {
  CALVANE_CLASSE(TXiMemoCours, TXiMrv<TypeMemoCours>)

 public:
  TXiMemoCours() { FIndexCours = CreerIndex(false, {"NumeroCours"}); }

  std::vector<uint32_t> MemosDeCours(uint32_t ACours) {
    TypeMemoCours cle;
    cle.NumeroCours = ACours;
    return FIndexCours->NumerosPourCle(cle, 1);
  }

 private:
  TIndex* FIndexCours;
};

}  // namespace calvane
