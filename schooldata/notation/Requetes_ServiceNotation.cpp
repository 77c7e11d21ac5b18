#include "schooldata/notation/Requetes_ServiceNotation.h"

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/notation/Requetes_Coefficient.h"
#include "schooldata/notation/TableMrv_CoefficientGeneral.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/notation/TableMrv_Service.h"

namespace calvane {

TRequetesServiceNotation::TRequetesServiceNotation(
    TParametresAnnee& AAnnee, TXiService& AServices,
    TXiRelationPeriodeNotationService& APeriodesServices, TRequetesEleve& AEleves,
    TXiPeriodeNotation& APeriodes, TXiCoefficientGeneral& ACoefficientsGeneraux,
    TRequetesCoefficient& ACoefficients, TXiDevoir& ADevoirs,
    TXiRelationDevoirService& ADevoirsServices)
    : FAnnee(AAnnee),
      FServices(AServices),
      FPeriodesServices(APeriodesServices),
      FEleves(AEleves),
      FPeriodes(APeriodes),
      FCoefficientsGeneraux(ACoefficientsGeneraux),
      FCoefficients(ACoefficients),
      FDevoirs(ADevoirs),
      FDevoirsServices(ADevoirsServices) {}

bool TRequetesServiceNotation::RelationDevoirDeLEleve(uint32_t AEleve, uint32_t ADevoir,
                                                      uint32_t& ARelation) {
  ARelation = 0;
  if (!FDevoirs.ArticleExiste(ADevoir)) return false;
  const TypeEnsembleCardinal classes =
      FEleves.ClassesDEleveALaDate(AEleve, FDevoirs.Donnees(ADevoir).DateDevoir);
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
  RelationDevoirDeLEleve(AEleve, ADevoir, relation);
  return relation;
}

uint32_t TRequetesServiceNotation::ServiceDuDevoirPourEleve(uint32_t AEleve, uint32_t ADevoir) {
  uint32_t relation = 0;
  if (!RelationDevoirDeLEleve(AEleve, ADevoir, relation)) return 0;
  return FDevoirsServices.Donnees(relation).NumeroService;
}

uint32_t TRequetesServiceNotation::ServiceRattachementEffectif(uint32_t AService) {
  if (const uint32_t rattachement = FServices.GetServiceRattachement(AService)) return rattachement;
  for (uint32_t sousService : FServices.ListerSousServices(AService))
    if (FServices.ArticleExiste(sousService) &&
        FServices.Donnees(sousService).GenreService == GS_SousMatiere &&
        TXiService::AClasseEtGroupe(FServices.Donnees(sousService)))
      return FServices.GetServiceDeMatiere(sousService);
  return 0;
}

uint16_t TRequetesServiceNotation::CoefficientGeneralDuService(uint32_t AService, uint32_t APeriode,
                                                               uint32_t ASimulation,
                                                               uint32_t AJeu) {
  uint32_t periode = APeriode;
  FPeriodes.PeriodeDeReference(periode);
  if (!FCoefficients.EstPeriodeAdmise(periode)) return TRequetesCoefficient::kCoefficientParDefaut;
  uint32_t service = ServiceRattachementEffectif(AService);
  if (!FServices.ArticleExiste(service)) service = AService;
  const uint32_t matiere = FServices.GetMatiere(service);
  const uint32_t classe = FServices.GetClasse(service);
  uint32_t ligne = 0;
  if (ASimulation != 0) {
    ligne = FCoefficientsGeneraux.ChercherCoefficientDeSimulation(matiere, ASimulation);
  } else if (AJeu != 0) {
    if (classe != 0)
      ligne = FCoefficientsGeneraux.ChercherCoefficient(matiere, 0, AJeu, classe, periode);
  } else if (classe != 0) {
    ligne = FCoefficientsGeneraux.ChercherCoefficient(matiere, 0, 0, classe, periode);
  } else {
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
                                                                      TDateTime ADateFin) {
  TypeEnsembleCardinal services;
  for (uint32_t classe : FEleves.ClassesDEleve(AEleve, ADateDebut, ADateFin)) {
    services.AddNotSorted(FServices.ListerServicesDeClasse(classe, false));
    for (const TypeIntervalDateTime& intervalle :
         FEleves.IntervallesDEleveDansClasse(AEleve, classe, true, ADateDebut, ADateFin))
      for (uint32_t groupe :
           FEleves.GroupesDEleve(AEleve, 0, intervalle.DateDebut, intervalle.DateFin))
        for (uint32_t service : FServices.ListerServicesDeGroupe(groupe, true))
          if (FServices.GetClasse(service) == classe) services.Add(service);
  }
  return services;
}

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

bool TRequetesServiceNotation::EstServiceActifSurPeriode(uint32_t APeriode, uint32_t AService) {
  if (APeriode == 0) return true;
  const uint32_t service = FServices.EstUnServiceDeClasseEtDeGroupe(AService)
                               ? FServices.GetServicePere(AService)
                               : AService;
  const uint32_t relation = FPeriodesServices.ChercherRelation(APeriode, service);
  return relation != 0 && FPeriodesServices.Donnees(relation).PeriodeActive;
}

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

bool TRequetesServiceNotation::EstProfesseurDUnServiceDeClasse(uint32_t AProfesseur,
                                                               uint32_t APeriode,
                                                               uint32_t AClasse) {
  for (uint32_t eleve :
       FEleves.ElevesDeClasse(AClasse, false, FAnnee.GetPremiereDate(), FAnnee.GetDerniereDate()))
    if (EstProfesseurDUnServiceDeLEleve(AProfesseur, APeriode, AClasse, eleve)) return true;
  return false;
}

}  // namespace calvane
