/*
 * Computes which teachers teach a class, a part, a group or a student, and in the other direction
 * the classes, groups and subjects of a teacher. The team queries all come down to
 * EquipePedagogique, which unites head teachers, teachers of courses and teachers of services in
 * one set. The variants for a class, a group or a student only choose its flags, weeks and
 * resources. When durations are wanted, the caller's AMatieres list is filled along the way.
 * Everything but the two head teacher tests on a student needs AttacherSources to have been called
 * first.
 */
#include "schooldata/equipes/Requetes_EquipePedagogique.h"

#include "foundation/erreurs/ExceptionsStandard.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/cours/Requetes_Cours.h"
#include "schooldata/cours/Requetes_CoursDeRessource.h"
#include "schooldata/cours/Requetes_Substituts.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/equipes/ListeCoursProfDomaine.h"
#include "schooldata/groupes/Requetes_Groupe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/ressources/ListeMatiereDureeParRessource.h"
#include "schooldata/ressources/Requetes_Ressource.h"

namespace calvane {

namespace {

const TypeDateEffet kAnneeEntiere{};

// Used by MatieresEnseignees alone. Cancelled teaching is included, so a subject still counts as
// taught when its courses were cancelled.
constexpr TypeEnsembleStatut kStatutsEnseignes{EnseignementNormal, EnseignementRemplacement,
                                               EnseignementAnnule, EnseignementPermanence,
                                               EnseignementHistorique};

}  // namespace

TRequetesEquipePedagogique::TRequetesEquipePedagogique(TRequetesEleve& AEleves,
                                                       TXiRelationClassePP& AProfsPrincipaux)
    : FEleves(AEleves), FProfsPrincipaux(AProfsPrincipaux) {}

// The single gate to the attached sources: a query made too early ends in an exception here
// instead of a null access. The reference points into this object, so callers take it afresh in
// each method and do not keep it.
TSourcesEquipePedagogique& TRequetesEquipePedagogique::Sources() {
  if (!FSources) throw Exception("Sources des équipes pédagogiques non fournies");
  return *FSources;
}

// Looks at the one class the student queries give for the year. A student without a class yields 0
// and the answer is false.
bool TRequetesEquipePedagogique::EstProfPrincipalDeLEleve(uint32_t AProfesseur, uint32_t AEleve) {
  if (AProfesseur == 0) return false;
  const uint32_t classe = FEleves.ClasseDEleveSurAnnee(AEleve);
  return classe != 0 && FProfsPrincipaux.EstProfesseurPrincipal(AProfesseur, classe);
}

// Differs from EstProfPrincipalDeLEleve in that each of the student's classes of the year is
// tried, so being head teacher of one of them is enough.
bool TRequetesEquipePedagogique::EstProfPrincipalDUneClasseDeLEleve(uint32_t AProfesseur,
                                                                    uint32_t AEleve) {
  if (AProfesseur == 0) return false;
  for (uint32_t classe : FEleves.ClassesDEleveSurAnnee(AEleve))
    if (FProfsPrincipaux.EstProfesseurPrincipal(AProfesseur, classe)) return true;
  return false;
}

// Adds to AProfesseurs the teachers of the courses held by the resource and by those linked to it.
// Without durations, being on a course is enough. With durations, a teacher is added only for
// weeks that are attended, not cancelled and not yet counted, and those weeks also feed AMatieres.
// AProfesseurs is added to, never emptied.
void TRequetesEquipePedagogique::ProfesseursDesCours(
    TypeGenreRessource AGenre, uint32_t ARessource, const TypeDomaine& ADomaine,
    bool AAvecClasseDePartie, bool AAvecPartiesDeClasse, bool AAvecHeures,
    TListeMatiereDureeParRessource* AMatieres, TypeEnsembleStatut AStatuts,
    TypeCausesAnnulationCours ACauses, TypeEnsembleCardinal& AProfesseurs) {
  TSourcesEquipePedagogique& s = Sources();
  // Durations need a list to go into: with a null AMatieres the request falls back to plain
  // listing, which keeps the later use of the pointer valid.
  const bool avecHeures = AAvecHeures && AMatieres != nullptr;
  // Shared by all the linked resources of this call, since the same course can come up once for a
  // class and again for one of its parts.
  TListeCoursProfDomaine comptees;
  TypeListeGenreRessourceEtNumero liees;
  // A class can bring in its parts and a part its class, each only on request. The flags are tied
  // to the genre, so for a group both are off.
  s.Ressources.RessourcesLiees(kAnneeEntiere, AGenre, ARessource,
                               AGenre == TypeGenreRessource::Classe && AAvecPartiesDeClasse,
                               AGenre == PartieDivision && AAvecClasseDePartie, false, false,
                               liees);
  TypeParentesCours peres;
  peres.Inclure(CoursPere);
  for (const TypeGenreRessourceEtNumero& liee : liees.VersTableau()) {
    for (uint32_t cours :
         s.Liens.CoursDeRessource(liee.Genre, liee.Numero, AStatuts, ADomaine, peres, false)) {
      const TypeDomaine avecRessource =
          s.Liens.DomaineCoursAvecRessource(liee.Genre, liee.Numero, cours, ADomaine) * ADomaine;
      TypeEnsemblesRessources ensembles;
      s.CoursDeRessource.RessourcesDeCoursPourRessource(kAnneeEntiere, Professeur, ensembles, false,
                                                        ADomaine, false, false, false, false,
                                                        liee.Numero, liee.Genre, cours, false);
      // Matters only when durations are counted: without them, a teacher whose weeks are all
      // cancelled is still listed.
      const TypeDomaine annulees = s.Substituts.DomaineAnnuleCours(cours, ADomaine, ACauses);
      for (uint32_t professeur : ensembles[Professeur]) {
        // This test covers teachers found through courses; those from services and head teacher
        // links are added without it.
        if (!s.Professeurs.EstProfesseurReel(professeur)) continue;
        if (!avecHeures) {
          AProfesseurs.Add(professeur);
          continue;
        }
        // Cancelled weeks are joined to the counted ones so that a single subtraction removes
        // both.
        const TypeDomaine dejaComptees =
            comptees.DomainePourLeProfesseurEtLeCours(cours, professeur) + annulees;
        // Suppose the resource attends weeks 1 to 6, the course may take place in weeks 1 to 10,
        // weeks 1 and 2 were counted through the class and week 3 is cancelled. The intersection
        // gives 1 to 6, the subtraction takes out 1 to 3, and weeks 4 to 6 remain.
        const TypeDomaine semaines =
            avecRessource * s.Cours.Article(cours, 1)->DomainePotentiel - dejaComptees;
        // Nothing new for this teacher in this course. An earlier pass may already have added the
        // teacher, and that stays.
        if (semaines.EstVide()) continue;
        AProfesseurs.Add(professeur);
        // Must record the same weeks that are passed to AMatieres below; otherwise the next linked
        // resource would add their duration again.
        comptees.AjouterUnDomaineAuProfPourLeCours(cours, professeur, semaines);
        // Subject and duration are both asked for the remaining weeks only, so the amounts added
        // over several passes do not overlap.
        AMatieres->AjouterUneMatiereAUneRessource(
            professeur,
            s.CoursDeRessource.MatiereDeCoursPourRessource(kAnneeEntiere, cours, semaines,
                                                           professeur, Professeur),
            s.CoursDeRessource.DureeDeCoursPourRessource(
                kAnneeEntiere, cours, -1, TypeDomaine::Plein(), semaines,
                s.RequetesCours.DureeDeCours(cours), professeur, Professeur));
      }
    }
  }
}

// Unites up to three sources in a set, so a teacher found in several appears once. ADomaine,
// AStatuts and ACauses restrict the courses only: head teachers and teachers of services are added
// whatever the weeks, even when ADomaine is empty.
TypeEnsembleCardinal TRequetesEquipePedagogique::EquipePedagogique(
    TypeGenreRessource AGenre, uint32_t ARessource, const TypeDomaine& ADomaine,
    bool AAvecProfsDesServices, bool AAvecProfsPrincipaux, bool AAvecClasseDePartie,
    bool AAvecPartiesDeClasse, bool AAvecHeures, TListeMatiereDureeParRessource* AMatieres,
    TypeEnsembleStatut AStatuts, TypeCausesAnnulationCours ACauses) {
  TSourcesEquipePedagogique& s = Sources();
  TypeEnsembleCardinal professeurs;
  if (AAvecProfsPrincipaux) {
    // Stays 0 for a group, or for a part whose row does not exist, and then no head teacher is
    // added. A part uses the head teachers of its class.
    uint32_t classe = 0;
    if (AGenre == TypeGenreRessource::Classe)
      classe = ARessource;
    else if (AGenre == PartieDivision && s.Parties.ArticleExiste(ARessource))
      classe = s.Parties.NumeroClasse(ARessource);
    if (classe != 0) professeurs.Add(FProfsPrincipaux.ProfesseursPrincipauxDeClasse(classe));
  }
  ProfesseursDesCours(AGenre, ARessource, ADomaine, AAvecClasseDePartie, AAvecPartiesDeClasse,
                      AAvecHeures, AMatieres, AStatuts, ACauses, professeurs);
  // The flag for class parts arrives in ProfesseursDesServicesDeRessource as the one for services
  // of groups, so for a class it widens both the courses and the services searched.
  if (AAvecProfsDesServices)
    professeurs.Add(ProfesseursDesServicesDeRessource(AGenre, ARessource, AMatieres, AAvecHeures,
                                                      AAvecPartiesDeClasse, AAvecClasseDePartie));
  return professeurs;
}

// Takes the full domain and no durations. The empty set of cancellation causes has no influence,
// as cancelled weeks count only with durations.
TypeEnsembleCardinal TRequetesEquipePedagogique::EquipePedagogiqueDeClasse(
    uint32_t AClasse, bool AAvecProfsDesServices, bool AAvecProfsPrincipaux,
    bool AAvecPartiesDeClasse, TypeEnsembleStatut AStatuts) {
  return EquipePedagogique(TypeGenreRessource::Classe, AClasse, TypeDomaine::Plein(),
                           AAvecProfsDesServices, AAvecProfsPrincipaux, false, AAvecPartiesDeClasse,
                           false, nullptr, AStatuts, {});
}

bool TRequetesEquipePedagogique::EstDansEquipePedagogiqueDeClasse(
    uint32_t AProfesseur, uint32_t AClasse, bool AAvecProfsDesServices, bool AAvecProfsPrincipaux,
    bool AAvecPartiesDeClasse, TypeEnsembleStatut AStatuts) {
  // Answers before the sources are needed, so a zero number gives false even when they are not
  // attached.
  if (AProfesseur == 0 || AClasse == 0) return false;
  // Computes the whole team for one membership test. To test many teachers of one class, get the
  // set once and search in it.
  return EquipePedagogiqueDeClasse(AClasse, AAvecProfsDesServices, AAvecProfsPrincipaux,
                                   AAvecPartiesDeClasse, AStatuts)
      .Contains(AProfesseur);
}

TypeEnsembleCardinal TRequetesEquipePedagogique::EquipePedagogiqueDeGroupe(
    uint32_t AGroupe, bool AAvecProfsDesServices, TypeEnsembleStatut AStatuts) {
  return EquipePedagogique(Groupe, AGroupe, TypeDomaine::Plein(), AAvecProfsDesServices, true,
                           false, false, false, nullptr, AStatuts, {});
}

bool TRequetesEquipePedagogique::EstDansEquipePedagogiqueDeGroupe(uint32_t AProfesseur,
                                                                  uint32_t AGroupe,
                                                                  bool AAvecProfsDesServices,
                                                                  TypeEnsembleStatut AStatuts) {
  if (AProfesseur == 0 || AGroupe == 0) return false;
  return EquipePedagogiqueDeGroupe(AGroupe, AAvecProfsDesServices, AStatuts).Contains(AProfesseur);
}

// Unites the teams of the classes over the given weeks; an empty list of classes gives an empty
// set.
TypeEnsembleCardinal TRequetesEquipePedagogique::EquipePedagogiqueDeClasses(
    const std::vector<uint32_t>& AClasses, uint32_t AProfesseurExclu, const TypeDomaine& ADomaine,
    bool AAvecProfsDesServices, bool AAvecProfsPrincipaux, bool AAvecPartiesDeClasse,
    TypeEnsembleStatut AStatuts) {
  TypeEnsembleCardinal professeurs;
  for (uint32_t classe : AClasses)
    professeurs.Add(EquipePedagogique(TypeGenreRessource::Classe, classe, ADomaine,
                                      AAvecProfsDesServices, AAvecProfsPrincipaux, false,
                                      AAvecPartiesDeClasse, false, nullptr, AStatuts, {}));
  // Done once after the union: a teacher removed from one class's team would come back with the
  // next class.
  professeurs.Remove(AProfesseurExclu);
  return professeurs;
}

// Courses alone count here: head teachers and services are left out because they do not depend on
// the weeks.
TypeEnsembleCardinal TRequetesEquipePedagogique::EquipePedagogiqueSurDomaine(
    TypeGenreRessource AGenre, uint32_t ARessource, const TypeDomaine& ADomaine,
    bool AAvecClasseDePartie, bool AAvecPartiesDeClasse, TypeEnsembleStatut AStatuts) {
  return EquipePedagogique(AGenre, ARessource, ADomaine, false, false, AAvecClasseDePartie,
                           AAvecPartiesDeClasse, false, nullptr, AStatuts, {});
}

// Goes through the groups, classes and parts of the student and unites the team of each, limited
// to the weeks the student spends in it. The domain is first turned into a start and an end date,
// the form the student queries take.
TypeEnsembleCardinal TRequetesEquipePedagogique::EquipePedagogiqueDEleve(
    uint32_t AEleve, const TypeDomaine& ADomaine, uint32_t AClasseFiltre,
    TypeCausesAnnulationCours ACauses, TypeEnsembleStatut AStatuts,
    TListeMatiereDureeParRessource* AMatieres, TypeModeGAEV AMode, bool AAvecHeures,
    bool AAvecProfsDesServices, bool AAvecProfsPrincipaux) {
  TSourcesEquipePedagogique& s = Sources();
  TypeEnsembleCardinal professeurs;
  TDateTime debut = 0, fin = 0;
  s.Annee.BornesDomaine(ADomaine, debut, fin);
  for (TypeGenreRessource genre : {Groupe, TypeGenreRessource::Classe, PartieDivision}) {
    for (uint32_t ressource : FEleves.RessourcesDEleve(genre, AEleve, AMode, debut, fin)) {
      // A filter of 0 keeps every resource; otherwise groups and parts are kept only when they
      // belong to that class.
      if (AClasseFiltre != 0 && !RessourceDansClasse(ressource, genre, AClasseFiltre)) continue;
      TypeDomaine semaines;
      // Narrows the weeks for each resource. For a domain of weeks 1 to 8 and a student who joins
      // a group in week 5, the team of that group is computed on weeks 5 to 8 only.
      FEleves.DomaineDEleveDansRessource(AEleve, genre, ressource, debut, fin, true, AMode,
                                         semaines);
      // The links between class and part stay off because the loop visits the student's classes
      // and parts by themselves.
      professeurs.Add(EquipePedagogique(genre, ressource, semaines, AAvecProfsDesServices,
                                        AAvecProfsPrincipaux, false, false, AAvecHeures, AMatieres,
                                        AStatuts, ACauses));
    }
  }
  return professeurs;
}

// Lists the services of the resource and its linked resources, then gathers the teachers of each
// service, co-teachers included. Weeks and course statuses play no part.
TypeEnsembleCardinal TRequetesEquipePedagogique::ProfesseursDesServicesDeRessource(
    TypeGenreRessource AGenre, uint32_t ARessource, TListeMatiereDureeParRessource* AMatieres,
    bool AAvecHeures, bool AAvecServicesDeGroupes, bool AAvecClasseDePartie) {
  TSourcesEquipePedagogique& s = Sources();
  TypeListeGenreRessourceEtNumero liees;
  s.Ressources.RessourcesLiees(kAnneeEntiere, AGenre, ARessource, false,
                               AGenre == PartieDivision && AAvecClasseDePartie,
                               AGenre == PartieDivision, false, liees);
  std::vector<uint32_t> services;
  // Only groups and classes have a branch, so a part yields nothing by itself: its services come
  // through the groups and, on request, the class linked to it.
  for (const TypeGenreRessourceEtNumero& liee : liees.VersTableau()) {
    std::vector<uint32_t> deRessource;
    if (liee.Genre == Groupe)
      deRessource = s.Services.ListerServicesDeGroupe(liee.Numero, true);
    else if (liee.Genre == TypeGenreRessource::Classe)
      deRessource = s.Services.ListerServicesDeClasse(liee.Numero, AAvecServicesDeGroupes);
    services.insert(services.end(), deRessource.begin(), deRessource.end());
  }
  TypeEnsembleCardinal professeurs;
  for (uint32_t service : services)
    for (uint32_t professeur : s.Services.ListerProfesseursEnCoEnseignement(service, true)) {
      professeurs.Add(professeur);
      // Adds the subject with a default duration, so that it shows up for the teacher; the time
      // taught comes from the courses, in ProfesseursDesCours.
      if (AAvecHeures && AMatieres != nullptr)
        AMatieres->AjouterUneMatiereAUneRessource(professeur, s.Services.GetMatiere(service),
                                                  TypeDuree());
    }
  return professeurs;
}

// Used by EquipePedagogiqueDEleve for its class filter.
bool TRequetesEquipePedagogique::RessourceDansClasse(uint32_t ARessource, TypeGenreRessource AGenre,
                                                     uint32_t AClasse) {
  TSourcesEquipePedagogique& s = Sources();
  switch (AGenre) {
    case Groupe:
      return s.Groupes.EstGroupeDeClasse(ARessource, AClasse);
    case TypeGenreRessource::Classe:
      return ARessource == AClasse;
    case PartieDivision:
      // The existence test comes first so that the class number is read only from a row that is
      // there.
      return s.Parties.ArticleExiste(ARessource) && s.Parties.NumeroClasse(ARessource) == AClasse;
    default:
      return false;
  }
}

// Covers the full domain. The link table filters on status and parent kind, then the loop keeps
// the courses whose state is in AEtats; an empty AEtats therefore gives no course.
std::vector<uint32_t> TRequetesEquipePedagogique::CoursDeProfesseur(uint32_t AProfesseur,
                                                                    TypeEnsembleEtatsCours AEtats,
                                                                    TypeEnsembleStatut AStatuts) {
  TSourcesEquipePedagogique& s = Sources();
  TypeParentesCours peres;
  peres.Inclure(CoursPere);
  std::vector<uint32_t> cours;
  for (uint32_t numero : s.Liens.CoursDeRessource(Professeur, AProfesseur, AStatuts,
                                                  TypeDomaine::Plein(), peres, false))
    if (AEtats.Contient(s.Cours.EtatCours(numero))) cours.push_back(numero);
  return cours;
}

// Each of the three sources is switched by its own flag and the results are united; with all three
// off the set is empty. AEtats and AStatuts apply only to the classes found through courses.
TypeEnsembleCardinal TRequetesEquipePedagogique::ClassesDeProfesseur(
    uint32_t AProfesseur, bool AParProfPrincipal, TypeEnsembleEtatsCours AEtats,
    TypeEnsembleStatut AStatuts, bool AClassesDesParties, bool AParCours, bool AParServices) {
  TSourcesEquipePedagogique& s = Sources();
  TypeEnsembleCardinal classes;
  if (AParServices)
    classes.Add(s.Services.ListerClassesDuProfesseur(AProfesseur, !AClassesDesParties));
  if (AParProfPrincipal) classes.Add(FProfsPrincipaux.ClassesDeProfesseurPrincipal(AProfesseur));
  if (AParCours)
    for (uint32_t cours : CoursDeProfesseur(AProfesseur, AEtats, AStatuts)) {
      TypeEnsemblesRessources ensembles;
      // Asks for the resources that are on the course together with this teacher. The one answer
      // serves both the classes and, below, the parts.
      s.CoursDeRessource.RessourcesDeCoursPourRessource(
          kAnneeEntiere, TypeGenreRessource::Classe, ensembles, false, TypeDomaine::Plein(), false,
          false, false, false, AProfesseur, Professeur, cours, false);
      classes.Add(ensembles[TypeGenreRessource::Classe]);
      // Replaces a part by its class: a course given only to part 12 of class 3 adds class 3.
      // Parts without a row or without a class are skipped, so 0 does not enter the set.
      if (AClassesDesParties)
        for (uint32_t partie : ensembles[PartieDivision])
          if (s.Parties.ArticleExiste(partie) && s.Parties.NumeroClasse(partie) != 0)
            classes.Add(s.Parties.NumeroClasse(partie));
    }
  return classes;
}

TypeEnsembleCardinal TRequetesEquipePedagogique::GroupesDeProfesseur(
    uint32_t AProfesseur, bool AParProfPrincipal, TypeEnsembleEtatsCours AEtats,
    TypeEnsembleStatut AStatuts, bool AParCours, bool AParServices) {
  TSourcesEquipePedagogique& s = Sources();
  TypeEnsembleCardinal groupes;
  if (AParServices) groupes.Add(s.Services.ListerGroupesDuProfesseur(AProfesseur));
  // Brings in all the groups of the classes the teacher is head of, including groups the teacher
  // does not teach.
  if (AParProfPrincipal)
    for (uint32_t classe : FProfsPrincipaux.ClassesDeProfesseurPrincipal(AProfesseur))
      groupes.Add(s.Groupes.GroupesDeClasse(classe));
  // Same path as in ClassesDeProfesseur, with groups asked for instead of classes.
  if (AParCours)
    for (uint32_t cours : CoursDeProfesseur(AProfesseur, AEtats, AStatuts)) {
      TypeEnsemblesRessources ensembles;
      s.CoursDeRessource.RessourcesDeCoursPourRessource(
          kAnneeEntiere, Groupe, ensembles, false, TypeDomaine::Plein(), false, false, false, false,
          AProfesseur, Professeur, cours, false);
      groupes.Add(ensembles[Groupe]);
    }
  return groupes;
}

// Joins the subjects of the teacher's courses to those of the teacher's services. AStatuts filters
// the courses only; a subject known from a service is there whatever the statuses.
std::vector<uint32_t> TRequetesEquipePedagogique::MatieresDeProfesseur(
    uint32_t AProfesseur, TypeEnsembleStatut AStatuts) {
  TSourcesEquipePedagogique& s = Sources();
  std::vector<uint32_t> matieres = s.CoursDeRessource
                                       .MatieresDeRessource(kAnneeEntiere, Professeur, AProfesseur,
                                                            AStatuts, TypeDomaine::Plein())
                                       .Items();
  const std::vector<uint32_t> deServices = s.Services.ListerMatieresDuProfesseur(AProfesseur, 0);
  // Plain appending: a subject found both ways stands twice in the list until it goes through the
  // label and code index below.
  matieres.insert(matieres.end(), deServices.begin(), deServices.end());
  return s.Matieres.IndexLibelleCode()->NumerosFiltres(matieres, true);
}

std::vector<uint32_t> TRequetesEquipePedagogique::MatieresEnseignees(uint32_t AProfesseur) {
  return MatieresDeProfesseur(AProfesseur, kStatutsEnseignes);
}

}  // namespace calvane
