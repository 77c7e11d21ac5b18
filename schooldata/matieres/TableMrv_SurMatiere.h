/*
 * Defines the row and the table of super-subjects, with a label lookup by number that goes through
 * ArticleOuDefaut.
 */
#pragma once

// Super-subject labels.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeSurMatiere {
  uint32_t Ident = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeSurMatiere, (), (Ident, Libelle))

class TXiSurMatiere : public TXiMrv<TypeSurMatiere> {
  CALVANE_CLASSE(TXiSurMatiere, TXiMrv<TypeSurMatiere>)

 public:
  TXiSurMatiere();

  // Returns a copy, so the caller's text does not depend on the row.
  std::string Libelle(uint32_t ANumero) const { return ArticleOuDefaut(ANumero).Libelle; }

 private:
  TIndex* FIndexLibelle;
};

}  // namespace calvane
