#pragma once

// The resource level: when the resource under evaluation is not available.
// Its wishes, soft and hard unavailabilities and the grid's days off; in
// substitute sets also its recorded absences, the week changes of GAEV class
// parts and the class councils it sits in.

#include <cstdint>
#include <memory>
#include <vector>

#include "schooldata/collections/AssociationCardinalDomaine.h"
#include "schooldata/cours/TableMrv_Disponibilite.h"
#include "timetable/contraintes/MrvContrainteCours.h"

namespace calvane {

class TRequetesConseils;

class TContrainteIndisponibilitesEtVoeuxRessource : public TContrainteCours {
 public:
  // A substitute set keeps, per place, the weeks of replacement priority,
  // which lift the unavailabilities there.
  TContrainteIndisponibilitesEtVoeuxRessource(TBaseXiMrv* ABase, bool APourSubstitut);
  bool Applicable(const TypeDomaine& ADomaine) const override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

 private:
  void AppliquerJoursLibres(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine);

  std::unique_ptr<TAssociationCardinalDomaine> FPlacesPrioritaires;
};

class TContrainteAbsenceRessource : public TContrainteCours {
 public:
  explicit TContrainteAbsenceRessource(TBaseXiMrv* ABase);
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

class TContrainteChangementSemaineGAEV : public TContrainteCours {
 public:
  explicit TContrainteChangementSemaineGAEV(TBaseXiMrv* ABase);
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

class TContrainteConseilDeClasse : public TContrainteCours {
 public:
  explicit TContrainteConseilDeClasse(TBaseXiMrv* ABase);
  // Teachers and rooms only.
  bool Applicable(const TypeDomaine& ADomaine) const override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

 private:
  struct TypeSessionDePlace {
    uint32_t Session = 0;
    TypeDomaine Semaines;
  };
  // The sessions that a start at each place meets on the weeks, with their own weeks. They
  // depend on neither the resource nor its courses: found for the first resource of a run and
  // its weeks, then read for the others (a trial of candidates evaluates hundreds of them).
  const std::vector<std::vector<TypeSessionDePlace>>& SessionsParPlace(TRequetesConseils& AConseils,
                                                                       const TypeDomaine& ADomaine);

  std::vector<std::vector<TypeSessionDePlace>> FSessionsParPlace;
  // The places that meet a session, in order, made with them: a week mostly has none, and each
  // candidate of a trial would otherwise walk every place to find so.
  std::vector<uint32_t> FPlacesAvecSessions;
  uint64_t FPassageSessions = 0;
  TypeDomaine FSemainesSessions;
};

// The article whose availability rows a resource follows.
std::pair<TypeGenreArticleDispo, uint32_t> ArticleDisponibilite(TBaseXiMrv& ABase,
                                                                TypeGenreRessource AGenre,
                                                                uint32_t ANumero);

}  // namespace calvane
