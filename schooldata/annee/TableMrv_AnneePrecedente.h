#pragma once

// The school years before the current one, with their first and last dates.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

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
  TXiAnneePrecedente() { FIndexLibelle = CreerIndex(false, {"Libelle"}); }

  // 0 when no year bears that label.
  uint32_t AnneeDeLibelle(const std::string& ALibelle) {
    TypeAnneePrecedente cle;
    cle.Libelle = ALibelle;
    return FIndexLibelle->ChercherNumero(cle, 1);
  }

 private:
  TIndex* FIndexLibelle;
};

void EnregistrerTableMrv_AnneePrecedente(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
