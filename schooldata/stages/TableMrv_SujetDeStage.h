#pragma once

// The subjects of internships.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeSujetDeStage {
  uint32_t Ident = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeSujetDeStage, (), (Ident, Libelle))

class TXiSujetDeStage : public TXiMrv<TypeSujetDeStage> {
  CALVANE_CLASSE(TXiSujetDeStage, TXiMrv<TypeSujetDeStage>)

 public:
  // Two subjects never share a label.
  TXiSujetDeStage();

  // Its label; empty when the subject is missing.
  std::string LibelleSujet(uint32_t ASujet) const {
    return ArticleExiste(ASujet) ? Donnees(ASujet).Libelle : std::string();
  }
};

}  // namespace calvane
