#pragma once

// The level a pupil reached on a competence, who assessed it and when it was
// locked.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/XiMrv.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"

namespace calvane {

class TBaseXi;

class TXiNiveauDAcquisition;
class TXiRelationElevePilierDeCompetence;
class TXiEleve;
class TXiCompetence;

struct TypeRelationEleveCompetence {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroCompetence = 0;
  uint32_t NumeroRelationElevePilier = 0;
  uint32_t NumeroNiveauDAcquisition = 0;
  TDateTime DateEvaluation = 0;
  TDateTime DateVerrou = 0;
  bool Importee = false;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationEleveCompetence, (),
                      (Ident, NumeroEleve, NumeroCompetence, NumeroRelationElevePilier,
                       NumeroNiveauDAcquisition, DateEvaluation, DateVerrou, Importee,
                       GenreIndividu, NumeroIndividu))

class TXiRelationEleveCompetence : public TXiMrv<TypeRelationEleveCompetence> {
  CALVANE_CLASSE(TXiRelationEleveCompetence, TXiMrv<TypeRelationEleveCompetence>)

 public:
  static std::unique_ptr<TXiRelationEleveCompetence> CreerDansBase(TBaseXi& ABase);
  TXiRelationEleveCompetence(TXiCompetence& ACompetences, TXiEleve& AEleves,
                             TXiRelationElevePilierDeCompetence& AElevesPiliers,
                             TXiNiveauDAcquisition& ANiveauxDAcquisition);
  void DeclarerReferencements() override;

  // The pupil's rows in the order of the unique index.
  std::vector<uint32_t> ListerRelationsDeLEleve(uint32_t AEleve);
  // The pupil's result on the competence within that pupil-pillar row, 0 when none.
  uint32_t ChercherRelation(uint32_t AEleve, uint32_t ACompetence, uint32_t ARelationPilier);

 private:
  TXiCompetence& FCompetences;
  TXiEleve& FEleves;
  TXiRelationElevePilierDeCompetence& FElevesPiliers;
  TXiNiveauDAcquisition& FNiveauxDAcquisition;
  TIndex* FIndexes[5];
};

}  // namespace calvane
