#pragma once

// Building and upkeep of a council card: its sections, the places each participant is kept
// from by other councils, by his own unavailabilities and by his courses, and the diagnostics
// at the council's places. Reads the base only; main thread only.

#include <cstdint>
#include <functional>

#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/viescolaire/TableMrv_ConvocationConseil.h"
#include "schooldata/viescolaire/TableMrv_IndisponibiliteParticipantConseil.h"
#include "storage/tables/viescolaire/Type_FicheConseil.h"

namespace calvane {

class TBaseXiMrv;

class TGestionFicheConseil {
 public:
  // Keeps the base for its whole life.
  explicit TGestionFicheConseil(TBaseXiMrv& ABase) : FBase(ABase) {}

  // Empties the card and sizes it for the session (0 places when the session is missing).
  void InitialiserFiche(TypeFicheConseil& AFiche, uint32_t ASession) const;
  // Adds, or counts once more, the participant's section.
  void AjouterRubrique(TypeFicheConseil& AFiche, TypeGenreRubriqueConseil AGenre,
                       uint32_t ARessource, int32_t ANombre, bool AObligatoire) const;
  // Counts the participant out of ANombre councils; the section goes at 0.
  void EnleverRubrique(TypeFicheConseil& AFiche, TypeGenreRubriqueConseil AGenre,
                       uint32_t ARessource, int32_t ANombre, bool AObligatoire) const;
  // -1 when the card has no such section.
  static int32_t ChercherRubrique(const TypeFicheConseil& AFiche, TypeGenreRubriqueConseil AGenre,
                                  uint32_t ARessource);
  // Skipped for a council already on the card.
  void AjouterConseil(TypeFicheConseil& AFiche, uint32_t AConseil, bool ARecalculer) const;
  void EnleverConseil(TypeFicheConseil& AFiche, uint32_t AConseil, bool ARecalculer) const;
  void RecalculerImpossibilites(TypeFicheConseil& AFiche) const;
  // The card of one council, its diagnostics computed at the council's places.
  void ConstruireFicheConseil(TypeFicheConseil& AFiche, uint32_t AConseil) const;
  void CalculerDiagnosticsConseil(TypeFicheConseil& AFiche, uint32_t AConseil) const;
  static void LibererFiche(TypeFicheConseil& AFiche) { AFiche = TypeFicheConseil{}; }

 private:
  // The sections a council brings: its course's resources and its convocations.
  void ParcourirParticipants(
      uint32_t AConseil,
      const std::function<void(TypeGenreRubriqueConseil, uint32_t, int32_t, bool)>& AAction) const;
  void ChargerRubrique(TypeFicheConseil& AFiche, TypeRubriqueConseil& ARubrique) const;
  // Whether the participant's link to the council (course resource or convocation) is
  // obligatory.
  bool EstObligatoireDans(const TypeRubriqueConseil& ARubrique, uint32_t AConseil) const;

  TBaseXiMrv& FBase;
};

// The section kind of a convocation genre, and back.
TypeGenreRubriqueConseil GenreRubriqueDeConvocation(TypeGenreConvocationConseil AGenre);
TypeGenreConvocationConseil GenreConvocationDeRubrique(TypeGenreRubriqueConseil AGenre);
// The section kind of a course resource (a main teacher of the council's class apart), and
// back.
TypeGenreRubriqueConseil GenreRubriqueDeRessource(TypeGenreRessource AGenre, bool APrincipal);
TypeGenreRessource GenreRessourceDeRubrique(TypeGenreRubriqueConseil AGenre);
// The participant kind of the unavailabilities of a section kind.
TypeParticipantConseil ParticipantDeRubrique(TypeGenreRubriqueConseil AGenre);
bool EstRubriqueConvoque(TypeGenreRubriqueConseil AGenre);

}  // namespace calvane
