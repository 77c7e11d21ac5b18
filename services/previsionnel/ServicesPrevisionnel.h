#pragma once

// The forecast's link services made from a descriptor, in start-up order, and the list of every
// service so made.

#include "services/internet/ServicesInternet.h"
#include "services/previsionnel/ImplServiceMrv_RelationProfesseurPrevisionnel.h"
#include "services/previsionnel/ImplServiceMrv_RelationRelationsMatiereMEF.h"
#include "services/previsionnel/ImplServiceMrv_RelationServicePrevisionnelMatiereMEF.h"
#include "services/previsionnel/ImplServiceMrv_RelationServicesPrevisionnels.h"
#include "services/previsionnel/ImplServiceMrv_RelationStructureMatiereMEF.h"
#include "services/previsionnel/ImplServiceMrv_RelationStructureServiceClassePrev.h"
#include "services/referentiels/ServicesDivisionsGEP.h"
#include "services/sites/ServicesReferentiels.h"

namespace calvane {

using TServicesPrevisionnelMrv = TListeServicesLiens<
    TServiceRelationServicePrevisionnelMatiereMEF, TServiceRelationStructureMatiereMEF,
    TServiceRelationStructureServiceClassePrev, TServiceRelationServicesPrevisionnels,
    TServiceRelationProfesseurPrevisionnel, TServiceRelationRelationsMatiereMEF>;

// Registers the interfaces' descriptions and the descriptors, with those of the forecast
// structures', the needs', the forecast services', the alignments' and the forecast teachers'
// own services and of the sites' referentials; called at start-up, more than once
// without harm.
void EnregistrerServicesPrevisionnel();

// Every service made from a descriptor, the link services first, then the companies' and the
// internships' ones.
struct TServicesDecritsMrv {
  template <class F>
  static void PourChaque(F&& AFonction) {
    TServicesLiensMrv::PourChaque(AFonction);
    TServicesEntreprisesMrv::PourChaque(AFonction);
    TServicesStagesMrv::PourChaque(AFonction);
    TServicesInternetMrv::PourChaque(AFonction);
    TServicesReferentielsMrv::PourChaque(AFonction);
    TServicesPrevisionnelMrv::PourChaque(AFonction);
    TServicesDivisionsGEPMrv::PourChaque(AFonction);
  }
};

}  // namespace calvane
