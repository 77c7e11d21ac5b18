#include "services/internet/ImplServiceMrv_StatsPageInternet.h"

#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using TFormesStatsPageInternet = TFormesStandardLien<TXiStatsPageInternet>;

}  // namespace

const TDescripteurServiceLien& TServiceStatsPageInternet::DescripteurStatique() {
  using F = TypeFormeStandard;
  static const TDescripteurServiceLien descripteur{
      "TServiceStatsPageInternet",
      &IServiceStatsPageInternet::Table,
      &TableLien<TXiStatsPageInternet>,
      {{"CreerSurModele", F::CreationSurModele, "AStatsPageInternet"},
       // The date keeps its time of day.
       {"Creer",
        F::Creation,
        "",
        {},
        TypeTestArticle::Aucun,
        {"Onglet", "Espace", "Date", "NombreDAcces", "NombreDeVisualisation", "TempsSurPage"}},
       {"ModifierNombreDAcces",
        F::ModificationChamp,
        "ANumeroStatsPageInternet",
        {},
        TypeTestArticle::Aucun,
        {"NombreDAcces"}},
       {"Supprimer", F::Suppression, "ANumeroStatsPageInternet", {}, TypeTestArticle::Existence}}};
  return descripteur;
}

void TServiceStatsPageInternet::CreerSurModele(TypeStatsPageInternet& AStatsPageInternet,
                                               uint32_t& ANumeroCree) {
  ANumeroCree = TFormesStatsPageInternet(*this, Descripteur()).CreerSurModele(AStatsPageInternet);
}

void TServiceStatsPageInternet::Creer(TypeGenreOngletInternet AOnglet, TypeGenreEspace AEspace,
                                      TDateTime ADate, uint32_t ANombreDAcces,
                                      uint32_t ANombreDeVisualisation, TDateTime ATempsSurPage,
                                      uint32_t& ANumeroCree) {
  ANumeroCree = TFormesStatsPageInternet(*this, Descripteur())
                    .Creer("Creer", NumeroOnglet(AOnglet), AEspace, ADate, ANombreDAcces,
                           ANombreDeVisualisation, ATempsSurPage);
}

void TServiceStatsPageInternet::ModifierNombreDAcces(uint32_t ANumeroStatsPageInternet,
                                                     uint32_t ANombreDAcces) {
  TFormesStatsPageInternet(*this, Descripteur())
      .ModifierChamp("ModifierNombreDAcces", ANumeroStatsPageInternet, ANombreDAcces);
}

void TServiceStatsPageInternet::Supprimer(uint32_t ANumeroStatsPageInternet) {
  TFormesStatsPageInternet(*this, Descripteur()).Supprimer("Supprimer", ANumeroStatsPageInternet);
}

}  // namespace calvane
