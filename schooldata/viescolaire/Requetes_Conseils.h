#pragma once

// Class councils against the ordinary timetable: which councils of a session hold a resource,
// whether a placement meets a session or a council, and the weeks in which a course collides
// with councils. Reads the tables only; main thread only.

#include <cstdint>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/ressources/GenreRessource.h"

namespace calvane {

class TParametresGrille;
class TRequetesSessionsConseil;
class TXiConseilDeClasse;
class TXiRelationCoursRessource;
class TXiSessionConseil;

class TRequetesConseils : public TRequetesXi {
  CALVANE_CLASSE(TRequetesConseils, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesConseils(TXiConseilDeClasse& AConseils, TXiSessionConseil& ASessions, TXiCours& ACours,
                    TXiRelationCoursRessource& ARelations, const TParametresGrille& AGrille,
                    TRequetesSessionsConseil& ARequetesSessions);

  // The councils of the session whose course holds the resource (only through mandatory
  // links when AObligatoiresSeuls), in link order.
  std::vector<uint32_t> ConseilsDeRessource(uint32_t ASession, TypeGenreRessource AGenre,
                                            bool AObligatoiresSeuls, uint32_t ARessource);
  // The council is placed and its session places meet [APlace, APlace + ADuree - 1].
  bool ChevaucheConseil(int64_t APlace, int64_t ADuree, uint32_t AConseil);
  // The placement's weeks meet the session's and the course ends after the session day starts.
  bool PlacementRencontreSession(const TypePlaceEtDuree& APlacement, uint32_t ASession);
  // The weeks of AW in which a council of any session takes a teacher or a room of the course
  // at the course's time; empty for a missing course or a council's own course.
  TypeDomaine CollisionsAvecConseils(uint32_t ACours, const TypeDomaine& AW);
  // The session queries these councils are read through.
  TRequetesSessionsConseil& RequetesSessions() { return FRequetesSessions; }

 private:
  TXiConseilDeClasse& FConseils;
  TXiSessionConseil& FSessions;
  TXiCours& FCours;
  TXiRelationCoursRessource& FRelations;
  const TParametresGrille& FGrille;
  TRequetesSessionsConseil& FRequetesSessions;
};

}  // namespace calvane
