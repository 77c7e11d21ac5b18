#pragma once

// The homework book against the timetable: whether an entry's lesson still
// takes place, when an entry may be shown to pupils and parents, the day of
// its lesson, and which pupils a homework concerns. Holds no state; missing
// rows answer false, 0 or an empty list. Main thread only.

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesCours;
class TRequetesCoursDEleve;
class TRequetesEleve;
class TRequetesEmploiDuTemps;
class TRequetesPlaces;
class TRequetesSubstituts;
class TXiCahierDeTexte;
class TXiCours;
class TXiRelationCahierDeTexteElement;
class TXiRelationTravailAFaireEleve;
class TXiTravailAFaire;

struct TSourcesRequetesCahierDeTexte {
  TXiCahierDeTexte& Cahiers;
  TXiTravailAFaire& Travaux;
  TXiRelationCahierDeTexteElement& RelationsElements;
  TXiRelationTravailAFaireEleve& RelationsEleves;
  TXiCours& Cours;
  TRequetesSubstituts& Substituts;
  TRequetesPlaces& Places;
  TRequetesEleve& Eleves;
  TRequetesCoursDEleve& CoursDEleve;
  TRequetesCours& RequetesCours;
  TRequetesEmploiDuTemps& EmploiDuTemps;
};

class TRequetesCahierDeTexte : public TRequetesXi {
  CALVANE_CLASSE(TRequetesCahierDeTexte, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  explicit TRequetesCahierDeTexte(const TSourcesRequetesCahierDeTexte& ASources);

  // Now, for the visibility of entries (the machine's clock by default).
  void SetMaintenant(std::function<TDateTime()> AMaintenant) {
    FMaintenant = std::move(AMaintenant);
  }

  // The entry's lesson is a real lesson: its course runs that week, not
  // replaced by a substitute, and the timetable accepts it for the homework
  // book. Never for a detached entry.
  bool EstCahierValide(uint32_t ACahier);
  // Published, or its lesson is over.
  bool EstCahierVisible(uint32_t ACahier);
  // The day (midnight) of the entry's lesson; 0 when it does not run.
  TDateTime DateDuCahier(uint32_t ACahier);
  // The pupil follows the lesson on its day and the homework is his or
  // everybody's.
  bool TravailConcerneEleve(uint32_t ATravail, uint32_t AEleve);
  // Empty while the homework's entry is not valid.
  std::vector<uint32_t> ElevesDeTravail(uint32_t ATravail);
  // For everybody, or for a pupil of the class on its due day.
  bool TravailConcerneClasse(uint32_t AClasse, uint32_t ATravail);

 private:
  uint32_t CahierDeTravail(uint32_t ATravail);

  TSourcesRequetesCahierDeTexte FSources;
  std::function<TDateTime()> FMaintenant;
};

}  // namespace calvane
