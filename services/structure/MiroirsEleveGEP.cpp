/*
 * Applies one change to a list of pupil mirror rows, reading from the table but writing through
 * the mirror service.
 */
#include "services/structure/MiroirsEleveGEP.h"

#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/gep/ServiceEleveGEPDirect.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

void ModifierMiroirsEleveGEP(const TServiceBaseTransactionnel& AService,
                             const std::vector<uint32_t>& ALignes,
                             const std::function<void(TypeEleveGEP&)>& AChamp) {
  // No row, no service asked: a base without mirrors needs none.
  if (ALignes.empty()) return;
  auto& miroirs = TableDeBase<TXiEleveGEP>(AService.Base());
  const TRef<IServiceEleveGEPDirect> service = ServiceDe<IServiceEleveGEPDirect>(AService);
  for (uint32_t numero : ALignes) {
    // AChamp works on a local row, so the change counts only once the service takes it. A number
    // listed twice is read again and changed twice.
    TypeEleveGEP ligne = miroirs.Donnees(numero);
    AChamp(ligne);
    service->ModifierSurModele(numero, ligne);
  }
}

}  // namespace calvane
