#pragma once

// The school years before the current one, with their first and last dates.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

struct TypeAnneePrecedente {
  uint32_t Ident = 0;
  std::string Libelle;
  TDateTime PremiereDate = 0;
  TDateTime DerniereDate = 0;
};
BOOST_DESCRIBE_STRUCT(TypeAnneePrecedente, (), (Ident, Libelle, PremiereDate, DerniereDate))

class TXiAnneePrecedente : public TXiMrv<TypeAnneePrecedente> {
  CALVANE_CLASSE(TXiAnneePrecedente, TXiMrv<TypeAnneePrecedente>)

 public:
  TXiAnneePrecedente();

  // 0 when no year bears that label.
  uint32_t AnneeDeLibelle(const std::string& ALibelle) {
    TypeAnneePrecedente cle;
    cle.Libelle = ALibelle;
    return FIndexLibelle->ChercherNumero(cle, 1);
  }
  // The first year, by row number, from whose first to last date AD lies; 0
  // when none.
  uint32_t AnneeDeDate(TDateTime AD) const {
    for (uint32_t numero : ListeNumeros())
      if (Donnees(numero).PremiereDate <= AD && AD <= Donnees(numero).DerniereDate) return numero;
    return 0;
  }
  // 0 for a missing row.
  TDateTime PremiereDate(uint32_t ANumero) const {
    return ArticleExiste(ANumero) ? Donnees(ANumero).PremiereDate : 0;
  }
  TDateTime DerniereDate(uint32_t ANumero) const {
    return ArticleExiste(ANumero) ? Donnees(ANumero).DerniereDate : 0;
  }

 private:
  TIndex* FIndexLibelle;
};

}  // namespace calvane
