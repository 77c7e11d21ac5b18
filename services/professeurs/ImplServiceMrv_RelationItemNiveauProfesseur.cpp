#include "services/professeurs/ImplServiceMrv_RelationItemNiveauProfesseur.h"

namespace calvane {

void TServiceRelationItemNiveauProfesseur::DeclarerProxies() {
  DeclarerNumerosLiens("ANumeroProfesseur", "ATableauProfesseurs.Elements",
                       "ANumeroRelationItemNiveauProfesseur");
}

}  // namespace calvane
