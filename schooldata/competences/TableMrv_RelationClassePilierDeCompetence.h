#pragma once

// The competence pillars assessed in a class at a stage.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;

class TXiClasse;
class TXiPalier;
class TXiPilierDeCompetence;

struct TypeRelationClassePilierDeCompetence {
  uint32_t Ident = 0;
  uint32_t NumeroClasse = 0;
  uint32_t NumeroPilierDeCompetence = 0;
  uint32_t NumeroPalier = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationClassePilierDeCompetence, (),
                      (Ident, NumeroClasse, NumeroPilierDeCompetence, NumeroPalier))
TReferences<TReference<&TypeRelationClassePilierDeCompetence::NumeroClasse, TXiClasse>,
            TReference<&TypeRelationClassePilierDeCompetence::NumeroPilierDeCompetence,
                       TXiPilierDeCompetence>,
            TReference<&TypeRelationClassePilierDeCompetence::NumeroPalier, TXiPalier>>
ReferencesArticle(const TypeRelationClassePilierDeCompetence*);

class TXiRelationClassePilierDeCompetence : public TXiMrv<TypeRelationClassePilierDeCompetence> {
  CALVANE_CLASSE(TXiRelationClassePilierDeCompetence, TXiMrv<TypeRelationClassePilierDeCompetence>)

 public:
  static std::unique_ptr<TXiRelationClassePilierDeCompetence> CreerDansBase(TBaseXi& ABase);
  // Keeps the classes, stages and pillars for its whole life.
  TXiRelationClassePilierDeCompetence(TXiClasse& AClasses, TXiPalier& APaliers,
                                      TXiPilierDeCompetence& APiliers);

  void DeclarerReferencements() override;

  // 0 when none.
  uint32_t ChercherRelation(uint32_t AClasse, uint32_t APilier, uint32_t APalier);
  // By pillar, then stage.
  std::vector<uint32_t> ListerRelationsDeLaClasse(uint32_t AClasse);
  std::vector<uint32_t> ListerRelationsDeLaClasseEtDuPilier(uint32_t AClasse, uint32_t APilier);
  bool ClasseAvecPilier(uint32_t AClasse, uint32_t APilier) {
    return !ListerRelationsDeLaClasseEtDuPilier(AClasse, APilier).empty();
  }
  bool ClasseAvecRelation(uint32_t AClasse) { return !ListerRelationsDeLaClasse(AClasse).empty(); }
  // By stage, then class.
  std::vector<uint32_t> ListerRelationsDuPilier(uint32_t APilier);
  std::vector<uint32_t> ListerRelationsDuPilierEtDuPalier(uint32_t APilier, uint32_t APalier);
  std::vector<uint32_t> ListerRelationsDuPalier(uint32_t APalier);
  // The class's rows at that stage.
  std::vector<uint32_t> ListerRelationsDeLaClasseAuPalier(uint32_t AClasse, uint32_t APalier);
  bool ClasseAvecPalier(uint32_t AClasse, uint32_t APalier) {
    return !ListerRelationsDeLaClasseAuPalier(AClasse, APalier).empty();
  }
  // Without repeats, in the order of the rows.
  std::vector<uint32_t> ListerClassesDuPilier(uint32_t APilier);
  std::vector<uint32_t> ListerPiliersDeLaClasse(uint32_t AClasse);
  std::vector<uint32_t> ListerPaliersDeLaClasseEtDuPilier(uint32_t AClasse, uint32_t APilier);

 private:
  TXiClasse& FClasses;
  TXiPalier& FPaliers;
  TXiPilierDeCompetence& FPiliers;
  TIndex* FIndexClassePilierPalier;
  TIndex* FIndexPilierPalierClasse;
  TIndex* FIndexPalier;
};

}  // namespace calvane
