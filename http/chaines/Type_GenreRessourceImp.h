#pragma once

#include <cstdint>

namespace calvane {

// The kind of a printed resource, one byte.
enum class TypeGenreRessourceImp : uint8_t {
  ProfesseurImp,
  GroupeImp,
  ClasseImp,
  TDImp,
  OptionImp,
  PartieImp,
  SalleImp,
  EleveImp,
  ParentImp,
  PersonnelImp,
  RespEntrepriseImp,
  MaitreDeStageImp,
  ParticipantConseilImp,
  ResponsableImp,
  PresidentImp,
  AutreImp,
  MatiereImp,
};

}  // namespace calvane
