#pragma once

// The seven constraints of a parent-teacher meeting. They read the meeting,
// its session and the cousin under work from their set; the meeting-level
// ones run once, the resource-level ones per teacher and guardian, the
// cousin-level ones once per placed cousin of that resource.

#include <array>
#include <cstdint>

#include "timetable/contraintes/MrvContrainteGenerique.h"
#include "timetable/domaines/TableauDomaine.h"
#include "timetable/rencontres/MrvContrainteRencontre.h"

namespace calvane {

// Reads its set as the meeting set.
class TContrainteRencontre : public TContrainte {
 public:
  using TContrainte::TContrainte;

 protected:
  TJeuDeContraintesRencontres& JeuRencontres() const;
};

// Applied once per cousin, the cousin made the set's cousin in turn.
class TContrainteIndirecteRencontre : public TContrainteIndirecte {
 public:
  using TContrainteIndirecte::TContrainteIndirecte;
  void AppliquerSurCousins(const std::vector<uint32_t>& ACousins, TValeursPlaces& AValeursPlaces,
                           const TypeDomaine& ADomaine) override;

 protected:
  TJeuDeContraintesRencontres& JeuRencontres() const;
};

// The starts at which the meeting would run past the end of its session.
class TContrainteHorsGrille : public TContrainteRencontre {
 public:
  explicit TContrainteHorsGrille(TBaseXiMrv* ABase);
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

// A meeting never straddles an o'clock boundary.
class TContrainteChevauchementHeures : public TContrainteRencontre {
 public:
  explicit TContrainteChevauchementHeures(TBaseXiMrv* ABase);
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

class TContrainteIndisponibilitesSessionRencontre : public TContrainteRencontre {
 public:
  explicit TContrainteIndisponibilitesSessionRencontre(TBaseXiMrv* ABase);
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

// The teacher's or the guardian's unavailable minutes.
class TContrainteIndisponibilitesRessourceRencontre : public TContrainteRencontre {
 public:
  explicit TContrainteIndisponibilitesRessourceRencontre(TBaseXiMrv* ABase);
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

// The meeting never overlaps a placed cousin, unless the failure test lets
// it at a cost.
class TContrainteNonSimultaneiteRessourceRencontre : public TContrainteIndirecteRencontre {
 public:
  explicit TContrainteNonSimultaneiteRessourceRencontre(TBaseXiMrv* ABase);
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

// The minimum gap between two meetings of one teacher or one guardian.
class TContrainteSuccessionRencontre : public TContrainteIndirecteRencontre {
 public:
  explicit TContrainteSuccessionRencontre(TBaseXiMrv* ABase);
  bool Applicable(const TypeDomaine& ADomaine) const override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

 private:
  uint32_t Ecart() const;
  TTableauDomaine FGenants{kGrilleRencontres.PlacesParSemaine};
};

// Compactness of a resource's presence: what a start adds to the span of its
// meetings, and what it costs to split a free run between two of them.
class TContrainteQualiteRessourceRencontre : public TContrainteIndirecteRencontre {
 public:
  explicit TContrainteQualiteRessourceRencontre(TBaseXiMrv* ABase);
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

  struct TypeDistance {
    uint32_t Avant = 0;
    uint32_t Apres = 0;
  };

 private:
  uint32_t FPlaceDebutPresence = kPlaceRencontreAucune;
  uint32_t FPlaceLiberation = 0;
  std::array<TypeDistance, kGrilleRencontres.PlacesParSemaine> FDistance{};
};

}  // namespace calvane
