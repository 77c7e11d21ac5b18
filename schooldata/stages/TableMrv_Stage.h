#pragma once

// The internships of pupils: where, on what, how they are followed and
// assessed, and when one was broken off.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/serialisation/InfoType.h"
#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TXiEntreprise;
class TXiOffreDeStage;
class TBaseXi;
class TXiEleve;
class TXiEntreprise;
class TXiOffreDeStage;
class TXiSessionDeStage;
class TXiSujetDeStage;
class TXiSessionDeStageHistorique;

// The state of an internship on a date; computed, never stored.
enum TypeEtatStage : uint8_t { ST_AVenir, ST_EnCours, ST_Interrompu, ST_Termine };
BOOST_DESCRIBE_ENUM(TypeEtatStage, ST_AVenir, ST_EnCours, ST_Interrompu, ST_Termine)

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
TReferences<
    TReference<&TypeStage::NumeroEleve, TXiEleve>,
    TReference<&TypeStage::NumeroSessionDeStage, TXiSessionDeStage, false>,
    TReference<&TypeStage::NumeroOffreDeStage, TXiOffreDeStage, false>,
    TReference<&TypeStage::NumeroEntreprise, TXiEntreprise, false>,
    TReference<&TypeStage::NumeroSujetDeStage, TXiSujetDeStage, false>,
    TReference<&TypeStage::NumeroSessionStageHistorique, TXiSessionDeStageHistorique, false>>
ReferencesArticle(const TypeStage*);

class TXiStage : public TXiMrv<TypeStage> {
  CALVANE_CLASSE(TXiStage, TXiMrv<TypeStage>)

 public:
  static std::unique_ptr<TXiStage> CreerDansBase(TBaseXi& ABase);
  TXiStage(TXiEleve& AEleves, TXiSessionDeStage& ASessionDeStages, TXiSujetDeStage& ASujetDeStages,
           TXiSessionDeStageHistorique& ASessionDeStageHistoriques, TXiOffreDeStage& AOffresDeStage,
           TXiEntreprise& AEntreprises);

  void DeclarerReferencements() override;

  // All the pupil's internships, historical ones included, in index order.
  std::vector<uint32_t> StagesDEleve(uint32_t AEleve);
  // The same without the historical ones unless asked.
  std::vector<uint32_t> StagesDEleveSelonHistorique(uint32_t AEleve, bool AAvecHistoriques);
  // The internships of the session, by pupil.
  std::vector<uint32_t> StagesDeSession(uint32_t ASession);
  // Of a past year: a historical session and no session of this year.
  bool EstStageHistorique(uint32_t AStage) const;
  // The pupil's internships never interrupted, by number; without the
  // historical ones unless asked.
  std::vector<uint32_t> StagesNonInterrompusDEleve(uint32_t AEleve, bool AAvecHistoriques);
  std::vector<uint32_t> StagesDEntreprise(uint32_t AEntreprise);
  std::vector<uint32_t> StagesDOffreDeStage(uint32_t AOffre);
  std::vector<uint32_t> StagesDeSujetDeStage(uint32_t ASujet);
  std::vector<uint32_t> StagesDeSessionHistorique(uint32_t ASession);
  // A field; 0 when the internship is missing.
  uint32_t NumeroEleve(uint32_t AStage) const;
  uint32_t NumeroEntreprise(uint32_t AStage) const;
  uint32_t NumeroSujetDeStage(uint32_t AStage) const;
  uint32_t NumeroSessionDeStage(uint32_t AStage) const;
  uint32_t NumeroSessionStageHistorique(uint32_t AStage) const;
  // The kind of the internship's session; 0 without one.
  uint32_t NumeroTypeDeStage(uint32_t AStage) const;

 private:
  TXiEleve& FEleves;
  TXiSessionDeStage& FSessionDeStages;
  TXiSujetDeStage& FSujetDeStages;
  TXiSessionDeStageHistorique& FSessionDeStageHistoriques;
  TXiOffreDeStage& FOffresDeStage;
  TXiEntreprise& FEntreprises;
  std::vector<uint32_t> ParIndex(TIndex& AIndex, const TypeStage& ACle);

  TIndex* FIndexSession;
  TIndex* FIndexEleve;
  TIndex* FIndexEntreprise;
  TIndex* FIndexOffre;
  TIndex* FIndexHistorique;
  TIndex* FIndexSujet;
};

}  // namespace calvane
