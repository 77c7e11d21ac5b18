#pragma once

#include <cstdint>

#include "foundation/base/BaseXi.h"
#include "schooldata/classes/TableMrv_ContrainteMatiereClasse.h"

namespace calvane {

class TRequetesConseils;
class TRequetesSessionsConseil;
class TRequetesVisuHoraireSession;
class TXiConseilDeClasse;
class TXiCours;
class TXiMatiere;
class TXiSessionConseil;
struct IParametresGrille;

// What the base lends the class-council formatter.
struct TSourcesVisuConseilDeClasse {
  TXiConseilDeClasse& Conseils;
  const IParametresGrille& Grille;
  const TRequetesVisuHoraireSession& VisuHorairesSession;
  TRequetesConseils& RequetesConseils;
  TRequetesSessionsConseil& RequetesSessions;
  TXiMatiere& Matieres;
  TXiSessionConseil& Sessions;
  TXiCours& Cours;
};

// The class-council formatter of the base: it holds the councils and their sessions and offers
// no text of its own; its unit also tells which subject constraints may stand together.
class TRequetesVisuConseilDeClasse : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuConseilDeClasse, TRequetesVisu)

 public:
  explicit TRequetesVisuConseilDeClasse(const TSourcesVisuConseilDeClasse& ASources)
      : FSources(ASources) {}

 private:
  [[maybe_unused]] TSourcesVisuConseilDeClasse FSources;
};

// True when a constraint of the second kind may stand beside one of the first kind between
// the same subjects; equal kinds never may.
bool IncompatibilitesCompatibles(TypeIncompatibiliteMatiereClasse APremier,
                                 TypeIncompatibiliteMatiereClasse ASecond);

}  // namespace calvane
