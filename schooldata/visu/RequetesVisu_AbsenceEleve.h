#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesAbsenceEleve;
class TRequetesPlaces;
class TRequetesVisuEleve;
class TRequetesVisuProfesseur;
class TXiAbsenceEleve;
class TXiLibelleHoraire;
class TXiMatiere;
struct IParametresAbsenceEleve;
struct IParametresAnnee;
struct IParametresGrille;

// What the base lends the pupil-absence formatter.
struct TSourcesVisuAbsenceEleve {
  TXiAbsenceEleve& Absences;
  const IParametresGrille& Grille;
  const IParametresAnnee& Annee;
  const IParametresAbsenceEleve& ParametresAbsences;
  const TRequetesVisuProfesseur& VisuProfesseurs;
  const TRequetesVisuEleve& VisuEleves;
  TRequetesAbsenceEleve& RequetesAbsences;
  TXiLibelleHoraire& LibellesHoraires;
  const TRequetesPlaces& Places;
  TXiMatiere& Matieres;
};

// The texts of the pupils' absences: dates, hours, period and the wording of justification.
class TRequetesVisuAbsenceEleve : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuAbsenceEleve, TRequetesVisu)

 public:
  explicit TRequetesVisuAbsenceEleve(const TSourcesVisuAbsenceEleve& ASources)
      : FSources(ASources) {}

  // Each text is empty for a missing absence. The end of an absence still open is the one
  // the absence query computes for now.
  std::string DateDebutAbsence(uint32_t ANumero) const;
  std::string DateFinAbsence(uint32_t ANumero) const;
  std::string DateDebutCourte(uint32_t ANumero, bool AAvecAnnee) const;
  std::string DateFinCourte(uint32_t ANumero, bool AAvecAnnee) const;
  std::string HeureDebutAbsence(uint32_t ANumero) const;
  std::string HeureFinAbsence(uint32_t ANumero) const;
  std::string PeriodeAbsence(uint32_t ANumero, bool AAvecHeures, bool AAvecAnnee) const;
  // The period, the pupil and the teacher who entered the absence; none for a missing one.
  std::vector<std::string> TextesAbsence(uint32_t ANumero) const;

  // The words of justification: "justifiée"… when absenteeism is measured on the unjustified
  // absences, "réglée"… otherwise. The last two are formats of one count.
  std::string MotJustifiee() const;
  std::string MotJustifiees() const;
  std::string MotNonJustifiee() const;
  std::string MotNonJustifiees() const;
  std::string DetailNonJustifiee() const;
  std::string DetailNonJustifiees() const;

 private:
  std::string Mot(uint8_t ARang) const;
  uint32_t PlaceFin(uint32_t ANumero) const;

  TSourcesVisuAbsenceEleve FSources;
};

void EnregistrerRequetesVisu_AbsenceEleve();

}  // namespace calvane
