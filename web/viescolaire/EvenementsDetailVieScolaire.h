#pragma once

#include <cstdint>
#include <vector>

#include "foundation/serialisation/InfoType.h"
#include "web/viescolaire/TypesEvenementsVieScolaire.h"

namespace calvane {

class TBaseXiMrv;
class TRequetesPlaces;

// One school-life event of a pupil as the detail tables show it: its row in the table of its
// kind and the year places it covers.
struct TEvenementDetailVieScolaire {
  TypeColonneDetail Colonne = ccAbsence;
  uint32_t Numero = 0;
  uint32_t PlaceDebut = 0;
  uint32_t PlaceFin = 0;
  // Entered as outside every lesson.
  bool HorsCours = false;
};

// Which events of a pupil a detail asks for: one kind, from the counting date (and its first
// place) to the end place (and the end of that place).
struct TDemandeDetailVieScolaire {
  TypeColonneDetail Colonne = ccAbsence;
  uint32_t Eleve = 0;
  TDateTime DateComptage = 0;
  uint32_t PlaceComptage = 0;
  uint32_t PlaceFin = 0;
  TDateTime DateFin = 0;
  // The observation kind, for observations.
  uint32_t Observation = 0;
  // The punishment natures, for punishments and exclusions.
  std::vector<uint32_t> Natures;
};

// The pupil's events of the asked kind over the period, in the order of their tables; an open
// absence ends at the place of AMaintenant, every event at the end place at the latest.
std::vector<TEvenementDetailVieScolaire> EvenementsDetailVieScolaire(
    TBaseXiMrv& ABase, TRequetesPlaces& APlaces, const TDemandeDetailVieScolaire& ADemande,
    TDateTime AMaintenant);

}  // namespace calvane
