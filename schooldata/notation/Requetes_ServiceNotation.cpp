/*
 * Works out which services a pupil follows, and from there how services stand towards periods,
 * teachers, levels and exams. The central path goes from a pupil to his classes between two dates,
 * then to the services of those classes, directly or through his groups; most pupil questions are
 * filters on that list. A group service has no class of its own and is divided into shares, one
 * service with both class and group each; several methods therefore go down to the shares or up to
 * the parent before reading. A number of 0 stands for none, and no result is kept between calls.
 */
#include "schooldata/notation/Requetes_ServiceNotation.h"

#include <algorithm>
#include <functional>
#include <set>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_RelationEvaluationEleve.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/groupes/Requetes_Groupe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationMetaMatiereEleve.h"
#include "schooldata/matieres/TableMrv_RelationNiveauMetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationProfMetaMatiere.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/niveaux/TableMrv_ExamenScolaire.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/Requetes_Coefficient.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/notation/TableMrv_CoefficientGeneral.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_RelationEleveService.h"
#include "schooldata/notation/TableMrv_RelationNiveauPeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/parametres/ParametresBrevet.h"

namespace calvane {

// All dependencies arrive in one struct, so a further table needs a field there as well as a
// member and a line here.
TRequetesServiceNotation::TRequetesServiceNotation(const TSourcesServiceNotation& ASources)
    : FAnnee(ASources.Annee),
      FBrevet(ASources.Brevet),
      FServices(ASources.Services),
      FPeriodesServices(ASources.PeriodesServices),
      FEleves(ASources.Eleves),
      FPeriodes(ASources.Periodes),
      FCoefficientsGeneraux(ASources.CoefficientsGeneraux),
      FCoefficients(ASources.Coefficients),
      FDevoirs(ASources.Devoirs),
      FDevoirsServices(ASources.DevoirsServices),
      FClasses(ASources.Classes),
      FGroupes(ASources.Groupes),
      FBonus(ASources.Bonus),
      FMetaMatieres(ASources.MetaMatieres),
      FPeriodesClasses(ASources.PeriodesClasses),
      FNotes(ASources.Notes),
      FMatieres(ASources.Matieres),
      FNiveaux(ASources.Niveaux),
      FNiveauxPeriodes(ASources.NiveauxPeriodes),
      FTableEleves(ASources.TableEleves),
      FMetaMatieresEleves(ASources.MetaMatieresEleves),
      FSousMatieres(ASources.SousMatieres),
      FExamens(ASources.Examens),
      FNiveauxMetaMatieres(ASources.NiveauxMetaMatieres),
      FProfesseursMetaMatieres(ASources.ProfesseursMetaMatieres),
      FEvaluations(ASources.Evaluations),
      FEvaluationsEleves(ASources.EvaluationsEleves),
      FAppreciations(ASources.Appreciations),
      FAppreciationsAnnuelles(ASources.AppreciationsAnnuelles) {}

// Finds which of the assessment's links to services concerns this pupil: the first whose service
// belongs to his class on the day of the assessment. For an assessment linked to services of
// classes 11 and 12 and a pupil in class 12 that day, it is the link to class 12. ARelation is 0
// whenever the answer is false.
bool TRequetesServiceNotation::RelationDevoirDeLEleve(uint32_t AEleve, uint32_t ADevoir,
                                                      uint32_t& ARelation) {
  ARelation = 0;
  if (!FDevoirs.ArticleExiste(ADevoir)) return false;
  const TypeEnsembleCardinal classes =
      FEleves.ClassesDEleveALaDate(AEleve, FDevoirs.Donnees(ADevoir).DateDevoir);
  // With no class that day, or with two, nothing tells which link is the pupil's, so none is
  // chosen.
  if (classes.Count() != 1) return false;
  const uint32_t classe = classes.Items().front();
  for (uint32_t relation : FDevoirsServices.ListerRelationsDuDevoir(ADevoir))
    if (FServices.GetClasse(FDevoirsServices.Donnees(relation).NumeroService) == classe) {
      ARelation = relation;
      return true;
    }
  return false;
}

uint32_t TRequetesServiceNotation::NumeroRelationDevoirDeLEleve(uint32_t AEleve, uint32_t ADevoir) {
  uint32_t relation = 0;
  // The returned flag can be ignored: relation stays 0 on failure.
  RelationDevoirDeLEleve(AEleve, ADevoir, relation);
  return relation;
}

// The pupil's own service for the assessment, or 0 when his class on that day is not unique or has
// no service linked to it.
uint32_t TRequetesServiceNotation::ServiceDuDevoirPourEleve(uint32_t AEleve, uint32_t ADevoir) {
  uint32_t relation = 0;
  if (!RelationDevoirDeLEleve(AEleve, ADevoir, relation)) return 0;
  return FDevoirsServices.Donnees(relation).NumeroService;
}

// The service whose settings stand for this one: its stored attachment if it has one, else the
// subject service of its first sub-service that is a sub-subject with both class and group. 0
// means that the service stands for itself, a case the caller has to handle.
uint32_t TRequetesServiceNotation::ServiceRattachementEffectif(uint32_t AService) {
  if (const uint32_t rattachement = FServices.GetServiceRattachement(AService)) return rattachement;
  for (uint32_t sousService : FServices.ListerSousServices(AService))
    if (FServices.ArticleExiste(sousService) &&
        FServices.Donnees(sousService).GenreService == GS_SousMatiere &&
        TXiService::AClasseEtGroupe(FServices.Donnees(sousService)))
      return FServices.GetServiceDeMatiere(sousService);
  return 0;
}

// Picks one row of general coefficients and returns its value, or the default when there is no
// row. A simulation goes before a set (AJeu), and a set before the ordinary rows. The subject and
// class are those of the attachment service, not of AService, when there is one.
uint16_t TRequetesServiceNotation::CoefficientGeneralDuService(uint32_t AService, uint32_t APeriode,
                                                               uint32_t ASimulation,
                                                               uint32_t AJeu) {
  uint32_t periode = APeriode;
  // Works on a local copy, which PeriodeDeReference may replace; the admission test and the
  // searches below must use that period, not APeriode.
  FPeriodes.PeriodeDeReference(periode);
  if (!FCoefficients.EstPeriodeAdmise(periode)) return TRequetesCoefficient::kCoefficientParDefaut;
  uint32_t service = ServiceRattachementEffectif(AService);
  // Covers both no attachment (0) and an attachment to a service that no longer exists.
  if (!FServices.ArticleExiste(service)) service = AService;
  const uint32_t matiere = FServices.GetMatiere(service);
  const uint32_t classe = FServices.GetClasse(service);
  uint32_t ligne = 0;
  if (ASimulation != 0) {
    // Simulation rows are searched by subject alone: neither class nor period plays a part.
    ligne = FCoefficientsGeneraux.ChercherCoefficientDeSimulation(matiere, ASimulation);
  } else if (AJeu != 0) {
    // A set is read only for a service with a class. For a group service the row stays 0 and the
    // default coefficient is returned, without trying the shares.
    if (classe != 0)
      ligne = FCoefficientsGeneraux.ChercherCoefficient(matiere, 0, AJeu, classe, periode);
  } else if (classe != 0) {
    ligne = FCoefficientsGeneraux.ChercherCoefficient(matiere, 0, 0, classe, periode);
  } else {
    // A group service has no class to search by, so its shares lend theirs in turn and the first
    // row found decides. If the share of class 4 has no row and the share of class 7 has one, the
    // coefficient of class 7 is used; any later share is not read.
    for (uint32_t part : FServices.ListerSousServices(service)) {
      ligne = FCoefficientsGeneraux.ChercherCoefficient(matiere, 0, 0, FServices.GetClasse(part),
                                                        periode);
      if (ligne != 0) break;
    }
  }
  return ligne != 0 ? FCoefficientsGeneraux.Donnees(ligne).Coefficient
                    : TRequetesCoefficient::kCoefficientParDefaut;
}

TypeEnsembleCardinal TRequetesServiceNotation::ListerServicesDeLEleve(uint32_t AEleve,
                                                                      TDateTime ADateDebut,
                                                                      TDateTime ADateFin,
                                                                      bool ASansHistoireDesArts) {
  // Holds the services of one class at a time. The look-up returns a reference, so its result has
  // to live outside the lambda; each call overwrites the previous class, which works because the
  // loop finishes with a class before asking for the next.
  TServicesDeClasse propres;
  return ListerServicesDeLEleve(AEleve, ADateDebut, ADateFin, ASansHistoireDesArts,
                                [&](uint32_t AClasse) -> const TServicesDeClasse& {
                                  // The explicit return type on the lambda matters: without it a
                                  // copy would be returned, and the reference handed on would
                                  // point to a temporary.
                                  propres = ServicesDeClasse(AClasse);
                                  return propres;
                                });
}

TRequetesServiceNotation::TServicesDeClasse TRequetesServiceNotation::ServicesDeClasse(
    uint32_t AClasse) {
  // The class's services with and without a group in one look-up.
  TServicesDeClasse services;
  for (uint32_t service : FServices.ListerServicesDeClasse(AClasse, true)) {
    // Group services are only flagged, not listed: which of them concern a pupil depends on his
    // groups, and is settled in ListerServicesDesClassesDeLEleve.
    if (FServices.GetGroupe(service) == 0)
      services.SansGroupe.push_back(service);
    else
      services.AvecGroupe = true;
  }
  return services;
}

// Same question with the class look-up supplied by the caller, who can keep the services of a
// class from one pupil to the next. The reference returned must stay valid until the look-up is
// called again.
TypeEnsembleCardinal TRequetesServiceNotation::ListerServicesDeLEleve(
    uint32_t AEleve, TDateTime ADateDebut, TDateTime ADateFin, bool ASansHistoireDesArts,
    const std::function<const TServicesDeClasse&(uint32_t AClasse)>& AServicesDeClasse) {
  return ListerServicesDesClassesDeLEleve(
      AEleve, FEleves.ClassesDEleve(AEleve, ADateDebut, ADateFin), ADateDebut, ADateFin,
      ASansHistoireDesArts, AServicesDeClasse);
}

// Builds the list class by class: the services without group are taken as they are, those with a
// group only if the pupil was in that group during one of his stays in the class. AClasses is
// taken as given; it is not checked against the pupil.
TypeEnsembleCardinal TRequetesServiceNotation::ListerServicesDesClassesDeLEleve(
    uint32_t AEleve, const TypeEnsembleCardinal& AClasses, TDateTime ADateDebut, TDateTime ADateFin,
    bool ASansHistoireDesArts,
    const std::function<const TServicesDeClasse&(uint32_t AClasse)>& AServicesDeClasse) {
  // The services are filtered only if the caller asks for it and the Brevet settings hide the
  // subject; either one alone changes nothing.
  const bool sansHistoireDesArts =
      ASansHistoireDesArts && FBrevet.GetMasquerMatiereHistoireDesArts();
  TypeEnsembleCardinal services;
  auto ajouter = [&](uint32_t AService) {
    if (!sansHistoireDesArts || !EstServiceHistoireDesArts(AService)) services.Add(AService);
  };
  for (uint32_t classe : AClasses) {
    const TServicesDeClasse& deLaClasse = AServicesDeClasse(classe);
    for (uint32_t service : deLaClasse.SansGroupe) ajouter(service);
    // A class without group services gives none through the pupil's groups, whose
    // memberships need not be read.
    if (!deLaClasse.AvecGroupe) continue;
    // Groups are asked for stay by stay, so that a group joined after the pupil left the class
    // does not bring in that class's share. The class test at the end is needed because a group
    // can have shares in several classes: those of the pupil's other classes are found when their
    // own turn comes.
    for (const TypeIntervalDateTime& intervalle :
         FEleves.IntervallesDEleveDansClasse(AEleve, classe, true, ADateDebut, ADateFin))
      for (uint32_t groupe :
           FEleves.GroupesDEleve(AEleve, 0, intervalle.DateDebut, intervalle.DateFin))
        for (uint32_t service : FServices.ListerServicesDeGroupe(groupe, true))
          if (FServices.GetClasse(service) == classe) ajouter(service);
  }
  return services;
}

bool TRequetesServiceNotation::EstServiceHistoireDesArts(uint32_t AService) {
  return FMetaMatieres.EstHistoireDesArts(FServices.GetMetaMatiere(AService));
}

// The pupils come from whatever the service is made of: its class, the part of its class that is
// in its group, or, without class, all the components of its group. A service with neither has no
// pupils.
TypeEnsembleCardinal TRequetesServiceNotation::ListerElevesDuService(uint32_t AService,
                                                                     TDateTime ADateDebut,
                                                                     TDateTime ADateFin) {
  if (AService == 0 || !FServices.ArticleExiste(AService)) return {};
  const uint32_t classe = FServices.GetClasse(AService);
  const uint32_t groupe = FServices.GetGroupe(AService);
  if (groupe == 0)
    return classe == 0 ? TypeEnsembleCardinal()
                       : FEleves.ElevesDeClasse(classe, false, ADateDebut, ADateFin);
  if (classe != 0) return FEleves.ElevesDeClasseDansGroupe(classe, groupe, ADateDebut, ADateFin);
  return FEleves.ElevesDesComposantesDeGroupe(groupe, 0, ADateDebut, ADateFin);
}

// Tells whether two group services of the same kind, subject and teacher share at least one pupil
// over the year. The fields are compared first, so that the pupils of both groups are read only
// when the services could match.
bool TRequetesServiceNotation::ServicesDeGroupeAvecElevesCommuns(uint32_t AService1,
                                                                 uint32_t AService2) {
  if (!FServices.ArticleExiste(AService1) || !FServices.ArticleExiste(AService2)) return false;
  const TypeService& premier = FServices.Donnees(AService1);
  const TypeService& second = FServices.Donnees(AService2);
  if (premier.NumeroClasse != 0 || second.NumeroClasse != 0 ||
      premier.GenreService != second.GenreService ||
      premier.NumeroMatiere != second.NumeroMatiere ||
      premier.NumeroProfesseur != second.NumeroProfesseur)
    return false;
  const TDateTime debut = FAnnee.GetPremiereDate(), fin = FAnnee.GetDerniereDate();
  return FEleves.ElevesDesComposantesDeGroupe(premier.NumeroGroupe, 0, debut, fin)
      .Intersects(FEleves.ElevesDesComposantesDeGroupe(second.NumeroGroupe, 0, debut, fin));
}

// Activity is stored on the parent for a share, so the share's own number would find no row. Here
// a missing row means inactive, unlike in EstServiceActifPourPeriodeDeCalcul; period 0 counts as
// active without any look-up.
bool TRequetesServiceNotation::EstServiceActifSurPeriode(uint32_t APeriode, uint32_t AService) {
  if (APeriode == 0) return true;
  const uint32_t service = FServices.EstUnServiceDeClasseEtDeGroupe(AService)
                               ? FServices.GetServicePere(AService)
                               : AService;
  const uint32_t relation = FPeriodesServices.ChercherRelation(APeriode, service);
  return relation != 0 && FPeriodesServices.Donnees(relation).PeriodeActive;
}

// Three conditions must hold for the same service of the pupil: it is of AClasse, active in the
// period and taught by the teacher. The class test matters for a pupil who changed class during
// the year, whose list holds the services of both.
bool TRequetesServiceNotation::EstProfesseurDUnServiceDeLEleve(uint32_t AProfesseur,
                                                               uint32_t APeriode, uint32_t AClasse,
                                                               uint32_t AEleve) {
  for (uint32_t service :
       ListerServicesDeLEleve(AEleve, FAnnee.GetPremiereDate(), FAnnee.GetDerniereDate()))
    if (FServices.GetClasse(service) == AClasse && EstServiceActifSurPeriode(APeriode, service) &&
        FServices.EstProfesseurDuService(service, AProfesseur))
      return true;
  return false;
}

// Asks pupil by pupil, so a service that no pupil of the class follows does not count, and a class
// without pupils gives false. Each pupil costs a full list of services.
bool TRequetesServiceNotation::EstProfesseurDUnServiceDeClasse(uint32_t AProfesseur,
                                                               uint32_t APeriode,
                                                               uint32_t AClasse) {
  for (uint32_t eleve :
       FEleves.ElevesDeClasse(AClasse, false, FAnnee.GetPremiereDate(), FAnnee.GetDerniereDate()))
    if (EstProfesseurDUnServiceDeLEleve(AProfesseur, APeriode, AClasse, eleve)) return true;
  return false;
}

// A group service is not itself in the pupil's list, which holds only services of his classes.
// With AParSousServices it counts as his as soon as one of its shares is in the list; without it,
// the group service is looked for as it stands.
bool TRequetesServiceNotation::EstServiceDeLEleve(uint32_t AService, uint32_t AEleve,
                                                  bool AParSousServices, TDateTime ADateDebut,
                                                  TDateTime ADateFin, bool ASansHistoireDesArts) {
  if (AParSousServices && FServices.EstUnServiceDeGroupe(AService)) {
    // Its shares are tested without the flag.
    const TypeEnsembleCardinal services = ListerServicesDeLEleve(AEleve, ADateDebut, ADateFin);
    for (uint32_t part : FServices.ListerSousServices(AService))
      if (services.Contains(part)) return true;
    return false;
  }
  return ListerServicesDeLEleve(AEleve, ADateDebut, ADateFin, ASansHistoireDesArts)
      .Contains(AService);
}

// The shares of a group service that the pupil follows at some time in the year. There can be more
// than one if he changed class while staying in the group; ServiceDeGroupePourEleve chooses
// between them.
std::vector<uint32_t> TRequetesServiceNotation::ListerPartsDeServiceDeGroupeDeLEleve(
    uint32_t AEleve, uint32_t AServiceGroupe) {
  if (!FServices.EstUnServiceDeGroupe(AServiceGroupe)) return {};
  const TypeEnsembleCardinal services =
      ListerServicesDeLEleve(AEleve, FAnnee.GetPremiereDate(), FAnnee.GetDerniereDate());
  std::vector<uint32_t> parts;
  for (uint32_t part : FServices.ListerSousServices(AServiceGroupe))
    if (services.Contains(part)) parts.push_back(part);
  return parts;
}

// Chooses the share of the class the pupil joined last. If he was in the first share's class from
// the first day of the year and joined the second's on day 90, the second is returned.
uint32_t TRequetesServiceNotation::ServiceDeGroupePourEleve(uint32_t AEleve,
                                                            uint32_t AServiceGroupe) {
  const std::vector<uint32_t> parts = ListerPartsDeServiceDeGroupeDeLEleve(AEleve, AServiceGroupe);
  if (parts.empty()) return 0;
  uint32_t meilleure = parts.front();
  TDateTime arrivee = FAnnee.GetPremiereDate();
  for (uint32_t part : parts) {
    const TDateTime debut = FEleves.DebutDerniereRelationDeClasse(
        AEleve, FServices.GetClasse(part), FAnnee.GetPremiereDate(), FAnnee.GetDerniereDate());
    // The comparison is strict and starts from the first day of the year, so equal arrivals keep
    // the earlier share in the list, and the first share stands when no arrival is later than that
    // day.
    if (debut > arrivee) {
      meilleure = part;
      arrivee = debut;
    }
  }
  return meilleure;
}

// The class's own service for the same subject goes first; only without one is AService read as a
// group service and the pupil's share returned. 0 when neither gives anything.
uint32_t TRequetesServiceNotation::ServiceDeLEleveDansClasse(uint32_t AEleve, uint32_t AClasse,
                                                             uint32_t AService) {
  if (const uint32_t service = FServices.ServiceDeMatiereDansClasse(AService, AClasse))
    return service;
  return ServiceDeGroupePourEleve(AEleve, AService);
}

// The pupil's subject services in one class that count under AMetaMatiere. What counts depends on
// the pupil: see the choice inside the loop.
std::vector<uint32_t> TRequetesServiceNotation::ListerServicesDeLEleveDansClasseEtMetaMatiere(
    uint32_t AEleve, uint32_t AClasse, TDateTime ADateDebut, TDateTime ADateFin,
    uint32_t AMetaMatiere) {
  const bool examen = FTableEleves.NumeroExamenScolaire(AEleve) != 0;
  std::vector<uint32_t> services;
  for (uint32_t service : ListerServicesDeLEleve(AEleve, ADateDebut, ADateFin)) {
    if (!FServices.EstUnServiceDeMatiere(service) || FServices.GetClasse(service) != AClasse)
      continue;
    // For a pupil with an exam, the link between subject and AMetaMatiere is his own, stored per
    // pupil, and may differ from the one carried by the service. Without an exam the service's
    // link decides.
    const bool retenu = examen ? FMetaMatieresEleves.ChercherRelation(
                                     AMetaMatiere, FServices.GetNumeroMatiere(service), AEleve) != 0
                               : FServices.GetMetaMatiere(service) == AMetaMatiere;
    if (retenu) services.push_back(service);
  }
  return services;
}

// Starts from the subject services that the pupil's own links place under EPS, then adds their
// sub-subject services and the services attached to them. The added ones are not tested again,
// neither for the link nor for being followed by the pupil.
std::vector<uint32_t> TRequetesServiceNotation::ListerServicesEPSDeLEleve(uint32_t AEleve) {
  std::vector<uint32_t> services;
  const uint32_t eps = FMetaMatieres.MetaMatiereEPS();
  // Without an EPS entry there is nothing to link to, and searching with 0 would be meaningless.
  if (eps == 0) return services;
  // A service can be reached twice, for instance by its own link and as attached to another; the
  // set keeps the first occurrence and the order of discovery.
  std::set<uint32_t> vus;
  auto ajouter = [&](uint32_t AService) {
    if (vus.insert(AService).second) services.push_back(AService);
  };
  for (uint32_t service :
       ListerServicesDeLEleve(AEleve, FAnnee.GetPremiereDate(), FAnnee.GetDerniereDate())) {
    if (!FServices.EstUnServiceDeMatiere(service) ||
        FMetaMatieresEleves.ChercherRelation(eps, FServices.GetNumeroMatiere(service), AEleve) == 0)
      continue;
    ajouter(service);
    for (uint32_t sousService : FServices.ListerServicesDeSousMatiere(service))
      ajouter(sousService);
    for (uint32_t rattache : FServices.ListerServicesRattachesA(service)) ajouter(rattache);
  }
  return services;
}

// Gives the services to read for a pupil under AMetaMatiere. Attached services are left out, and a
// share is replaced by its parent, so the list can hold group services without class. The hidden
// arts-history services are dropped at the source by the last argument.
TypeEnsembleCardinal TRequetesServiceNotation::ListerServicesDeMetaMatiereDeLEleve(
    uint32_t AEleve, uint32_t AMetaMatiere, uint32_t AClasse) {
  TypeEnsembleCardinal services;
  for (uint32_t service :
       ListerServicesDeLEleve(AEleve, FAnnee.GetPremiereDate(), FAnnee.GetDerniereDate(), true)) {
    // The class is tested on the share, before its replacement: the parent has no class and would
    // fail the test. AClasse 0 accepts every class.
    if (!FServices.EstUnServiceDeMatiere(service) ||
        FServices.GetServiceRattachement(service) != 0 ||
        FServices.GetMetaMatiere(service) != AMetaMatiere ||
        (AClasse != 0 && FServices.GetClasse(service) != AClasse))
      continue;
    services.Add(FServices.EstUnServiceDeClasseEtDeGroupe(service)
                     ? FServices.GetServicePere(service)
                     : service);
  }
  return services;
}

std::vector<uint32_t> TRequetesServiceNotation::ListerServicesLVEDeLEleve(uint32_t AEleve) {
  std::vector<uint32_t> services;
  for (uint32_t service :
       ListerServicesDeLEleve(AEleve, FAnnee.GetPremiereDate(), FAnnee.GetDerniereDate()))
    if (FServices.EstUnServiceDeMatiere(service) &&
        FMatieres.EstLVE(FServices.GetNumeroMatiere(service)))
      services.push_back(service);
  return services;
}

bool TRequetesServiceNotation::EstServiceLVEDeLEleve(uint32_t AService, uint32_t AEleve) {
  const std::vector<uint32_t> services = ListerServicesLVEDeLEleve(AEleve);
  return std::find(services.begin(), services.end(), AService) != services.end();
}

// Looks for one numeric grade of the pupil in an assessment linked to a service of the class. All
// the services of the assessment are tried, not only the pupil's own, so an assessment shared
// between two classes counts for both.
bool TRequetesServiceNotation::EleveANoteDansClasse(uint32_t AEleve, uint32_t AClasse) {
  for (uint32_t note : FNotes.ListerNotesDeLEleve(AEleve)) {
    if (!FNotes.EstNoteNumerique(note)) continue;
    for (uint32_t service : FDevoirsServices.ListerServicesDuDevoir(FNotes.GetDevoir(note)))
      if (FServices.GetClasse(service) == AClasse) return true;
  }
  return false;
}

// Follows the service down to services that have a class and tests the pupil's presence there. A
// service with class and group requires him in the group while he is in the class; one without
// class is followed as soon as one of its sub-services is.
bool TRequetesServiceNotation::EleveSuitLeServiceEntreDates(uint32_t AEleve, uint32_t AService,
                                                            TDateTime ADateDebut,
                                                            TDateTime ADateFin,
                                                            uint32_t AClasseImposee) {
  // A stored loop of parents must end: each service is examined once.
  std::set<uint32_t> vus;
  // A std::function is used because the lambda calls itself by name.
  std::function<bool(uint32_t)> suit = [&](uint32_t AServiceExamine) {
    if (!FServices.ArticleExiste(AServiceExamine) || !vus.insert(AServiceExamine).second)
      return false;
    const TypeService& service = FServices.Donnees(AServiceExamine);
    if (service.NumeroClasse != 0) {
      // The imposed class replaces the one of every service reached that has a class. With
      // AClasseImposee 8, a share of class 5 is tested as if it were of class 8, but still with
      // its own group.
      const uint32_t classe = AClasseImposee != 0 ? AClasseImposee : service.NumeroClasse;
      if (service.NumeroGroupe != 0)
        return FEleves.EleveDansClassePendantGroupe(AEleve, classe, ADateDebut, ADateFin,
                                                    service.NumeroGroupe);
      return FEleves.EleveDansClasse(AEleve, classe, 0, ADateDebut, ADateFin);
    }
    for (uint32_t sousService : FServices.ListerSousServices(AServiceExamine))
      if (suit(sousService)) return true;
    return false;
  };
  return suit(AService);
}

// Gives a single level: that of the class, or for a group service the one found from its pupils
// over the year. Use ListerNiveauxDuService where a group mixing several levels must count for
// each of them.
uint32_t TRequetesServiceNotation::GetNiveauDuService(uint32_t AService) {
  if (!FServices.ArticleExiste(AService)) return 0;
  const TypeService& service = FServices.Donnees(AService);
  if (service.NumeroClasse != 0) return FClasses.NumeroNiveau(service.NumeroClasse);
  return FGroupes.NiveauUniqueDesElevesDeGroupe(service.NumeroGroupe, FAnnee.GetPremiereDate(),
                                                FAnnee.GetDerniereDate());
}

// All the levels the service touches: one for a service with a class, those of the group
// otherwise. An unknown service gives an empty set, so a Contains test on the result is simply
// false.
TypeEnsembleCardinal TRequetesServiceNotation::ListerNiveauxDuService(uint32_t AService) {
  TypeEnsembleCardinal niveaux;
  if (!FServices.ArticleExiste(AService)) return niveaux;
  const TypeService& service = FServices.Donnees(AService);
  if (service.NumeroClasse != 0)
    niveaux.Add(FClasses.NumeroNiveau(service.NumeroClasse));
  else
    niveaux.AddNotSorted(FGroupes.NiveauxDeGroupe(service.NumeroGroupe));
  return niveaux;
}

bool TRequetesServiceNotation::EstServiceDuNiveauTroisieme(uint32_t AService) {
  // A base without a "3e" level has none to match: a service of a class
  // without level must not pass for one.
  const uint32_t troisieme = FNiveaux.Niveau3eme();
  return troisieme != 0 && ListerNiveauxDuService(AService).Contains(troisieme);
}

// Returns 1 when the period has no link to the class's level, 0 otherwise. Default periods are
// never outside a level and give 0 without any search.
int32_t TRequetesServiceNotation::EstPeriodeHorsNiveauDeClasse(uint32_t APeriode,
                                                               uint32_t AClasse) {
  if (FPeriodes.EstArticleParDefaut(APeriode)) return 0;
  return FNiveauxPeriodes.ChercherRelation(APeriode, FClasses.NumeroNiveau(AClasse)) == 0 ? 1 : 0;
}

// Decides whether a service takes part in a calculation, according to the choice of grades in
// AContexte. An unknown service is let through, and a share is judged by its parent, which carries
// the period rows.
bool TRequetesServiceNotation::EstServiceActifPourPeriodeDeCalcul(
    uint32_t AService, const TypePeriodeNotationCalcul& AContexte) {
  if (!FServices.ArticleExiste(AService)) return true;
  const uint32_t service = FServices.EstUnServiceDeClasseEtDeGroupe(AService)
                               ? FServices.GetServicePere(AService)
                               : AService;
  switch (AContexte.ChoixNotation) {
    case NotationParDefaut:
    case ParPeriode: {
      const uint32_t relation =
          FPeriodesServices.ChercherRelation(AContexte.NumeroPeriodeNotation, service);
      // For a single period, a service without a row counts as active; only a row that says
      // inactive excludes it.
      return relation == 0 || FPeriodesServices.Donnees(relation).PeriodeActive;
    }
    case AnneeComplete:
      // For the full year, one official period with an active row is enough, but a missing row
      // does not count. A service without any row is thus active for a given period and inactive
      // for the year.
      for (uint32_t periode : FPeriodes.PeriodesOfficielles().Items()) {
        const uint32_t relation = FPeriodesServices.ChercherRelation(periode, service);
        if (relation != 0 && FPeriodesServices.Donnees(relation).PeriodeActive) return true;
      }
      return false;
    case TousLesDevoirs:
    // These choices do not rest on a period's settings, so every service takes part.
    case EntreDates:
      break;
  }
  return true;
}

// Describes the period of the given kind in which a date falls. For kinds other than trimester and
// semester only the kind is filled in.
void TRequetesServiceNotation::InfosPeriodeDeDate(TypeGenreNotation AGenre,
                                                  TypePeriodeDeNotation& AInfos, TDateTime ADate) {
  AInfos = TypePeriodeDeNotation{};
  // The first day of the year is included and the last one is not. Outside the year AInfos keeps
  // its reset state, so nothing from an earlier call remains in it.
  if (ADate < FAnnee.GetPremiereDate() || ADate >= FAnnee.GetDerniereDate()) return;
  AInfos.GenreNotation = AGenre;
  if (AGenre == Trimestrielle) {
    // The end dates belong to the period they close. The tests run in order and the last period
    // takes the rest, so with ends on days 90 and 180, day 90 is in the first trimester, day 91 in
    // the second and day 181 in the third.
    if (ADate <= FAnnee.GetDateFinPeriodeNotation(PremierTrimestre))
      AInfos.NotationTrimestrielle = Trimestre1;
    else if (ADate <= FAnnee.GetDateFinPeriodeNotation(SecondTrimestre))
      AInfos.NotationTrimestrielle = Trimestre2;
    else
      AInfos.NotationTrimestrielle = Trimestre3;
  } else if (AGenre == Semestrielle) {
    AInfos.NotationSemestrielle =
        ADate <= FAnnee.GetDateFinPeriodeNotation(PremierSemestre) ? Semestre1 : Semestre2;
  }
}

// Finds the stored period that matches a description, through the table's index. Only the
// description is filled in the key, so the other fields must play no part in the search.
uint32_t TRequetesServiceNotation::PeriodeDeDescription(const TypePeriodeDeNotation& AInfos) {
  if (AInfos.GenreNotation == Aucun) return 0;
  TypePeriodeNotation cle;
  cle.InfosPeriodeNotation = AInfos;
  return FPeriodes.IndexInfosPeriode()->ChercherNumero(cle, 3);
}

// Replaces a period by its counterpart in the other kind of division. A date, if given, is tried
// first; without a match the position in the year decides. APeriode changes only when the answer
// is true.
bool TRequetesServiceNotation::ConvertirPeriodeVersGenre(uint32_t& APeriode,
                                                         TypeGenreNotation AGenre,
                                                         TDateTime ADate) {
  if (APeriode == 0 || !FPeriodes.ArticleExiste(APeriode)) return false;
  TypePeriodeDeNotation infos;
  if (ADate > 0) {
    InfosPeriodeDeDate(AGenre, infos, ADate);
    if (const uint32_t periode = PeriodeDeDescription(infos)) {
      APeriode = periode;
      return true;
    }
  }
  const TypePeriodeDeNotation& origine = FPeriodes.Donnees(APeriode).InfosPeriodeNotation;
  // The description is rebuilt from scratch because the attempt by date may have filled it. Only
  // the last period is set explicitly: Trimestre3 gives Semestre2 and Semestre2 gives Trimestre3,
  // while the others keep the initial value of the field.
  infos = TypePeriodeDeNotation{AGenre};
  if (origine.GenreNotation == Trimestrielle && AGenre == Semestrielle) {
    if (origine.NotationTrimestrielle == Trimestre3) infos.NotationSemestrielle = Semestre2;
  } else if (origine.GenreNotation == Semestrielle && AGenre == Trimestrielle) {
    if (origine.NotationSemestrielle == Semestre2) infos.NotationTrimestrielle = Trimestre3;
  } else {
    // The same kind on both sides, or a kind without such divisions, has no counterpart by
    // position.
    return false;
  }
  const uint32_t periode = PeriodeDeDescription(infos);
  if (periode == 0) return false;
  APeriode = periode;
  return true;
}

// Chooses the period to work in for a class, in four steps: the one of the date if its grades are
// open, else the next open one, else the one of the date although closed, else the first of the
// class's kind. An unknown class has the kind Aucun.
uint32_t TRequetesServiceNotation::PeriodeCouranteDeClasse(uint32_t AClasse, TDateTime ADate) {
  const TypeGenreNotation genre =
      FClasses.ArticleExiste(AClasse) ? FClasses.Donnees(AClasse).GenreNotation : Aucun;
  uint32_t deLaDate = 0;
  if (ADate > 0) {
    TypePeriodeDeNotation infos;
    InfosPeriodeDeDate(genre, infos, ADate);
    deLaDate = PeriodeDeDescription(infos);
    if (deLaDate != 0 && !FPeriodesClasses.EstNoteCloturee(AClasse, deLaDate)) return deLaDate;
  }
  uint32_t suivante = 0;
  for (uint32_t periode : FPeriodes.ListerPeriodesPredefiniesDuGenre(genre)) {
    const TypePeriodeNotation& ligne = FPeriodes.Donnees(periode);
    // A period that began before the date is passed over, even if open. Among the rest the
    // earliest end wins: for a date in a closed first trimester with the other two open, the
    // second is chosen. With date 0 every open period is a candidate.
    if (FPeriodesClasses.EstNoteCloturee(AClasse, periode) || ligne.DateDebut < ADate) continue;
    if (suivante == 0 || ligne.DateFin < FPeriodes.Donnees(suivante).DateFin) suivante = periode;
  }
  if (suivante != 0) return suivante;
  return deLaDate != 0 ? deLaDate : FPeriodes.PremierePeriodeDuGenre(genre);
}

// The row of settings that applies to a service in a calculation. It is 0 when all assessments are
// taken or no period is given, as the settings belong to a period.
uint32_t TRequetesServiceNotation::RelationDuContexte(const TypePeriodeNotationCalcul& AContexte,
                                                      uint32_t AService) {
  if (AContexte.ChoixNotation == TousLesDevoirs || AContexte.NumeroPeriodeNotation == 0) return 0;
  return FPeriodesServices.ChercherParPeriodeEtService(AContexte.NumeroPeriodeNotation, AService);
}

// Gathers all the settings of a service for a calculation from one row. Without a row it gives
// neutral values: no rounding, default coefficients and no restriction to the grades above 10.
TRequetesServiceNotation::TReglagesDuContexte TRequetesServiceNotation::ReglagesDuContexte(
    const TypePeriodeNotationCalcul& AContexte, uint32_t AService) {
  const uint32_t relation = RelationDuContexte(AContexte, AService);
  if (relation == 0) {
    constexpr uint16_t defaut = TRequetesCoefficient::kCoefficientParDefaut;
    return {
        TypeArrondiNote::PasDArrondi, TypeArrondiNote::PasDArrondi, defaut, defaut, defaut, false};
  }
  const TypeRelationPeriodeNotationService& ligne = FPeriodesServices.Donnees(relation);
  // Both returns fill the structure by position, so the order here must follow that of its fields.
  // The three coefficients share a type, and a swap between them would compile.
  return {ligne.Arrondi,
          ligne.ArrondiMoyClasseGroupe,
          ligne.CoefficientService,
          ligne.CoefficientNoteHaute,
          ligne.CoefficientNoteBasse,
          ligne.UniquementNotesSupA10};
}

// This method and the five after it each read a single setting, with a row search every time. Code
// that needs several for the same service and context can call ReglagesDuContexte once.
TypeArrondiNote TRequetesServiceNotation::ArrondiDuContexte(
    const TypePeriodeNotationCalcul& AContexte, uint32_t AService) {
  return ReglagesDuContexte(AContexte, AService).Arrondi;
}

TypeArrondiNote TRequetesServiceNotation::ArrondiMoyClasseGroupeDuContexte(
    const TypePeriodeNotationCalcul& AContexte, uint32_t AService) {
  return ReglagesDuContexte(AContexte, AService).ArrondiMoyClasseGroupe;
}

uint16_t TRequetesServiceNotation::CoefficientServiceDuContexte(
    const TypePeriodeNotationCalcul& AContexte, uint32_t AService) {
  return ReglagesDuContexte(AContexte, AService).CoefficientService;
}

uint16_t TRequetesServiceNotation::CoefficientNoteHauteDuContexte(
    const TypePeriodeNotationCalcul& AContexte, uint32_t AService) {
  return ReglagesDuContexte(AContexte, AService).CoefficientNoteHaute;
}

uint16_t TRequetesServiceNotation::CoefficientNoteBasseDuContexte(
    const TypePeriodeNotationCalcul& AContexte, uint32_t AService) {
  return ReglagesDuContexte(AContexte, AService).CoefficientNoteBasse;
}

bool TRequetesServiceNotation::UniquementNotesSupA10DuContexte(
    const TypePeriodeNotationCalcul& AContexte, uint32_t AService) {
  return ReglagesDuContexte(AContexte, AService).UniquementNotesSupA10;
}

// The row with period 0 holds the rounding that applies outside any period. It is searched
// directly because RelationDuContexte answers 0 for such a period.
TypeArrondiNote TRequetesServiceNotation::ArrondiHorsPeriode(uint32_t AService) {
  const uint32_t relation = FPeriodesServices.ChercherRelation(0, AService);
  return relation != 0 ? FPeriodesServices.Donnees(relation).Arrondi : TypeArrondiNote::PasDArrondi;
}

// Joins two steps that can also be called apart: finding the settings row of the service, then the
// pupil's bonus in that row. For many pupils of one service and period, the first step needs doing
// only once.
uint16_t TRequetesServiceNotation::BonusDeLEleve(uint32_t AEleve, uint32_t AService,
                                                 bool AIgnorerAvecBonus, uint32_t APeriode) {
  return BonusDeLEleveDansReglages(AEleve,
                                   ReglagesAvecBonus(AService, AIgnorerAvecBonus, APeriode));
}

// The settings row under which bonuses are stored, or 0 when none can apply: no period, a service
// that is not a subject service or is attached to another, no row, or a row with bonuses switched
// off. AIgnorerAvecBonus skips only this last test.
uint32_t TRequetesServiceNotation::ReglagesAvecBonus(uint32_t AService, bool AIgnorerAvecBonus,
                                                     uint32_t APeriode) {
  if (APeriode == 0 || !FServices.EstUnServiceDeMatiere(AService) ||
      FServices.GetServiceRattachement(AService) != 0)
    return 0;
  const uint32_t reglages = FPeriodesServices.ChercherRelation(APeriode, AService);
  if (reglages == 0 || (!AIgnorerAvecBonus && !FPeriodesServices.Donnees(reglages).AvecBonus))
    return 0;
  return reglages;
}

// AReglages is the number of a settings row, not of a service or period. 0 gives no bonus, so the
// result of ReglagesAvecBonus can be passed on unchecked.
uint16_t TRequetesServiceNotation::BonusDeLEleveDansReglages(uint32_t AEleve, uint32_t AReglages) {
  if (AReglages == 0) return 0;
  const uint32_t bonus = FBonus.ChercherRelation(AEleve, AReglages);
  return bonus != 0 ? FBonus.Donnees(bonus).Bonus : 0;
}

// Sub-subject services are each judged on their own rows, so one may be left out while the others
// and the parent remain. Anything but a subject service gives an empty list.
std::vector<uint32_t> TRequetesServiceNotation::ListerServicesDeSousMatiereActifs(
    uint32_t AService, const TypePeriodeNotationCalcul& AContexte) {
  std::vector<uint32_t> actifs;
  if (!FServices.EstUnServiceDeMatiere(AService)) return actifs;
  for (uint32_t service : FServices.ListerServicesDeSousMatiere(AService))
    if (EstServiceActifPourPeriodeDeCalcul(service, AContexte)) actifs.push_back(service);
  return actifs;
}

// Counts the predefined periods in which the service is active; other periods are ignored even if
// active. A share is counted through its group service, which carries the rows.
int32_t TRequetesServiceNotation::NombrePeriodesOfficiellesActives(uint32_t AService) {
  uint32_t service = AService;
  if (FServices.EstUnServiceDeClasseEtDeGroupe(AService))
    service = FServices.ServiceDeGroupeCorrespondant(AService);
  int32_t nombre = 0;
  for (uint32_t relation : FPeriodesServices.ListerRelationsDuService(service)) {
    const TypeRelationPeriodeNotationService& ligne = FPeriodesServices.Donnees(relation);
    if (ligne.PeriodeActive && FPeriodes.EstUnePeriodePredefinie(ligne.NumeroPeriodeNotation))
      ++nombre;
  }
  return nombre;
}

// ATousDeuxActifs is only ever raised, never lowered: the caller sets it to false before the first
// call and can then learn, after several, whether one pair was active. AForcer changes the
// returned value but not this flag.
bool TRequetesServiceNotation::ActiviteDeDeuxServices(uint32_t APeriode, uint32_t AService1,
                                                      uint32_t AService2, bool& ATousDeuxActifs,
                                                      bool AForcer) {
  // The services are read as given, without going up to a parent, and a missing row means
  // inactive.
  auto actif = [this, APeriode](uint32_t AService) {
    const uint32_t relation = FPeriodesServices.ChercherParPeriodeEtService(APeriode, AService);
    return relation != 0 && FPeriodesServices.Donnees(relation).PeriodeActive;
  };
  const bool tousDeux = actif(AService1) && actif(AService2);
  if (tousDeux) ATousDeuxActifs = true;
  return AForcer || tousDeux;
}

namespace {

// Closed for the service's class, or for the class of one of a group
// service's shares.
template <class Cloture>
bool ClotureePourService(TXiService& AServices, uint32_t AService, Cloture AEstCloturee) {
  const uint32_t classe = AServices.GetClasse(AService);
  if (classe != 0) return AEstCloturee(classe);
  // A group service has no class to ask about, so its shares answer for it: with shares in classes
  // 4 and 7, closing class 7 alone closes the service. Without shares it is not closed.
  for (uint32_t part : AServices.ListerSousServices(AService)) {
    const uint32_t classePart = AServices.GetClasse(part);
    if (classePart != 0 && AEstCloturee(classePart)) return true;
  }
  return false;
}

}  // namespace

// Closure is stored by class and period, not by service. A service that is inactive in the period
// is reported as not closed, whatever the state of its class.
bool TRequetesServiceNotation::EstNoteClotureePourService(uint32_t APeriode, uint32_t AService) {
  if (!FServices.ArticleExiste(AService) || !EstServiceActifSurPeriode(APeriode, AService))
    return false;
  return ClotureePourService(FServices, AService, [&](uint32_t AClasse) {
    return FPeriodesClasses.EstNoteCloturee(AClasse, APeriode);
  });
}

// Follows the same path as the grades but reads the separate closure of appraisals, so one can be
// closed while the other is still open.
bool TRequetesServiceNotation::EstAppreciationClotureePourService(uint32_t APeriode,
                                                                  uint32_t AService) {
  if (!FServices.ArticleExiste(AService) || !EstServiceActifSurPeriode(APeriode, AService))
    return false;
  return ClotureePourService(FServices, AService, [&](uint32_t AClasse) {
    return FPeriodesClasses.EstAppreciationCloturee(AClasse, APeriode);
  });
}

// Gives the numbers of the service's settings rows, not those of the periods they refer to.
std::vector<uint32_t> TRequetesServiceNotation::ListerRelationsPeriodesNonClotureesDuService(
    uint32_t AService) {
  std::vector<uint32_t> ouvertes;
  const uint32_t classe = FServices.GetClasse(AService);
  for (uint32_t relation : FPeriodesServices.ListerRelationsDuService(AService))
    if (!FPeriodesClasses.EstNoteCloturee(
            classe, FPeriodesServices.Donnees(relation).NumeroPeriodeNotation))
      ouvertes.push_back(relation);
  return ouvertes;
}

// An assessment can count in two periods for a service, and the closure of either closes the link.
// The second period is asked about only when set, since EstServiceActifSurPeriode takes period 0
// for active.
bool TRequetesServiceNotation::EstRelationDevoirCloturee(uint32_t ARelationDevoirService) {
  if (!FDevoirsServices.ArticleExiste(ARelationDevoirService)) return false;
  const TypeRelationDevoirService& lien = FDevoirsServices.Donnees(ARelationDevoirService);
  return EstNoteClotureePourService(lien.NumeroPeriodeNotationPrincipale, lien.NumeroService) ||
         (lien.NumeroPeriodeNotationSecondaire != 0 &&
          EstNoteClotureePourService(lien.NumeroPeriodeNotationSecondaire, lien.NumeroService));
}

// Combines two independent reasons as bits: 1 when the assessment itself is locked, 2 when at
// least one of its links is closed. A locked assessment with a closed link gives 3; an unknown one
// gives 0, like one that is free.
uint8_t TRequetesServiceNotation::EtatVerrouillageDevoir(uint32_t ADevoir) {
  if (!FDevoirs.ArticleExiste(ADevoir)) return 0;
  uint8_t etat = FDevoirs.Donnees(ADevoir).Verrouille ? 1 : 0;
  for (uint32_t relation : FDevoirsServices.ListerRelationsDuDevoir(ADevoir))
    if (EstRelationDevoirCloturee(relation)) {
      etat |= 2;
      // One closed link sets the bit, so the others need not be read.
      break;
    }
  return etat;
}

// An assessment counts as soon as it has a grade row, whatever its value. ServiceAUneNote answers
// the yes-or-no form and stops at the first.
std::vector<uint32_t> TRequetesServiceNotation::ListerDevoirsNotesDuService(uint32_t AService) {
  std::vector<uint32_t> devoirs;
  for (uint32_t devoir : FDevoirsServices.ListerDevoirsDuService(AService))
    if (!FNotes.ListerNotesDuDevoir(devoir).empty()) devoirs.push_back(devoir);
  return devoirs;
}

bool TRequetesServiceNotation::ServiceAUneNote(uint32_t AService) {
  for (uint32_t devoir : FDevoirsServices.ListerDevoirsDuService(AService))
    if (!FNotes.ListerNotesDuDevoir(devoir).empty()) return true;
  return false;
}

TColor TRequetesServiceNotation::CouleurDuService(uint32_t AService) {
  const uint32_t matiere = FServices.GetMatiere(AService);
  return FMatieres.ArticleExiste(matiere) ? FMatieres.Donnees(matiere).CouleurMatiere
                                          : kCouleurMatiereParDefaut;
}

// Compares the teachers of the sub-subject services with the holder of the main service. With
// holder 5 and sub-subjects taught by 5 and 7, APlusieurs is true and AAutreQueTitulaire false;
// with 7 and 8 both are true. The three outputs are reset first, so an unknown service leaves them
// empty.
void TRequetesServiceNotation::ProfesseursDesSousMatieres(uint32_t AService,
                                                          bool& AAutreQueTitulaire,
                                                          TypeEnsembleCardinal& AProfesseurs,
                                                          bool& APlusieurs) {
  AAutreQueTitulaire = false;
  APlusieurs = false;
  AProfesseurs.Clear();
  if (!FServices.ArticleExiste(AService)) return;
  // Each sub-subject service's own teacher: a co-taught one also lists the
  // holder among its teachers.
  for (uint32_t service : FServices.ListerServicesDeSousMatiere(AService))
    if (const uint32_t professeur = FServices.GetProfesseur(service)) AProfesseurs.Add(professeur);
  APlusieurs = AProfesseurs.Count() > 1;
  // True only if the holder teaches none of the sub-subjects. The count is tested first because an
  // empty set does not contain him either.
  AAutreQueTitulaire =
      AProfesseurs.Count() != 0 && !AProfesseurs.Contains(FServices.GetProfesseur(AService));
}

// Co-taught services count as the teacher's, and a service of a group with several levels brings
// in all of them.
TypeEnsembleCardinal TRequetesServiceNotation::ListerNiveauxDuProfesseur(uint32_t AProfesseur) {
  TypeEnsembleCardinal niveaux;
  for (uint32_t service : FServices.ListerServicesDuProfesseurAvecCoEnseignement(AProfesseur))
    niveaux.Add(ListerNiveauxDuService(service));
  return niveaux;
}

TypeEnsembleCardinal TRequetesServiceNotation::ListerMatieresDuProfesseurAuNiveau(
    uint32_t AProfesseur, uint32_t ANiveau) {
  TypeEnsembleCardinal matieres;
  for (uint32_t service : FServices.ListerServicesDuProfesseurAvecCoEnseignement(AProfesseur))
    if (FServices.EstUnServiceDeMatiere(service) &&
        ListerNiveauxDuService(service).Contains(ANiveau))
      matieres.Add(FServices.GetNumeroMatiere(service));
  return matieres;
}

// Takes one level per service and leaves out services without one, so that 0 never enters the set.
TypeEnsembleCardinal TRequetesServiceNotation::ListerNiveauxDeMatiere(uint32_t AMatiere) {
  TypeEnsembleCardinal niveaux;
  for (uint32_t service : FServices.ListerServicesDeLaMatiere(AMatiere))
    if (const uint32_t niveau = GetNiveauDuService(service)) niveaux.Add(niveau);
  return niveaux;
}

TypeEnsembleCardinal TRequetesServiceNotation::ListerNiveauxDeMetaMatiere(uint32_t AMetaMatiere) {
  TypeEnsembleCardinal niveaux;
  for (uint32_t matiere : FMatieres.MatieresDeMetaMatiere(AMetaMatiere))
    niveaux.Add(ListerNiveauxDeMatiere(matiere));
  return niveaux;
}

// Compares with the single level from GetNiveauDuService. As a service without level has 0,
// ANiveau must be a real level number.
std::vector<uint32_t> TRequetesServiceNotation::ListerServicesDeMetaMatiereAuNiveau(
    uint32_t ANiveau, uint32_t AMetaMatiere) {
  std::vector<uint32_t> services;
  for (uint32_t matiere : FMatieres.MatieresDeMetaMatiere(AMetaMatiere))
    for (uint32_t service : FServices.ListerServicesDeLaMatiere(matiere))
      if (GetNiveauDuService(service) == ANiveau) services.push_back(service);
  return services;
}

// Uses the full set of levels, so a group service counts for each level among its pupils.
bool TRequetesServiceNotation::ProfesseurEnseigneMatiereAuNiveau(uint32_t AProfesseur,
                                                                 uint32_t AMatiere,
                                                                 uint32_t ANiveau) {
  for (uint32_t service : FServices.ListerServicesDuProfesseurPourMatiere(AProfesseur, AMatiere))
    if (ListerNiveauxDuService(service).Contains(ANiveau)) return true;
  return false;
}

// Sub-subjects are tried as well as the subjects, since a teacher may have only a sub-subject
// service. Their numbers go through the same search as subject numbers.
bool TRequetesServiceNotation::ProfesseurEnseigneMetaMatiereAuNiveau(uint32_t AProfesseur,
                                                                     uint32_t AMetaMatiere,
                                                                     uint32_t ANiveau) {
  for (uint32_t matiere : FMatieres.MatieresDeMetaMatiere(AMetaMatiere)) {
    if (ProfesseurEnseigneMatiereAuNiveau(AProfesseur, matiere, ANiveau)) return true;
    for (uint32_t sousMatiere : FSousMatieres.SousMatieresDeMatiere(matiere))
      if (ProfesseurEnseigneMatiereAuNiveau(AProfesseur, sousMatiere, ANiveau)) return true;
  }
  return false;
}

// Relies on the pupil's own links when he has an exam, so the answer can differ between two pupils
// of the same class and service.
bool TRequetesServiceNotation::ProfesseurEnseigneMetaMatiereALEleve(uint32_t AProfesseur,
                                                                    uint32_t AMetaMatiere,
                                                                    uint32_t AClasse,
                                                                    uint32_t AEleve) {
  for (uint32_t service : ListerServicesDeLEleveDansClasseEtMetaMatiere(
           AEleve, AClasse, FAnnee.GetPremiereDate(), FAnnee.GetDerniereDate(), AMetaMatiere))
    if (FServices.EstProfesseurDuService(service, AProfesseur)) return true;
  return false;
}

// Has to go through the pupils one by one because the link with AMetaMatiere may be personal; the
// services of the class alone would not show it. False for a class without pupils.
bool TRequetesServiceNotation::ProfesseurEnseigneMetaMatiereDansClasse(uint32_t AProfesseur,
                                                                       uint32_t AMetaMatiere,
                                                                       uint32_t AClasse) {
  for (uint32_t eleve :
       FEleves.ElevesDeClasse(AClasse, false, FAnnee.GetPremiereDate(), FAnnee.GetDerniereDate()))
    if (ProfesseurEnseigneMetaMatiereALEleve(AProfesseur, AMetaMatiere, AClasse, eleve))
      return true;
  return false;
}

uint32_t TRequetesServiceNotation::RelationNiveauMetaMatiereDuService(uint32_t AService) {
  if (!FServices.ArticleExiste(AService)) return 0;
  return FNiveauxMetaMatieres.ChercherParMetaMatiereEtNiveau(FServices.GetMetaMatiere(AService),
                                                             GetNiveauDuService(AService));
}

uint32_t TRequetesServiceNotation::RelationProfMetaMatiereDuService(uint32_t AService) {
  if (!FServices.ArticleExiste(AService)) return 0;
  return FProfesseursMetaMatieres.ChercherRelation(FServices.GetMetaMatiere(AService),
                                                   GetNiveauDuService(AService),
                                                   FServices.GetProfesseur(AService));
}

// The first link of the assessment decides, even if it has several. AService is filled in even
// when no relation is found for it; it is 0 only if the assessment has no link or the link holds
// none.
uint32_t TRequetesServiceNotation::RelationProfMetaMatiereDuDevoir(uint32_t ADevoir,
                                                                   uint32_t& AService) {
  AService = 0;
  const std::vector<uint32_t> liens = FDevoirsServices.ListerRelationsDuDevoir(ADevoir);
  if (liens.empty()) return 0;
  AService = FDevoirsServices.Donnees(liens.front()).NumeroService;
  return RelationProfMetaMatiereDuService(AService);
}

// Looks in the group's classes for a service of the subject taught only by teachers of the given
// set. A service taught by 4 and 9 matches the set 4, 9, 12 but not the set 4 alone.
bool TRequetesServiceNotation::ExisteServiceDeClasseDesProfesseurs(
    uint32_t AGroupe, uint32_t AMatiere, const TypeEnsembleCardinal& AProfesseurs) {
  for (uint32_t classe : FGroupes.ClassesDeGroupe(AGroupe))
    for (uint32_t service : FServices.ListerServicesDeClasse(classe, false)) {
      if (!FServices.EstUnServiceDeMatiere(service) ||
          FServices.GetNumeroMatiere(service) != AMatiere)
        continue;
      const std::vector<uint32_t> professeurs = FServices.ListerProfesseursDuService(service);
      // std::all_of is true for an empty list, so a service without any teacher also matches.
      if (std::all_of(professeurs.begin(), professeurs.end(),
                      [&](uint32_t AProfesseur) { return AProfesseurs.Contains(AProfesseur); }))
        return true;
    }
  return false;
}

// Pupils without an exam have 0 and are skipped, so the set holds only real exam numbers.
TypeEnsembleCardinal TRequetesServiceNotation::ListerExamensDesElevesDuService(uint32_t AService) {
  TypeEnsembleCardinal examens;
  for (uint32_t eleve :
       ListerElevesDuService(AService, FAnnee.GetPremiereDate(), FAnnee.GetDerniereDate()))
    if (const uint32_t examen = FTableEleves.NumeroExamenScolaire(eleve)) examens.Add(examen);
  return examens;
}

// Without an EPS entry the search gives 0, which a service without such a link would equal; hence
// the test on eps first.
bool TRequetesServiceNotation::EstServiceEPS(uint32_t AService) {
  const uint32_t eps = FMetaMatieres.MetaMatiereEPS();
  return eps != 0 && FServices.GetMetaMatiere(AService) == eps;
}

// The service need not be an EPS one itself: it is enough that one of its pupils over the year has
// a personal link from its subject to EPS.
bool TRequetesServiceNotation::EstMatiereEPSDUnEleve(uint32_t AService) {
  const uint32_t eps = FMetaMatieres.MetaMatiereEPS();
  if (eps == 0 || !FServices.ArticleExiste(AService)) return false;
  const uint32_t matiere = FServices.GetNumeroMatiere(AService);
  for (uint32_t eleve :
       ListerElevesDuService(AService, FAnnee.GetPremiereDate(), FAnnee.GetDerniereDate()))
    if (FMetaMatieresEleves.ChercherRelation(eps, matiere, eleve) != 0) return true;
  return false;
}

// Three conditions in turn: EPS by the service or by one of its pupils, the Troisieme level, and a
// pupil whose exam has one of the origins accepted below. The exams are read last, as that goes
// through all the pupils.
bool TRequetesServiceNotation::EstServiceEPSDExamen(uint32_t AService) {
  if (!(EstServiceEPS(AService) || EstMatiereEPSDUnEleve(AService)) ||
      !EstServiceDuNiveauTroisieme(AService))
    return false;
  for (uint32_t examen : ListerExamensDesElevesDuService(AService)) {
    if (!FExamens.ArticleExiste(examen)) continue;
    switch (FExamens.Donnees(examen).OrigineCreation) {
      case OCES_Pre_SerieGenerale:
      case OCES_Pre_SerieGeneraleOptionFacultative:
      case OCES_Pre_SerieProfessionnelle:
        return true;
      // These origins do not count, but the search goes on: another pupil of the service may have
      // an exam that does.
      case OCES_Utilisateur:
      case OCES_Pre_SerieProfessionnelleOptionAgricole:
        break;
    }
  }
  return false;
}

// The special case is a grade equal to KNoteSansValeur, in EPS, for an existing exam other than
// the agricultural option. An ordinary grade gives false whatever the exam.
bool TRequetesServiceNotation::EstNoteEPSSpecialeDExamen(uint32_t AMetaMatiere, uint32_t AExamen,
                                                         TypeNote ANote) {
  return AMetaMatiere != 0 && FMetaMatieres.EstMetaMatiereEPS(AMetaMatiere) &&
         FExamens.ArticleExiste(AExamen) &&
         FExamens.Donnees(AExamen).OrigineCreation != OCES_Pre_SerieProfessionnelleOptionAgricole &&
         ANote == KNoteSansValeur;
}

// Tells whether the service holds data for a pupil who is not in the group at any time of the
// year: grades, evaluations, period appraisals or yearly ones. The search stops at the first such
// pupil.
bool TRequetesServiceNotation::ExisteDonneeDEleveHorsGroupe(uint32_t AService, uint32_t AGroupe) {
  if (!FServices.ArticleExiste(AService)) return false;
  const TypeEnsembleCardinal duGroupe = FEleves.ElevesDesComposantesDeGroupe(
      AGroupe, 0, FAnnee.GetPremiereDate(), FAnnee.GetDerniereDate());
  auto dehors = [&](uint32_t AEleve) { return !duGroupe.Contains(AEleve); };
  std::vector<uint32_t> services = FServices.ListerServicesFils(AService);
  // The service itself is examined with its children, since data may be stored on either.
  services.insert(services.begin(), AService);
  for (uint32_t service : services) {
    for (uint32_t devoir : FDevoirsServices.ListerDevoirsDuService(service))
      for (uint32_t eleve : FNotes.ListerElevesDuDevoir(devoir))
        if (dehors(eleve)) return true;
    for (uint32_t evaluation : FEvaluations.ListerEvaluationsDuService(service))
      for (uint32_t eleve : FEvaluationsEleves.ListerElevesDeLEvaluation(evaluation))
        if (dehors(eleve)) return true;
    for (uint32_t appreciation : FAppreciations.ListerAppreciationsDuService(service))
      if (dehors(FAppreciations.Donnees(appreciation).NumeroEleve)) return true;
    for (uint32_t appreciation : FAppreciationsAnnuelles.ListerParService(service))
      if (dehors(FAppreciationsAnnuelles.Donnees(appreciation).NumeroEleve)) return true;
  }
  return false;
}

}  // namespace calvane
