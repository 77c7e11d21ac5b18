/*
 * Keeps the links between a forecast class and a MEF, each with its headcount, and brings the
 * forecast services of the class into line whenever a link changes. Creating a link also asks for
 * the services of its MEF; changing a headcount passes it on to the services that counted the old
 * one; removing a link detaches the subjects of its MEF and drops the services left with none.
 * Each of these runs in one transaction, and the services concerned are picked before the link is
 * touched, then refreshed after it. The table variants repeat the single operation for each link.
 */
#include "services/previsionnel/ImplServiceMrv_RelationClassePrevMEF.h"

#include <algorithm>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/previsionnel/Requetes_Previsionnels.h"
#include "schooldata/previsionnel/TableMrv_ClassePrev.h"
#include "schooldata/previsionnel/TableMrv_RelationServicePrevisionnelMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/previsionnel/ServiceMrv_RelationServicePrevisionnelMatiereMEF.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/previsionnel/ServiceServicePrevisionnel.h"

namespace calvane {

namespace {

// Asks a forecast service to compute its headcount again.
constexpr uint32_t KEffectifCalcule = static_cast<uint32_t>(-101);

}  // namespace

TXiRelationClassePrevMEF& TServiceRelationClassePrevMEF::Liens() const {
  return TableDeBase<TXiRelationClassePrevMEF>(Base());
}

// Writes the link alone: unlike Creer, it asks for no services for the class.
void TServiceRelationClassePrevMEF::CreerSurModele(
    TypeRelationClassePrevMEF& ARelationClassePrevMEF, uint32_t& ANumeroCree) {
  ANumeroCree = Liens().Creer(ARelationClassePrevMEF);
}

void TServiceRelationClassePrevMEF::Creer(uint32_t ANumeroClassePrev, uint32_t ANumeroMEF,
                                          uint32_t AEffectif, uint32_t& ANumeroCree) {
  TypeRelationClassePrevMEF lien = Liens().NouvelArticle();
  lien.NumeroClassePrev = ANumeroClassePrev;
  lien.NumeroMEF = ANumeroMEF;
  lien.Effectif = AEffectif;
  // ANumeroCree is filled before the services are made, so the number counts only once the call
  // has returned normally.
  EnTransaction([&]() -> TRef<IResultat> {
    ANumeroCree = Liens().Creer(lien);
    ServiceDe<IServiceServicePrevisionnel>(*this)->CreerDeMEFPourClassePrev(ANumeroMEF,
                                                                            ANumeroClassePrev);
    return {};
  });
}

void TServiceRelationClassePrevMEF::ModifierEffectif(uint32_t ANumeroRelationClassePrevMEF,
                                                     uint32_t AEffectif) {
  // The whole article is read first, because Modifier writes it back whole and its class number
  // selects the services below.
  TypeRelationClassePrevMEF lien;
  Liens().LireArticle(ANumeroRelationClassePrevMEF, lien);
  lien.Effectif = AEffectif;
  EnTransaction([&]() -> TRef<IResultat> {
    TRequetesPrevisionnels& requetes = RequetesExigeesDeBaseMrv<TRequetesPrevisionnels>(Base());
    // Both sets are taken before the link changes: they say which services counted the old
    // headcount, automatically or as the whole class.
    std::vector<uint32_t> automatiques = requetes.ServicesAEffectifCoherent(lien.NumeroClassePrev);
    // Sorted because the binary_search below requires it.
    std::sort(automatiques.begin(), automatiques.end());
    std::vector<uint32_t> classeEntiere;
    // A service found in both sets stays with the automatic ones only, or the fixed total would be
    // written over its recomputed headcount. With automatic {4, 9} and whole class {9, 12}, only
    // 12 is kept here.
    for (const uint32_t service : requetes.ServicesPeresAEffectifDeClasse(lien.NumeroClassePrev))
      if (!std::binary_search(automatiques.begin(), automatiques.end(), service))
        classeEntiere.push_back(service);
    std::sort(classeEntiere.begin(), classeEntiere.end());
    Liens().Modifier(ANumeroRelationClassePrevMEF, lien);
    const TRef<IServiceServicePrevisionnel> services =
        ServiceDe<IServiceServicePrevisionnel>(*this);
    // The recomputation comes after the link is written, so that it can take in the new headcount.
    if (!automatiques.empty())
      services->ModifierEffectifTableau(automatiques, KEffectifCalcule, OOT_AnnulerSiErreur);
    // Asked of the table after the change. The services get this figure for the class, not
    // AEffectif, which belongs to a single link.
    const uint32_t total = Liens().EffectifDeClassePrev(lien.NumeroClassePrev);
    if (!classeEntiere.empty())
      services->ModifierEffectifTableau(classeEntiere, total, OOT_AnnulerSiErreur);
    return {};
  });
}

TRef<IResultat> TServiceRelationClassePrevMEF::ModifierEffectifTableau(
    const std::vector<uint32_t>& ATableauRelationsClassePrevMEF, uint32_t AEffectif,
    TypeOptionOperationTableau AOption) {
  // Every link receives the same AEffectif. Two links of one class refresh the services of that
  // class twice.
  return ModifierTableauService(
      ATableauRelationsClassePrevMEF, AOption, Liens(),
      [&](uint32_t ALien) { ModifierEffectif(ALien, AEffectif); }, false);
}

void TServiceRelationClassePrevMEF::Supprimer(uint32_t ANumeroRelationClassePrevMEF) {
  TypeRelationClassePrevMEF lien;
  Liens().LireArticle(ANumeroRelationClassePrevMEF, lien);
  EnTransaction([&]() -> TRef<IResultat> {
    TRequetesPrevisionnels& requetes = RequetesExigeesDeBaseMrv<TRequetesPrevisionnels>(Base());
    // Taken while the link still exists, for the same reason as in ModifierEffectif.
    const std::vector<uint32_t> automatiques =
        requetes.ServicesAEffectifCoherent(lien.NumeroClassePrev);
    auto& services = TableDeBase<TXiServicePrevisionnel>(Base());
    auto& liensMatieres = TableDeBase<TXiRelationServicePrevisionnelMatiereMEF>(Base());
    auto& matieres = TableDeBase<TXiRelationMatiereMEF>(Base());
    const TRef<IServiceServicePrevisionnel> serviceServices =
        ServiceDe<IServiceServicePrevisionnel>(*this);
    for (const uint32_t service : services.ServicesDeClassePrev(lien.NumeroClassePrev)) {
      TypeServicePrevisionnel article;
      // Only a service that is its own parent is handled: 7 with parent 7 passes, 8 with parent 7
      // is skipped. The read tolerates an absent article, since the list was drawn up before the
      // loop began to delete.
      if (!services.LireArticleSiExistant(service, article) || !article.EstPere ||
          article.NumeroServicePere != service)
        continue;
      // A service without any subject goes with the link: nothing else made it.
      bool garde = false;
      // Rows are gathered first and removed together after the walk. Removing the link to MEF 5
      // from a service with row 31 (MEF 5) and row 32 (MEF 6) detaches 31 and keeps the service;
      // with row 31 alone, the service goes too. A row whose article or subject cannot be read
      // counts neither way.
      std::vector<uint32_t> detaches;
      for (const uint32_t rangee : liensMatieres.LiensDeService(service)) {
        TypeRelationServicePrevisionnelMatiereMEF rattachement;
        TypeRelationMatiereMEF matiere;
        if (!liensMatieres.LireArticleSiExistant(rangee, rattachement) ||
            !matieres.LireArticleSiExistant(rattachement.NumeroRelationMatiereMEF, matiere))
          continue;
        if (matiere.NumeroMEF == lien.NumeroMEF)
          detaches.push_back(rangee);
        else
          garde = true;
      }
      if (!detaches.empty())
        ServiceDe<IServiceRelationServicePrevisionnelMatiereMEF>(*this)->SupprimerTableau(
            detaches, OOT_AnnulerSiErreur);
      if (!garde) serviceServices->Supprimer(service);
    }
    Liens().Supprimer(ANumeroRelationClassePrevMEF);
    std::vector<uint32_t> restants;
    // The loop above may have deleted some of these services, so only those still present are
    // recomputed, now without the link.
    for (const uint32_t service : automatiques)
      if (services.ArticleExiste(service)) restants.push_back(service);
    std::sort(restants.begin(), restants.end());
    if (!restants.empty())
      serviceServices->ModifierEffectifTableau(restants, KEffectifCalcule, OOT_AnnulerSiErreur);
    return {};
  });
}

TRef<IResultat> TServiceRelationClassePrevMEF::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsClassePrevMEF,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(
      ATableauRelationsClassePrevMEF, AOption, Liens(), [&](uint32_t ALien) { Supprimer(ALien); },
      false);
}

// Tells the generic proxy which table each number parameter refers to. Methods and parameters are
// matched by their text, so renaming one in the interface means changing it here too.
void TServiceRelationClassePrevMEF::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationClassePrevMEF>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* liens = &Liens();
  DeclarerArticleService(description, "CreerSurModele", "ARelationClassePrevMEF", RuzBase(), liens);
  for (const char* methode : {"CreerSurModele", "Creer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), liens);
  for (const char* methode : {"ModifierEffectif", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroRelationClassePrevMEF", RuzBase(),
                                 liens);
  // The suffix points at the numbers inside the array, not at the array itself.
  for (const char* methode : {"ModifierEffectifTableau", "SupprimerTableau"})
    DeclarerNumeroArticleService(description, methode, "ATableauRelationsClassePrevMEF.Elements",
                                 RuzBase(), liens);
  // These two numbers belong to the class and MEF tables, not to the links.
  DeclarerNumeroArticleService(description, "Creer", "ANumeroClassePrev", RuzBase(),
                               &TableDeBase<TXiClassePrev>(Base()));
  DeclarerNumeroArticleService(description, "Creer", "ANumeroMEF", RuzBase(),
                               &TableDeBase<TXiMEF>(Base()));
}

}  // namespace calvane
