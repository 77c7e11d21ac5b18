#pragma once

#include <cstdint>

namespace calvane {

// The web spaces, one per kind of user.
enum class TypeGenreEspace : uint8_t {
  Espace_Professeur,
  Espace_Parent,
  Espace_Eleve,
  Espace_Entreprise,
  Espace_Academie,
  Espace_Etablissement,
  Mobile_Eleve,
  Mobile_Parent,
  Mobile_Professeur,
  Mobile_Commun,
  Espace_Commun,
};

// The web side's view of the data server's exclusive mode.
enum class TypeEtatModeExclusifHttp : uint8_t {
  emeh_Normal,
  emeh_ModeExclusif,
  emeh_BaseARechargerApresModeExclusif,
};

}  // namespace calvane
