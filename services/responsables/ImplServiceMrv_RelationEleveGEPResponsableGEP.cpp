#include "services/responsables/ImplServiceMrv_RelationEleveGEPResponsableGEP.h"

#include "schooldata/gep/TableMrv_RelationEleveGEPResponsableGEP.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/VerbesServiceMrv.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {

namespace {

TXiRelationEleveGEPResponsableGEP& LiensGEP(TBaseXi& ABase) {
  return TableDeBase<TXiRelationEleveGEPResponsableGEP>(ABase);
}

// The mirror rows carry no Ident: read, change, write.
template <class F>
void ModifierLienGEP(const TServiceBase& AService, uint32_t ANumero, F&& AChangement) {
  auto& liens = LiensGEP(AService.Base());
  VerifierArticleModifiable(AService, liens, ANumero);
  TypeRelationEleveGEPResponsableGEP lien;
  liens.LireArticle(ANumero, lien);
  AChangement(lien);
  liens.Modifier(ANumero, lien);
}

}  // namespace

void TServiceRelationEleveGEPResponsableGEP::Creer(uint32_t ANumeroEleveGEP,
                                                   uint32_t ANumeroResponsableGEP,
                                                   uint32_t ANumeroLienParente,
                                                   uint32_t AResponsableLegal,
                                                   uint32_t& ANumeroCree) {
  TypeRelationEleveGEPResponsableGEP lien = LiensGEP(Base()).NouvelArticle();
  lien.NumeroEleveGEP = ANumeroEleveGEP;
  lien.NumeroResponsableGEP = ANumeroResponsableGEP;
  lien.NumeroLienParente = ANumeroLienParente;
  lien.ResponsableLegal = AResponsableLegal;
  ANumeroCree = LiensGEP(Base()).Creer(lien);
}

void TServiceRelationEleveGEPResponsableGEP::Supprimer(
    uint32_t ANumeroRelationEleveGEPResponsableGEP) {
  VerifierArticleSupprimable(*this, LiensGEP(Base()), ANumeroRelationEleveGEPResponsableGEP);
  LiensGEP(Base()).Supprimer(ANumeroRelationEleveGEPResponsableGEP);
}

TRef<IResultat> TServiceRelationEleveGEPResponsableGEP::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsEleveGEPResponsableGEP,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauRelationsEleveGEPResponsableGEP, AOption, LiensGEP(Base()),
                                 [this](uint32_t ALien) { Supprimer(ALien); });
}

TRef<IResultat>
TServiceRelationEleveGEPResponsableGEP::SupprimerToutesResponsableEleveGEPResponsableGEP(
    TypeOptionOperationTableau AOption) {
  return SupprimerTousService(AOption, LiensGEP(Base()),
                              [this](uint32_t ALien) { Supprimer(ALien); });
}

void TServiceRelationEleveGEPResponsableGEP::ModifierResponsableGEP(
    uint32_t ANumeroRelationEleveGEPResponsableGEP, uint32_t ANumeroresponsableGEP) {
  ModifierLienGEP(*this, ANumeroRelationEleveGEPResponsableGEP,
                  [&](TypeRelationEleveGEPResponsableGEP& ALien) {
                    ALien.NumeroResponsableGEP = ANumeroresponsableGEP;
                  });
}

TRef<IResultat> TServiceRelationEleveGEPResponsableGEP::ModifierResponsableGEPTableau(
    const std::vector<uint32_t>& ATableauRelationsEleveGEPResponsableGEP,
    uint32_t ANumeroresponsableGEP, TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauRelationsEleveGEPResponsableGEP, AOption, LiensGEP(Base()),
      [&](uint32_t ALien) { ModifierResponsableGEP(ALien, ANumeroresponsableGEP); });
}

void TServiceRelationEleveGEPResponsableGEP::ModifierLienParente(
    uint32_t ANumeroRelationEleveGEPResponsableGEP, uint32_t ANumeroLienParente) {
  ModifierLienGEP(*this, ANumeroRelationEleveGEPResponsableGEP,
                  [&](TypeRelationEleveGEPResponsableGEP& ALien) {
                    ALien.NumeroLienParente = ANumeroLienParente;
                  });
}

TRef<IResultat> TServiceRelationEleveGEPResponsableGEP::ModifierLienParenteTableau(
    const std::vector<uint32_t>& ATableauRelationsEleveGEPResponsableGEP,
    uint32_t ANumeroLienParente, TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauRelationsEleveGEPResponsableGEP, AOption, LiensGEP(Base()),
      [&](uint32_t ALien) { ModifierLienParente(ALien, ANumeroLienParente); });
}

void TServiceRelationEleveGEPResponsableGEP::DeclarerProxies() {
  RecenserProxy(calvane::Creer<TProxyServiceLocal>(IServiceRelationEleveGEPResponsableGEP::IID));
}

}  // namespace calvane
