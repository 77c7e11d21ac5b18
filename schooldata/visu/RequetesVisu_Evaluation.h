#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesVisuClasse;
class TRequetesVisuCompetence;
class TRequetesVisuGroupe;
class TRequetesVisuPersonnel;
class TRequetesVisuPersonnelHistorique;
class TRequetesVisuProfesseur;
class TRequetesVisuProfesseurHistorique;
class TXiEvaluation;
class TXiEvaluationHistorique;
class TXiMatiere;
class TXiNiveau;
class TXiNiveauDAcquisition;
class TXiService;

// What the base lends the evaluation formatter.
struct TSourcesVisuEvaluation {
  TXiNiveauDAcquisition& NiveauxAcquisition;
  TXiNiveau& Niveaux;
  const TRequetesVisuGroupe& VisuGroupes;
  const TRequetesVisuClasse& VisuClasses;
  const TRequetesVisuCompetence& VisuCompetences;
  TXiEvaluation& Evaluations;
  TXiEvaluationHistorique& EvaluationsHistoriques;
  TXiService& Services;
  const TRequetesVisuProfesseur& VisuProfesseurs;
  const TRequetesVisuProfesseurHistorique& VisuProfesseursHistoriques;
  TXiMatiere& Matieres;
  const TRequetesVisuPersonnel& VisuPersonnels;
  const TRequetesVisuPersonnelHistorique& VisuPersonnelsHistoriques;
};

// The texts of a competence evaluation, current (source 0) or of the history (source 1): its
// label, date, author and subject. Any other source, and a missing row, give empty texts.
class TRequetesVisuEvaluation : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuEvaluation, TRequetesVisu)

 public:
  explicit TRequetesVisuEvaluation(const TSourcesVisuEvaluation& ASources) : FSources(ASources) {}

  // Line breaks become spaces when ASurUneLigne.
  std::string LibelleEvaluation(int32_t ASource, uint32_t AEvaluation, bool ASurUneLigne) const;
  // In the format given, else the short form with the year; empty for a date not above 0.
  std::string DateValidation(int32_t ASource, uint32_t AEvaluation,
                             std::string_view AFormat = {}) const;
  std::string Matiere(int32_t ASource, uint32_t AEvaluation) const;
  // The subject, " - ", and the teachers.
  std::string MatiereEtProfesseurs(int32_t ASource, uint32_t AEvaluation) const;
  std::string Auteur(int32_t ASource, uint32_t AEvaluation, bool AAvecMatiere) const;
  // The date, the author with his subject and the label, each behind " - ".
  std::string LibelleComplet(int32_t ASource, uint32_t AEvaluation, bool ASurUneLigne) const;

 private:
  // The fields both kinds of evaluation share.
  struct TypeChampsEvaluationVisu {
    uint8_t GenreIndividu = 0;
    uint32_t NumeroIndividu = 0;
    uint32_t NumeroService = 0;
    uint32_t NumeroMatiere = 0;
    std::string Libelle;
    double DateValidation = 0;
  };
  bool Lire(int32_t ASource, uint32_t AEvaluation, TypeChampsEvaluationVisu& AChamps) const;
  std::string LibelleMatiere(uint32_t AMatiere) const;

  TSourcesVisuEvaluation FSources;
};

}  // namespace calvane
