#include "services/professeurs/ImplServiceMrv_RelationProfesseurEtablissementVS.h"

#include <algorithm>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurEtablissementVS.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/CascadeSuppression.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

TXiRelationProfesseurEtablissementVS& LiensEtablissements(TBaseXi& ABase) {
  return TableDeBase<TXiRelationProfesseurEtablissementVS>(ABase);
}

}  // namespace

void TServiceRelationProfesseurEtablissementVS::Creer(uint32_t ANumeroProfesseur,
                                                      uint32_t ANumeroEtablissement,
                                                      uint32_t& ANumeroCree) {
  TypeRelationProfesseurEtablissementVS lien = LiensEtablissements(Base()).NouvelArticle();
  lien.NumeroProfesseur = ANumeroProfesseur;
  lien.NumeroEtablissement = ANumeroEtablissement;
  ANumeroCree = LiensEtablissements(Base()).Creer(lien);
}

void TServiceRelationProfesseurEtablissementVS::Supprimer(
    uint32_t ANumeroRelationProfesseurEtablissementVS) {
  VerifierArticleSupprimable(*this, LiensEtablissements(Base()), ANumeroRelationProfesseurEtablissementVS);
  LiensEtablissements(Base()).Supprimer(ANumeroRelationProfesseurEtablissementVS);
}

TRef<IResultat> TServiceRelationProfesseurEtablissementVS::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelations, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauRelations, AOption, LiensEtablissements(Base()),
                                 [&](uint32_t ALien) { Supprimer(ALien); });
}

void TServiceRelationProfesseurEtablissementVS::DefinirEtablissementPourProfesseur(
    uint32_t ANumeroProfesseur, const std::vector<uint32_t>& ATableauEtablissements) {
  EnTransaction([&]() -> TRef<IResultat> {
    auto& liens = LiensEtablissements(Base());
    for (const uint32_t lien : LignesTellesQue<TXiRelationProfesseurEtablissementVS>(
             Base(), [&](const TypeRelationProfesseurEtablissementVS& ALien) {
               return ALien.NumeroProfesseur == ANumeroProfesseur;
             }))
      if (std::find(ATableauEtablissements.begin(), ATableauEtablissements.end(),
                    liens.Donnees(lien).NumeroEtablissement) == ATableauEtablissements.end())
        Supprimer(lien);
    for (const uint32_t etablissement : ATableauEtablissements)
      if (liens.RelationProfesseurEtablissement(ANumeroProfesseur, etablissement) == 0) {
        uint32_t cree = 0;
        Creer(ANumeroProfesseur, etablissement, cree);
      }
    return {};
  });
}

void TServiceRelationProfesseurEtablissementVS::DeclarerProxies() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroProfesseur", "Professeur"},
      {"Creer", "ANumeroEtablissement", "Etablissement"},
      {"Creer", "ANumeroCree", "Lien"},
      {"Supprimer", "ANumeroRelationProfesseurEtablissementVS", "Lien"},
      {"SupprimerTableau", "ATableauRelations.Elements", "Lien"},
      {"DefinirEtablissementPourProfesseur", "ANumeroProfesseur", "Professeur"},
      {"DefinirEtablissementPourProfesseur", "ATableauEtablissements.Elements", "Etablissement"},
  };
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationProfesseurEtablissementVS>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TBaseXi& base = Base();
  DeclarerNumerosArticles(description, numeros, RuzBase(),
                          {{"Lien", &LiensEtablissements(base)},
                           {"Professeur", &TableDeBase<TXiProfesseur>(base)},
                           {"Etablissement", &TableDeBase<TXiEtablissement>(base)}});
}

}  // namespace calvane
