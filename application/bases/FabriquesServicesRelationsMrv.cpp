#include "application/bases/FabriquesServicesRelationsMrv.h"

#include "application/bases/FabriqueServiceSurTableMrv.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/gep/TableMrv_RelationProfesseurGEPDisciplineGEP.h"
#include "services/internet/ServicesInternet.h"
#include "services/relations/ImplServiceMrv_RelationProfesseurGEPDisciplineGEP.h"
#include "services/responsables/ImplServiceMrv_MaitreDeStage.h"

namespace calvane {

void EnregistrerFabriquesServicesRelationsMrv() {
  EnregistrerServicesLiens();
  EnregistrerServicesEntreprises();
  EnregistrerServicesStages();
  // Each service is made over its table, under its descriptor's class name, bound to its one
  // interface.
  const auto enregistrer = []<class S>() {
    using I = typename S::TypeInterface;
    TFabriquesServicesLocauxMrv::Enregistrer(S::DescripteurStatique().Classe,
                                             &CreerServiceSurTableMrv<S, typename S::TypeTable>,
                                             {{I::Table().Nom, I::IID, &ProxyGeneriqueDe<I>}});
  };
  TServicesLiensMrv::PourChaque(enregistrer);
  TServicesEntreprisesMrv::PourChaque(enregistrer);
  TServicesStagesMrv::PourChaque(enregistrer);
  // Served to the base's own services only: a local proxy, refused to peers.
  EnregistrerServiceRelationProfesseurGEPDisciplineGEP();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationProfesseurGEPDisciplineGEP",
      &CreerServiceSurTableMrv<TServiceRelationProfesseurGEPDisciplineGEP,
                               TXiRelationProfesseurGEPDisciplineGEP>,
      {{"IServiceRelationProfesseurGEPDisciplineGEP",
        IServiceRelationProfesseurGEPDisciplineGEP::IID}});
  // The web-space services made from a descriptor.
  EnregistrerServicesInternet();
  TServicesInternetMrv::PourChaque(enregistrer);
  // The companies' people.
  EnregistrerServicesMaitresDeStage();
  TServicesMaitresDeStageMrv::PourChaque(enregistrer);
}

}  // namespace calvane
