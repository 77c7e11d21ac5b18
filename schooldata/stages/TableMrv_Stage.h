#pragma once

// The internships of pupils: where, on what, how they are followed and
// assessed, and when one was broken off.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "foundation/serialisation/InfoType.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;
class TXiEleve;
class TXiSessionDeStage;
class TXiSujetDeStage;
class TXiSessionDeStageHistorique;

struct TypeStage {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroSessionDeStage = 0;
  // A row of the internship offer table, which this program does not hold yet.
  uint32_t NumeroOffreDeStage = 0;
  // A row of the company table, which this program does not hold yet.
  uint32_t NumeroEntreprise = 0;
  uint32_t NumeroSujetDeStage = 0;
  std::string SujetDetaille;
  std::string ModalitesConcertation;
  std::string Objectifs;
  std::string ActivitesPrevues;
  std::string CompetencesVisees;
  std::string ModalitesEvaluation;
  std::string Commentaire;
  bool SignatureConvention = false;
  TDateTime DateInterruption = 0;
  uint32_t NumeroSessionStageHistorique = 0;
};
BOOST_DESCRIBE_STRUCT(TypeStage, (),
                      (Ident, NumeroEleve, NumeroSessionDeStage, NumeroOffreDeStage,
                       NumeroEntreprise, NumeroSujetDeStage, SujetDetaille, ModalitesConcertation,
                       Objectifs, ActivitesPrevues, CompetencesVisees, ModalitesEvaluation,
                       Commentaire, SignatureConvention, DateInterruption,
                       NumeroSessionStageHistorique))

class TXiStage : public TXiMrv<TypeStage> {
  CALVANE_CLASSE(TXiStage, TXiMrv<TypeStage>)

 public:
  TXiStage(TXiEleve& AEleves, TXiSessionDeStage& ASessionDeStages, TXiSujetDeStage& ASujetDeStages,
           TXiSessionDeStageHistorique& ASessionDeStageHistoriques)
      : FEleves(AEleves),
        FSessionDeStages(ASessionDeStages),
        FSujetDeStages(ASujetDeStages),
        FSessionDeStageHistoriques(ASessionDeStageHistoriques) {}

  void DeclarerReferencements() override;

 private:
  TXiEleve& FEleves;
  TXiSessionDeStage& FSessionDeStages;
  TXiSujetDeStage& FSujetDeStages;
  TXiSessionDeStageHistorique& FSessionDeStageHistoriques;
};

void EnregistrerTableMrv_Stage(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
