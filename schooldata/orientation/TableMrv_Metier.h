#pragma once

// Trades, for the pupils' career plans.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeMetier {
  uint32_t Ident = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeMetier, (), (Ident, Libelle))

class TXiMetier : public TXiMrv<TypeMetier> {
  CALVANE_CLASSE(TXiMetier, TXiMrv<TypeMetier>)

 public:
  TXiMetier();

  // 0 when no trade bears that label.
  uint32_t MetierDeLibelle(const std::string& ALibelle) {
    TypeMetier cle;
    cle.Libelle = ALibelle;
    return FIndexLibelle->ChercherNumero(cle, 1);
  }

 private:
  TIndex* FIndexLibelle;
};

}  // namespace calvane
