#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesVisuClasse;
class TRequetesVisuGroupe;
class TRequetesVisuProfesseur;
class TXiMatiere;
class TXiService;
class TXiSousMatiere;
struct IParametresGrille;

// What the base lends the grading-service formatter.
struct TSourcesVisuServiceNotation {
  TXiService& Services;
  TXiMatiere& Matieres;
  TXiSousMatiere& SousMatieres;
  const TRequetesVisuProfesseur& VisuProfesseurs;
  const TRequetesVisuClasse& VisuClasses;
  const TRequetesVisuGroupe& VisuGroupes;
  const IParametresGrille& Grille;
};

// The labels of the grading services: subject, parent, teachers, class or group, hours.
class TRequetesVisuServiceNotation : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuServiceNotation, TRequetesVisu)

 public:
  explicit TRequetesVisuServiceNotation(const TSourcesVisuServiceNotation& ASources)
      : FSources(ASources) {}

  // Each text is empty for 0 or a missing service.
  // The label of the subject, or of the sub-subject, trimmed.
  std::string LibelleMatiereService(uint32_t ANumero) const;
  // Preceded by the parent's label and " > " when the service has a parent.
  std::string LibelleService(uint32_t ANumero) const;
  // The teachers co-teaching the service, with its own when asked.
  std::string ProfesseursService(uint32_t ANumero, bool AAvecResponsable, int32_t AMode,
                                 std::string_view ASeparateur) const;
  std::string LibelleAvecProfesseurs(uint32_t ANumero, std::string_view ASeparateur,
                                     int32_t AMode) const;
  std::string LibelleComplet(uint32_t ANumero) const;
  std::string VolumeHoraireService(uint32_t ANumero) const;
  std::string GroupeServicePere(uint32_t ANumero) const;
  std::string ClasseOuGroupe(uint32_t ANumero) const;

 private:
  TSourcesVisuServiceNotation FSources;
};

void EnregistrerRequetesVisu_ServiceNotation();

}  // namespace calvane
