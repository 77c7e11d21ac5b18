#pragma once

// The functions of the staff of internship companies.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeFonctionEntreprise {
  uint32_t Ident = 0;
  std::string Nom;
};
BOOST_DESCRIBE_STRUCT(TypeFonctionEntreprise, (), (Ident, Nom))

class TXiFonctionEntreprise : public TXiMrv<TypeFonctionEntreprise> {
  CALVANE_CLASSE(TXiFonctionEntreprise, TXiMrv<TypeFonctionEntreprise>)

 public:
  TXiFonctionEntreprise();

  // 0 when none.
  uint32_t FonctionDeNom(const std::string& ANom);

 private:
  TIndex* FIndexNom;
};

}  // namespace calvane
