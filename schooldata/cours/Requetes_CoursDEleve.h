#pragma once

// The courses of a pupil. Courses are linked to classes, parts and groups,
// never to pupils: these queries join the pupil's memberships over dates with
// the course links over weeks. Holds no state; main thread only.

#include <cstdint>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/temps/MappingCardinalDomaine.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/cours/Requetes_Substituts.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/grille/Requetes_Places.h"

namespace calvane {

using TypeEnsembleEtatsCours = TEnsemble<TypeEtatCours>;

class TRequetesCours;
class TRequetesCoursDeRessource;

// One class or part through which a pupil attends a course, with the weeks.
struct TypeRessourceEleveDansCours {
  TypeGenreRessource Genre = TypeGenreRessource::Classe;
  uint32_t Numero = 0;
  TypeDomaine Domaine;
};
using TypeRessourcesEleveDansCours = std::vector<TypeRessourceEleveDansCours>;

class TRequetesCoursDEleve : public TRequetesXi {
  CALVANE_CLASSE(TRequetesCoursDEleve, TRequetesXi)

 public:
  // The statuses of the timetable of a pupil: normal, substitute, permanence, history copy.
  static constexpr TypeEnsembleStatut kStatutsEmploiDuTemps{
      EnseignementNormal, EnseignementRemplacement, EnseignementPermanence, EnseignementHistorique};

  // Keeps every reference for its whole life and owns none.
  TRequetesCoursDEleve(TParametresAnnee& AAnnee, TRequetesPlaces& APlaces,
                       TRequetesSubstituts& ASubstituts, TRequetesEleve& AEleves,
                       TXiRelationCoursRessource& ARelations, TXiPartieDeClasse& AParties,
                       TXiCours& ACours, TXiMatiere& AMatieres);

  // The course and courses-of-a-resource queries, kept for the object's
  // life. RessourcesDuCoursPourEleve raises an Exception until they are given.
  void AttacherRequetesCours(TRequetesCours& ACours, TRequetesCoursDeRessource& ACoursDeRessource) {
    FRequetesCours = &ACours;
    FCoursDeRessource = &ACoursDeRessource;
  }

  // Courses of the pupil's classes and parts between two dates. A course not
  // placed in those weeks is kept only while failed or to place; a placed one
  // when the pupil attends it in one of its weeks.
  TypeEnsembleCardinal CoursDEleveEntreDates(uint32_t AEleve, TDateTime ADebut, TDateTime AFin,
                                             TypeModeGAEV AOptionGAEV,
                                             TypeEnsembleEtatsCours AEtats,
                                             TEnsemble<TypeParenteCours> AParentesExclues,
                                             TypeEnsembleStatut AStatuts);
  TypeEnsembleCardinal CoursDEleveDansDomaine(uint32_t AEleve, const TypeDomaine& ADomaine,
                                              TypeModeGAEV AOptionGAEV,
                                              TypeEnsembleEtatsCours AEtats,
                                              TEnsemble<TypeParenteCours> AParentesExclues,
                                              TypeEnsembleStatut AStatuts);
  TypeEnsembleCardinal CoursDEleveSemaine(uint32_t AEleve, int32_t ASemaine,
                                          TypeModeGAEV AOptionGAEV,
                                          TEnsemble<TypeParenteCours> AParentesExclues,
                                          TypeEnsembleStatut AStatuts);
  // Placed courses that take place between two date-times; with causes, a
  // week in which the course is cancelled for them does not count.
  TypeEnsembleCardinal CoursEffectifsDEleveEntreDates(uint32_t AEleve,
                                                      TypeCausesAnnulationCours ACauses,
                                                      TypeModeGAEV AOptionGAEV,
                                                      TEnsemble<TypeParenteCours> AParentesExclues,
                                                      TypeEnsembleStatut AStatuts, TDateTime ADebut,
                                                      TDateTime AFin);
  TypeEnsembleCardinal CoursDEleveEntrePlaces(uint32_t AEleve, uint32_t APlaceDebut,
                                              uint32_t APlaceFin, TypeModeGAEV AOptionGAEV,
                                              TEnsemble<TypeParenteCours> AParentesExclues,
                                              TypeEnsembleStatut AStatuts,
                                              TypeCausesAnnulationCours ACauses);
  // Course → weeks, in the order the courses were found.
  void CoursDEleveALaPlaceAvecDomaines(uint32_t AEleve, uint32_t APlaceDebut,
                                       MappingCardinalDomaine& AMapping, TypeModeGAEV AOptionGAEV,
                                       TypeCausesAnnulationCours ACauses, uint32_t APlaceFin);
  // The course the pupil has at a year place: the first not cancelled when
  // several; 0 when none or on a closed day.
  uint32_t CoursDEleveALaPlace(uint32_t AEleve, uint32_t APlace);
  bool DomaineEleveDansCoursEntrePlaces(uint32_t AEleve, uint32_t ACours, TypeModeGAEV AOptionGAEV,
                                        bool AVerifierEleve, TypeCausesAnnulationCours ACauses,
                                        uint32_t APlaceDebut, uint32_t APlaceFin,
                                        TypeDomaine& ADomaine);

  bool EleveSuitCoursALaDate(uint32_t AEleve, uint32_t ACours, TypeModeGAEV AOptionGAEV,
                             TDateTime ADate);
  bool EleveSuitCoursSemaine(uint32_t AEleve, uint32_t ACours, TypeModeGAEV AOptionGAEV,
                             int32_t ASemaine);
  bool EleveSuitCoursDansDomaine(uint32_t AEleve, uint32_t ACours, TypeModeGAEV AOptionGAEV,
                                 const TypeDomaine& ADomaine);

  // The pupil's classes and parts that the course uses, with their weeks.
  // Two of them whose memberships overlap (touching ends count) set the
  // conflict flag; with AArreterAuConflit that fails the call. With
  // AUneSeule, a second resource fails it too. A failure empties the list.
  bool RessourcesDEleveDansCours(uint32_t ACours, uint32_t AEleve, TypeModeGAEV AOptionGAEV,
                                 const TypeDomaine& ADomaine, bool AArreterAuConflit,
                                 bool AUneSeule, TypeRessourcesEleveDansCours& ARessources,
                                 bool& AConflit);
  bool RessourcesDEleveDansCoursSansConflit(uint32_t ACours, uint32_t AEleve,
                                            TypeModeGAEV AOptionGAEV, const TypeDomaine& ADomaine,
                                            TypeRessourcesEleveDansCours& ARessources,
                                            bool& AConflit) {
    return RessourcesDEleveDansCours(ACours, AEleve, AOptionGAEV, ADomaine, true, false,
                                     ARessources, AConflit);
  }
  bool RessourcesDEleveSurCours(uint32_t ACours, uint32_t AEleve, TypeModeGAEV AOptionGAEV,
                                const TypeDomaine& ADomaine, TypeEnsemblesRessources& AEnsembles);
  // The subject the course has for the pupil: the one subject of his
  // resources in it, the course's own when they differ, 0 when he is not in it.
  uint32_t MatiereDuCoursPourEleve(uint32_t ACours, uint32_t AEleve, TypeModeGAEV AOptionGAEV,
                                   const TypeDomaine& ADomaine);
  // The course's resources of genre AGenre that the pupil meets in it: those
  // used together with each of his classes and parts in the course, over the
  // weeks of ADomaine in which he belongs to it. ACompositions adds the
  // components of the groups found. The sets are emptied first unless
  // AConserver.
  void RessourcesDuCoursPourEleve(uint32_t ACours, uint32_t AEleve, TypeGenreRessource AGenre,
                                  bool ACompositions, TypeModeGAEV AOptionGAEV,
                                  const TypeDomaine& ADomaine, bool AConserver,
                                  TypeEnsemblesRessources& AEnsembles);
  TypeEnsembleCardinal ElevesDeCoursEntreDates(uint32_t ACours, TypeModeGAEV AOptionGAEV,
                                               TDateTime ADebut, TDateTime AFin);

  // The date of the course in a week; 0 when it does not run in it.
  TDateTime DateDeCoursEnSemaine(uint32_t ACours, int32_t ASemaine);
  // The subject of the course for one resource within some weeks: the one
  // subject of its links (a link without its own subject gives the course's),
  // the course's own when they differ, 0 when none.
  uint32_t MatiereDeCoursPourRessource(uint32_t ACours, TypeGenreRessource AGenre,
                                       uint32_t ARessource, const TypeDomaine& ADomaine);

 private:
  static bool EstPlace(TypeEtatCours AEtat) { return AEtat == Impose || AEtat == Pose; }
  // The membership intervals of a resource as the GAEV option reads them in a conflict check.
  TTableauIntervalDateTime IntervallesPourConflit(uint32_t AEleve, TypeGenreRessource AGenre,
                                                  uint32_t ANumero, TypeModeGAEV AOptionGAEV,
                                                  TDateTime AD1, TDateTime AD2);
  bool ChevauchementDeRessources(uint32_t AEleve, TypeModeGAEV AOptionGAEV,
                                 const TypeRessourceEleveDansCours& AR1,
                                 const TypeRessourceEleveDansCours& AR2);
  // [p, p + d - 1] of the course in its week, p its real place.
  bool PlacesDuCours(uint32_t ACours, uint32_t& APlace, uint32_t& ADuree);

  TParametresAnnee& FAnnee;
  TRequetesPlaces& FPlaces;
  TRequetesSubstituts& FSubstituts;
  TRequetesEleve& FEleves;
  TXiRelationCoursRessource& FRelations;
  TXiPartieDeClasse& FParties;
  TXiCours& FCours;
  TXiMatiere& FMatieres;
  TRequetesCours* FRequetesCours = nullptr;
  TRequetesCoursDeRessource* FCoursDeRessource = nullptr;
};

}  // namespace calvane
