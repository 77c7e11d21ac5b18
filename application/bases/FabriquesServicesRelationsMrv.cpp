#include "application/bases/FabriquesServicesRelationsMrv.h"

#include <string>

#include "application/bases/FabriqueServiceSurTableMrv.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "services/relations/ImplServiceMrv_RelationOrientationNiveau.h"
#include "services/relations/ImplServiceMrv_SaisiePrecision.h"

namespace calvane {

namespace {

// The factory of a service described by its descriptor: made over its table, under the
// descriptor's class name, bound to its one interface.
template <class Service, class Table, class I>
void EnregistrerServiceLienMrv() {
  const TDescripteurServiceLien& descripteur = Service::DescripteurStatique();
  EnregistrerDescripteurServiceLien(descripteur);
  TFabriquesServicesLocauxMrv::Enregistrer(
      descripteur.Classe, &CreerServiceSurTableMrv<Service, Table>,
      {{descripteur.Interface().Nom, I::IID, &ProxyGeneriqueDe<I>}});
}

}  // namespace

void EnregistrerFabriquesServicesRelationsMrv() {
  EnregistrerServiceRelationOrientationNiveau();
  EnregistrerServiceLienMrv<TServiceRelationOrientationNiveau, TXiRelationOrientationNiveau,
                            IServiceRelationOrientationNiveau>();
  EnregistrerServiceSaisiePrecision();
  EnregistrerServiceLienMrv<TServiceSaisiePrecision, TXiSaisiePrecision, IServiceSaisiePrecision>();
}

}  // namespace calvane
