#pragma once

// Courses as they really take place: the weeks a course is given, whether it
// can be used in a week for a purpose and why not, the previous and next
// lesson of the same teaching, and the courses of a resource with their
// weeks. Holds no state.

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/temps/Duree.h"
#include "foundation/temps/MappingCardinalDomaine.h"
#include "schooldata/cours/DomainePar.h"
#include "schooldata/cours/Requetes_CoursDEleve.h"
#include "schooldata/cours/Requetes_GAEV.h"

namespace calvane {

// Why a course cannot be used in a week; 0 when it can.
namespace RefusCours {
inline constexpr uint16_t kInexistant = 0x0001;
inline constexpr uint16_t kPasCetteSemaine = 0x0002;
inline constexpr uint16_t kNonPlaceReel = 0x0004;
inline constexpr uint16_t kMatiere = 0x0008;
inline constexpr uint16_t kProfesseursSansRepartition = 0x0020;
inline constexpr uint16_t kSansProfesseur = 0x0040;
inline constexpr uint16_t kSansEleves = 0x0080;
inline constexpr uint16_t kPasUnSeulPublic = 0x0100;
}  // namespace RefusCours

class TParametresGrille;
class TXiEleve;
class TXiService;

// Whether a pupil is exempted from a course in a week.
using TypeDispenseCoursSemaine =
    std::function<bool(uint32_t AEleve, uint32_t ACours, int32_t ASemaine)>;

class TRequetesEmploiDuTemps : public TRequetesXi {
  CALVANE_CLASSE(TRequetesEmploiDuTemps, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesEmploiDuTemps(TParametresAnnee& AAnnee, TRequetesPlaces& APlaces,
                         TRequetesSubstituts& ASubstituts, TRequetesCoursDEleve& ACoursDEleve,
                         TRequetesGAEV& AGAEV, TXiCours& ACours,
                         TXiRelationCoursRessource& ARelations, TXiMatiere& AMatieres,
                         TXiRelationGroupeComposante& AComposantes, TXiPartieDeClasse& AParties);
  // With what the durations read: the grid turns places into durations.
  TRequetesEmploiDuTemps(TParametresAnnee& AAnnee, TParametresGrille& AGrille,
                         TRequetesPlaces& APlaces, TRequetesSubstituts& ASubstituts,
                         TRequetesCoursDEleve& ACoursDEleve, TRequetesGAEV& AGAEV, TXiCours& ACours,
                         TXiRelationCoursRessource& ARelations, TXiMatiere& AMatieres,
                         TXiRelationGroupeComposante& AComposantes, TXiPartieDeClasse& AParties,
                         TXiEleve& AEleves, TXiService& AServices);

  // The exemption check of the pupil durations; without it nobody is exempted.
  void SetDispenseCoursSemaine(TypeDispenseCoursSemaine ADispense) {
    FDispense = std::move(ADispense);
  }

  // The asked weeks within the course's own weeks, less those handed to a
  // history copy and those cancelled for the causes.
  TypeDomaine DomaineEffectifCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                   TypeCausesAnnulationCours ACauses);
  bool EstCoursPlaceReel(uint32_t ACours);
  // Contexts 1 to 4 name the caller's purpose; the result is a set of RefusCours flags.
  uint16_t RefusCoursSemaine(uint32_t ACours, int32_t ASemaine, bool AVerifierEffectif,
                             int32_t AContexte);
  // Whether lesson B has the public of lesson A (its groups, classes and class parts; AClassesA
  // also holds the classes of A's parts): both without any; B of one class and nothing else,
  // that class being one of A's when A has several classes, groups or parts; A of one class
  // and nothing else, that class being one of B's or of its parts'; else exactly the same.
  bool MemePublic(const TypeEnsemblesRessources& ARessourcesA,
                  const TypeEnsembleCardinal& AClassesA,
                  const TypeEnsemblesRessources& ARessourcesB);
  bool EstCoursUtilisable(uint32_t ACours, int32_t ASemaine, bool AVerifierEffectif,
                          int32_t AContexte) {
    return RefusCoursSemaine(ACours, ASemaine, AVerifierEffectif, AContexte) == 0;
  }
  // The lessons of the same teaching as ARef in week ASemaine: same teacher,
  // same subject, same pupils; ARef's other weeks among them.
  void SeancesEquivalentes(uint32_t ARef, int32_t ASemaine, uint32_t AProf,
                           TDomainePar<uint32_t>& AMap);
  TDateTime DateSeancePrecedente(uint32_t AProf, int32_t ASemaine, bool AFeriesSeuls,
                                 bool ASansLimite, uint32_t ARef, int32_t& ASemaineTrouvee,
                                 uint32_t& ACoursTrouve);
  uint32_t SeancePrecedente(uint32_t AProf, int32_t ASemaine, bool AFeriesSeuls, bool ASansLimite,
                            uint32_t ARef, int32_t& ASemaineTrouvee);
  TDateTime DateSeanceSuivante(uint32_t AProf, int32_t ASemaine, bool AFeriesSeuls,
                               bool ASansLimite, uint32_t ARef, int32_t& ASemaineTrouvee,
                               uint32_t& ACoursTrouve);
  TDateTime DateSeanceSuivanteSeule(uint32_t AProf, int32_t ASemaine, bool AFeriesSeuls,
                                    bool ASansLimite, uint32_t ARef);
  // The year places of every lesson of the same teaching held after ARef's lesson of week
  // ASemaine, neither cancelled nor replaced, in increasing order; none before the year.
  std::vector<uint32_t> PlacesSeancesSuivantes(uint32_t AProf, int32_t ASemaine, uint32_t ARef);
  TypeDomaine DomaineCoursEntrePlaces(uint32_t ACours, uint32_t APlaceDebut, uint32_t APlaceFin,
                                      TypeCausesAnnulationCours ACauses);
  // The time the course is given between two year places, over the weeks
  // DomaineCoursEntrePlaces keeps.
  TypeDuree DureeCoursEntrePlaces(uint32_t ACours, uint32_t APlaceDebut, uint32_t APlaceFin,
                                  TypeCausesAnnulationCours ACauses);
  // The same for a pupil over the weeks of ASemaines, leaving out the weeks
  // he does not attend it (with AVerifierEleve) or is exempted from it (with
  // AVerifierDispense).
  TypeDuree DureeEleveDansCoursEntrePlaces(uint32_t AEleve, uint32_t ACours, bool AVerifierEleve,
                                           bool AVerifierDispense, uint32_t APlaceDebut,
                                           uint32_t APlaceFin, const TypeDomaine& ASemaines);
  // Over every course the pupil has between the two places.
  TypeDuree DureeEleveEntrePlaces(uint32_t AEleve, uint32_t APlaceDebut, uint32_t APlaceFin,
                                  bool AVerifierDispense);
  // The weekly volume of a subject service from its courses: a course not
  // given every week counts half.
  TypeDuree VolumeHoraireCalcule(uint32_t AService);
  // Course → weeks of the placed courses of a resource within ADomaine, less
  // the weeks cancelled for the causes.
  void CoursDeRessourceAvecDomaines(TypeGenreRessource AGenre, uint32_t ARessource,
                                    TypeEnsembleStatut AStatuts, TypeCausesAnnulationCours ACauses,
                                    const TypeDomaine& ADomaine, MappingCardinalDomaine& AMapping);
  TypeEnsembleCardinal CoursDeRessourceDansDomaine(TypeGenreRessource AGenre, uint32_t ARessource,
                                                   TypeEnsembleStatut AStatuts,
                                                   TypeCausesAnnulationCours ACauses,
                                                   const TypeDomaine& ADomaine);

 private:
  TDateTime SeanceVoisine(bool APrecedente, uint32_t AProf, int32_t ASemaine, bool AFeriesSeuls,
                          bool ASansLimite, uint32_t ARef, int32_t& ASemaineTrouvee,
                          uint32_t& ACoursTrouve);
  bool MemesEleves(const TypeEnsemblesRessources& AR, const TypeEnsembleCardinal& AClasses,
                   const TypeEnsemblesRessources& ARX);
  TypeEnsembleCardinal ClassesEtClassesDesParties(const TypeEnsemblesRessources& AR);
  // The course's places between the two year places in the weeks of
  // ASemaines that AGarder keeps.
  int32_t PlacesCoursEntrePlaces(uint32_t ACours, uint32_t APlaceDebut, uint32_t APlaceFin,
                                 const TypeDomaine& ASemaines,
                                 const std::function<bool(int32_t)>& AGarder);
  TypeDuree DureeDePlaces(int32_t APlaces) const;

  TParametresAnnee& FAnnee;
  TRequetesPlaces& FPlaces;
  TRequetesSubstituts& FSubstituts;
  TRequetesCoursDEleve& FCoursDEleve;
  TRequetesGAEV& FGAEV;
  TXiCours& FCours;
  TXiRelationCoursRessource& FRelations;
  TXiMatiere& FMatieres;
  TXiRelationGroupeComposante& FComposantes;
  TXiPartieDeClasse& FParties;
  TParametresGrille* FGrille = nullptr;
  TXiEleve* FEleves = nullptr;
  TXiService* FServices = nullptr;
  TypeDispenseCoursSemaine FDispense;
};

}  // namespace calvane
