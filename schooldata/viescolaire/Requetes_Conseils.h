#pragma once

// Class councils against the ordinary timetable: which councils of a session hold a resource,
// whether a placement meets a session or a council, and the weeks in which a course collides
// with councils. Reads the tables only; main thread only.

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/collections/Ensemble.h"
#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/temps/MappingCardinalDomaine.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/viescolaire/TableMrv_ConvocationConseil.h"

namespace calvane {

class TParametresGrille;
class TRequetesSessionsConseil;
class TXiConseilDeClasse;
class TXiCoursGenantSession;
class TXiHoraireSession;
class TXiPeriodeNotation;
class TXiPersonnel;
class TXiRelationClassePP;
class TXiRelationCoursRessource;
class TXiRelationPeriodeNotationClasse;
class TXiSessionConseil;
struct TypeSessionConseil;

using TypeGenresConvocationConseil = TEnsemble<TypeGenreConvocationConseil>;

// Who is called to the councils, what they disturb, and the dates entered by hand.
struct TSourcesConvocationsConseils {
  TXiConvocationConseil& Convocations;
  TXiCoursGenantSession& CoursGenants;
  TXiPersonnel& Personnels;
  TXiRelationClassePP& ProfesseursPrincipaux;
  TXiPeriodeNotation& Periodes;
  TXiRelationPeriodeNotationClasse& PeriodesClasses;
};

class TRequetesConseils : public TRequetesXi {
  CALVANE_CLASSE(TRequetesConseils, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesConseils(TXiConseilDeClasse& AConseils, TXiSessionConseil& ASessions, TXiCours& ACours,
                    TXiRelationCoursRessource& ARelations, TXiHoraireSession& AHoraires,
                    const TParametresGrille& AGrille, TRequetesSessionsConseil& ARequetesSessions,
                    const TSourcesConvocationsConseils& AConvocations);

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
  // The date of the class's one council in the period's one session; 0 otherwise.
  TDateTime DateConseilDeClasseParSession(uint32_t APeriode, uint32_t AClasse);
  // That date, else the date entered for the class and a predefined period; 0 when none.
  TDateTime DateConseilDeClasse(uint32_t APeriode, uint32_t AClasse);
  // Missing, its session over since that day began, or begun already.
  bool EstConseilPasse(uint32_t AConseil);
  // Sorted: the councils whose course has the class among its resources in any week.
  TypeEnsembleCardinal ConseilsDeClasse(uint32_t AClasse);
  // Those not over yet, in the same order.
  std::vector<uint32_t> ConseilsAVenirDeClasse(uint32_t AClasse);
  // The classes of the council's course in any week; empty for a missing council.
  TypeEnsembleCardinal ClassesDeConseil(uint32_t AConseil);
  // Sorted: the classes of all the session's councils.
  TypeEnsembleCardinal ClassesDeSession(uint32_t ASession);
  // The councils of the session the person is convoked to in one of the roles (only by
  // mandatory convocations when AObligatoiresSeuls), role by role, once per convocation.
  std::vector<uint32_t> ConseilsDePersonne(uint32_t ASession, TypeGenresConvocationConseil AGenres,
                                           bool AObligatoiresSeuls, uint32_t APersonne);
  // Sorted: the person's convocations in the role to councils of sessions not ended before
  // ADate.
  TypeEnsembleCardinal ConvocationsDePersonneDepuis(TypeGenreConvocationConseil AGenre,
                                                    uint32_t APersonne, TDateTime ADate);

  // The teacher is principal teacher of one of the course's classes.
  bool EstProfesseurPrincipalDeCours(uint32_t AProfesseur, uint32_t ACours);
  bool EstProfesseurPrincipalDeConseil(uint32_t AProfesseur, uint32_t AConseil);
  // A mandatory president convocation of the staff member, who may preside councils;
  // AConvocation receives the president convocation found (0 when none) in every case.
  bool EstPresidentDeConseil(uint32_t APersonnel, uint32_t AConseil, uint32_t& AConvocation);
  // President, or convoked as other staff.
  bool EstPersonnelConvoque(uint32_t APersonnel, uint32_t AConseil);
  // The first president convocation whose staff member is the president; 0 and no
  // convocation when none.
  uint32_t PresidentDeConseil(uint32_t AConseil, uint32_t& AConvocation);

  // The councils of the session whose course holds the resource (only through mandatory
  // links when AObligatoiresSeuls), in link order.
  std::vector<uint32_t> ConseilsDeRessource(uint32_t ASession, TypeGenreRessource AGenre,
                                            bool AObligatoiresSeuls, uint32_t ARessource);
  // The course-resource links through which the resource sits on councils of the session.
  std::vector<uint32_t> RelationsDeRessourceAuxConseils(uint32_t ASession,
                                                        TypeGenreRessource AGenre,
                                                        uint32_t ARessource);
  // The council is placed and its session places meet [APlace, APlace + ADuree - 1].
  bool ChevaucheConseil(int64_t APlace, int64_t ADuree, uint32_t AConseil);
  // The placement's weeks meet the session's and the course ends after the session day starts.
  bool PlacementRencontreSession(const TypePlaceEtDuree& APlacement, uint32_t ASession);
  // The sessions the placement meets, in table order.
  std::vector<uint32_t> SessionsDePlacement(const TypePlaceEtDuree& APlacement);
  // An occurrence of the placement in the session overlaps a council of the session that
  // holds the resource.
  bool PlacementChevaucheConseilDeRessource(uint32_t ASession, TypeGenreRessource AGenre,
                                            bool AObligatoiresSeuls,
                                            const TypePlaceEtDuree& APlacement,
                                            uint32_t ARessource);
  // The same over every session the placement meets.
  bool PlacementChevaucheConseils(TypeGenreRessource AGenre, uint32_t ARessource,
                                  bool AObligatoiresSeuls, const TypePlaceEtDuree& APlacement);
  // An ordinary course whose teacher or room, by a mandatory link, sits on a council of the
  // session at the course's time.
  bool EstCoursGenant(uint32_t ACours, uint32_t ASession);
  // The weeks of AW in which a council of the sessions takes a teacher or a room of the course
  // at the course's time, overall and per council in AParConseil; empty for a missing course
  // or a council's own course.
  TypeDomaine CollisionsAvecConseils(uint32_t ACours, const TypeDomaine& AW,
                                     const std::vector<uint32_t>& ASessions,
                                     MappingCardinalDomaine& AParConseil);
  // The same over every session, overall only.
  TypeDomaine CollisionsAvecConseils(uint32_t ACours, const TypeDomaine& AW);
  // The disturbing courses of the council's session, in their rows' order, that meet the
  // session and share a teacher, or else a room, with the council over the session's weeks.
  std::vector<uint32_t> CoursGenantsPartageantRessource(uint32_t AConseil);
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
  TSourcesConvocationsConseils FConvocations;
  std::function<TDateTime()> FMaintenant;
};

}  // namespace calvane
