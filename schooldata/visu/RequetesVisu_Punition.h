#pragma once

#include <cstdint>
#include <string>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesPlaces;
class TRequetesPunition;
class TRequetesVisuPersonnel;
class TRequetesVisuProfesseur;
class TXiFonctionPersonnel;
class TXiLibelleHoraire;
class TXiLieuDossier;
class TXiMatiere;
class TXiNaturePunition;
class TXiProgrammationPunition;
class TXiPunition;
struct IParametresGrille;

// What the base lends the punishment formatter; the punishment query may be absent.
struct TSourcesVisuPunition {
  TXiPunition& Punitions;
  TXiProgrammationPunition& Programmations;
  TXiNaturePunition& Natures;
  const TRequetesVisuPersonnel& VisuPersonnels;
  const TRequetesVisuProfesseur& VisuProfesseurs;
  const IParametresGrille& Grille;
  const TRequetesPlaces& Places;
  TRequetesPunition* RequetesPunitions = nullptr;
  TXiMatiere& Matieres;
  TXiLieuDossier& Lieux;
  TXiLibelleHoraire& LibellesHoraires;
  TXiFonctionPersonnel& Fonctions;
};

// The texts of the punishments: their circumstance, date, nature and detail.
class TRequetesVisuPunition : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuPunition, TRequetesVisu)

 public:
  explicit TRequetesVisuPunition(const TSourcesVisuPunition& ASources) : FSources(ASources) {}

  // Each text is empty for a missing punishment.
  std::string CirconstancePunition(uint32_t ANumero) const;
  std::string DateDemandePunition(uint32_t ANumero) const;
  std::string NaturePunition(uint32_t ANumero) const;
  // The request, its requester, whether the work of the session was handed in and, when
  // asked, the comment and circumstance: one line each, joined by "\r\n".
  std::string DetailPunition(uint32_t ANumero, uint32_t AProgrammation,
                             bool AAvecCommentaires) const;

 private:
  TSourcesVisuPunition FSources;
};

void EnregistrerRequetesVisu_Punition();

}  // namespace calvane
