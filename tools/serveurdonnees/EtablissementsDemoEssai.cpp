/*
 * Executes one binary request for the establishment service on the kept demonstration base and
 * packs its outcome. The header selects service and method, the bytes after it are the parameters,
 * and the service's proxy runs them inside one transaction. The caller receives a reply block,
 * holding results or the exception's text, with the commands for the changed rows.
 */
#include "tools/serveurdonnees/EtablissementsDemoEssai.h"

#include <exception>
#include <string>

#include "foundation/invocation/ProxyServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/etablissements/ServiceEtablissement.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "shared/communication/EntiersCanal.h"
#include "shared/communication/InterlocuteurDistant.h"
#include "tools/serveurdonnees/BaseDemoEssai.h"
#include "tools/serveurdonnees/ChangementsLignesDemoEssai.h"
#include "tools/serveurdonnees/ListesServicesEssai.h"
#include "tools/serveurdonnees/TransactionDemoEssai.h"

namespace calvane {

std::optional<TAppelEtablissementDemo> AppliquerEtablissementDemo(
    const std::vector<uint8_t>& ARequete) {
  TGUID liste, service;
  int32_t methode = 0;
  if (!LireEnteteRequete(ARequete, liste, service, methode) ||
      service != IServiceEtablissement::IID)
    return std::nullopt;
  TBaseXiMrv* base = BaseDemoGardee();
  const TListeProxiesServicesInvocables* services = base ? base->Services() : nullptr;
  const TRef<IProxyServiceInvocable> proxy =
      services ? services->GetProxy(IServiceEtablissement::IID) : nullptr;
  if (!proxy) return std::nullopt;
  // The announced length is compared with the bytes left after the header before anything is
  // copied.
  const size_t taille = LireEntierCanal(ARequete, 36);
  if (taille > ARequete.size() - kTailleEnteteRequete) return std::nullopt;
  const TOctets parametres(
      ARequete.begin() + kTailleEnteteRequete,
      ARequete.begin() + static_cast<std::ptrdiff_t>(kTailleEnteteRequete + taille));
  TAppelEtablissementDemo appel;
  // Watches these two tables, and is asked for its commands once the transaction has ended.
  TChangementsLignesDemo lignes(
      {&TableDeBase<TXiCoordonnees>(*base), &TableDeBase<TXiEtablissement>(*base)});
  try {
    TOctets resultats;
    DansTransactionDemo(*base, [&] { resultats = proxy->Executer(methode, nullptr, parametres); });
    // Reply layout: the results' size, four zero bytes, then the results themselves.
    EcrireEntierCanal(appel.Reponse, static_cast<uint32_t>(resultats.size()));
    appel.Reponse.insert(appel.Reponse.end(), {0, 0, 0, 0});
    appel.Reponse.insert(appel.Reponse.end(), resultats.begin(), resultats.end());
  } catch (const std::exception& e) {
    // A failed call is still an answer: the reply carries the message and Commandes stays empty.
    appel.Reponse = ReponseExceptionEssai(std::string("Exception:") + e.what());
    return appel;
  }
  if (std::optional<std::vector<std::vector<uint8_t>>> commandes = lignes.Commandes())
    appel.Commandes = std::move(*commandes);
  return appel;
}

}  // namespace calvane
