/*
 * Decides whether a row named in a write is within the reach of one user of one space. Atteint
 * picks a path by kind of row: absences, latenesses and internships are brought back to their
 * pupil, assessments to their service, and that pupil or service is then compared with what the
 * base links to the user. A teacher's services, lessons and their pupils are read on first need
 * and kept in the object, so later changes to the base are not seen by it. Lookups that find no
 * table or no row give null, 0 or an empty set, which the comparisons take as no link.
 */
#include "sessions/securite/PorteeSaisie.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/eleves/InfoNaissance.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/equipes/Requetes_EquipePedagogique.h"
#include "schooldata/internet/GenreInternetPublic.h"
#include "schooldata/internet/Requetes_Actualite.h"
#include "schooldata/notation/Requetes_ExecutionQCM.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/stages/TableMrv_RelationStageMaitreDeStage.h"
#include "schooldata/stages/TableMrv_RelationStageProfesseur.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/securite/I_BaseControleSecuriteHttp.h"

namespace calvane {

namespace {

using G = TypeLigneNommeeSaisie;

// Null for a null base and for a table that is not an X, so each caller tests the result before
// using it.
template <class X>
X* TablePortee(TBaseXi* ABase) {
  return ABase ? dynamic_cast<X*>(ABase->GetTableFromType(X::ClasseStatique())) : nullptr;
}

bool Contient(const std::vector<uint32_t>& ANumeros, uint32_t ANumero) {
  return std::find(ANumeros.begin(), ANumeros.end(), ANumero) != ANumeros.end();
}

// The readers' public of each space that marks news items read, as its news page reads them.
constexpr std::pair<TypeGenreEspace, TypeGenreInternetPublic> KPublicsEspaces[] = {
    {Espace_Professeur, InternetPublic_Professeur},
    {Espace_Parent, InternetPublic_Parent},
    {Espace_Eleve, InternetPublic_Eleve},
    {Espace_Entreprise, InternetPublic_MaitreDeStage},
    {Espace_Academie, InternetPublic_Inspecteur},
};

// The query objects belong to TBaseXiMrv, so a base of another class, like a null one, gives null
// here.
template <class R>
R* RequetesPortee(TBaseXi* ABase) {
  auto* base = dynamic_cast<TBaseXiMrv*>(ABase);
  return base ? base->Requetes<R>() : nullptr;
}

}  // namespace

// Both pointers are kept as given and may be null. The object does not own them, so they have to
// outlive it.
TPorteeSaisie::TPorteeSaisie(TBaseXi* ABase, IBaseControleSecuriteHttp* ARelations,
                             TypeGenreEspace AGenreEspace, uint32_t AUtilisateur, uint32_t AMembre)
    : FBase(ABase),
      FRelations(ARelations),
      FGenreEspace(AGenreEspace),
      FUtilisateur(AUtilisateur),
      FMembre(AMembre) {}

// When this is true, FUtilisateur is used as a teacher's row number in the lookups below.
bool TPorteeSaisie::EstEnseignant() const {
  return FGenreEspace == Espace_Professeur || FGenreEspace == Mobile_Professeur;
}

// The order of the tests matters. Pupils, absences, latenesses, internships, quiz runs and news
// items are judged in every space, so they come before the early return for users who are not
// teachers.
bool TPorteeSaisie::Atteint(TypeLigneNommeeSaisie AGenre, uint32_t ANumero,
                            const std::vector<uint32_t>& AServices,
                            const std::vector<uint32_t>& ACours) {
  if (AGenre == G::Eleve) return EleveAtteint(ANumero, AServices, ACours);
  // An absence or a lateness is its pupil's: whoever does not reach him does not reach it.
  if (AGenre == G::Absence || AGenre == G::Retard) {
    // The test for 0 is needed even for staff: EleveAtteint accepts any pupil number from them, so
    // without it an absence that does not exist would pass.
    const uint32_t eleve = EleveDeLigne(AGenre, ANumero);
    return eleve != 0 && EleveAtteint(eleve, AServices, ACours);
  }
  if (AGenre == G::Stage) return StageAtteint(ANumero, AServices, ACours);
  if (AGenre == G::ExecutionQCM) return ExecutionAtteinte(ANumero);
  if (AGenre == G::Actualite) return ActualiteAtteinte(ANumero);
  // Outside the teachers' spaces, services, lessons and classes are named as the space's
  // own requests show them; the pupils they hold are what is compared.
  if (!EstEnseignant()) return true;
  switch (AGenre) {
    case G::Service:
    case G::Devoir:
    case G::Evaluation: {
      // The three kinds share one check because each comes down to a service: assessment 30 of
      // service 5 is reached exactly when service 5 is. A missing assessment gives 0 and is
      // refused.
      const uint32_t service = ServiceDeLigne(AGenre, ANumero);
      return service != 0 && ServiceAtteint(service);
    }
    case G::Cours:
      return CoursAtteint(ANumero);
    case G::Classe:
    case G::Groupe:
      return ClasseOuGroupeAtteint(AGenre, ANumero);
    // These kinds have already returned above. Listing them instead of writing a default lets a
    // compiler warn when a new kind is added to the enumeration.
    case G::Eleve:
    case G::Absence:
    case G::Retard:
    case G::ExecutionQCM:
    case G::Actualite:
    case G::Stage:
      break;
  }
  return false;
}

// Following the internship weighs differently by space. For a tutor it is required but not enough,
// since the pupil must still pass EleveAtteint. For a teacher it is enough by itself, whatever
// services or lessons are named beside it; one who does not follow it can still reach it through
// its pupil.
bool TPorteeSaisie::StageAtteint(uint32_t AStage, const std::vector<uint32_t>& AServices,
                                 const std::vector<uint32_t>& ACours) {
  // A tutor reaches, of his intern's internships, those he follows; a teacher who follows one
  // reaches it, whether he teaches its pupil or not.
  if (FGenreEspace == Espace_Entreprise) {
    auto* tuteurs = TablePortee<TXiRelationStageMaitreDeStage>(FBase);
    if (!tuteurs || !Contient(tuteurs->MaitresDeStageDeStage(AStage), FUtilisateur)) return false;
  }
  if (EstEnseignant())
    if (auto* suivis = TablePortee<TXiRelationStageProfesseur>(FBase);
        suivis && suivis->EstProfesseurDeStage(AStage, FUtilisateur))
      return true;
  const uint32_t eleve = EleveDeLigne(G::Stage, AStage);
  return eleve != 0 && EleveAtteint(eleve, AServices, ACours);
}

// Staff pass before the run is even looked up. A teacher is judged by the run's assessment or else
// its lesson, a pupil by the list of those concerned or, for a revision run, by his lessons.
bool TPorteeSaisie::ExecutionAtteinte(uint32_t AExecution) {
  if (FGenreEspace == Espace_Etablissement) return true;
  auto* executions = TablePortee<TXiExecutionQCM>(FBase);
  auto* requetes = RequetesPortee<TRequetesExecutionQCM>(FBase);
  if (!executions || !requetes || !executions->ArticleExiste(AExecution)) return false;
  const TypeExecutionQCM& execution = executions->Donnees(AExecution);
  // The lesson whose homework-book entry holds the run's homework or lesson content.
  const auto coursDeLExecution = [&]() -> uint32_t {
    // Goes from the run to its relation row, from there to the homework-book entry, then to the
    // lesson: relation 12 with entry 5 of lesson 40 gives 40. A missing row on the way gives 0,
    // which both uses below refuse.
    auto* liens = TablePortee<TXiRelationCahierDeTexteElement>(FBase);
    auto* cahiers = TablePortee<TXiCahierDeTexte>(FBase);
    if (!liens || !cahiers || !liens->ArticleExiste(execution.NumeroRelationCDTElement)) return 0;
    const uint32_t cahier = liens->Donnees(execution.NumeroRelationCDTElement).NumeroCahierDeTexte;
    return cahiers->ArticleExiste(cahier) ? cahiers->Donnees(cahier).NumeroCours : 0;
  };
  if (EstEnseignant()) {
    // A run tied to an assessment is judged by that assessment's service alone; the lesson is not
    // tried when the service is out of reach.
    if (execution.NumeroDevoir != 0) {
      const uint32_t service = ServiceDeLigne(G::Devoir, execution.NumeroDevoir);
      return service != 0 && ServiceAtteint(service);
    }
    const uint32_t cours = coursDeLExecution();
    return cours != 0 && CoursAtteint(cours);
  }
  // Only the pupils answer a run.
  if (FGenreEspace != Espace_Eleve && FGenreEspace != Mobile_Eleve) return false;
  // The binary search needs this list in ascending order, unlike Contient, which accepts any
  // order.
  const std::vector<uint32_t> concernes = requetes->ElevesConcernes(AExecution);
  if (std::binary_search(concernes.begin(), concernes.end(), FUtilisateur)) return true;
  // The lesson opens only revision runs: for any other run, a pupil outside the list is refused
  // even if he attends the lesson.
  if (!requetes->EstDeRevision(AExecution)) return false;
  const uint32_t cours = coursDeLExecution();
  return cours != 0 && EleveDuCours(FUtilisateur, cours);
}

bool TPorteeSaisie::ActualiteAtteinte(uint32_t AActualite) {
  if (FGenreEspace == Espace_Etablissement) return true;
  auto* requetes = RequetesPortee<TRequetesActualite>(FBase);
  // A space without a pair in the table, such as the mobile ones, finds no readers' public and is
  // refused below.
  const auto* lecteurs =
      std::find_if(std::begin(KPublicsEspaces), std::end(KPublicsEspaces),
                   [&](const auto& AEspace) { return AEspace.first == FGenreEspace; });
  if (!requetes || lecteurs == std::end(KPublicsEspaces)) return false;
  // The families and the companies read through the pupil they follow.
  const bool parEleve = FGenreEspace == Espace_Parent || FGenreEspace == Espace_Eleve ||
                        FGenreEspace == Espace_Entreprise;
  // The two numbers passed come from different sources: a parent 12 whose call is signed with
  // member 40 is given the news of resource 40, filtered by the parents' public. A teacher or an
  // inspector is looked up under his own number.
  return Contient(
      requetes->ActualitesDeRessource(parEleve ? FMembre : FUtilisateur, lecteurs->second),
      AActualite);
}

// Any kind other than an absence or an internship is looked up among the latenesses, so callers
// must pass one of these three kinds.
uint32_t TPorteeSaisie::EleveDeLigne(TypeLigneNommeeSaisie AGenre, uint32_t ANumero) const {
  if (AGenre == G::Absence) {
    auto* absences = TablePortee<TXiAbsenceEleve>(FBase);
    return absences && absences->ArticleExiste(ANumero) ? absences->Donnees(ANumero).NumeroEleve
                                                        : 0;
  }
  if (AGenre == G::Stage) {
    auto* stages = TablePortee<TXiStage>(FBase);
    return stages && stages->ArticleExiste(ANumero) ? stages->Donnees(ANumero).NumeroEleve : 0;
  }
  auto* retards = TablePortee<TXiRetard>(FBase);
  return retards && retards->ArticleExiste(ANumero) ? retards->Donnees(ANumero).NumeroEleve : 0;
}

// A service's number comes back as it is, without a check that the row exists; ServiceAtteint
// makes that check. The assessment kinds give 0 when their row or table is missing.
uint32_t TPorteeSaisie::ServiceDeLigne(TypeLigneNommeeSaisie AGenre, uint32_t ANumero) const {
  switch (AGenre) {
    case G::Service:
      return ANumero;
    case G::Devoir: {
      auto* devoirs = TablePortee<TXiDevoir>(FBase);
      return devoirs && devoirs->ArticleExiste(ANumero) ? devoirs->Donnees(ANumero).NumeroService
                                                        : 0;
    }
    case G::Evaluation: {
      auto* evaluations = TablePortee<TXiEvaluation>(FBase);
      return evaluations && evaluations->ArticleExiste(ANumero)
                 ? evaluations->Donnees(ANumero).NumeroService
                 : 0;
    }
    default:
      return 0;
  }
}

bool TPorteeSaisie::ServiceAtteint(uint32_t AService) {
  auto* services = TablePortee<TXiService>(FBase);
  // The existence test has to come first, because the number may come straight from the request
  // through ServiceDeLigne.
  if (!services || !services->ArticleExiste(AService)) return false;
  // The teacher of the service, of its subject's service, a co-teacher, or the teacher of one
  // of its class parts.
  return services->EstProfesseurDuService(AService, FUtilisateur) ||
         services->EstProfesseurEnCoEnseignement(AService, FUtilisateur) ||
         !services->ListerServicesFilsDuProfesseur(AService, FUtilisateur).empty();
}

bool TPorteeSaisie::CoursAtteint(uint32_t ACours) {
  auto* liens = TablePortee<TXiRelationCoursRessource>(FBase);
  return liens && liens->ProfesseursDeCours(ACours).Contains(FUtilisateur);
}

// Tries three links in turn and stops at the first that holds: principal teacher (classes only), a
// service, a lesson. The principal teachers' table is optional and its absence only skips that
// link, whereas the two other tables are required.
bool TPorteeSaisie::ClasseOuGroupeAtteint(TypeLigneNommeeSaisie AGenre, uint32_t ANumero) {
  auto* services = TablePortee<TXiService>(FBase);
  auto* liens = TablePortee<TXiRelationCoursRessource>(FBase);
  if (!services || !liens) return false;
  auto* principaux = TablePortee<TXiRelationClassePP>(FBase);
  if (AGenre == G::Classe && principaux &&
      principaux->EstProfesseurPrincipal(FUtilisateur, ANumero))
    return true;
  const TypeGenreRessource genre =
      AGenre == G::Classe ? TypeGenreRessource::Classe : TypeGenreRessource::Groupe;
  // A service is compared by its one resource of the kind, a lesson by a set, since it can bring
  // several classes or groups together.
  for (uint32_t service : ServicesDuProfesseur())
    if (services->GetRessourceDuGenre(service, genre) == ANumero) return true;
  for (uint32_t cours : CoursDuProfesseur())
    if (liens->RessourcesDeGenre(cours, genre).Contains(ANumero)) return true;
  return false;
}

bool TPorteeSaisie::EleveAtteint(uint32_t AEleve, const std::vector<uint32_t>& AServices,
                                 const std::vector<uint32_t>& ACours) {
  // The switch settles every space but the teachers', whose two cases go on to the checks below. A
  // space not listed reaches no pupil.
  switch (FGenreEspace) {
    case Espace_Professeur:
    case Mobile_Professeur:
      break;
    case Espace_Parent:
    case Mobile_Parent:
      return FRelations && FRelations->EstEleveDuResponsable(AEleve, FUtilisateur);
    case Espace_Eleve:
    case Mobile_Eleve:
      return AEleve == FUtilisateur;
    case Espace_Entreprise:
      return FRelations && FRelations->EleveEnStageAvecMaitreDeStage(AEleve, FUtilisateur);
    case Espace_Etablissement:
      return true;
    default:
      return false;
  }
  // Named services or lessons replace the wide check instead of adding to it: with service 5
  // named, a pupil the teacher has only in service 8 is refused, even if he is the pupil's
  // principal teacher. The named rows are taken as given here; whether the teacher reaches them is
  // for separate calls of Atteint.
  if (!AServices.empty() || !ACours.empty())
    return std::any_of(AServices.begin(), AServices.end(),
                       [&](uint32_t AService) { return EleveDuService(AEleve, AService); }) ||
           std::any_of(ACours.begin(), ACours.end(),
                       [&](uint32_t ACoursNomme) { return EleveDuCours(AEleve, ACoursNomme); });
  // This single query is tried first because the steps after it may have to build the pupil set of
  // each service and lesson.
  auto* equipes = RequetesPortee<TRequetesEquipePedagogique>(FBase);
  if (equipes && equipes->EstProfPrincipalDUneClasseDeLEleve(FUtilisateur, AEleve)) return true;
  // These references stay valid during the searches: each list is filled once, and the searches
  // add only to the two maps of pupils.
  const std::vector<uint32_t>& services = ServicesDuProfesseur();
  const std::vector<uint32_t>& cours = CoursDuProfesseur();
  return std::any_of(services.begin(), services.end(),
                     [&](uint32_t AService) { return EleveDuService(AEleve, AService); }) ||
         std::any_of(cours.begin(), cours.end(), [&](uint32_t ACoursDuProfesseur) {
           return EleveDuCours(AEleve, ACoursDuProfesseur);
         });
}

bool TPorteeSaisie::EleveDuService(uint32_t AEleve, uint32_t AService) {
  return ElevesDuService(AService).Contains(AEleve);
}

bool TPorteeSaisie::EleveDuCours(uint32_t AEleve, uint32_t ACours) {
  return ElevesDuCours(ACours).Contains(AEleve);
}

// The entry is created empty, and filled only by the call that creates it. Without the query
// object it stays empty, so the service has no pupils for the rest of the object's life. The
// returned reference survives later insertions, as std::map does not move its elements.
const TypeEnsembleCardinal& TPorteeSaisie::ElevesDuService(uint32_t AService) {
  auto [eleves, nouveau] = FElevesParService.try_emplace(AService);
  auto* notation = RequetesPortee<TRequetesServiceNotation>(FBase);
  if (nouveau && notation) {
    // FBase can be dereferenced here because notation is non-null only for a non-null base.
    // Without year parameters, the period runs from 0 to DateInfinie instead of the year's first
    // and last dates.
    const auto* annee = ParametresDeBaseSiPresent<TParametresAnnee>(*FBase);
    eleves->second =
        notation->ListerElevesDuService(AService, annee ? annee->GetPremiereDate() : 0,
                                        annee ? annee->GetDerniereDate() : DateInfinie);
  }
  return eleves->second;
}

// Kept per lesson in the same way as ElevesDuService, but gathered from the lesson's resources:
// class 3 with pupils {10, 11} and group 8 with {11, 12} give {10, 11, 12}. Enrolments count
// whatever their dates, so a pupil who left a class during the year is still included.
const TypeEnsembleCardinal& TPorteeSaisie::ElevesDuCours(uint32_t ACours) {
  auto [eleves, nouveau] = FElevesParCours.try_emplace(ACours);
  auto* liens = TablePortee<TXiRelationCoursRessource>(FBase);
  auto* inscriptions = TablePortee<TXiRelationRessourceEleve>(FBase);
  if (nouveau && liens && inscriptions)
    for (TypeGenreRessource genre : {TypeGenreRessource::Classe, TypeGenreRessource::Groupe,
                                     TypeGenreRessource::PartieDivision})
      for (uint32_t ressource : liens->RessourcesDeGenre(ACours, genre).Items())
        for (uint32_t eleve : inscriptions->ElevesDeRessourceToutesDates(ressource, genre).Items())
          eleves->second.Add(eleve);
  // A part of a support partition stands for its whole class: its teacher chooses, week by
  // week, which of the class's pupils attend its lessons.
  auto* parties = TablePortee<TXiPartieDeClasse>(FBase);
  // This second pass only adds to the first. If support part 21 of class 3 lists pupil 10 alone
  // and the class has 10 and 11, then 11 joins the set.
  if (nouveau && liens && inscriptions && parties)
    for (uint32_t partie :
         liens->RessourcesDeGenre(ACours, TypeGenreRessource::PartieDivision).Items())
      if (parties->ValeurPartition(partie))
        for (uint32_t eleve : inscriptions
                                  ->ElevesDeRessourceToutesDates(parties->NumeroClasse(partie),
                                                                 TypeGenreRessource::Classe)
                                  .Items())
          eleves->second.Add(eleve);
  return eleves->second;
}

const std::vector<uint32_t>& TPorteeSaisie::ServicesDuProfesseur() {
  // The flag, not an empty list, tells that the read was done; otherwise a teacher without
  // services would be read again at each call. It is set before the table is looked up, so a
  // missing table is not tried again either.
  if (!FServicesLus) {
    FServicesLus = true;
    if (auto* services = TablePortee<TXiService>(FBase))
      FServices = services->ListerServicesDuProfesseurAvecCoEnseignement(FUtilisateur);
  }
  return FServices;
}

// Several relation rows can link the teacher to one lesson, so each lesson is kept once: rows for
// lessons 40, 40 and 41 give {40, 41}. The flag works as in ServicesDuProfesseur.
const std::vector<uint32_t>& TPorteeSaisie::CoursDuProfesseur() {
  if (!FCoursLus) {
    FCoursLus = true;
    if (auto* liens = TablePortee<TXiRelationCoursRessource>(FBase))
      for (uint32_t lien : liens->NumerosDeRessource(TypeGenreRessource::Professeur, FUtilisateur))
        if (!Contient(FCours, liens->Donnees(lien).NumeroCours))
          FCours.push_back(liens->Donnees(lien).NumeroCours);
  }
  return FCours;
}

}  // namespace calvane
