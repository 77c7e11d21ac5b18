/*
 * Implements the changes, replay, streaming and defaults of the settings for changes of site. Each
 * setter finds its entry in a numbered table and passes it to Modifier with the field to change,
 * and AppliquerModification gives the same table to Rejouer. The defaults are derived from the
 * number of places in a day.
 */
#include "schooldata/parametres/ParametresSite.h"

#include <algorithm>

namespace calvane {

namespace {

// The numbers start at 0 here, and each must equal the one its setter passes to ModSite. Only the
// activation has no selector; the other four name theirs "Genre".
const std::vector<TModificateur<TParametresSite>>& ModificateursSite() {
  static const std::vector<TModificateur<TParametresSite>> table = {
      Modificateur(0, "GenreActivation", &TParametresSite::SetGenreActivation),
      Modificateur(1, "ActivationPause", "Genre", &TParametresSite::SetActivationPause),
      Modificateur(2, "PositionPause", "Genre", &TParametresSite::SetPositionPause),
      Modificateur(3, "MaxChangements", "Genre", &TParametresSite::SetMaxChangements),
      Modificateur(4, "MaxChangementsHebdo", "Genre", &TParametresSite::SetMaxChangementsHebdo),
  };
  return table;
}

const TModificateur<TParametresSite>& ModSite(int32_t ANumero) {
  return TParametresMrv::Trouver<TParametresSite>(ModificateursSite(), ANumero);
}

}  // namespace

void TParametresSite::SetGenreActivation(TypeGenreActivation AGenreActivation) {
  Modifier(ModSite(0), {}, FGenreActivation, AGenreActivation);
}

// AGenre is both the selector and the index of the element, so the description of the change and
// the change itself concern the same pause.
void TParametresSite::SetActivationPause(int32_t AGenre, bool AActivationPause) {
  const std::array<int32_t, 1> selecteur{AGenre};
  Modifier(ModSite(1), selecteur, ElementVerifie(FActivationPause, AGenre), AActivationPause);
}

void TParametresSite::SetPositionPause(int32_t AGenre, int32_t APositionPause) {
  const std::array<int32_t, 1> selecteur{AGenre};
  Modifier(ModSite(2), selecteur, ElementVerifie(FPositionPause, AGenre), APositionPause);
}

void TParametresSite::SetMaxChangements(int32_t AGenre, int32_t AMaxChangements) {
  const std::array<int32_t, 1> selecteur{AGenre};
  Modifier(ModSite(3), selecteur, ElementVerifie(FMaxChangements, AGenre), AMaxChangements);
}

void TParametresSite::SetMaxChangementsHebdo(int32_t AGenre, int32_t AMaxChangementsHebdo) {
  const std::array<int32_t, 1> selecteur{AGenre};
  Modifier(ModSite(4), selecteur, ElementVerifie(FMaxChangementsHebdo, AGenre),
           AMaxChangementsHebdo);
}

void TParametresSite::AppliquerModification(int32_t AIndice,
                                            const TDictionnaireParametres& AParametres) {
  Rejouer<TParametresSite>(*this, ModificateursSite(), AIndice, AParametres);
}

// The order of these calls is the layout of the block, since no field name is passed.
void TParametresSite::Champs(TFluxChamps& AFlux) {
  AFlux.Enumere(FGenreActivation);
  AFlux.Tableau(FActivationPause, &TFluxChamps::Booleen);
  AFlux.Tableau(FPositionPause, &TFluxChamps::Integer);
  AFlux.Tableau(FMaxChangements, &TFluxChamps::Integer);
  AFlux.Tableau(FMaxChangementsHebdo, &TFluxChamps::Integer);
}

// No day length is known at this point; 0 takes the branch for fewer than two places.
void TParametresSite::InitialiserValeursParDefaut() {
  InitialiserSelonPlacesParJour(0);
}

// Assigns the fields directly, so it notes the change itself with NoterChangement instead of going
// through the setters.
void TParametresSite::InitialiserSelonPlacesParJour(int32_t APlacesParJour) {
  NoterChangement();
  FGenreActivation = TypeGenreActivation::Aucune;
  FActivationPause = {false, false, false};
  int32_t changements = 3;
  if (APlacesParJour < 2) {
    // With fewer than two places, the formulas below would give positions of 0 or less, so all
    // three pauses are set to 1 and the limit stays at 3.
    FPositionPause = {1, 1, 1};
  } else {
    // First place, middle and last possible position. A day of 10 places gives {1, 5, 9} and a
    // limit of 3; a day of 3 gives {1, 1, 2} and a limit of 2.
    FPositionPause = {1, APlacesParJour / 2, APlacesParJour - 1};
    changements = std::min(APlacesParJour - 1, 3);
  }
  FMaxChangements = {changements, changements};
  // The weekly limit is three times the daily one: 9 for a daily limit of 3, 6 for a daily limit
  // of 2.
  FMaxChangementsHebdo = {3 * changements, 3 * changements};
}

}  // namespace calvane
