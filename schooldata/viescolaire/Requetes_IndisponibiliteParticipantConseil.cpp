#include "schooldata/viescolaire/Requetes_IndisponibiliteParticipantConseil.h"

#include <algorithm>

namespace calvane {

void TRequetesIndisponibiliteParticipantConseil::AjouterPlacesIndisponibles(
    uint32_t ASession, TypeParticipantConseil AGenre, TypePlacesSession& APlaces,
    uint32_t AParticipant) {
  for (uint32_t numero :
       FIndisponibilites.IndisponibilitesDeParticipantDansSession(AParticipant, AGenre, ASession)) {
    const TypeIndisponibiliteParticipantConseil& ligne = FIndisponibilites.Donnees(numero);
    // A stored place may lie beyond the set: only the places the set holds are marked.
    const uint32_t fin = std::min(ligne.PlaceFin, kPlacesSessionMax - 1);
    for (uint32_t place = ligne.PlaceDebut; place <= fin; ++place)
      APlaces[place / 32] |= 1u << (place % 32);
  }
}

}  // namespace calvane
