#pragma once

// The acquisition of a competence pillar by a pupil at a stage.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;

class TXiNiveauDAcquisition;
class TXiPalier;
class TXiEleve;
class TXiPilierDeCompetence;
class TXiService;

struct TypeRelationElevePilierDeCompetence {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroPilierDeCompetence = 0;
  uint32_t NumeroPalier = 0;
  uint32_t NumeroService = 0;
  uint32_t NumeroNiveauDAcquisition = 0;
  std::string Observation;
  TDateTime Date = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationElevePilierDeCompetence, (),
                      (Ident, NumeroEleve, NumeroPilierDeCompetence, NumeroPalier, NumeroService,
                       NumeroNiveauDAcquisition, Observation, Date))
TReferences<TReference<&TypeRelationElevePilierDeCompetence::NumeroEleve, TXiEleve>,
            TReference<&TypeRelationElevePilierDeCompetence::NumeroPilierDeCompetence,
                       TXiPilierDeCompetence>,
            TReference<&TypeRelationElevePilierDeCompetence::NumeroPalier, TXiPalier>,
            TReference<&TypeRelationElevePilierDeCompetence::NumeroService, TXiService, false>,
            TReference<&TypeRelationElevePilierDeCompetence::NumeroNiveauDAcquisition,
                       TXiNiveauDAcquisition, false>>
ReferencesArticle(const TypeRelationElevePilierDeCompetence*);

class TXiRelationElevePilierDeCompetence : public TXiMrv<TypeRelationElevePilierDeCompetence> {
  CALVANE_CLASSE(TXiRelationElevePilierDeCompetence, TXiMrv<TypeRelationElevePilierDeCompetence>)

 public:
  static std::unique_ptr<TXiRelationElevePilierDeCompetence> CreerDansBase(TBaseXi& ABase);
  // Keeps the tables its rows name for its whole life.
  TXiRelationElevePilierDeCompetence(TXiPilierDeCompetence& APiliers, TXiService& AServices,
                                     TXiEleve& AEleves, TXiPalier& APaliers,
                                     TXiNiveauDAcquisition& ANiveauxDAcquisition);
  void DeclarerReferencements() override;

  // The row of the full key, 0 when none.
  uint32_t ChercherRelation(uint32_t AEleve, uint32_t APilier, uint32_t APalier, uint32_t AService);
  // By pillar, stage, service.
  std::vector<uint32_t> ListerRelationsDeLEleve(uint32_t AEleve);
  // By stage, then service.
  std::vector<uint32_t> ListerRelationsDeLEleveDuPilier(uint32_t AEleve, uint32_t APilier);
  // One row per service, by service.
  std::vector<uint32_t> ListerRelationsDeLEleveDuPilierAuPalier(uint32_t AEleve, uint32_t APilier,
                                                                uint32_t APalier);
  // Rows by index prefix, in index order.
  std::vector<uint32_t> ListerRelationsDuPilier(uint32_t APilier);
  std::vector<uint32_t> ListerRelationsDuPalier(uint32_t APalier);
  std::vector<uint32_t> ListerRelationsDuService(uint32_t AService);
  std::vector<uint32_t> ListerRelationsDuNiveau(uint32_t ANiveau);
  // The distinct pillars of the pupil's rows, ascending.
  std::vector<uint32_t> ListerPiliersDeLEleve(uint32_t AEleve);
  // Pillar by pillar, the pupil's rows at the stage; none unless both are
  // given.
  std::vector<uint32_t> ListerRelationsDeLEleveAuPalier(uint32_t AEleve, uint32_t APalier);
  // The pupil's rows of the foreign-language pillar, at every stage or at one.
  std::vector<uint32_t> ListerRelationsLVEA2DeLEleve(uint32_t AEleve);
  std::vector<uint32_t> ListerRelationsLVEA2DeLEleveAuPalier(uint32_t AEleve, uint32_t APalier);
  // The services of those rows that have a class, each once, first seen
  // first; none for pupil 0.
  std::vector<uint32_t> ListerServicesLVEA2DeLEleve(uint32_t AEleve);
  std::vector<uint32_t> ListerServicesLVEA2DeLEleveAuPalier(uint32_t AEleve, uint32_t APalier);
  // The row exists and holds a level or an observation.
  bool EstRenseignee(uint32_t ARelation) const {
    return ArticleExiste(ARelation) && (Donnees(ARelation).NumeroNiveauDAcquisition != 0 ||
                                        !Donnees(ARelation).Observation.empty());
  }
  // 0 for a missing row.
  uint32_t GetNiveauDAcquisition(uint32_t ARelation) const {
    return ArticleExiste(ARelation) ? Donnees(ARelation).NumeroNiveauDAcquisition : 0;
  }
  uint32_t GetPilier(uint32_t ARelation) const {
    return ArticleExiste(ARelation) ? Donnees(ARelation).NumeroPilierDeCompetence : 0;
  }
  uint32_t GetService(uint32_t ARelation) const {
    return ArticleExiste(ARelation) ? Donnees(ARelation).NumeroService : 0;
  }

 private:
  std::vector<uint32_t> ServicesAvecClasse(const std::vector<uint32_t>& ARelations) const;

  TXiPilierDeCompetence& FPiliers;
  TXiService& FServices;
  TXiEleve& FEleves;
  TXiPalier& FPaliers;
  TXiNiveauDAcquisition& FNiveauxDAcquisition;
  TIndex* FIndexElevePilierPalierService;
  TIndex* FIndexPilierPalierEleve;
  TIndex* FIndexService;
  TIndex* FIndexNiveau;
  TIndex* FIndexPalier;
};

}  // namespace calvane
