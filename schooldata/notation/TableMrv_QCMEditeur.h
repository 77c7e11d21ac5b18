#pragma once

// The publishers whose quizzes the school installs from their folders.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeQCMEditeur {
  uint32_t Ident = 0;
  std::string NomEditeur;
};
BOOST_DESCRIBE_STRUCT(TypeQCMEditeur, (), (Ident, NomEditeur))

using TXiQCMEditeur_Base = TXiMrv<TypeQCMEditeur>;

class TXiQCMEditeur : public TXiQCMEditeur_Base {
  CALVANE_CLASSE(TXiQCMEditeur, TXiQCMEditeur_Base)

 public:
  TXiQCMEditeur() { FIndexNom = CreerIndex(true, {"NomEditeur"}); }

  // The publisher of that name; 0 when none.
  uint32_t EditeurDeNom(const std::string& ANom) {
    TypeQCMEditeur cle;
    cle.NomEditeur = ANom;
    return FIndexNom->ChercherNumero(cle);
  }

 private:
  TIndex* FIndexNom;
};

}  // namespace calvane
