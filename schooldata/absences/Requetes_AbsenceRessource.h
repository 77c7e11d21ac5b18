#pragma once

// Questions over the absences of resources: whether a resource is absent on a
// day or on a course's places, how two absences of one resource merge or cut
// each other, and which teacher absences a class absence brings about (the
// teachers who go with the class on an outing). Every answer is read afresh
// from the tables; a missing row gives false, 0 or an empty answer.

#include <cstdint>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "schooldata/absences/TableMrv_RelationAbsenceRessourceProf.h"
#include "schooldata/collections/AssociationCardinalDomaine.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/groupes/EnsemblesRessources.h"
#include "schooldata/ressources/Requetes_Ressource.h"

namespace calvane {

// How FusionnerAbsences joins two absences.
enum TypeGenreFusionAbsences : uint8_t { FusionAucune = 0, FusionComplete = 1, FusionCoupure = 2 };

class TRequetesAbsenceRessource : public TRequetesXi {
  CALVANE_CLASSE(TRequetesAbsenceRessource, TRequetesXi)

 public:
  // Options of AbsencesDeRessource: the absences of a class part's class too;
  // those of a class's parts or a group's components too (never of the parts
  // linked to a class part).
  static constexpr uint32_t kAvecClasseMere = 1;
  static constexpr uint32_t kAvecComposantes = 2;
  // Orders of AbsencesDeRessource, both by resource first.
  static constexpr uint32_t kOrdreMotifPuisDebut = 0;
  static constexpr uint32_t kOrdreDebutPuisMotif = 1;

  // Keeps every reference for its whole life and owns none. AAvecJoursFeries:
  // whether bank holidays close places in the walks to the next open place (a
  // program-wide option).
  TRequetesAbsenceRessource(TXiAbsenceRessource& AAbsences, TXiMotifAbsenceRessource& AMotifs,
                            TXiRelationAbsenceRessourceProf& ARelations, TRequetesPlaces& APlaces,
                            const TParametresGrille& AGrille, const TParametresAnnee& AAnnee,
                            TRequetesRessource& ARessources, TXiCours& ACours,
                            TXiRelationCoursRessource& ALiensCours, TXiPartieDeClasse& AParties,
                            bool AAvecJoursFeries = true);

  // The absences of the resource and of the resources AOptions adds, sorted by
  // kind, resource, then motive and first place (kOrdreMotifPuisDebut, and any
  // unknown order) or first place and motive (kOrdreDebutPuisMotif).
  std::vector<uint32_t> AbsencesDeRessource(TypeGenreRessource AGenre, uint32_t ARessource,
                                            uint32_t AOptions, uint32_t AOrdre);
  // Whether one absence covers the whole range ADebut..AFin; with AAvecParties
  // a class part is absent when its class is.
  bool RessourceAbsenteEntre(TypeGenreRessource AGenre, uint32_t ARessource, bool AAvecParties,
                             uint32_t ADebut, uint32_t AFin);

  // ASlot below PlacesParJour: the resource is absent at that slot of the
  // day; otherwise: its absences cover the whole day.
  bool AbsentALaPlaceDuJour(uint32_t ARessource, TypeGenreRessource AGenre, uint32_t ASlot,
                            TDateTime ADate);
  bool EstAbsenteLeJour(TypeGenreRessource AGenre, uint32_t ARessource, TDateTime ADate);

  // Whether an absence of the resource meets the places in some week of the
  // range (only the weeks of its alternation for a one-week-in-two range);
  // with AAssociation, every such week is added under the absence's number.
  bool AbsencesSurPlaces(TypeGenreRessource AGenre, uint32_t ARessource,
                         TAssociationCardinalDomaine* AAssociation,
                         const TypePlaceEtDuree& APlaceEtDuree);

  // Whether an absence of a resource of the course (for a class part, of its
  // class too) meets the course's places over the weeks of its links; a father
  // course answers for its children. With AAssociation, every absence met is
  // recorded with its weeks.
  bool AbsencesSurCours(uint32_t ACours, const TypePlaceEtDuree& APlaceEtDuree,
                        TAssociationCardinalDomaine* AAssociation);

  // A1 must not start after A2. True when they join: AGenre tells whether
  // AFusion is their merge, or (a cut) A1 ended before A2 with A2 in ASuite.
  bool FusionnerAbsences(uint32_t A1, uint32_t A2, bool AMemeMotif, TypeAbsenceRessource& AFusion,
                         TypeAbsenceRessource& ASuite, TypeGenreFusionAbsences& AGenre);
  bool AbsencesFusionnables(uint32_t A1, uint32_t A2);

  // The first and last places of the absence on working days, as week places
  // with their weeks; false for a missing absence or one without a working day.
  bool BornesOuvreesAbsence(uint32_t AAbsence, uint32_t& APremierePlaceSemaine,
                            uint32_t& ADernierePlaceSemaine, int32_t& APremiereSemaine,
                            int32_t& ADerniereSemaine) const;
  TypeStatutMotif StatutMotifAbsence(uint32_t AAbsence) const;
  TypeDomaine DomaineAbsence(uint32_t AAbsence) const;
  TDateTime DebutAbsence(uint32_t AAbsence);
  TDateTime FinAbsence(uint32_t AAbsence);
  // The absent resource and the resources it takes with it (a class's groups
  // and parts, a part's groups), by kind; empty for a missing absence.
  TypeEnsemblesRessources RessourcesDAbsence(uint32_t AAbsence);

  // Accompanying teachers: C a pupils' absence, T a teacher absence.
  // Whether teachers go with the pupils of C: its kind is one of pupils and its
  // motive makes teachers accompanying.
  bool EstAbsenceAvecAccompagnateurs(uint32_t AClassAbsence) const;
  bool EstAbsenceInduite(uint32_t ATeacherAbsence, uint32_t AClassAbsence);
  bool EstAbsenceInduiteSeulementPar(uint32_t ATeacherAbsence, uint32_t AClassAbsence);
  bool AbsenceInduitePourProfesseur(uint32_t AProf, uint32_t AClassAbsence);
  // Sorted.
  std::vector<uint32_t> ProfesseursAvecAbsenceInduite(uint32_t AClassAbsence);
  // The teacher absences brought about by C alone whose teacher is not kept.
  std::vector<uint32_t> AbsencesInduitesASupprimer(uint32_t AClassAbsence,
                                                   const std::vector<uint32_t>& AConserves);
  // The pupils' absences that AProf accompanies, meeting the places, for
  // which the teacher has no absence of his own.
  std::vector<uint32_t> AbsencesAccompagneesSansAbsenceInduite(uint32_t ADebut, uint32_t AFin,
                                                               uint32_t AProf);

  // The first open year place at or after (before) a week place of a week,
  // moving a day at a time from the start (end) of a closed place's day.
  uint32_t PlaceOuvreeSuivante(uint32_t APlaceSemaine, int32_t ASemaine);
  uint32_t PlaceOuvreePrecedente(uint32_t APlaceSemaine, int32_t ASemaine);

 private:
  const TypeAbsenceRessource* Absence(uint32_t AAbsence) const;
  bool EstMotifAccompagnateur(uint32_t AMotif) const;
  uint32_t PlacesParJour() const { return FGrille.GetPlacesParJour(); }
  // The first year place after the year's last day.
  uint32_t PlaceApresAnnee() const;

  TXiAbsenceRessource& FAbsences;
  TXiMotifAbsenceRessource& FMotifs;
  TXiRelationAbsenceRessourceProf& FRelations;
  TRequetesPlaces& FPlaces;
  const TParametresGrille& FGrille;
  const TParametresAnnee& FAnnee;
  TRequetesRessource& FRessources;
  TXiCours& FCours;
  TXiRelationCoursRessource& FLiensCours;
  TXiPartieDeClasse& FParties;
  bool FAvecJoursFeries;
};

}  // namespace calvane
