#pragma once

// Pupils of past years: the short identity kept once a pupil has left, which
// the results of those years still point to.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "foundation/serialisation/InfoType.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeEleveHistorique {
  uint32_t Ident = 0;
  std::string Nom;
  std::string Prenom;
  TDateTime DateDeNaissance = 0;
  std::string NumeroNational;
};
BOOST_DESCRIBE_STRUCT(TypeEleveHistorique, (),
                      (Ident, Nom, Prenom, DateDeNaissance, NumeroNational))

class TXiEleveHistorique : public TXiMrv<TypeEleveHistorique> {
  CALVANE_CLASSE(TXiEleveHistorique, TXiMrv<TypeEleveHistorique>)

 public:
  TXiEleveHistorique() {
    FIndexNomPrenomDate = CreerIndex(true, {"Nom", "Prenom", "DateDeNaissance"});
  }

  // The row of exactly this name, first name and birth date; 0 when none.
  uint32_t EleveDeNomPrenomDate(const std::string& ANom, const std::string& APrenom,
                                TDateTime ADateDeNaissance) {
    TypeEleveHistorique cle;
    cle.Nom = ANom;
    cle.Prenom = APrenom;
    cle.DateDeNaissance = ADateDeNaissance;
    return FIndexNomPrenomDate->ChercherNumero(cle);
  }

 private:
  TIndex* FIndexNomPrenomDate;
};

void EnregistrerTableMrv_EleveHistorique(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
