#pragma once

// The timetable of a resource: the courses of a teacher, class, part, group
// or room over weeks or on one date (a class also sees its parts' courses, a
// part its class's and linked parts', a room group its rooms'), whether a
// course has a resource, and the subject, weighting, alternation and weighted
// duration a course carries for a resource. Reads the tables at each call;
// holds no state.

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/temps/Duree.h"
#include "schooldata/cours/DomainePar.h"
#include "schooldata/cours/Requetes_Alternance.h"
#include "schooldata/cours/Requetes_Cours.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/ressources/Requetes_Ressource.h"

namespace calvane {

using TypeParentesCours = TEnsemble<TypeParenteCours>;
// Relation numbers a search leaves aside.
using TypeRelationsExclues = std::vector<uint32_t>;

class TRequetesCoursDeRessource : public TRequetesXi {
  CALVANE_CLASSE(TRequetesCoursDeRessource, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesCoursDeRessource(TXiRelationCoursRessource& ARelations,
                            TXiRelationGroupeComposante& AComposantes,
                            TXiRelationCoursSubstitut& ASubstituts, TXiCours& ACours,
                            TXiMatiere& AMatieres, TXiAlternance& AAlternances, TXiSalle& ASalles,
                            TXiPartieDeClasse& AParties, TXiAnnulationCours& AAnnulations,
                            TParametresAnnee& AAnnee, TRequetesPlaces& APlaces,
                            TRequetesRessource& ARessources, TRequetesCours& ARequetesCours,
                            TRequetesAlternance& AAlternancesRequetes,
                            TRequetesDomaines& ADomaines);

  // The product option that lets a class part be reached through the
  // components of a class or part in RessourceAbsenteDuCours.
  void SetLiensPossiblesDansCoursEtGroupe(bool AValeur) { FLiensPossibles = AValeur; }

  // Courses of a resource and of its linked resources over the weeks of ADomaine.
  TypeEnsembleCardinal CoursDeRessource(const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre,
                                        uint32_t ANumero, const TypeDomaine& ADomaine,
                                        TypeEnsembleStatut AStatuts,
                                        TypeParentesCours AParentesExclues, bool ASansParents,
                                        bool ASansComposantes);
  // The courses of the resource in the week of ADate, less the normal courses
  // handed to history that week (cancelled for history or replaced by a
  // history copy); in the order found.
  std::vector<uint32_t> CoursActifsDeRessourceEnSemaine(TypeGenreRessource AGenre, uint32_t ANumero,
                                                        TDateTime ADate,
                                                        TypeEnsembleStatut AStatuts,
                                                        TypeParentesCours AParentesExclues);
  // The courses given on ADate; empty on a closed day (outside the year, a
  // day off of the week, a bank holiday).
  std::vector<uint32_t> CoursDeRessourceALaDate(TypeGenreRessource AGenre, uint32_t ANumero,
                                                TDateTime ADate, TypeEnsembleStatut AStatuts,
                                                TypeParentesCours AParentesExclues);
  // The same, only at the given week places.
  std::vector<uint32_t> CoursDeRessourceALaDateAuxPlaces(TypeGenreRessource AGenre,
                                                         uint32_t ANumero, TDateTime ADate,
                                                         TypeEnsembleStatut AStatuts,
                                                         TypeParentesCours AParentesExclues,
                                                         const TypeEnsembleCardinal& APlaces);
  TypeEnsembleCardinal CoursDeRessourceEtLieesALaDate(const TypeDateEffet& ADateEffet,
                                                      TypeGenreRessource AGenre, uint32_t ANumero,
                                                      TDateTime ADate, TypeEnsembleStatut AStatuts,
                                                      TypeParentesCours AParentesExclues,
                                                      bool ASansParents, bool ASansComposantes);
  TypeEnsembleCardinal CoursDeRessourceEtLieesALaDateAuxPlaces(const TypeDateEffet& ADateEffet,
                                                               TypeGenreRessource AGenre,
                                                               uint32_t ANumero, TDateTime ADate,
                                                               TypeEnsembleStatut AStatuts,
                                                               TypeParentesCours AParentesExclues,
                                                               const TypeEnsembleCardinal& APlaces);

  // Relations of a resource in a course.
  bool RelationDeRessourceDansCours(TypeGenreRessource AGenre, uint32_t ANumero,
                                    uint32_t& ARelation, const TypeRelationsExclues& AExclues,
                                    const TypeDomaine& ADomaine, uint32_t ACours);
  bool RessourceDansCoursOuFils(uint32_t& ARelation, TypeGenreRessource AGenre,
                                const TypeRelationsExclues& AExclues, bool AParFils,
                                const TypeDomaine& ADomaine, uint32_t ACours, uint32_t ANumero);
  bool RessourceDansCours(TypeGenreRessource AGenre, uint32_t ANumero,
                          const TypeRelationsExclues& AExclues, bool AParFils,
                          const TypeDomaine& ADomaine, uint32_t ACours) {
    uint32_t relation = 0;
    return RessourceDansCoursOuFils(relation, AGenre, AExclues, AParFils, ADomaine, ACours,
                                    ANumero);
  }
  bool RelationDeRessourceLieeDansCours(const TypeDateEffet& ADateEffet, uint32_t& ARelation,
                                        const TypeRelationsExclues& AExclues, bool AParFils,
                                        bool AEtroit, bool ALarge, const TypeDomaine& ADomaine,
                                        uint32_t ACours, uint32_t ANumero,
                                        TypeGenreRessource AGenre);
  bool RessourceLieeDansCours(const TypeDateEffet& ADateEffet, const TypeRelationsExclues& AExclues,
                              bool AParFils, bool AEtroit, bool ALarge, const TypeDomaine& ADomaine,
                              uint32_t ACours, uint32_t ANumero, TypeGenreRessource AGenre) {
    uint32_t relation = 0;
    return RelationDeRessourceLieeDansCours(ADateEffet, relation, AExclues, AParFils, AEtroit,
                                            ALarge, ADomaine, ACours, ANumero, AGenre);
  }
  bool RelationDeRessourceLieeHorsGenres(const TypeDateEffet& ADateEffet, uint32_t& ARelation,
                                         const TypeRelationsExclues& AExclues,
                                         TEnsemble<TypeGenreRessource> AGenresExclus,
                                         bool AGroupeSallesEntier, bool AAvecGroupes,
                                         bool AAvecParents, bool AAvecComposantes,
                                         const TypeDomaine& ADomaine, TypeGenreRessource AGenre,
                                         uint32_t ANumero, uint32_t ACours);
  // True when no linked resource of the resource is in the course over
  // ADomaine; always true for a room of several occurrences.
  bool RessourceAbsenteDuCours(const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre,
                               bool ASansComposantes, const TypeDomaine& ADomaine, uint32_t ACours,
                               uint32_t ANumero);
  // The most relations of the kind the course has for the resource in one week.
  int32_t NombreMaxRelationsParSemaine(TypeGenreRessource AGenre, uint32_t ANumero, bool AAvecLiees,
                                       const TypeDomaine& ADomaine, uint32_t ACours);

  // What a course carries for a resource: a teacher's own link value when he
  // has exactly one, the course's otherwise.
  uint32_t MatiereDeCoursPourRessource(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                       const TypeDomaine& ADomaine, uint32_t ANumero,
                                       TypeGenreRessource AGenre);
  uint32_t PonderationDeCoursPourRessource(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                           const TypeDomaine& ADomaine, uint32_t ANumero,
                                           TypeGenreRessource AGenre);
  // With ASimplifier, an alternation that only repeats the course's period
  // over every week gives 0.
  uint32_t AlternanceDeCoursPourRessource(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                          bool ASimplifier, const TypeDomaine& ADomaine,
                                          uint32_t ANumero, TypeGenreRessource AGenre);
  // The collecting steps; raise EExceptionArticleInexistant for a missing course.
  void MatieresDeCoursPourRessource(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                    std::vector<uint32_t>& AListe, const TypeDomaine& ADomaine,
                                    bool AAjouterPropre, uint32_t ANumero,
                                    TypeGenreRessource AGenre);
  void PonderationsDeCoursPourRessource(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                        std::vector<uint32_t>& AListe, const TypeDomaine& ADomaine,
                                        bool AAjouterPropre, uint32_t ANumero,
                                        TypeGenreRessource AGenre);
  void AlternancesDeCoursPourRessource(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                       std::vector<uint32_t>& AListe, const TypeDomaine& ADomaine,
                                       bool AAjouterPropre, uint32_t ANumero,
                                       TypeGenreRessource AGenre);

  // The course's duration for the resource over ADomaine2 ∩ ADomaine1,
  // weighted by its alternation (−1: the one the course carries for it).
  TypeDuree DureeDeCoursPourRessource(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                      int64_t AAlternance, const TypeDomaine& ADomaine1,
                                      const TypeDomaine& ADomaine2, TypeDuree ABase,
                                      uint32_t ANumero, TypeGenreRessource AGenre);

  TypeEnsembleCardinal MatieresDeRessource(const TypeDateEffet& ADateEffet,
                                           TypeGenreRessource AGenre, uint32_t ANumero,
                                           TypeEnsembleStatut AStatuts,
                                           const TypeDomaine& ADomaine);
  // The classes of the course's classes and parts over ADomaine.
  TypeEnsembleCardinal ClassesDeCours(uint32_t ACours, const TypeDomaine& ADomaine);
  std::vector<TypeGenreRessourceEtNumero> RessourcesLieesPourCours(const TypeDateEffet& ADateEffet,
                                                                   TypeGenreRessource AGenre,
                                                                   bool AAvecComposantes,
                                                                   bool AGroupeSallesEntier,
                                                                   uint32_t ANumero);
  TypeEnsembleCardinal RelationsDeRessourceEtLiees(const TypeDateEffet& ADateEffet,
                                                   TypeGenreRessource AGenre, bool AGroupesSeuls,
                                                   bool AAvecComposantes, bool AGroupeSallesEntier,
                                                   const TypeDomaine& ADomaine,
                                                   TypeEnsembleStatut AStatuts, uint32_t ANumero);
  TypeEnsembleCardinal CoursDeRessourceEtLiees(const TypeDateEffet& ADateEffet,
                                               TypeGenreRessource AGenre, bool AGroupeSallesEntier,
                                               const TypeDomaine& ADomaine,
                                               TypeEnsembleStatut AStatuts, uint32_t ANumero);
  // Course → the weeks of ADomaine its relations to the resource cover.
  std::unique_ptr<TDomainePar<uint32_t>> DomainesDesCoursDeRessource(
      const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre, bool AGroupeSallesEntier,
      const TypeDomaine& ADomaine, TypeEnsembleStatut AStatuts, uint32_t ANumero);

 private:
  using TMembre = uint32_t TypeCours::*;
  using TValeurLien = uint32_t TypeRelationCoursRessource::*;

  std::vector<TypeGenreRessourceEtNumero> Liees(const TypeDateEffet& ADateEffet,
                                                TypeGenreRessource AGenre, uint32_t ANumero,
                                                bool AAvecComposantes, bool AAvecParents,
                                                bool AAvecGroupes = false,
                                                bool AGroupeSallesEntier = false);
  // A predefined week of the school year kept by CoursDeRessourceALaDate:
  // the week, and false for a closed day.
  bool SemaineDeDate(TDateTime ADate, int32_t& ASemaine);
  std::vector<uint32_t> CoursALaDate(TypeGenreRessource AGenre, uint32_t ANumero, TDateTime ADate,
                                     TypeEnsembleStatut AStatuts,
                                     TypeParentesCours AParentesExclues,
                                     const TypeEnsembleCardinal* APlaces);
  bool ValeurLienRenseignee(TValeurLien AChamp, uint32_t AValeur) const;
  void ValeursDeCoursPourRessource(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                   std::vector<uint32_t>& AListe, const TypeDomaine& ADomaine,
                                   bool AAjouterPropre, uint32_t ANumero, TypeGenreRessource AGenre,
                                   TMembre AChampCours, TValeurLien AChampLien);
  uint32_t ValeurDeCoursPourRessource(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                      const TypeDomaine& ADomaine, uint32_t ANumero,
                                      TypeGenreRessource AGenre, bool AComposantesPartie,
                                      TMembre AChampCours, TValeurLien AChampLien);

  TXiRelationCoursRessource& FRelations;
  TXiRelationGroupeComposante& FComposantes;
  TXiRelationCoursSubstitut& FSubstituts;
  TXiCours& FCours;
  TXiMatiere& FMatieres;
  TXiAlternance& FAlternances;
  TXiSalle& FSalles;
  TXiPartieDeClasse& FParties;
  TXiAnnulationCours& FAnnulations;
  TParametresAnnee& FAnnee;
  TRequetesPlaces& FPlaces;
  TRequetesRessource& FRessources;
  TRequetesCours& FRequetesCours;
  TRequetesAlternance& FRequetesAlternance;
  TRequetesDomaines& FDomaines;
  bool FLiensPossibles = false;
};

}  // namespace calvane
