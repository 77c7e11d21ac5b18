/*
 * Creates, edits and deletes the week preselections stored in the base, each a label with a set of
 * weeks. Calls work directly on the one table that Preselections looks up from Base(), so the
 * service itself holds no copy of the rows. Edits and deletions go through the shared service
 * helpers, which receive this service along with the table and the row number. DeclarerProxies
 * publishes the interface and ties its row-number parameters to that same table.
 */
#include "services/structure/ImplServiceMrv_PreselectionSemaine.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

TXiPreselectionSemaine& Preselections(TBaseXi& ABase) {
  return TableDeBase<TXiPreselectionSemaine>(ABase);
}

}  // namespace

void TServicePreselectionSemaine::Creer(const std::string& ALibelle, const TypeDomaine& ADomaine,
                                        uint32_t& ANumeroCree) {
  TXiPreselectionSemaine& preselections = Preselections(Base());
  // Starting from NouvelArticle leaves whatever fields are not set below at the values the table
  // gives a new row.
  TypePreselectionSemaine preselection = preselections.NouvelArticle();
  preselection.Libelle = ALibelle;
  preselection.Domaine = ADomaine;
  ANumeroCree = preselections.Creer(preselection);
}

void TServicePreselectionSemaine::ModifierLibelle(uint32_t ANumeroPreselectionSemaine,
                                                  const std::string& ALibelle) {
  // The lambda changes the label alone, so the week set of the row stays as it was;
  // ModifierDomaine does the reverse.
  ModifierChampService(
      *this, Preselections(Base()), ANumeroPreselectionSemaine,
      [&](TypePreselectionSemaine& APreselection) { APreselection.Libelle = ALibelle; }, true);
}

void TServicePreselectionSemaine::ModifierDomaine(uint32_t ANumeroPreselectionSemaine,
                                                  const TypeDomaine& ADomaine) {
  ModifierChampService(
      *this, Preselections(Base()), ANumeroPreselectionSemaine,
      [&](TypePreselectionSemaine& APreselection) { APreselection.Domaine = ADomaine; }, true);
}

void TServicePreselectionSemaine::Supprimer(uint32_t ANumeroPreselectionSemaine) {
  SupprimerArticleService(*this, Preselections(Base()), ANumeroPreselectionSemaine);
}

TRef<IResultat> TServicePreselectionSemaine::SupprimerTableau(
    const std::vector<uint32_t>& ATableauArticles, TypeOptionOperationTableau AOption) {
  // Rows go one by one through Supprimer above, so a rule added there also holds for deletions by
  // list.
  return SupprimerTableauService(ATableauArticles, AOption, Preselections(Base()),
                                 [this](uint32_t APreselection) { Supprimer(APreselection); });
}

void TServicePreselectionSemaine::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServicePreselectionSemaine>(false, 10);
  DeclarerNumerosArticles(*proxy->GetInfoServiceInvocable(),
                          NumerosArticlesServicePreselectionSemaine(), RuzBase(),
                          {{"PreselectionSemaine", &Preselections(Base())}});
}

}  // namespace calvane
