/*
 * Applies one change to a list of wish rows, handing each changed row to the wishes' service to be
 * written.
 */
#include "services/structure/VoeuxOrientation.h"

#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/orientation/ServiceOrientationEleve.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

void ModifierVoeuxOrientation(const TServiceBase& AService, const std::vector<uint32_t>& ALignes,
                              const std::function<void(TypeOrientationEleve&)>& AChamp) {
  if (ALignes.empty()) return;
  auto& voeux = TableDeBase<TXiOrientationEleve>(AService.Base());
  const TRef<IServiceOrientationEleve> service = ServiceDe<IServiceOrientationEleve>(AService);
  for (const uint32_t numero : ALignes) {
    // A copy: AChamp works on it and the table's own row is left alone until the service writes.
    TypeOrientationEleve voeu = voeux.Donnees(numero);
    AChamp(voeu);
    service->Modifier(numero, voeu);
  }
}

}  // namespace calvane
