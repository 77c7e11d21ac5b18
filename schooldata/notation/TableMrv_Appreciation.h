#pragma once

// Report-card appraisals: a teacher's per service and period, or a general
// one (no service) whose rank names its kind.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"
#include "schooldata/valeurs/TypeEvolution.h"

namespace calvane {

class TCatalogueTablesMrv;
class TXiClasse;
class TXiEleve;
class TXiPeriodeNotation;
class TXiService;

struct TypeAppreciation {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroClasse = 0;
  uint32_t NumeroService = 0;
  uint32_t NumeroPeriodeNotation = 0;
  // For a service, the template's appraisal column 1..3; for a general
  // appraisal, its kind + 1.
  uint32_t Rang = 0;
  std::string Intitule;
  TypeEvolution Evolution = Vide;
};
BOOST_DESCRIBE_STRUCT(TypeAppreciation, (),
                      (Ident, NumeroEleve, NumeroClasse, NumeroService, NumeroPeriodeNotation, Rang,
                       Intitule, Evolution))

class TXiAppreciation : public TXiMrv<TypeAppreciation> {
  CALVANE_CLASSE(TXiAppreciation, TXiMrv<TypeAppreciation>)

 public:
  // Keeps the tables for its whole life.
  TXiAppreciation(TXiEleve& AEleves, TXiClasse& AClasses, TXiService& AServices,
                  TXiPeriodeNotation& APeriodes);

  void DeclarerReferencements() override;

  TIndex* IndexCle() const { return FIndexCle; }

 private:
  TXiEleve& FEleves;
  TXiClasse& FClasses;
  TXiService& FServices;
  TXiPeriodeNotation& FPeriodes;
  TIndex* FIndexCle;
  TIndex* FIndexService;
  TIndex* FIndexEleveService;
  TIndex* FIndexPeriode;
  TIndex* FIndexClasse;
};

void EnregistrerTableMrv_Appreciation(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
