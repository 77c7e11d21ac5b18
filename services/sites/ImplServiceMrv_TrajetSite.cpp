#include "services/sites/ImplServiceMrv_TrajetSite.h"

#include "schooldata/salles/TableMrv_Site.h"
#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using TFormesTrajetSite = TFormesStandardLien<TXiTrajetSite>;
using F = TypeFormeStandard;

}  // namespace

const TDescripteurServiceLien& TServiceTrajetSite::DescripteurStatique() {
  static const TDescripteurServiceLien descripteur{
      "TServiceTrajetSite",
      &IServiceTrajetSite::Table,
      &TableLien<TXiTrajetSite>,
      {{"CreerSurModele", F::CreationSurModele, "ATrajetSite"},
       {"Creer",
        F::Creation,
        "",
        {{"ANumeroSiteA", "NumeroSiteA", &TableLien<TXiSite>, false, false},
         {"ANumeroSiteB", "NumeroSiteB", &TableLien<TXiSite>, false, false}},
        TypeTestArticle::Aucun,
        {"NumeroSiteA", "NumeroSiteB", "DureeTrajet"}},
       {"ModifierDureeTrajet",
        F::ModificationChamp,
        "ANumeroTrajetSite",
        {},
        TypeTestArticle::Aucun,
        {"DureeTrajet"}},
       {"ModifierDureeTrajetTableau",
        F::Tableau,
        "ATableauTrajetsSite",
        {},
        TypeTestArticle::Aucun,
        {},
        "ModifierDureeTrajet"},
       {"CreerDuSite", F::Propre, "", {{"ANumeroSite", "", &TableLien<TXiSite>}}},
       {"CreerDesSitesExistants", F::Propre},
       {"Supprimer", F::Suppression, "ANumeroTrajetSite", {}, TypeTestArticle::Existence},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauTrajetsSite",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression}}};
  return descripteur;
}

void TServiceTrajetSite::CreerSurModele(TypeTrajetSite& ATrajetSite, uint32_t& ANumeroCree) {
  ANumeroCree = TFormesTrajetSite(*this, Descripteur()).CreerSurModele(ATrajetSite);
}

void TServiceTrajetSite::Creer(uint32_t ANumeroSiteA, uint32_t ANumeroSiteB,
                               const TypeDuree& ADureeTrajet, uint32_t& ANumeroCree) {
  ANumeroCree = TFormesTrajetSite(*this, Descripteur())
                    .Creer("Creer", ANumeroSiteA, ANumeroSiteB, ADureeTrajet);
}

void TServiceTrajetSite::ModifierDureeTrajet(uint32_t ANumeroTrajetSite,
                                             const TypeDuree& ADureeTrajet) {
  TFormesTrajetSite(*this, Descripteur())
      .ModifierChamp("ModifierDureeTrajet", ANumeroTrajetSite, ADureeTrajet);
}

TRef<IResultat> TServiceTrajetSite::ModifierDureeTrajetTableau(
    const std::vector<uint32_t>& ATableauTrajetsSite, const TypeDuree& ADureeTrajet,
    TypeOptionOperationTableau AOption) {
  return TFormesTrajetSite(*this, Descripteur())
      .Tableau("ModifierDureeTrajetTableau", ATableauTrajetsSite, AOption,
               [&](uint32_t ANumero) { ModifierDureeTrajet(ANumero, ADureeTrajet); });
}

void TServiceTrajetSite::CreerDuSite(uint32_t ANumeroSite) {
  auto& sites = TableDeBase<TXiSite>(Base());
  sites.VerifierArticleExiste(ANumeroSite, false);
  for (uint32_t autre : sites.ListeNumeros()) {
    if (autre == ANumeroSite) continue;
    EnTransaction([&]() -> TRef<IResultat> {
      uint32_t cree = 0;
      Creer(autre, ANumeroSite, TypeDuree(), cree);
      Creer(ANumeroSite, autre, TypeDuree(), cree);
      return {};
    });
  }
}

void TServiceTrajetSite::CreerDesSitesExistants() {
  auto& sites = TableDeBase<TXiSite>(Base());
  for (uint32_t depart : sites.ListeNumeros())
    for (uint32_t arrivee : sites.ListeNumeros()) {
      if (arrivee == depart) continue;
      uint32_t cree = 0;
      Creer(depart, arrivee, TypeDuree(), cree);
    }
}

void TServiceTrajetSite::Supprimer(uint32_t ANumeroTrajetSite) {
  TFormesTrajetSite(*this, Descripteur()).Supprimer("Supprimer", ANumeroTrajetSite);
}

TRef<IResultat> TServiceTrajetSite::SupprimerTableau(
    const std::vector<uint32_t>& ATableauTrajetsSite, TypeOptionOperationTableau AOption) {
  return TFormesTrajetSite(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauTrajetsSite, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
