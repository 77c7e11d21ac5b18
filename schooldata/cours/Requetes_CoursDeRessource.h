#pragma once

// The timetable of a resource: the courses of a teacher, class, part, group
// or room over weeks or on one date (a class also sees its parts' courses, a
// part its class's and linked parts', a room group its rooms'), whether a
// course has a resource, and the subject, weighting, alternation and weighted
// duration a course carries for a resource. Reads the tables at each call;
// holds no state.

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/temps/Duree.h"
#include "schooldata/cours/DomainePar.h"
#include "schooldata/cours/Requetes_Alternance.h"
#include "schooldata/cours/Requetes_Cours.h"
#include "schooldata/cours/Requetes_Modalite.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/ressources/DeuxRessources.h"
#include "schooldata/ressources/Requetes_Ressource.h"

namespace calvane {

using TypeParentesCours = TEnsemble<TypeParenteCours>;
// Relation numbers a search leaves aside.
using TypeRelationsExclues = std::vector<uint32_t>;
// Kind → the sorted numbers of a course's resources of that kind; kinds
// without resources are left out.
using TypeRessourcesParGenre = std::map<TypeGenreRessource, std::vector<uint32_t>>;
// A child course and how many relations it has for a resource.
struct TypeCoursEtNombreRelations {
  uint32_t Cours = 0;
  int32_t Nombre = 0;
  friend bool operator==(const TypeCoursEtNombreRelations&,
                         const TypeCoursEtNombreRelations&) = default;
};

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
  // The product option that makes RelationsEnConflit count the weeks of a
  // relation once, however many of the course's resources meet it.
  void SetUtiliseFonctionDomaineLien(bool AValeur) { FFonctionDomaineLien = AValeur; }
  // The calendar table and the modality queries, which the base gives after
  // creation; CoursPereIncomplet's period check and PeutEtreCoEnseignement
  // raise an Exception until they are given.
  void SetCalendriers(TXiCalendrier& ACalendriers) { FCalendriers = &ACalendriers; }
  void SetRequetesModalite(TRequetesModalite& AModalites) { FRequetesModalite = &AModalites; }

  // The place a course has when it is not placed: it has no day.
  static constexpr uint32_t kAucunePlace = 0xFFFFFFFF;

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

  // ASiennes, when given, holds every relation of the resource, already read from the relation
  // index (a teacher's subjects read them, and his cousins too).
  TypeEnsembleCardinal MatieresDeRessource(const TypeDateEffet& ADateEffet,
                                           TypeGenreRessource AGenre, uint32_t ANumero,
                                           TypeEnsembleStatut AStatuts, const TypeDomaine& ADomaine,
                                           const std::vector<uint32_t>* ASiennes = nullptr);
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

  // The most relations of the resource (or of a linked one) in each child
  // where it is found over ADomaine; empty when ADomaine is.
  std::vector<TypeCoursEtNombreRelations> NombreRelationsParFils(const TypeDateEffet& ADateEffet,
                                                                 uint32_t APere,
                                                                 const TypeDomaine& ADomaine,
                                                                 uint32_t ANumero,
                                                                 TypeGenreRessource AGenre);

  // The course's resources that the resource meets in it, by kind: for each
  // of its linked resources, the course's resources of the kind asked (with
  // groups, classes and parts for a class or part kind, and their groups'
  // components) over the weeks the linked resource is in the course.
  void RessourcesDeCoursPourRessource(const TypeDateEffet& ADateEffet,
                                      TypeGenreRessource AGenreDemande,
                                      TypeEnsemblesRessources& AEnsembles, bool ACumuler,
                                      const TypeDomaine& ADomaine, bool AGroupeSallesEntier,
                                      bool AAvecGroupes, bool AAvecParents, bool AAvecComposantes,
                                      uint32_t ANumero, TypeGenreRessource AGenre, uint32_t ACours,
                                      bool AAvecComposantesGroupes);
  // Over the whole year; a child also takes its father's groups, and every
  // group brings its components.
  void RessourcesDeCoursParGenreEtendues(uint32_t ACours, TypeEnsemblesRessources& AEnsembles);
  TypeRessourcesParGenre RessourcesParGenreDeCours(uint32_t ACours, const TypeDomaine& ADomaine);
  bool MemesRessourcesParGenre(uint32_t ACours, const TypeRessourcesParGenre& ARessources,
                               const TypeDomaine& ADomaine);
  // The class (or part) relations of the course whose resource is a
  // component of one of its groups; empty for other kinds.
  TypeEnsembleCardinal RelationsDeComposantesDeGroupes(uint32_t ACours, TypeGenreRessource AGenre,
                                                       const TypeDomaine& ADomaine);

  // Bits of GroupeDeComposanteDansCours.
  static constexpr int32_t kComposanteSansGroupe = 1;
  static constexpr int32_t kComposanteParGroupe = 2;
  // How a class or part is in the courses: bit 1 where one of its groups is
  // in the course too, bit 0 where none is. AGroupe is that group when every
  // such course agrees on one, else 0. Other kinds answer 1.
  int32_t GroupeDeComposanteDansCours(TypeGenreRessource AGenre, uint32_t AComposante,
                                      uint32_t& AGroupe, const TypeDomaine& ADomaine,
                                      const std::vector<uint32_t>& ACours);
  bool ComposanteParGroupeDansCours(TypeGenreRessource AGenre, uint32_t AComposante,
                                    uint32_t& AGroupe, const TypeDomaine& ADomaine,
                                    uint32_t ACours);
  bool ComposanteParGroupeDansCours(TypeGenreRessource AGenre, uint32_t AComposante,
                                    const TypeDomaine& ADomaine, uint32_t ACours) {
    uint32_t groupe = 0;
    return ComposanteParGroupeDansCours(AGenre, AComposante, groupe, ADomaine, ACours);
  }
  // Whether some week of ADomaine has the course with the given resources
  // and no other resource that carries pupils.
  bool RessourcesCouvrentCours(TypeGenreRessource AGenre, const std::vector<uint32_t>& ARessources,
                               const TypeDomaine& ADomaine, uint32_t ACours);
  int32_t NombreRelationsSallesDuGroupe(uint32_t ASalle, uint32_t ACours,
                                        const TypeDomaine& ADomaine);

  // Father courses whose children do not carry all the father's resources.
  bool RessourceManquanteDansFils(const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre,
                                  uint32_t ACours, uint32_t ANumero);
  bool RessourceManquanteDansFilsDuPere(uint32_t ACours, bool AAvecSalles);
  bool CoursPereIncomplet(const TypeCours& ACours, bool AAvecControlePeriodes);

  // Groups and co-teaching.
  bool ComposantesDuGroupeUnique(uint32_t ACours, const TypeDomaine& ADomaine);
  bool ComposantesDuGroupeUniqueParPeriode(uint32_t ACours);
  uint32_t GroupeUniqueDeCours(uint32_t ACours, const TypeDomaine& ADomaine);
  bool PeutEtreCoEnseignement(uint32_t ACours, const TypeCours& AArticle, bool& AAvecMatieres,
                              bool AAvecControleGroupe);
  std::vector<uint32_t> FreresAvecMemeProfesseur(uint32_t ACours);
  // True when every course of the group is history (or stands for a history
  // course); the counted courses go to ACours.
  bool GroupeDeCoursHistoriques(uint32_t AGroupe, std::vector<uint32_t>& ACours);

  // The relations of other courses that use the course's resources (or
  // resources linked to them) in the same weeks, each with its weeks of
  // overlap. APlace gives the course's day (kAucunePlace: none).
  std::vector<TypeRelationCoursRessource> RelationsEnConflit(
      const TypeDateEffet& ADateEffet, uint32_t ACours, bool ALimiterAuPotentiel,
      bool AGroupeSallesEntier, const TypeDomaine& ADomaine, uint32_t APlace,
      TypeEnsembleStatut AStatuts);
  // The relations linking the father's other children to parts linked to
  // the parts of AAutreCours, with the weeks that part is in AAutreCours.
  std::vector<TypeRelationCoursRessource> RelationsDesFilsSurPartiesLiees(
      uint32_t APere, uint32_t AAutreCours, const TypeDomaine& ADomaine);

 private:
  using TMembre = uint32_t TypeCours::*;
  // Whether one of ARessources is linked to the course over some week of ADomaine.
  bool CoursAvecRessourceParmi(uint32_t ACours,
                               const std::vector<TypeGenreRessourceEtNumero>& ARessources,
                               const TypeDomaine& ADomaine);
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
  // MatieresDeRessource of a teacher: his links alone say which courses are his and what they
  // give them.
  TypeEnsembleCardinal MatieresDeProfesseur(uint32_t ANumero, TypeEnsembleStatut AStatuts,
                                            const TypeDomaine& ADomaine,
                                            const std::vector<uint32_t>* ASiennes);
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
  TXiCalendrier* FCalendriers = nullptr;
  TRequetesModalite* FRequetesModalite = nullptr;
  bool FLiensPossibles = true;
  bool FFonctionDomaineLien = false;
};

}  // namespace calvane
