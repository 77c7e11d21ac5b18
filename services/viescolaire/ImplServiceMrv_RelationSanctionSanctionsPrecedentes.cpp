/*
 * Keeps the links between a sanction and earlier ones, and adjusts the sanctions at both ends when
 * a link is made or removed. Creer and Supprimer each do this in one transaction, writing the link
 * through its own table and the sanctions through IServiceSanction. CreerSurModele is the
 * exception: it stores the link and leaves the sanctions alone.
 */
#include "services/viescolaire/ImplServiceMrv_RelationSanctionSanctionsPrecedentes.h"

#include <vector>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/viescolaire/ServiceSanction.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

TXiRelationSanctionSanctionsPrecedentes& TServiceRelationSanctionSanctionsPrecedentes::Liens()
    const {
  return TableDeBase<TXiRelationSanctionSanctionsPrecedentes>(Base());
}

void TServiceRelationSanctionSanctionsPrecedentes::CreerSurModele(
    TypeRelationSanctionSanctionsPrecedentes& ARelationSanctionSanctionsPrecedentes,
    uint32_t& ANumeroCree) {
  ANumeroCree = Liens().Creer(ARelationSanctionSanctionsPrecedentes);
}

void TServiceRelationSanctionSanctionsPrecedentes::Creer(uint32_t ANumeroSanction,
                                                         uint32_t ANumeroSanctionPrecedente,
                                                         uint32_t& ANumeroCree) {
  // The link, the suspension and the dates change together: a failure in one of these steps must
  // not leave a link whose sanctions were not adjusted.
  EnTransaction([&]() -> TRef<IResultat> {
    TypeRelationSanctionSanctionsPrecedentes lien = Liens().NouvelArticle();
    lien.NumeroSanction = ANumeroSanction;
    lien.NumeroSanctionPrecedente = ANumeroSanctionPrecedente;
    TypeSanction sanction;
    TableDeBase<TXiSanction>(Base()).LireArticle(ANumeroSanction, sanction);
    ANumeroCree = Liens().Creer(lien);
    // The earlier suspension is revoked: the sanction's end takes its days.
    const TRef<IServiceSanction> sanctions = ServiceDe<IServiceSanction>(*this);
    sanctions->ModifierSursis(ANumeroSanctionPrecedente, GSU_SursisLeve);
    // The start date is written back with the value just read; the call is made for the end date
    // it recomputes. It follows ModifierSursis, so the earlier suspension is already lifted by
    // then.
    sanctions->ModifierDateDebut(ANumeroSanction, sanction.DateDebut, true);
    return {};
  });
}

void TServiceRelationSanctionSanctionsPrecedentes::Supprimer(
    uint32_t ANumeroRelationSanctionSanctionsPrecedentes) {
  EnTransaction([&]() -> TRef<IResultat> {
    VerifierArticleSupprimable(*this, Liens(), ANumeroRelationSanctionSanctionsPrecedentes);
    // A copy, because its two sanction numbers are used up to the end, across the changes made
    // through the other service.
    const TypeRelationSanctionSanctionsPrecedentes lien =
        Liens().Donnees(ANumeroRelationSanctionSanctionsPrecedentes);
    auto& table = TableDeBase<TXiSanction>(Base());
    TypeSanction sanction, precedente;
    table.LireArticle(lien.NumeroSanction, sanction);
    table.LireArticle(lien.NumeroSanctionPrecedente, precedente);
    // The days added by the link are taken off again. With a start on day 10, an end on day 14 and
    // a suspension of 3, the end becomes day 11. With a suspension of 5 it would be day 9, before
    // the start, so 0 is stored instead. An end equal to the start is kept.
    TDateTime fin = sanction.DateFin - precedente.DureeSursis;
    if (fin < sanction.DateDebut) fin = 0;
    const TRef<IServiceSanction> sanctions = ServiceDe<IServiceSanction>(*this);
    // The state before the link was not stored, so it is worked out from the durations: 5 days
    // with 3 suspended give a partial suspension, 3 days with 3 suspended a total one.
    sanctions->ModifierSursis(
        lien.NumeroSanctionPrecedente,
        precedente.NombreDeJours > precedente.DureeSursis ? GSU_SursisPartiel : GSU_SursisTotal);
    sanctions->ModifierDateFin(lien.NumeroSanction, fin);
    Liens().Supprimer(ANumeroRelationSanctionSanctionsPrecedentes);
    return {};
  });
}

// Each link goes through Supprimer, so its two sanctions are put back before the link goes.
void TServiceRelationSanctionSanctionsPrecedentes::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsSanctionSanctionsPrecedentes,
    TypeOptionOperationTableau AOption) {
  // The array result is not handed back: the first failure raises under OOT_AnnulerSiErreur,
  // the others are dropped.
  SupprimerTableauService(ATableauRelationsSanctionSanctionsPrecedentes, AOption, Liens(),
                          [&](uint32_t ALien) { Supprimer(ALien); });
}

void TServiceRelationSanctionSanctionsPrecedentes::DeclarerProxies() {
  // Both sanction numbers of Creer refer to the same table, hence the shared key.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "Lien"},
      {"Creer", "ANumeroSanction", "Sanction"},
      {"Creer", "ANumeroSanctionPrecedente", "Sanction"},
      {"Creer", "ANumeroCree", "Lien"},
      {"Supprimer", "ANumeroRelationSanctionSanctionsPrecedentes", "Lien"},
      {"SupprimerTableau", "ATableauRelationsSanctionSanctionsPrecedentes.Elements", "Lien"},
  };
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationSanctionSanctionsPrecedentes>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumerosArticles(
      description, numeros, RuzBase(),
      {{"Lien", &Liens()}, {"Sanction", TableDeBaseSiPresente<TXiSanction>(Base())}});
  DeclarerArticleService(description, "CreerSurModele", "ARelationSanctionSanctionsPrecedentes",
                         RuzBase(), &Liens());
}

}  // namespace calvane
