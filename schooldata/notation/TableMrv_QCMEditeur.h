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

class TXiQCMEditeur : public TXiMrv<TypeQCMEditeur> {
  CALVANE_CLASSE(TXiQCMEditeur, TXiMrv<TypeQCMEditeur>)

 public:
  TXiQCMEditeur() { FIndexNom = CreerIndex(false, {"NomEditeur"}); }

  // The publisher of that name; 0 when none.
  uint32_t ChercherParNom(const std::string& ANomEditeur) {
    TypeQCMEditeur cle;
    cle.NomEditeur = ANomEditeur;
    return FIndexNom->ChercherNumero(cle);
  }

 private:
  TIndex* FIndexNom;
};

void EnregistrerTableMrv_QCMEditeur(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
