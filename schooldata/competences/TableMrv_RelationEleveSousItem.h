#pragma once

// The level a pupil reached on a competence sub-item, who assessed it and when it
// was locked.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/XiMrv.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"

namespace calvane {

class TBaseXi;

class TXiNiveauDAcquisition;
class TXiSousItem;
class TXiRelationElevePilierDeCompetence;
class TXiEleve;

struct TypeRelationEleveSousItem {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroSousItem = 0;
  uint32_t NumeroRelationElevePilier = 0;
  uint32_t NumeroNiveauDAcquisition = 0;
  TDateTime Date = 0;
  TDateTime DateVerrou = 0;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationEleveSousItem, (),
                      (Ident, NumeroEleve, NumeroSousItem, NumeroRelationElevePilier,
                       NumeroNiveauDAcquisition, Date, DateVerrou, GenreIndividu, NumeroIndividu))

class TXiRelationEleveSousItem : public TXiMrv<TypeRelationEleveSousItem> {
  CALVANE_CLASSE(TXiRelationEleveSousItem, TXiMrv<TypeRelationEleveSousItem>)

 public:
  static std::unique_ptr<TXiRelationEleveSousItem> CreerDansBase(TBaseXi& ABase);
  TXiRelationEleveSousItem(TXiEleve& AEleves, TXiRelationElevePilierDeCompetence& AElevesPiliers,
                           TXiSousItem& ASousItems, TXiNiveauDAcquisition& ANiveauxDAcquisition);
  void DeclarerReferencements() override;

  // The pupil's rows in the order of the unique index.
  std::vector<uint32_t> ListerRelationsDeLEleve(uint32_t AEleve);
  // The pupil's result on the sub-item within that pupil-pillar row, 0 when none.
  uint32_t ChercherRelation(uint32_t AEleve, uint32_t ASousItem, uint32_t ARelationPilier);
  std::vector<uint32_t> ListerRelationsDuSousItem(uint32_t ASousItem);

 private:
  TXiEleve& FEleves;
  TXiRelationElevePilierDeCompetence& FElevesPiliers;
  TXiSousItem& FSousItems;
  TXiNiveauDAcquisition& FNiveauxDAcquisition;
  TIndex* FIndexes[5];
};

}  // namespace calvane
