#pragma once

// The medical information of pupils' medical files, with a reminder date.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;

class TXiDossierMedical;
class TXiInfoMedicale;

struct TypeRelationDossierInfoMedical {
  uint32_t Ident = 0;
  uint32_t NumeroDossierMedical = 0;
  uint32_t NumeroInfoMedicale = 0;
  TDateTime DateRappel = 0;
  bool Confidentiel = false;
};
BOOST_DESCRIBE_STRUCT(TypeRelationDossierInfoMedical, (),
                      (Ident, NumeroDossierMedical, NumeroInfoMedicale, DateRappel, Confidentiel))

class TXiRelationDossierInfoMedical : public TXiMrv<TypeRelationDossierInfoMedical> {
  CALVANE_CLASSE(TXiRelationDossierInfoMedical, TXiMrv<TypeRelationDossierInfoMedical>)

 public:
  static std::unique_ptr<TXiRelationDossierInfoMedical> CreerDansBase(TBaseXi& ABase);
  // Keeps both tables for its whole life.
  TXiRelationDossierInfoMedical(TXiDossierMedical& ADossiers, TXiInfoMedicale& AInfos);

  void DeclarerReferencements() override;

  // The row joining them; 0 when none.
  uint32_t RelationDeDossierEtInfo(uint32_t ADossier, uint32_t AInfo);
  // By item.
  std::vector<uint32_t> RelationsDeDossier(uint32_t ADossier);
  // By file.
  std::vector<uint32_t> RelationsDInfo(uint32_t AInfo);
  // Both are live rows and a row joins them.
  bool DossierAInfo(uint32_t AInfo, uint32_t ADossier);

 private:
  TXiDossierMedical& FDossiers;
  TXiInfoMedicale& FInfos;
  TIndex* FIndexDossier;
  TIndex* FIndexInfo;
};

}  // namespace calvane
