#pragma once

// The medical acts the infirmary can record (a dressing, a medicine given...).

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

struct TypeActeMedical {
  uint32_t Ident = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeActeMedical, (), (Ident, Libelle))

class TXiActeMedical : public TXiMrv<TypeActeMedical> {
  CALVANE_CLASSE(TXiActeMedical, TXiMrv<TypeActeMedical>)

 public:
  TXiActeMedical();

  // Empty for a missing act.
  std::string Libelle(uint32_t AActe) {
    const TypeActeMedical* acte = AActe == 0 ? nullptr : Article(AActe, 0);
    return acte ? acte->Libelle : std::string();
  }

  // 0 when no act bears that label.
  uint32_t ActeDeLibelle(const std::string& ALibelle) {
    TypeActeMedical cle;
    cle.Libelle = ALibelle;
    return FIndexLibelle->ChercherNumero(cle, 1);
  }

 private:
  TIndex* FIndexLibelle;
};

}  // namespace calvane
