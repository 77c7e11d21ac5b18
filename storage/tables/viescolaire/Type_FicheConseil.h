#pragma once

// The records of a council card: the participants of one or more councils of a session as
// sections, and what each of them is kept from at each place of the session. A card lives
// within one question and owns everything it holds.

#include <array>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "foundation/collections/EnsembleCardinal.h"

namespace calvane {

enum TypeDiagnosticConseil : uint8_t {
  DConseil,
  DConseilVerrouille,
  DConseilObligatoire,
  DIndisponible,
  DConseilProf,
  DCoursGenant,
  DConseilAutre
};
BOOST_DESCRIBE_ENUM(TypeDiagnosticConseil, DConseil, DConseilVerrouille, DConseilObligatoire,
                    DIndisponible, DConseilProf, DCoursGenant, DConseilAutre)
// One byte, bit n for diagnostic n.
using TypeDiagnosticsConseil = TEnsemble<TypeDiagnosticConseil, DConseil, DConseilAutre>;

enum TypeGenreRubriqueConseil : uint8_t {
  RubPresidentConseil,
  RubProfPrincipalConseil,
  RubProfesseurConseil,
  RubClasseConseil,
  RubEleveConseil,
  RubParentDEleveConseil,
  RubAutreConseil,
  RubSalleConseil
};
inline constexpr int32_t kNombreGenresRubriqueConseil = 8;

struct TypeRubriqueConseil {
  // 0 for the heading section of a kind.
  uint32_t NumeroRessource = 0;
  // The sort key inside a kind.
  int32_t Rang = 0;
  TypeGenreRubriqueConseil GenreRubriqueConseil = RubPresidentConseil;
  int32_t NombreConseilsObligatoires = 0;
  int32_t NombreConseilsAssocies = 0;
  int32_t NombreBitsetsRubrique = 0;
  int32_t NombrePlacesRubrique = 0;
  // Per place: the councils in which the participant sits there.
  std::vector<TypeEnsembleCardinal> ZAVRubrique;
  // Per place: unavailable there.
  std::vector<bool> VoeuxRubrique;
  TypeEnsembleCardinal ConseilsObligatoires;
  // Places taken by the participant's own courses during the session.
  TypeEnsembleCardinal CoursPrioritaires;
  std::vector<TypeDiagnosticsConseil> DiagnosticRubrique;
};

// Bits of a word of Impossibilites.
inline constexpr uint32_t kMasqueNombreConseilsFiche = 0x00FFFFFF;
inline constexpr uint32_t kBitIndisponibleTousConseils = 1u << 26;
inline constexpr uint32_t kBitRubriqueIndisponible = 1u << 28;
inline constexpr uint32_t kBitIndisponibleUnConseil = 1u << 30;

struct TypeFicheConseil {
  uint32_t DureeDesCours = 0;
  int32_t DureeSelection = 0;
  TypeEnsembleCardinal Conseils;
  uint32_t NombreRubriques = 0;
  // Sorted by kind, then by Rang.
  std::vector<TypeRubriqueConseil> ListeRubriques;
  std::array<int32_t, kNombreGenresRubriqueConseil> LignePremiereRubrique{};
  std::array<int32_t, kNombreGenresRubriqueConseil> NombreRubriquesDuGenre{};
  std::vector<uint32_t> NumerosClassesConseil;
  uint32_t NumeroSessionFiche = 0;
  uint32_t NombrePlacesSession = 0;
  std::vector<uint32_t> Impossibilites;
  std::vector<TypeDiagnosticsConseil> DiagnosticFiche;
  bool DepassementNbMaxConseils = false;
  std::vector<int32_t> NombreProfsOccupesBloquant;
  std::vector<int32_t> NombreProfsOccupes;
};

}  // namespace calvane
