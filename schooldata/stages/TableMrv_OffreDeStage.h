#pragma once

// The internship offers of companies: a kind and a subject of internship,
// the number of places.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeOffreDeStage {
  uint32_t Ident = 0;
  uint32_t NumeroEntreprise = 0;
  uint32_t NumeroTypeDeStage = 0;
  uint32_t NumeroSujetDeStage = 0;
  std::string SujetDetaille;
  std::string Commentaire;
  int32_t Nombre = 0;
};
BOOST_DESCRIBE_STRUCT(TypeOffreDeStage, (),
                      (Ident, NumeroEntreprise, NumeroTypeDeStage, NumeroSujetDeStage,
                       SujetDetaille, Commentaire, Nombre))

class TXiOffreDeStage : public TXiMrv<TypeOffreDeStage> {
  CALVANE_CLASSE(TXiOffreDeStage, TXiMrv<TypeOffreDeStage>)

 public:
  TXiOffreDeStage() { FIndexEntreprise = CreerIndex(false, {"NumeroEntreprise"}); }

  std::vector<uint32_t> OffresDEntreprise(uint32_t AEntreprise) {
    TypeOffreDeStage cle;
    cle.NumeroEntreprise = AEntreprise;
    return FIndexEntreprise->NumerosPourCle(cle, 1);
  }

 private:
  TIndex* FIndexEntreprise;
};

void EnregistrerTableMrv_OffreDeStage(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
