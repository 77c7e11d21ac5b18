/*
 * Builds, on first use, the set of homework-book and progression services that work on the kept
 * demonstration base, and hands back the same set on later calls. The services are created on one
 * shared list, with the same image and the same base. Seven of them are kept in fields for callers
 * to use directly, while the others are created on the list without a field. Without an image
 * nothing is built and the caller gets null.
 */
#include "tools/serveurdonnees/ServicesCahierDeTextesDemoEssai.h"

#include "foundation/basestockee/RuzBase.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "services/cahierdetexte/ImplServiceMrv_CategorieCahierDeTexte.h"
#include "services/cahierdetexte/ImplServiceMrv_RelationCahierDeTexteElement.h"
#include "services/cahierdetexte/ImplServiceMrv_RelationDocumentJointTAF.h"
#include "services/cahierdetexte/ImplServiceMrv_RelationDossierProgression.h"
#include "services/cahierdetexte/ImplServiceMrv_RelationDossierProgressionElement.h"
#include "services/cahierdetexte/ImplServiceMrv_RelationProgressionProfesseur.h"
#include "services/cahierdetexte/ImplServiceMrv_RelationTravailAFaireEleve.h"
#include "services/cahierdetexte/ImplServiceMrv_VisaCahierDeTexte.h"
#include "services/notation/ImplServiceMrv_RelationExecutionQCMRepondant.h"
#include "tools/serveurdonnees/BaseDemoEssai.h"

namespace calvane {

TServicesCahierDeTextesDemo* ServicesCahierDeTextesDemo(TBaseXiMrv& ABase) {
  static TServicesCahierDeTextesDemo services;
  // Cahiers is the first field filled, so it doubles as the mark that the set is built. From then
  // on ABase is no longer looked at: a call with another base still gets the services of the
  // first.
  if (services.Cahiers) return &services;
  TRuzBase* image = ImageBaseDemoGardee();
  // Nothing has been filled at this point, so a later call tries again once an image exists.
  if (!image) return nullptr;
  TListeProxiesServicesInvocables& liste = ListeServicesDemo(ABase, services.Liste);
  services.Cahiers = TServiceInvocable::CreerService<TServiceCahierDeTexte>(liste, *image, ABase);
  services.Travaux = TServiceInvocable::CreerService<TServiceTravailAFaire>(liste, *image, ABase);
  services.Documents = TServiceInvocable::CreerService<TServiceDocumentJoint>(liste, *image, ABase);
  services.Contenus = TServiceInvocable::CreerService<TServiceContenuDeCours>(liste, *image, ABase);
  services.Progressions =
      TServiceInvocable::CreerService<TServiceProgression>(liste, *image, ABase);
  services.Dossiers =
      TServiceInvocable::CreerService<TServiceDossierProgression>(liste, *image, ABase);
  // The reference returned here is dropped at once, as no field holds it; the call is made for its
  // effect on the list.
  TServiceInvocable::CreerService<TServiceRelationDocumentJointTAF>(liste, *image, ABase);
  TServiceInvocable::CreerService<TServiceCategorieCahierDeTexte>(liste, *image, ABase);
  TServiceInvocable::CreerService<TServiceRelationCahierDeTexteElement>(liste, *image, ABase);
  TServiceInvocable::CreerService<TServiceVisaCahierDeTexte>(liste, *image, ABase);
  TServiceInvocable::CreerService<TServiceRelationTravailAFaireEleve>(liste, *image, ABase);
  services.Executions = TServiceInvocable::CreerService<TServiceExecutionQCM>(liste, *image, ABase);
  TServiceInvocable::CreerService<TServiceRelationExecutionQCMRepondant>(liste, *image, ABase);
  TServiceInvocable::CreerService<TServiceRelationDossierProgression>(liste, *image, ABase);
  TServiceInvocable::CreerService<TServiceRelationDossierProgressionElement>(liste, *image, ABase);
  TServiceInvocable::CreerService<TServiceRelationProgressionProfesseur>(liste, *image, ABase);
  return &services;
}

}  // namespace calvane
