/*
 * Holds a compile-time list of service classes and the template that walks it to register each
 * one. The walk goes through PourChaque, which calls a template functor once per class; the
 * functor used here registers the interface's table, then the service's descriptor. Adding a
 * service means including its implementation header and placing its class in TServicesLiensMrv,
 * whose order is the registration order. No service object is created by the walk itself.
 */
#pragma once

// The link and referential services made from a descriptor, in start-up order: the one list
// from which their descriptions, descriptors and factories are registered.

#include "foundation/invocation/TableServiceInvocable.h"
#include "services/relations/ImplServiceMrv_RelationAbsenceRessourceProf.h"
#include "services/relations/ImplServiceMrv_RelationMatiereMEFGEP.h"
#include "services/relations/ImplServiceMrv_RelationMetaMatiereEleve.h"
#include "services/relations/ImplServiceMrv_RelationNiveauMetaMatiere.h"
#include "services/relations/ImplServiceMrv_RelationNiveauPeriodeNotation.h"
#include "services/relations/ImplServiceMrv_RelationOptionEtablissement.h"
#include "services/relations/ImplServiceMrv_RelationOrientationEtablissement.h"
#include "services/relations/ImplServiceMrv_RelationOrientationNiveau.h"
#include "services/relations/ImplServiceMrv_RelationPartiesDeClasse.h"
#include "services/relations/ImplServiceMrv_RelationPeriodeNotationClasse.h"
#include "services/relations/ImplServiceMrv_RelationPeriodeNotationService.h"
#include "services/relations/ImplServiceMrv_RelationProfAHE.h"
#include "services/relations/ImplServiceMrv_RelationProfMatiere.h"
#include "services/relations/ImplServiceMrv_RelationProfNiveau.h"
#include "services/relations/ImplServiceMrv_RelationProfPoleDisciplinaire.h"
#include "services/relations/ImplServiceMrv_RelationProfesseurProfesseurGEP.h"
#include "services/relations/ImplServiceMrv_RelationProfsIncompatibles.h"
#include "services/relations/ImplServiceMrv_RelationRemplacantMatiere.h"
#include "services/relations/ImplServiceMrv_RelationSpecialiteEtablissement.h"
#include "services/relations/ImplServiceMrv_RelationSpecialiteOption.h"
#include "services/relations/ImplServiceMrv_SaisiePrecision.h"
#include "services/relations/ImplServiceMrv_ServiceGEP.h"
#include "services/relations/ImplServiceMrv_Specialite.h"
#include "services/relations/ImplServiceMrv_RelationObservationIndividu.h"
#include "services/relations/ImplServiceMrv_RelationPersonnelRessource.h"
#include "services/relations/ImplServiceMrv_RelationProfessionSituation.h"
#include "services/relations/ImplServiceMrv_InfosDemandeRemplacement.h"

namespace calvane {

// Carries types only and is not meant to hold data. The fold over the comma operator runs left to
// right, so the calls follow the order of the template arguments, and an empty list makes no call.
// The functor is called as an lvalue for every type, not forwarded, because it is used several
// times.
template <class... S>
struct TListeServicesLiens {
  // AFonction.template operator()<Service>() for each service, in order.
  template <class F>
  static void PourChaque(F&& AFonction) {
    (AFonction.template operator()<S>(), ...);
  }
};

using TServicesLiensMrv =
    TListeServicesLiens<TServiceRelationOptionEtablissement,
                        TServiceRelationOrientationEtablissement, TServiceRelationOrientationNiveau,
                        TServiceRelationMatiereMEFGEP, TServiceRelationMetaMatiereEleve,
                        TServiceRelationNiveauMetaMatiere, TServiceSaisiePrecision,
                        TServiceRelationPeriodeNotationService, TServiceRelationProfAHE,
                        TServiceRelationProfesseurProfesseurGEP, TServiceServiceGEP,
                        TServiceRelationPeriodeNotationClasse, TServiceRelationPartiesDeClasse,
                        TServiceRelationNiveauPeriodeNotation, TServiceRelationProfNiveau,
                        TServiceRelationProfPoleDisciplinaire, TServiceRelationProfsIncompatibles,
                        TServiceRelationRemplacantMatiere, TServiceRelationProfMatiere,
                        TServiceSpecialite, TServiceRelationSpecialiteEtablissement,
                        TServiceRelationSpecialiteOption, TServiceRelationAbsenceRessourceProf,
                        TServiceRelationObservationIndividu, TServiceRelationPersonnelRessource,
                        TServiceRelationProfessionSituation,
                        TServiceInfosDemandeRemplacement>;

// Registers the interfaces' descriptions and the descriptors of a list.
template <class L>
void EnregistrerServicesDeListe() {
  // The lambda has no parameter from which S could be deduced, hence the explicit operator()<S>()
  // in PourChaque. A class put in the list must provide TypeInterface, with a static Table(), and
  // DescripteurStatique(), or this does not compile. For a list of A then B, the order is A's
  // table, A's descriptor, B's table, B's descriptor.
  L::PourChaque([]<class S>() {
    TRegistreInterfacesInvocables::Enregistrer(S::TypeInterface::Table());
    EnregistrerDescripteurServiceLien(S::DescripteurStatique());
  });
}

// Registers those of the link services; called at start-up, more than once without harm.
void EnregistrerServicesLiens();

}  // namespace calvane
