#pragma once

// The stored form of the table "OFFREDESTAGE": the internship offers of
// companies.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/stages/TableMrv_OffreDeStage.h"
#include "schooldata/stages/TableMrv_SujetDeStage.h"
#include "schooldata/stages/TableMrv_TypeDeStage.h"
#include "storage/cadre/RuzXiMrv.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzOffreDeStage {
  uint32_t Ident = 0;
  uint32_t IdentEntreprise = 0;
  uint32_t IdentTypeDeStage = 0;
  uint32_t IdentSujetDeStage = 0;
  std::string SujetDetaille;
  std::string Commentaire;
  int32_t Nombre = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzOffreDeStage, (),
                      (Ident, IdentEntreprise, IdentTypeDeStage, IdentSujetDeStage, SujetDetaille,
                       Commentaire, Nombre))

// Company, kind and subject of the internship are all required.
class TRuzOffreDeStage : public TRuzXiMrvGenerique<TXiOffreDeStage, TypeRuzOffreDeStage> {
  CALVANE_CLASSE(TRuzOffreDeStage, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzOffreDeStage RuzDeTable(const TXiOffreDeStage*);

}  // namespace calvane
