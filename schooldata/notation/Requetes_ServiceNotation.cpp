#include "schooldata/notation/Requetes_ServiceNotation.h"

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/notation/TableMrv_Service.h"

namespace calvane {

TRequetesServiceNotation::TRequetesServiceNotation(
    TParametresAnnee& AAnnee, TXiService& AServices,
    TXiRelationPeriodeNotationService& APeriodesServices, TRequetesEleve& AEleves)
    : FAnnee(AAnnee),
      FServices(AServices),
      FPeriodesServices(APeriodesServices),
      FEleves(AEleves) {}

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
