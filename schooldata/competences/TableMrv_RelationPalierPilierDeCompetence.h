#pragma once

// The competence pillars of each stage, with how they are assessed.

#include <boost/describe.hpp>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;

class TXiPalier;
class TXiPilierDeCompetence;

struct TypeRelationPalierPilierDeCompetence {
  uint32_t Ident = 0;
  uint32_t NumeroPalier = 0;
  uint32_t NumeroPilierDeCompetence = 0;
  bool LectureSeule = false;
  bool AvecSousItems = false;
  std::string ReferenceBO;
  bool AvecValidationDomaine = false;
  bool DepuisXML = false;
  int32_t OrdreDansPalier = 0;
  std::string IdLPC;
  std::string CodeNOTANET;
};
BOOST_DESCRIBE_STRUCT(TypeRelationPalierPilierDeCompetence, (),
                      (Ident, NumeroPalier, NumeroPilierDeCompetence, LectureSeule, AvecSousItems,
                       ReferenceBO, AvecValidationDomaine, DepuisXML, OrdreDansPalier, IdLPC,
                       CodeNOTANET))
TReferences<TReference<&TypeRelationPalierPilierDeCompetence::NumeroPalier, TXiPalier>,
            TReference<&TypeRelationPalierPilierDeCompetence::NumeroPilierDeCompetence,
                       TXiPilierDeCompetence>>
ReferencesArticle(const TypeRelationPalierPilierDeCompetence*);

class TXiRelationPalierPilierDeCompetence : public TXiMrv<TypeRelationPalierPilierDeCompetence> {
  CALVANE_CLASSE(TXiRelationPalierPilierDeCompetence, TXiMrv<TypeRelationPalierPilierDeCompetence>)

 public:
  static std::unique_ptr<TXiRelationPalierPilierDeCompetence> CreerDansBase(TBaseXi& ABase);
  // Keeps the stages and the pillars for its whole life.
  TXiRelationPalierPilierDeCompetence(TXiPalier& APaliers, TXiPilierDeCompetence& APiliers);

  void DeclarerReferencements() override;

  // A row enters the external-identifier index only when it has one.
  int32_t PredicatIndexIdLPC(const TypeRelationPalierPilierDeCompetence& ARelation) const {
    return ARelation.IdLPC.empty() ? modeNonIndexe : modeUnique;
  }

  // The application's option that allows validating a pillar as a whole.
  void SetAutoriseValidationDomaine(bool AAutorise) { FAutoriseValidationDomaine = AAutorise; }
  bool AutoriseValidationDomaine() const { return FAutoriseValidationDomaine; }

  // The row of the pair, 0 when none.
  uint32_t ChercherRelation(uint32_t APalier, uint32_t APilier) const;
  uint32_t ChercherParOrdre(uint32_t APalier, int32_t AOrdre) const;
  // The stage's rows by their order in the stage.
  std::vector<uint32_t> ListerRelationsDuPalier(uint32_t APalier) const;
  // The pillar's rows by stage.
  std::vector<uint32_t> ListerRelationsDuPilier(uint32_t APilier) const;
  // Their pillars, in the same order; a row without pillar is skipped.
  std::vector<uint32_t> ListerPiliersDuPalier(uint32_t APalier) const;
  // The same among the read-only (official) rows.
  std::vector<uint32_t> ListerPiliersOfficielsDuPalier(uint32_t APalier) const;
  // Read-only rows imported from a referential, by number.
  std::vector<uint32_t> ListerRelationsOfficiellesImportees() const;
  bool GetAvecSousItems(uint32_t ARelation) const {
    return ArticleExiste(ARelation) && Donnees(ARelation).AvecSousItems;
  }
  bool AvecSousItems(uint32_t APalier, uint32_t APilier) const {
    return GetAvecSousItems(ChercherRelation(APalier, APilier));
  }
  // 1 for a stage without rows, else the order of its last row plus 1.
  int32_t OrdreSuivantDansPalier(uint32_t APalier) const;
  // Always false while the option is off; else the row validates the domain
  // or is read-only.
  bool EstAvecValidationDomaine(uint32_t ARelation) const;
  bool AvecValidationDomaine(uint32_t APalier, uint32_t APilier) const {
    return EstAvecValidationDomaine(ChercherRelation(APalier, APilier));
  }
  // Stage P3 with each of the seven core pillars that exist; by number.
  std::vector<uint32_t> ListerRelationsDuSoclePalier3() const;
  // (P4, "INFCOM"), (P4, "LVE-A2") and (P5, "LVE-A2") that exist; by number.
  std::vector<uint32_t> ListerRelationsDuLycee() const;

 private:
  // The rows pairing the stage of that code with the pillars of those codes, by number.
  std::vector<uint32_t> RelationsDeCodes(const char* ACodePalier,
                                         std::initializer_list<const char*> ACodesPiliers) const;

  TXiPalier& FPaliers;
  TXiPilierDeCompetence& FPiliers;
  TIndex* FIndexPalierPilier;
  TIndex* FIndexPilierPalier;
  TIndex* FIndexPalierOrdre;
  bool FAutoriseValidationDomaine = true;
};

}  // namespace calvane
