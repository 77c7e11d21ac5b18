#pragma once

// The homework-book and progression services of the kept demonstration base, as the data server
// runs them on its copy for the entries of the homework book. Main thread only.

#include "foundation/invocation/ProxyServiceInvocable.h"
#include "services/cahierdetexte/ImplServiceMrv_CahierDeTexte.h"
#include "services/cahierdetexte/ImplServiceMrv_ContenuDeCours.h"
#include "services/cahierdetexte/ImplServiceMrv_DocumentJoint.h"
#include "services/cahierdetexte/ImplServiceMrv_DossierProgression.h"
#include "services/cahierdetexte/ImplServiceMrv_Progression.h"
#include "services/cahierdetexte/ImplServiceMrv_TravailAFaire.h"
#include "services/notation/ImplServiceMrv_ExecutionQCM.h"

namespace calvane {

class TBaseXiMrv;

struct TServicesCahierDeTextesDemo {
  // Their list when the base has none of its own.
  TListeProxiesServicesInvocables Liste;
  TRef<TServiceCahierDeTexte> Cahiers;
  TRef<TServiceTravailAFaire> Travaux;
  TRef<TServiceDocumentJoint> Documents;
  TRef<TServiceContenuDeCours> Contenus;
  TRef<TServiceProgression> Progressions;
  TRef<TServiceDossierProgression> Dossiers;
  TRef<TServiceExecutionQCM> Executions;
};

// Made once, on the kept base; null without one.
TServicesCahierDeTextesDemo* ServicesCahierDeTextesDemo(TBaseXiMrv& ABase);

}  // namespace calvane
