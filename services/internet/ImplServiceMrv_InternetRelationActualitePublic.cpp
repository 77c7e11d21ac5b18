#include "services/internet/ImplServiceMrv_InternetRelationActualitePublic.h"

#include <vector>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/internet/LiensPublicsInternet.h"
#include "services/structure/TableStockeeService.h"

namespace calvane {

TXiInternetRelationActualitePublic& TServiceInternetRelationActualitePublic::Relations() const {
  return TableDeBase<TXiInternetRelationActualitePublic>(Base());
}

void TServiceInternetRelationActualitePublic::CreerSurModele(
    TypeInternetRelationActualitePublic& ARelation, uint32_t& ANumeroCree) {
  ANumeroCree = Relations().Creer(ARelation);
}

void TServiceInternetRelationActualitePublic::AjouterPublicAActualite(
    TypeGenreInternetPublic AGenrePublic, uint32_t ANumeroPublic, uint32_t ANumeroInternetActualite,
    uint32_t& ANumeroCree) {
  ANumeroCree =
      AjouterLienPublicInternet(Base(), Relations(), TableDeBase<TXiInternetInfosDiverses>(Base()),
                                &TypeInternetRelationActualitePublic::NumeroInternetActualite,
                                AGenrePublic, ANumeroPublic, ANumeroInternetActualite);
}

TRef<IResultat> TServiceInternetRelationActualitePublic::AjouterTableauPublicsAActualite(
    TypeGenreInternetPublic AGenrePublic, const std::vector<uint32_t>& ATableauPublics,
    uint32_t ANumeroInternetActualite, TypeOptionOperationTableau AOption) {
  return CreerTableauService(
      ATableauPublics, AOption, TableDuPublicInternet(Base(), AGenrePublic), [&](uint32_t APublic) {
        uint32_t cree = 0;
        AjouterPublicAActualite(AGenrePublic, APublic, ANumeroInternetActualite, cree);
      });
}

void TServiceInternetRelationActualitePublic::ModifierActualiteLu(
    uint32_t ANumeroInternetRelationActualitePublic, bool AActualiteLu) {
  ModifierChampService(*this, Relations(), ANumeroInternetRelationActualitePublic,
                       [&](TypeInternetRelationActualitePublic& ARelation) {
                         ARelation.ActualiteLu = AActualiteLu;
                       });
}

void TServiceInternetRelationActualitePublic::ModifierGroupe(
    uint32_t ANumeroInternetRelationActualitePublic, uint32_t ANumeroGroupe) {
  ModifierGroupeLienPublicInternet(*this, Relations(), ANumeroInternetRelationActualitePublic,
                                   ANumeroGroupe);
}

void TServiceInternetRelationActualitePublic::ModifierGroupeTableau(
    const std::vector<uint32_t>& ATableauRelations, uint32_t ANumeroGroupe,
    TypeOptionOperationTableau AOption) {
  EnTransactionSiAnnulation(*this, AOption, [&] {
    return ModifierTableauService(ATableauRelations, AOption, Relations(), [&](uint32_t ARelation) {
      ModifierGroupe(ARelation, ANumeroGroupe);
    });
  });
}

void TServiceInternetRelationActualitePublic::Supprimer(
    uint32_t ANumeroInternetRelationActualitePublic) {
  Relations().VerifierArticleExiste(ANumeroInternetRelationActualitePublic, false);
  Relations().Supprimer(ANumeroInternetRelationActualitePublic);
}

TRef<IResultat> TServiceInternetRelationActualitePublic::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelations, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauRelations, AOption, Relations(),
                                 [&](uint32_t ARelation) { Supprimer(ARelation); });
}

void TServiceInternetRelationActualitePublic::DeclarerProxies() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "Relation"},
      {"AjouterPublicAActualite", "ANumeroInternetActualite", "Actualite"},
      {"AjouterPublicAActualite", "ANumeroCree", "Relation"},
      {"AjouterTableauPublicsAActualite", "ANumeroInternetActualite", "Actualite"},
      {"ModifierActualiteLu", "ANumeroInternetRelationActualitePublic", "Relation"},
      {"ModifierGroupe", "ANumeroInternetRelationActualitePublic", "Relation"},
      {"ModifierGroupe", "ANumeroGroupe", "Groupe"},
      {"ModifierGroupeTableau", "ATableauRelations.Elements", "Relation"},
      {"ModifierGroupeTableau", "ANumeroGroupe", "Groupe"},
      {"Supprimer", "ANumeroInternetRelationActualitePublic", "Relation"},
      {"SupprimerTableau", "ATableauRelations.Elements", "Relation"},
  };
  static const std::vector<TNumeroArticleParametre> numerosSelonGenre = {
      {"AjouterPublicAActualite", "ANumeroPublic", "TypeGenreInternetPublic", "AGenrePublic"},
      {"AjouterTableauPublicsAActualite", "ATableauPublics.Elements", "TypeGenreInternetPublic",
       "AGenrePublic"},
  };
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceInternetRelationActualitePublic>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumerosArticles(description, numeros, RuzBase(),
                          {{"Relation", &Relations()},
                           {"Actualite", TableDeBaseSiPresente<TXiInternetInfosDiverses>(Base())},
                           {"Groupe", TableDeBaseSiPresente<TXiGroupe>(Base())}});
  const std::vector<TXiClientServeur_*> publics = TablesDesPublicsInternet(Base());
  DeclarerNumerosArticlesSelonGenre(
      description, numerosSelonGenre, RuzBase(), "TypeGenreInternetPublic",
      std::vector<const TXiClientServeur_*>(publics.begin(), publics.end()));
  DeclarerArticleService(description, "CreerSurModele", "ARelation", RuzBase(), &Relations());
}

}  // namespace calvane
