#include "storage/tables/statistiques/RuzTableMrv_StatsPageInternet.h"

#include <cmath>

#include "foundation/base/BaseXi.h"
#include "foundation/invocation/ProxyServiceInvocable.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/statistiques/ServiceStatsPageInternet.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

// The statistics service of the base; null when its list of proxies has none.
TRef<IServiceStatsPageInternet> ServiceStatsPageInternet(TBaseXi& ABase) {
  // A missing list and a failed search both give null, which makes the reader keep the row as it
  // was read.
  const TListeProxiesServicesInvocables* services = ABase.Services();
  if (!services) return {};
  try {
    return services->GetProxyParInterface<IServiceStatsPageInternet>();
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

void TRuzStatsPageInternetAvant24_0_5_13::RuzVersArticle(const TypeStatsPageInternet& ARuz,
                                                         TypeStatsPageInternet& AArticle,
                                                         uint8_t AMode, TRef<IErreur>& AErreur) {
  TRuzXiMrvDeLigne::RuzVersArticle(ARuz, AArticle, AMode, AErreur);
  const TRef<IServiceStatsPageInternet> service = ServiceStatsPageInternet(BaseXiMrv());
  TXiStatsPageInternet* stats = Table();
  if (!service || !stats) return;
  // Days are compared without their time: 45000.75 becomes 45000. This must come before the
  // search, and the row keeps the cut date even when no earlier row is found.
  AArticle.Date = std::trunc(AArticle.Date);
  TypeStatsPageInternet existant = AArticle;
  const uint32_t jour = stats->ChercherRelation(existant);
  if (jour == 0 || !stats->ArticleExiste(jour)) return;
  // With 10 accesses on the day's row and 4 on this one, the service is given the total, 14, not
  // the difference.
  service->ModifierNombreDAcces(jour, stats->Donnees(jour).NombreDAcces + AArticle.NombreDAcces);
  // The views and the time of the folded row count too.
  if (stats->ArticleExiste(jour)) {
    // Copied after the service call, so that writing the whole row back does not restore the old
    // access count.
    TypeStatsPageInternet cumul = stats->Donnees(jour);
    cumul.NombreDeVisualisation += AArticle.NombreDeVisualisation;
    cumul.TempsSurPage += AArticle.TempsSurPage;
    stats->TCustomXi::Modifier(jour, &cumul);
  }
  // Set last, once the counts are merged, so that the row is dropped without losing them.
  AErreur = calvane::Creer<TErreurAbandonLectureArticle>();
}

TRuzXi* InstancierTableStockee(const TXiStatsPageInternet*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  // A whole base file (state 11 without 12) is read as it stands.
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{24, 0, 5, 13}) &&
      !ARuzBase.ChargementFichierComplet())
    return ARuzBase.AjouterTable<TRuzStatsPageInternetAvant24_0_5_13, TXiStatsPageInternet>(
        APremiereVersion, ANom);
  return ARuzBase.AjouterTable<TRuzXiMrvDeLigne<TXiStatsPageInternet>, TXiStatsPageInternet>(
      APremiereVersion, ANom);
}

}  // namespace calvane
