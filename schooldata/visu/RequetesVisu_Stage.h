#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/base/BaseXi.h"
#include "schooldata/calendrier/IntervalDateTime.h"

namespace calvane {

class TRequetesMessage;
class TRequetesSessionDeStage;
class TRequetesStage;
class TRequetesVisuPersonnel;
class TRequetesVisuProfesseur;
class TXiEntreprise;
class TXiFonctionEntreprise;
class TXiLettreTypeCP;
class TXiLieuDossier;
class TXiObjetDossier;
class TXiPeriodeNotation;
class TXiRelationStageMaitreDeStage;
class TXiRelationStageProfesseur;
class TXiSessionDeStage;
class TXiSessionDeStageHistorique;
class TXiStage;
class TXiSuiviStage;
class TXiTypeDeStage;
struct IParametresAnnee;

// What the base lends the internship formatter. The internship, session and message queries
// may be absent: without the message query the letter templates are read from their table.
struct TSourcesVisuStage {
  TRequetesStage* RequetesStages = nullptr;
  TXiPeriodeNotation& PeriodesNotation;
  TXiSessionDeStageHistorique& SessionsHistoriques;
  const TRequetesVisuPersonnel& VisuPersonnels;
  const IParametresAnnee& Annee;
  const TRequetesVisuProfesseur& VisuProfesseurs;
  TRequetesSessionDeStage* RequetesSessions = nullptr;
  TRequetesMessage* Messages = nullptr;
  TXiRelationStageProfesseur& RelationsProfesseurs;
  TXiRelationStageMaitreDeStage& RelationsMaitres;
  TXiTypeDeStage& TypesDeStage;
  TXiLieuDossier& Lieux;
  TXiObjetDossier& ObjetsDossier;
  TXiSuiviStage& Suivis;
  TXiStage& Stages;
  TXiSessionDeStage& Sessions;
  TXiFonctionEntreprise& Fonctions;
  TXiEntreprise& Entreprises;
  TXiLettreTypeCP& LettresTypes;
};

// The texts of the pupils' internships: session, interruption, appraisals, follow-up, company.
class TRequetesVisuStage : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuStage, TRequetesVisu)

 public:
  explicit TRequetesVisuStage(const TSourcesVisuStage& ASources) : FSources(ASources) {}

  // Each text is empty for a missing row.
  // The session's label, then " (n)" when ANombre is above 1.
  std::string LibelleSession(uint32_t AStage, int32_t ANombre) const;
  std::string DateInterruption(uint32_t AStage, bool AAvecAnnee) const;
  // Empty when the internship was not interrupted.
  std::string DateInterruptionFormat(uint32_t AStage, std::string_view AFormat) const;
  // "du … au …" of each period joined by "; ", then the interruption in brackets when
  // AAvecInterruption and the internship is interrupted today.
  std::string Periodes(uint32_t AStage, bool AAvecAnnee, bool AAvecInterruption) const;
  // The same over the periods within the school year that begins in calendar year AAnnee,
  // joined by " ; ".
  std::string PeriodesDansAnnee(uint32_t AStage, int32_t AAnnee, bool AAvecAnnee,
                                bool AAvecInterruption) const;
  // The follow-up's object, then its author for a staff member or a teacher.
  std::string LibelleSuivi(uint32_t ASuivi) const;
  // The letter sent to the tutors by a letter follow-up without comment, else its comment.
  std::string LibelleCourrier(uint32_t ASuivi) const;
  // Line breaks become spaces when ASurUneLigne.
  std::string AppreciationMaitreDeStage(uint32_t AStage, uint32_t AMaitre, bool ASurUneLigne) const;
  std::string AppreciationProfesseur(uint32_t AStage, uint32_t AProfesseur,
                                     bool ASurUneLigne) const;
  // With its year in brackets when AAvecAnnee.
  std::string LibelleSessionHistorique(uint32_t AStage, bool AAvecAnnee) const;
  std::string RaisonSocialeEntreprise(uint32_t AStage) const;
  // The current session for the calendar year in which the school year starts, the historical
  // one otherwise; the current one when that is empty.
  std::string LibelleSessionSelonAnnee(uint32_t AStage, int32_t AAnnee) const;

 private:
  std::string TextePeriodes(uint32_t AStage, const TTableauIntervalDateTime& APeriodes,
                            const char* ASeparateur, bool AAvecAnnee, bool AAvecInterruption) const;

  TSourcesVisuStage FSources;
};

void EnregistrerRequetesVisu_Stage();

}  // namespace calvane
