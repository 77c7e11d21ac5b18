#include "services/referentiels/ImplServiceMrv_Bourse.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/eleves/TableMrv_RelationBourseEleve.h"
#include "schooldata/eleves/TableMrv_RelationBourseEleveGEP.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

// The links of table X to the bursary, deleted in the table itself.
template <class X>
void SupprimerLiens(TBaseXi& ABase, TXiBourse& ABourses, uint32_t ABourse) {
  auto* liens = TableDeBaseSiPresente<X>(ABase);
  if (!liens) return;
  for (uint32_t lien : ABourses.ArticlesReferencantDepuisTable(ABourse, liens))
    liens->Supprimer(lien);
}

}  // namespace

void TServiceBourse::CreerSurModele(TypeBourse& ABourse, uint32_t& ANumeroCree) {
  ANumeroCree = TableDeBase<TXiBourse>(Base()).Creer(ABourse);
}

void TServiceBourse::Creer(const std::string& ACode, const std::string& ALibelleCourt,
                           const std::string& ALibelleLong, bool ABourseNationale,
                           uint32_t& ANumeroCree) {
  auto& bourses = TableDeBase<TXiBourse>(Base());
  TypeBourse bourse = bourses.NouvelArticle();
  bourse.Code = ACode;
  bourse.LibelleCourt = ALibelleCourt;
  bourse.LibelleLong = ALibelleLong;
  bourse.BourseNationale = ABourseNationale;
  ANumeroCree = bourses.Creer(bourse);
}

void TServiceBourse::ModifierSurModele(uint32_t ANumeroBourse, TypeBourse& ABourse) {
  ModifierArticleService(*this, TableDeBase<TXiBourse>(Base()), ANumeroBourse, ABourse, false);
}

void TServiceBourse::Supprimer(uint32_t ANumeroBourse) {
  auto& bourses = TableDeBase<TXiBourse>(Base());
  SupprimerArticleService(*this, bourses, ANumeroBourse, [&] {
    SupprimerLiens<TXiRelationBourseEleve>(Base(), bourses, ANumeroBourse);
    SupprimerLiens<TXiRelationBourseEleveGEP>(Base(), bourses, ANumeroBourse);
  });
}

TRef<IResultat> TServiceBourse::SupprimerTableau(const std::vector<uint32_t>& ATableauBourse,
                                                 TypeOptionOperationTableau AOption) {
  return EnTransactionSiAnnulation(*this, AOption, [&] {
    return SupprimerTableauService(ATableauBourse, AOption, TableDeBase<TXiBourse>(Base()),
                                   [&](uint32_t ANumero) { Supprimer(ANumero); });
  });
}

void TServiceBourse::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy = RecenserInterface<IServiceBourse>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* bourses = &TableDeBase<TXiBourse>(Base());
  for (const char* methode : {"CreerSurModele", "ModifierSurModele"})
    DeclarerArticleService(description, methode, "ABourse", RuzBase(), bourses);
  for (const char* methode : {"CreerSurModele", "Creer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), bourses);
  for (const char* methode : {"ModifierSurModele", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroBourse", RuzBase(), bourses);
  DeclarerNumeroArticleService(description, "SupprimerTableau", "ATableauBourse.Elements",
                               RuzBase(), bourses);
}

}  // namespace calvane
