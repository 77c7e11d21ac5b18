#include "services/internet/ImplServiceMrv_InternetMenus.h"

#include <vector>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

TXiInternetRepas& Repas(const TServiceBase& AService) {
  return TableDeBase<TXiInternetRepas>(AService.Base());
}
TXiInternetAliment& Aliments(const TServiceBase& AService) {
  return TableDeBase<TXiInternetAliment>(AService.Base());
}
TXiInternetRelationRepasAliment& Liens(const TServiceBase& AService) {
  return TableDeBase<TXiInternetRelationRepasAliment>(AService.Base());
}

// The links go through their service, the row after them, in one transaction.
void SupprimerAvecLiens(const TServiceBaseTransactionnel& AService, TCustomXi& ATable,
                        uint32_t ANumero, const std::vector<uint32_t>& ALiens) {
  AService.EnTransaction([&]() -> TRef<IResultat> {
    ATable.VerifierArticleExiste(ANumero, false);
    if (!ALiens.empty())
      ServiceDe<IServiceInternetRelationRepasAliment>(AService)
          ->SupprimerTableauRelationAlimentDuRepas(ALiens, OOT_AnnulerSiErreur);
    ATable.Supprimer(ANumero);
    return {};
  });
}

}  // namespace

void TServiceInternetRepas::CreerSurModele(TypeInternetRepas& AInternetRepas,
                                           uint32_t& ANumeroCree) {
  ANumeroCree = Repas(*this).Creer(AInternetRepas);
}

void TServiceInternetRepas::Creer(TDateTime ADate, const std::string& ANom, bool APublie,
                                  uint32_t& ANumeroCree) {
  ANumeroCree = Repas(*this).Creer(TypeInternetRepas{0, ADate, ANom, APublie});
}

void TServiceInternetRepas::ModifierDate(uint32_t ANumeroInternetRepas, TDateTime ADate) {
  ModifierChampService(*this, Repas(*this), ANumeroInternetRepas,
                       [&](TypeInternetRepas& ARepas) { ARepas.Date = ADate; });
}

void TServiceInternetRepas::ModifierNom(uint32_t ANumeroInternetRepas, const std::string& ANom) {
  ModifierChampService(*this, Repas(*this), ANumeroInternetRepas,
                       [&](TypeInternetRepas& ARepas) { ARepas.Nom = ANom; });
}

void TServiceInternetRepas::ModifierPublie(uint32_t ANumeroInternetRepas, bool APublie) {
  ModifierChampService(*this, Repas(*this), ANumeroInternetRepas,
                       [&](TypeInternetRepas& ARepas) { ARepas.Publie = APublie; });
}

void TServiceInternetRepas::Supprimer(uint32_t ANumeroInternetRepas) {
  SupprimerAvecLiens(*this, Repas(*this), ANumeroInternetRepas,
                     Liens(*this).RelationsDeRepas(ANumeroInternetRepas));
}

void TServiceInternetRepas::DeclarerProxies() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "Repas"},
      {"Creer", "ANumeroCree", "Repas"},
      {"ModifierDate", "ANumeroInternetRepas", "Repas"},
      {"ModifierNom", "ANumeroInternetRepas", "Repas"},
      {"ModifierPublie", "ANumeroInternetRepas", "Repas"},
      {"Supprimer", "ANumeroInternetRepas", "Repas"}};
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceInternetRepas>(false, 10);
  DeclarerNumerosArticles(*proxy->GetInfoServiceInvocable(), numeros, RuzBase(),
                          {{"Repas", &Repas(*this)}});
  DeclarerArticleService(*proxy->GetInfoServiceInvocable(), "CreerSurModele", "AInternetRepas",
                         RuzBase(), &Repas(*this));
}

void TServiceInternetAliment::CreerSurModele(TypeInternetAliment& AInternetAliment,
                                             uint32_t& ANumeroCree) {
  ANumeroCree = Aliments(*this).Creer(AInternetAliment);
}

void TServiceInternetAliment::Creer(const std::string& ANom, TypeGenrePlat APlat,
                                    uint32_t& ANumeroCree) {
  ANumeroCree = Aliments(*this).Creer(TypeInternetAliment{0, ANom, APlat});
}

void TServiceInternetAliment::ModifierNom(uint32_t ANumeroInternetAliment,
                                          const std::string& ANom) {
  ModifierChampService(*this, Aliments(*this), ANumeroInternetAliment,
                       [&](TypeInternetAliment& AAliment) { AAliment.Nom = ANom; });
}

void TServiceInternetAliment::Supprimer(uint32_t ANumeroInternetAliment) {
  SupprimerAvecLiens(*this, Aliments(*this), ANumeroInternetAliment,
                     Liens(*this).RelationsDAliment(ANumeroInternetAliment));
}

void TServiceInternetAliment::DeclarerProxies() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "Aliment"},
      {"Creer", "ANumeroCree", "Aliment"},
      {"ModifierNom", "ANumeroInternetAliment", "Aliment"},
      {"Supprimer", "ANumeroInternetAliment", "Aliment"}};
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceInternetAliment>(false, 10);
  DeclarerNumerosArticles(*proxy->GetInfoServiceInvocable(), numeros, RuzBase(),
                          {{"Aliment", &Aliments(*this)}});
  DeclarerArticleService(*proxy->GetInfoServiceInvocable(), "CreerSurModele", "AInternetAliment",
                         RuzBase(), &Aliments(*this));
}

void TServiceInternetRelationRepasAliment::CreerSurModele(
    TypeInternetRelationRepasAliment& ARelation, uint32_t& ANumeroCree) {
  ANumeroCree = Liens(*this).Creer(ARelation);
}

void TServiceInternetRelationRepasAliment::AjouterRelationAlimentAuRepas(
    uint32_t ANumeroInternetAliment, uint32_t ANumeroInternetRepas, uint32_t& ANumeroCree) {
  Aliments(*this).VerifierArticleExiste(ANumeroInternetAliment, false);
  Repas(*this).VerifierArticleExiste(ANumeroInternetRepas, false);
  ANumeroCree = Liens(*this).Creer(
      TypeInternetRelationRepasAliment{0, ANumeroInternetRepas, ANumeroInternetAliment});
}

TRef<IResultat> TServiceInternetRelationRepasAliment::AjouterTableauRelationAlimentAuRepas(
    const std::vector<uint32_t>& ATableauInternetAliments, uint32_t ANumeroInternetRepas,
    TypeOptionOperationTableau AOption) {
  return CreerTableauService(ATableauInternetAliments, AOption, Aliments(*this),
                             [&](uint32_t AAliment) {
                               uint32_t cree = 0;
                               AjouterRelationAlimentAuRepas(AAliment, ANumeroInternetRepas, cree);
                             });
}

void TServiceInternetRelationRepasAliment::Supprimer(uint32_t ANumeroInternetRelationRepasAliment) {
  Liens(*this).VerifierArticleExiste(ANumeroInternetRelationRepasAliment, false);
  Liens(*this).Supprimer(ANumeroInternetRelationRepasAliment);
}

TRef<IResultat> TServiceInternetRelationRepasAliment::SupprimerTableauRelationAlimentDuRepas(
    const std::vector<uint32_t>& ATableauRelations, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauRelations, AOption, Liens(*this),
                                 [&](uint32_t ALien) { Supprimer(ALien); });
}

void TServiceInternetRelationRepasAliment::DeclarerProxies() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "Lien"},
      {"AjouterRelationAlimentAuRepas", "ANumeroInternetAliment", "Aliment"},
      {"AjouterRelationAlimentAuRepas", "ANumeroInternetRepas", "Repas"},
      {"AjouterRelationAlimentAuRepas", "ANumeroCree", "Lien"},
      {"AjouterTableauRelationAlimentAuRepas", "ATableauInternetAliments.Elements", "Aliment"},
      {"AjouterTableauRelationAlimentAuRepas", "ANumeroInternetRepas", "Repas"},
      {"Supprimer", "ANumeroInternetRelationRepasAliment", "Lien"},
      {"SupprimerTableauRelationAlimentDuRepas", "ATableauRelations.Elements", "Lien"}};
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceInternetRelationRepasAliment>(false, 10);
  DeclarerNumerosArticles(
      *proxy->GetInfoServiceInvocable(), numeros, RuzBase(),
      {{"Lien", &Liens(*this)}, {"Aliment", &Aliments(*this)}, {"Repas", &Repas(*this)}});
  DeclarerArticleService(*proxy->GetInfoServiceInvocable(), "CreerSurModele", "ARelation",
                         RuzBase(), &Liens(*this));
}

}  // namespace calvane
