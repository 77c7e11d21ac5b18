#include "http/blacklist/ListeAdressesMachine.h"

namespace calvane {

bool TListeAdressesMachine::Contient(IConnexionHttp& AConnexion) const {
  return FExtracteur && Contient(FExtracteur->Extract(AConnexion));
}

bool TListeAdressesMachine::Modifier(const std::string& AAncienne, const std::string& ANouvelle) {
  if (FAdresses.contains(ANouvelle)) return false;
  FAdresses.erase(AAncienne);
  return Ajouter(ANouvelle);
}

}  // namespace calvane
