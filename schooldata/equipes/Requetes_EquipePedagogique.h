#pragma once

// The teaching team of a class, group, class part or pupil: the teachers of
// its courses over some weeks, with, as asked, the principal teachers of the
// class, the teachers of its grading services and the subjects and hours
// each of them teaches there. Also the classes, groups and subjects of a
// teacher, and whether he is a principal teacher of a pupil's class. Holds
// no data between calls.

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/cours/Requetes_CoursDEleve.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/eleves/Requetes_Eleve.h"

namespace calvane {

class TListeMatiereDureeParRessource;
class TParametresAnnee;
class TRequetesCours;
class TRequetesCoursDeRessource;
class TRequetesGroupe;
class TRequetesRessource;
class TRequetesSubstituts;
class TXiCours;
class TXiMatiere;
class TXiPartieDeClasse;
class TXiProfesseur;
class TXiRelationClassePP;
class TXiRelationCoursRessource;
class TXiService;

// What the team computations read besides the pupils and the principal
// teachers.
struct TSourcesEquipePedagogique {
  TXiProfesseur& Professeurs;
  TXiCours& Cours;
  TXiRelationCoursRessource& Liens;
  TXiPartieDeClasse& Parties;
  TXiMatiere& Matieres;
  TXiService& Services;
  TParametresAnnee& Annee;
  TRequetesGroupe& Groupes;
  TRequetesSubstituts& Substituts;
  TRequetesRessource& Ressources;
  TRequetesCours& RequetesCours;
  TRequetesCoursDeRessource& CoursDeRessource;
};

class TRequetesEquipePedagogique : public TRequetesXi {
  CALVANE_CLASSE(TRequetesEquipePedagogique, TRequetesXi)

 public:
  // Keeps the references for its whole life and owns none.
  TRequetesEquipePedagogique(TRequetesEleve& AEleves, TXiRelationClassePP& AProfsPrincipaux);
  // The timetable and service sources, kept for the object's life; every
  // team, class, group and subject question raises an Exception until they
  // are given.
  void AttacherSources(const TSourcesEquipePedagogique& ASources) { FSources.emplace(ASources); }

  // A principal teacher of the pupil's class over the year; false for teacher
  // 0 and for a pupil without class.
  bool EstProfPrincipalDeLEleve(uint32_t AProfesseur, uint32_t AEleve);
  // A principal teacher of any of the pupil's classes over the year.
  bool EstProfPrincipalDUneClasseDeLEleve(uint32_t AProfesseur, uint32_t AEleve);

  // The teachers of the resource's courses over ADomaine whose status is in
  // AStatuts (father courses left out), with the linked class of a part
  // (AAvecClasseDePartie) or the parts of a class (AAvecPartiesDeClasse);
  // the built-in teacher rows never count. With AAvecHeures and a list, a
  // teacher counts only for the weeks of a course not cancelled for a cause
  // of ACauses, and his subject and weekly time there go to the list, each
  // week of a course once. AAvecProfsPrincipaux adds the principal teachers
  // of a class or of a part's class, AAvecProfsDesServices the teachers of
  // the grading services.
  TypeEnsembleCardinal EquipePedagogique(TypeGenreRessource AGenre, uint32_t ARessource,
                                         const TypeDomaine& ADomaine, bool AAvecProfsDesServices,
                                         bool AAvecProfsPrincipaux, bool AAvecClasseDePartie,
                                         bool AAvecPartiesDeClasse, bool AAvecHeures,
                                         TListeMatiereDureeParRessource* AMatieres,
                                         TypeEnsembleStatut AStatuts,
                                         TypeCausesAnnulationCours ACauses);
  // Over the whole year.
  TypeEnsembleCardinal EquipePedagogiqueDeClasse(uint32_t AClasse, bool AAvecProfsDesServices,
                                                 bool AAvecProfsPrincipaux,
                                                 bool AAvecPartiesDeClasse,
                                                 TypeEnsembleStatut AStatuts);
  // False when the teacher or the class is 0.
  bool EstDansEquipePedagogiqueDeClasse(uint32_t AProfesseur, uint32_t AClasse,
                                        bool AAvecProfsDesServices, bool AAvecProfsPrincipaux,
                                        bool AAvecPartiesDeClasse, TypeEnsembleStatut AStatuts);
  TypeEnsembleCardinal EquipePedagogiqueDeGroupe(uint32_t AGroupe, bool AAvecProfsDesServices,
                                                 TypeEnsembleStatut AStatuts);
  // False when the teacher or the group is 0.
  bool EstDansEquipePedagogiqueDeGroupe(uint32_t AProfesseur, uint32_t AGroupe,
                                        bool AAvecProfsDesServices, TypeEnsembleStatut AStatuts);
  // The union of the classes' teams over ADomaine, less AProfesseurExclu.
  TypeEnsembleCardinal EquipePedagogiqueDeClasses(
      const std::vector<uint32_t>& AClasses, uint32_t AProfesseurExclu, const TypeDomaine& ADomaine,
      bool AAvecProfsDesServices, bool AAvecProfsPrincipaux, bool AAvecPartiesDeClasse,
      TypeEnsembleStatut AStatuts);
  // The course teachers only.
  TypeEnsembleCardinal EquipePedagogiqueSurDomaine(TypeGenreRessource AGenre, uint32_t ARessource,
                                                   const TypeDomaine& ADomaine,
                                                   bool AAvecClasseDePartie,
                                                   bool AAvecPartiesDeClasse,
                                                   TypeEnsembleStatut AStatuts);
  // The teams of the pupil's groups, classes and parts between the first and
  // last dates of ADomaine (within the year), each over the weeks he belongs
  // to it; with AClasseFiltre, only the resources of that class.
  TypeEnsembleCardinal EquipePedagogiqueDEleve(
      uint32_t AEleve, const TypeDomaine& ADomaine, uint32_t AClasseFiltre,
      TypeCausesAnnulationCours ACauses, TypeEnsembleStatut AStatuts,
      TListeMatiereDureeParRessource* AMatieres, TypeModeGAEV AMode, bool AAvecHeures,
      bool AAvecProfsDesServices, bool AAvecProfsPrincipaux);
  // The teachers of the grading services of the resource (a part: of the
  // groups holding it, and of its class with AAvecClasseDePartie), co-teachers
  // included; with AAvecHeures and a list, each service's subject goes to the
  // list with no time. AAvecServicesDeGroupes: a class's services include
  // those of its groups.
  TypeEnsembleCardinal ProfesseursDesServicesDeRessource(
      TypeGenreRessource AGenre, uint32_t ARessource, TListeMatiereDureeParRessource* AMatieres,
      bool AAvecHeures, bool AAvecServicesDeGroupes, bool AAvecClasseDePartie);
  // A group of the class, the class itself, or a part of it; false for other kinds.
  bool RessourceDansClasse(uint32_t ARessource, TypeGenreRessource AGenre, uint32_t AClasse);
  // Ascending: the classes of his grading services (those with a group too
  // only with AClassesDesParties), of which he is a principal teacher, and
  // used with him in his courses of the year whose state and status are
  // given (with AClassesDesParties, the classes of the parts too).
  TypeEnsembleCardinal ClassesDeProfesseur(uint32_t AProfesseur, bool AParProfPrincipal,
                                           TypeEnsembleEtatsCours AEtats,
                                           TypeEnsembleStatut AStatuts, bool AClassesDesParties,
                                           bool AParCours, bool AParServices);
  // The same over groups; a principal teacher gets the groups of his classes.
  TypeEnsembleCardinal GroupesDeProfesseur(uint32_t AProfesseur, bool AParProfPrincipal,
                                           TypeEnsembleEtatsCours AEtats,
                                           TypeEnsembleStatut AStatuts, bool AParCours,
                                           bool AParServices);
  // The subjects of his courses of the year and of his grading services,
  // without repeats, in subject order (label, then code).
  std::vector<uint32_t> MatieresDeProfesseur(uint32_t AProfesseur, TypeEnsembleStatut AStatuts);
  // The same for every status but class councils.
  std::vector<uint32_t> MatieresEnseignees(uint32_t AProfesseur);

 private:
  TSourcesEquipePedagogique& Sources();
  // The course teachers of steps that list the resource and its linked ones.
  void ProfesseursDesCours(TypeGenreRessource AGenre, uint32_t ARessource,
                           const TypeDomaine& ADomaine, bool AAvecClasseDePartie,
                           bool AAvecPartiesDeClasse, bool AAvecHeures,
                           TListeMatiereDureeParRessource* AMatieres, TypeEnsembleStatut AStatuts,
                           TypeCausesAnnulationCours ACauses, TypeEnsembleCardinal& AProfesseurs);
  // The teacher's courses of the year of the given states and statuses.
  std::vector<uint32_t> CoursDeProfesseur(uint32_t AProfesseur, TypeEnsembleEtatsCours AEtats,
                                          TypeEnsembleStatut AStatuts);

  TRequetesEleve& FEleves;
  TXiRelationClassePP& FProfsPrincipaux;
  std::optional<TSourcesEquipePedagogique> FSources;
};

}  // namespace calvane
