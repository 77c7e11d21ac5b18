#include "services/internet/ImplServiceMrv_StatsUtilisateurInternet.h"

#include "foundation/base/BaseXi.h"
#include "foundation/serialisation/InfoType.h"
#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using TFormesStatsUtilisateurInternet = TFormesStandardLien<TXiStatsUtilisateurInternet>;

// The table of the users of each space, by the space's ordinal; none for a space without users.
std::vector<TXiClientServeur_*> TablesDesEspaces(TBaseXi& ABase) {
  return ABase.AssocParGenre().Tables(&InfoType<TypeGenreEspace>());
}

}  // namespace

const TDescripteurServiceLien& TServiceStatsUtilisateurInternet::DescripteurStatique() {
  using F = TypeFormeStandard;
  static const TDescripteurServiceLien descripteur{
      "TServiceStatsUtilisateurInternet",
      &IServiceStatsUtilisateurInternet::Table,
      &TableLien<TXiStatsUtilisateurInternet>,
      {{"Creer",
        F::Creation,
        "",
        {{"ANumeroArticleEspace", "NumeroUtilisateur", nullptr, false, true, "AEspace"}},
        TypeTestArticle::Aucun,
        {"Espace", "NumeroUtilisateur", "Connexion"}},
       {"ModifierConnexion",
        F::ModificationChamp,
        "ANumeroStatsUtilisateurInternet",
        {},
        TypeTestArticle::Aucun,
        {"Connexion"}},
       {"Supprimer",
        F::Suppression,
        "ANumeroStatsUtilisateurInternet",
        {},
        TypeTestArticle::Existence}},
      &TablesDesEspaces};
  return descripteur;
}

void TServiceStatsUtilisateurInternet::Creer(TypeGenreEspace AEspace, uint32_t ANumeroArticleEspace,
                                             const TypeTableauFixeDeDomaineJour& AConnexion,
                                             uint32_t& ANumeroCree) {
  // The rank stays at the row's 0.
  ANumeroCree = TFormesStatsUtilisateurInternet(*this, Descripteur())
                    .Creer("Creer", AEspace, ANumeroArticleEspace, AConnexion);
}

void TServiceStatsUtilisateurInternet::ModifierConnexion(
    uint32_t ANumeroStatsUtilisateurInternet, const TypeTableauFixeDeDomaineJour& AConnexion) {
  TFormesStatsUtilisateurInternet(*this, Descripteur())
      .ModifierChamp("ModifierConnexion", ANumeroStatsUtilisateurInternet, AConnexion);
}

void TServiceStatsUtilisateurInternet::Supprimer(uint32_t ANumeroStatsUtilisateurInternet) {
  TFormesStatsUtilisateurInternet(*this, Descripteur())
      .Supprimer("Supprimer", ANumeroStatsUtilisateurInternet);
}

}  // namespace calvane
