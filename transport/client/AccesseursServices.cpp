#include "transport/client/AccesseursServices.h"

#include "foundation/objet/DictionnaireExtensions.h"
#include "shared/communication/Interlocuteur.h"

namespace calvane {

bool JournauxEvenementsRecenses() {
  return TSingletonDictionnaireExtensions::GetExtension(IJournauxEvenements::IID) != nullptr;
}

TRef<IGestionnaireInterlocuteurs> GestionnaireInterlocuteurs() {
  return TSingletonDictionnaireExtensions::Extension<IGestionnaireInterlocuteurs>();
}

TListeProxiesServicesInvocables* ListeProxiesInterlocuteur(int32_t AGenre) {
  const TRef<IGestionnaireInterlocuteurs> gestionnaire = GestionnaireInterlocuteurs();
  if (!gestionnaire) return nullptr;
  const TRef<IInterlocuteur> interlocuteur = gestionnaire->GetInterlocuteur(AGenre);
  return interlocuteur ? interlocuteur->ListeProxies() : nullptr;
}

}  // namespace calvane
