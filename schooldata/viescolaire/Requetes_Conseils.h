#pragma once

// Class councils against the ordinary timetable: which councils of a session hold a resource,
// whether a placement meets a session or a council, and the weeks in which a course collides
// with councils. Reads the tables only; main thread only.

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/ressources/GenreRessource.h"

namespace calvane {

class TParametresGrille;
class TRequetesSessionsConseil;
class TXiConseilDeClasse;
class TXiHoraireSession;
class TXiRelationCoursRessource;
class TXiSessionConseil;
struct TypeSessionConseil;

class TRequetesConseils : public TRequetesXi {
  CALVANE_CLASSE(TRequetesConseils, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesConseils(TXiConseilDeClasse& AConseils, TXiSessionConseil& ASessions, TXiCours& ACours,
                    TXiRelationCoursRessource& ARelations, TXiHoraireSession& AHoraires,
                    const TParametresGrille& AGrille, TRequetesSessionsConseil& ARequetesSessions);

  // Now, for the councils that are over (the machine's clock by default).
  void SetMaintenant(std::function<TDateTime()> AMaintenant) {
    FMaintenant = std::move(AMaintenant);
  }

  // The day of a placed council: its session's first day moved by the council's session day
  // in open days. 0 when the council is not placed, or it, its course or its session is
  // missing.
  TDateTime DateConseil(uint32_t AConseil);
  // The clock times of the session slots where the council starts and ends; 0 as above or
  // when the session has no hour for the slot.
  TDateTime HeureDebutConseil(uint32_t AConseil);
  TDateTime HeureFinConseil(uint32_t AConseil);
  TDateTime DateHeureConseil(uint32_t AConseil) {
    return DateConseil(AConseil) + HeureDebutConseil(AConseil);
  }
  // Missing, its session over since that day began, or begun already.
  bool EstConseilPasse(uint32_t AConseil);
  // Sorted: the councils whose course has the class among its resources in any week.
  TypeEnsembleCardinal ConseilsDeClasse(uint32_t AClasse);
  // The classes of the council's course in any week; empty for a missing council.
  TypeEnsembleCardinal ClassesDeConseil(uint32_t AConseil);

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
  // The council, its placed course and its session; false when one is missing or the course
  // is not placed.
  bool LireConseilPlace(uint32_t AConseil, const TypeCours*& ACours,
                        const TypeSessionConseil*& ASession);

  TXiConseilDeClasse& FConseils;
  TXiSessionConseil& FSessions;
  TXiCours& FCours;
  TXiRelationCoursRessource& FRelations;
  TXiHoraireSession& FHoraires;
  const TParametresGrille& FGrille;
  TRequetesSessionsConseil& FRequetesSessions;
  std::function<TDateTime()> FMaintenant;
};

}  // namespace calvane
