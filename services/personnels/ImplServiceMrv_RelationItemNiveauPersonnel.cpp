#include "services/personnels/ImplServiceMrv_RelationItemNiveauPersonnel.h"

namespace calvane {

void TServiceRelationItemNiveauPersonnel::DeclarerProxies() {
  DeclarerNumerosLiens("ANumeroPersonnel", "ATableauPersonnels.Elements",
                       "ANumeroRelationItemNiveauPersonnel");
}

}  // namespace calvane
