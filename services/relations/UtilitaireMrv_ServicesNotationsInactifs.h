#pragma once

// The grading services that the timetable stands for before they exist: a course with teachers,
// a subject and exactly one class or one group gives one fictitious service per homogeneous week
// piece. The cache keeps the lists by course and, subscribed to the course and course-resource
// tables, recomputes only the courses changed since. Before computing it may split the courses
// and give them their missing groups, really or in a simulation rolled back. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/evenements/Publisher.h"
#include "foundation/temps/Duree.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/ressources/GenreRessource.h"

namespace calvane {

class TBaseXi;
struct TypeService;

struct TypeInfosServiceFictif {
  uint32_t NumeroMatiere = 0;
  // With exactly one class and no group.
  uint32_t NumeroClasse = 0;
  // 0 also for a group that existed only in a simulated run.
  uint32_t NumeroGroupe = 0;
  // 1-based, in the groups' order of names at the time of the computation.
  uint32_t RangGroupeFictif = 0;
  // Emptied when the group really exists after the run.
  std::string NomGroupeFictif;
  TypeEnsembleCardinal Professeurs;
  TypeEnsembleCardinal Classes;
  TypeEnsembleCardinal Parties;
  // Classes plus the class of every part.
  TypeEnsembleCardinal ComposantesClasseDuGroupe;
  TypeDomaine Domaine;
  // One lesson; halved unless the course is weekly.
  TypeDuree HeuresEnseignees;
};

using TListeInfosServicesFictifs = std::vector<TypeInfosServiceFictif>;
// Course number → its fictitious services.
using TDictionnaireInfosCours = std::map<uint32_t, std::unique_ptr<TListeInfosServicesFictifs>>;

class TCacheCoursPourServicesInactifs {
 public:
  // Results are kept between calls only in simulation mode; the subscription needs both.
  TCacheCoursPourServicesInactifs(TBaseXi& ABaseXi, bool AModeSimulation, bool AAbonnementBaseXi,
                                  bool ACreerGroupesManquants, bool ATraiterCoursGAEV);
  ~TCacheCoursPourServicesInactifs();
  TCacheCoursPourServicesInactifs(const TCacheCoursPourServicesInactifs&) = delete;
  TCacheCoursPourServicesInactifs& operator=(const TCacheCoursPourServicesInactifs&) = delete;

  // Teachers, classes or subjects; any other kind answers nothing. AInfosCours is emptied first.
  void GetInfosCoursDeSelection(TypeGenreRessourceEx AGenreSelection,
                                const std::vector<uint32_t>& ASelection,
                                TDictionnaireInfosCours& AInfosCours);
  void GetInfosCoursDeCours(const std::vector<uint32_t>& ANumerosCours,
                            TDictionnaireInfosCours& AInfosCours);
  void MarquerCoursInvalides(const std::vector<uint32_t>& ANumerosCours);

  bool EstAbonne() const { return FAbonnementBaseXi; }
  // The courses computed since creation; a course answered from the cache does not count.
  int64_t NombreCalculs() const { return FNombreCalculs; }

 private:
  void GererAbonnement(bool AAbonner);
  void SurEvenementCours(TPublisher&, const TypeSegments& AEvenement, std::any&);
  void SurEvenementLien(TPublisher&, const TypeSegments& AEvenement, std::any&);
  TypeEnsembleCardinal CoursDesRessources(TypeGenreRessource AGenre,
                                          const std::vector<uint32_t>& ARessources);
  TypeEnsembleCardinal CoursDesMatieres(const std::vector<uint32_t>& AMatieres);
  bool EstCoursGAEV(uint32_t ACours);
  void ViderCache();
  void OublierCours(uint32_t ACours);
  void CalculerInfosCours(const std::vector<uint32_t>& ACours);
  void RemplirInfosCours(const std::vector<uint32_t>& ACours);
  void CorrigerGroupesFictifs();

  TBaseXi& FBaseXi;
  bool FAbonnementBaseXi;
  bool FModeSimulation;
  bool FTraiterCoursGAEV;
  bool FCreerGroupesManquants;
  bool FAvecCache;
  TypeEnsembleCardinal FCacheCours;
  TDictionnaireInfosCours FCacheInfosCours;
  TypeEnsembleCardinal FInvaliderCours;
  int64_t FNombreCalculs = 0;
};

class TUtilitaireServicesInactifs {
 public:
  // A group made by distribution for a subject service, that nothing but its compositions,
  // course links, resource changes and (unless AVerifierTableService) services refers to.
  static bool LeGroupeDuServicePeutEtreSupprime(TBaseXi& ABaseXi, const TypeService& AService,
                                                bool AVerifierTableService);
  static bool LeGroupeDuServicePeutEtreSupprime(TBaseXi& ABaseXi, uint32_t ANumeroService,
                                                bool AVerifierTableService);
};

}  // namespace calvane
