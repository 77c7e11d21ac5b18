#pragma once

#include <cstdint>
#include <string>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesEleve;
class TRequetesVisuServiceNotation;
class TXiCompetence;
class TXiElementPilierDeCompetence;
class TXiNiveauDAcquisition;
class TXiPalier;
class TXiPilierDeCompetence;
class TXiRelationElevePilierDeCompetence;
class TXiSousItem;

// What the base lends the competence formatter.
struct TSourcesVisuCompetence {
  TXiNiveauDAcquisition& Niveaux;
  TXiPalier& Paliers;
  TXiPilierDeCompetence& Piliers;
  TXiElementPilierDeCompetence& Elements;
  TXiCompetence& Competences;
  TXiSousItem& SousItems;
  TXiRelationElevePilierDeCompetence& RelationsEleves;
  const TRequetesVisuServiceNotation& VisuServices;
  TRequetesEleve& Eleves;
};

// The texts of the competence framework: levels, stages, pillars, elements, competences and
// sub-items with their codes, and the observations of pupils on pillars.
class TRequetesVisuCompetence : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuCompetence, TRequetesVisu)

 public:
  explicit TRequetesVisuCompetence(const TSourcesVisuCompetence& ASources) : FSources(ASources) {}

  // Level 0 gives "Aucune évaluation" when AAucuneEvaluation; another level its label.
  std::string NiveauAcquisition(uint32_t ANumero, bool AAucuneEvaluation) const;
  std::string EquivalenceCadreEuropeen(uint32_t APalier) const;
  // The European-framework equivalence when asked and known, else the label.
  std::string LibellePalier(uint32_t APalier, bool AEquivalence) const;
  std::string LibellePilier(uint32_t APilier) const;
  // The mathematics pillar has its own title at the first two stages.
  std::string LibellePilierAuPalier(uint32_t APilier, uint32_t APalier) const;
  std::string LibelleElementPilier(uint32_t ANumero) const;
  // The pillar's letter then "<element order>.<competence order>"; empty for a missing
  // competence; raises EExceptionArticleInexistant when its pillar element is missing.
  std::string CodeCompetence(uint32_t ANumero) const;
  std::string LibelleCompetence(uint32_t ANumero) const;
  std::string CodeEtLibelleCompetence(uint32_t ANumero) const;
  // The stored code of a sub-item of the INFCOM pillar at stages P2 to P4, else the pillar's
  // letter and "<element>.<competence>.<sub-item>" orders.
  std::string CodeSousItem(uint32_t APalier, uint32_t ASousItem) const;
  std::string LibelleSousItem(uint32_t ANumero) const;
  std::string CodeEtLibelleSousItem(uint32_t APalier, uint32_t ASousItem) const;
  // Line breaks become spaces when ASurUneLigne.
  std::string ObservationPilier(uint32_t ARelation, bool ASurUneLigne) const;
  std::string TitrePilierAuPalier(uint32_t APilier, uint32_t APalier, uint32_t AService) const;

 private:
  bool PalierDeCode(uint32_t APalier, std::initializer_list<std::string_view> ACodes) const;

  TSourcesVisuCompetence FSources;
};

void EnregistrerRequetesVisu_Competence();

}  // namespace calvane
