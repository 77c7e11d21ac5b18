#include "services/responsables/ImplServiceMrv_LienParente.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/gep/TableMrv_RelationEleveGEPResponsableGEP.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/gep/ServiceRelationEleveGEPResponsableGEP.h"
#include "services/interfaces/responsables/ServiceRelationEleveResponsable.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

TXiLienParente& LiensParente(TBaseXi& ABase) {
  return TableDeBase<TXiLienParente>(ABase);
}

}  // namespace

void TServiceLienParente::CreerSurModele(TypeLienParente& ALienParente, uint32_t& ANumeroCree) {
  ANumeroCree = LiensParente(Base()).Creer(ALienParente);
}

void TServiceLienParente::Creer(const std::string& ALibelleLong, uint32_t& ANumeroCree) {
  TypeLienParente lien = LiensParente(Base()).NouvelArticle();
  lien.LibelleLong = ALibelleLong;
  ANumeroCree = LiensParente(Base()).Creer(lien);
}

void TServiceLienParente::ModifierLibelleLong(uint32_t ANumeroLienParente,
                                              const std::string& ALibelleLong) {
  ModifierChampService(*this, LiensParente(Base()), ANumeroLienParente,
                       [&](TypeLienParente& ALien) { ALien.LibelleLong = ALibelleLong; });
}

void TServiceLienParente::ModifierLibelleCourt(uint32_t ANumeroLienParente,
                                               const std::string& ALibelleCourt) {
  ModifierChampService(*this, LiensParente(Base()), ANumeroLienParente,
                       [&](TypeLienParente& ALien) { ALien.LibelleCourt = ALibelleCourt; });
}

void TServiceLienParente::ModifierCodeSconet(uint32_t ANumeroLienParente,
                                             const std::string& ACodeSconet) {
  ModifierChampService(*this, LiensParente(Base()), ANumeroLienParente,
                       [&](TypeLienParente& ALien) { ALien.CodeSconet = ACodeSconet; });
}

void TServiceLienParente::Supprimer(uint32_t ANumeroLienParente) {
  LiensParente(Base()).VerifierArticleExiste(ANumeroLienParente, false);
  EnTransaction([&]() -> TRef<IResultat> {
    if (auto* miroirs = TableDeBaseSiPresente<TXiRelationEleveGEPResponsableGEP>(Base())) {
      std::vector<uint32_t> lignes;
      for (const uint32_t lien : *miroirs)
        if (miroirs->Donnees(lien).NumeroLienParente == ANumeroLienParente) lignes.push_back(lien);
      if (!lignes.empty())
        ServiceDe<IServiceRelationEleveGEPResponsableGEP>(*this)->ModifierLienParenteTableau(
            lignes, 0, OOT_AnnulerSiErreur);
    }
    if (auto* liens = TableDeBaseSiPresente<TXiRelationEleveResponsable>(Base())) {
      const std::vector<uint32_t> lignes = liens->RelationsDeLienParente(ANumeroLienParente);
      if (!lignes.empty())
        ServiceDe<IServiceRelationEleveResponsable>(*this)->ModifierLienParenteTableau(
            lignes, 0, OOT_AnnulerSiErreur);
    }
    LiensParente(Base()).Supprimer(ANumeroLienParente);
    return {};
  });
}

void TServiceLienParente::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceLienParente>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumerosArticles(description, NumerosArticlesServiceLienParente(), RuzBase(),
                          {{"LienParente", &LiensParente(Base())}});
  DeclarerArticleService(description, "CreerSurModele", "ALienParente", RuzBase(),
                         &LiensParente(Base()));
}

}  // namespace calvane
