#include "services/responsables/ImplServiceMrv_EleveGEP_Direct.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/gep/ServiceRelationBourseEleveGEP.h"
#include "services/responsables/ServiceMrv_RelationGroupeEleveGEP.h"
#include "services/responsables/ServiceMrv_RelationMatiereEleveGEP.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

// Its parameters that carry row numbers.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceEleveGEPDirect() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "EleveGEP"},
      {"ModifierSurModele", "ANumeroEleveGEP", "EleveGEP"},
      {"Supprimer", "ANumeroEleveGEP", "EleveGEP"},
      {"SupprimerTableau", "ATableauElevesGEP.Elements", "EleveGEP"},
  };
  return numeros;
}

}  // namespace

void TServiceEleveGEPDirect::CreerSurModele(TypeEleveGEP& AEleveGEP, uint32_t& ANumeroCree) {
  ANumeroCree = TableDeBase<TXiEleveGEP>(Base()).Creer(AEleveGEP);
}

void TServiceEleveGEPDirect::ModifierSurModele(uint32_t ANumeroEleveGEP, TypeEleveGEP& AEleveGEP) {
  ModifierArticleService(*this, TableDeBase<TXiEleveGEP>(Base()), ANumeroEleveGEP, AEleveGEP,
                         false);
}

void TServiceEleveGEPDirect::Supprimer(uint32_t ANumeroEleveGEP) {
  auto& miroirs = TableDeBase<TXiEleveGEP>(Base());
  VerifierArticleSupprimable(*this, miroirs, ANumeroEleveGEP);
  EnTransaction([&]() -> TRef<IResultat> {
    // The school pupils stay, without mirror.
    const std::vector<uint32_t> eleves =
        TableDeBase<TXiEleve>(Base()).ElevesDeEleveGEP(ANumeroEleveGEP);
    if (!eleves.empty())
      ServiceDe<IServiceEleve>(*this)->ModifierEleveGEPTableau(eleves, 0, OOT_AnnulerSiErreur);
    if (auto* bourses = TableDeBaseSiPresente<TXiRelationBourseEleveGEP>(Base())) {
      const std::vector<uint32_t> lignes = bourses->RelationsDEleveGEP(ANumeroEleveGEP);
      if (!lignes.empty())
        ServiceDe<IServiceRelationBourseEleveGEP>(*this)->SupprimerTableau(lignes,
                                                                           OOT_AnnulerSiErreur);
    }
    if (auto* groupes = TableDeBaseSiPresente<TXiRelationGroupeEleveGEP>(Base())) {
      const std::vector<uint32_t> lignes = groupes->GroupesDEleveGEP(ANumeroEleveGEP);
      if (!lignes.empty())
        ServiceDe<IServiceRelationGroupeEleveGEP>(*this)->SupprimerTableau(lignes,
                                                                           OOT_AnnulerSiErreur);
    }
    if (auto* matieres = TableDeBaseSiPresente<TXiRelationMatiereEleveGEP>(Base())) {
      const std::vector<uint32_t> lignes = matieres->NumerosDEleveGEP(ANumeroEleveGEP);
      if (!lignes.empty())
        ServiceDe<IServiceRelationMatiereEleveGEP>(*this)->SupprimerTableau(lignes,
                                                                            OOT_AnnulerSiErreur);
    }
    miroirs.Supprimer(ANumeroEleveGEP);
    return {};
  });
}

TRef<IResultat> TServiceEleveGEPDirect::SupprimerTableau(
    const std::vector<uint32_t>& ATableauElevesGEP, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauElevesGEP, AOption, TableDeBase<TXiEleveGEP>(Base()),
                                 [this](uint32_t AEleve) { Supprimer(AEleve); });
}

void TServiceEleveGEPDirect::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceEleveGEPDirect>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumerosArticles(description, NumerosArticlesServiceEleveGEPDirect(), RuzBase(),
                          {{"EleveGEP", &TableDeBase<TXiEleveGEP>(Base())}});
  for (const char* methode : {"CreerSurModele", "ModifierSurModele"})
    DeclarerArticleService(description, methode, "AEleveGEP", RuzBase(),
                           &TableDeBase<TXiEleveGEP>(Base()));
}

}  // namespace calvane
