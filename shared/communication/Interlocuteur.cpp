#include "shared/communication/Interlocuteur.h"

namespace calvane {

void TInterlocuteur::AjouterListeProxies(TListeProxiesServicesInvocables* AListe) {
  if (!AListe) return;
  if (!FListes.emplace(AListe->IdentifiantReseau(), AListe).second)
    throw EListError("Liste proxies déjà recensée " + AListe->IdentifiantReseau().Texte());
}

void TInterlocuteur::RetirerListeProxies(TListeProxiesServicesInvocables* AListe) {
  if (AListe) FListes.erase(AListe->IdentifiantReseau());
}

void TInterlocuteur::Invoquer(const TGUID& ACleListe, const TGUID& AService, int32_t AMethode,
                              TOctets& AParametres, TOctets& AAnnexes, TOctets& AResultat) {
  if (ACleListe == kCleListeInvocateursMultiples) {
    if (!FGestionnaire) throw Exception("Liste proxies non recensée " + ACleListe.Texte());
    AResultat = FGestionnaire->InvoquerViaProxy(AService, AMethode, FContexteSerialisation,
                                                AParametres, AAnnexes);
    return;
  }
  TListeProxiesServicesInvocables* liste = nullptr;
  if (ACleListe == kCleListeProxiesPropre) {
    liste = FListeProxies.get();
  } else if (const auto it = FListes.find(ACleListe); it != FListes.end()) {
    liste = it->second;
  }
  if (!liste) throw Exception("Liste proxies non recensée " + ACleListe.Texte());
  AResultat =
      liste->InvoquerViaProxy(AService, AMethode, FContexteSerialisation, AParametres, AAnnexes);
}

}  // namespace calvane
