/*
 * Runs the operations on the list of medical acts against the base's table. Both creations end in
 * CreerSurModele, a new label goes through the shared field-change helper, and both deletions come
 * down to Supprimer, which removes an act's links to visits before the act. DeclarerProxies
 * publishes the interface and tells which parameters carry act numbers.
 */
#include "services/viescolaire/ImplServiceMrv_ActeMedical.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/eleves/TableMrv_RelationActeMedicalPassageInfirmerie.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/eleves/ServiceRelationActeMedicalPassageInfirmerie.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

TXiActeMedical& Actes(TBaseXi& ABase) {
  return TableDeBase<TXiActeMedical>(ABase);
}

}  // namespace

void TServiceActeMedical::CreerSurModele(TypeActeMedical& AActeMedical, uint32_t& ANumeroCree) {
  ANumeroCree = Actes(Base()).Creer(AActeMedical);
}

void TServiceActeMedical::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  // Starting from the table's own new record leaves every field but the label at its initial
  // value.
  TypeActeMedical acte = Actes(Base()).NouvelArticle();
  acte.Libelle = ALibelle;
  CreerSurModele(acte, ANumeroCree);
}

void TServiceActeMedical::ModifierLibelle(uint32_t ANumeroActeMedical,
                                          const std::string& ALibelle) {
  ModifierChampService(
      *this, Actes(Base()), ANumeroActeMedical,
      [&](TypeActeMedical& AActe) { AActe.Libelle = ALibelle; }, true);
}

void TServiceActeMedical::Supprimer(uint32_t ANumeroActeMedical) {
  // Stands before the transaction, so an act refused here still has all its links.
  VerifierArticleSupprimable(*this, Actes(Base()), ANumeroActeMedical);
  EnTransaction([&]() -> TRef<IResultat> {
    // A base may lack the links table; the act is then deleted alone. Where it exists, the links
    // go through their own service and before the act, so none is left pointing at a deleted
    // number.
    if (auto* liens = TableDeBaseSiPresente<TXiRelationActeMedicalPassageInfirmerie>(Base()))
      for (const uint32_t lien : liens->NumerosDActe(ANumeroActeMedical))
        ServiceDe<IServiceRelationActeMedicalPassageInfirmerie>(*this)
            ->SupprimerActeMedicalPassageInfirmerie(lien);
    Actes(Base()).Supprimer(ANumeroActeMedical);
    return {};
  });
}

TRef<IResultat> TServiceActeMedical::SupprimerTableau(
    const std::vector<uint32_t>& ATableauActesMedicals, TypeOptionOperationTableau AOption) {
  const auto supprimer = [&]() {
    return SupprimerTableauService(ATableauActesMedicals, AOption, Actes(Base()),
                                   [&](uint32_t AActe) { Supprimer(AActe); });
  };
  // Supprimer opens a transaction per act; this outer one ties them together, so that an error on
  // the third act also takes back the first two.
  if (AOption == OOT_AnnulerSiErreur) return EnTransaction(supprimer);
  return supprimer();
}

void TServiceActeMedical::DeclarerProxies() {
  // Each row gives a method, its parameter and the kind of record numbered; ".Elements" stands for
  // the items of an array. The rows are only text and are built once, while the tables depend on
  // the base and are passed separately below.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "ActeMedical"},
      {"Creer", "ANumeroCree", "ActeMedical"},
      {"ModifierLibelle", "ANumeroActeMedical", "ActeMedical"},
      {"Supprimer", "ANumeroActeMedical", "ActeMedical"},
      {"SupprimerTableau", "ATableauActesMedicals.Elements", "ActeMedical"},
  };
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceActeMedical>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumerosArticles(description, numeros, RuzBase(), {{"ActeMedical", &Actes(Base())}});
  DeclarerArticleService(description, "CreerSurModele", "AActeMedical", RuzBase(), &Actes(Base()));
}

}  // namespace calvane
