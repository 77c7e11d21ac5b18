#include "services/cahierdetexte/ImplServiceMrv_RelationCahierDeTexteElement.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cahierdetexte/ElementsAttachesCDT.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

TXiRelationCahierDeTexteElement& TServiceRelationCahierDeTexteElement::Liens() const {
  return TableDeBase<TXiRelationCahierDeTexteElement>(Base());
}

void TServiceRelationCahierDeTexteElement::CreerSurModele(
    TypeRelationCahierDeTexteElement& ARelationCahierDeTexteElement, uint32_t& ANumeroCree) {
  ANumeroCree = Liens().Creer(ARelationCahierDeTexteElement);
}

void TServiceRelationCahierDeTexteElement::Creer(uint32_t ANumeroCahierDeTexte,
                                                 TypeGenreElementCDT AGenreElementCDT,
                                                 uint32_t ANumeroElementCDT,
                                                 uint32_t& ANumeroCree) {
  TypeRelationCahierDeTexteElement lien = Liens().NouvelArticle();
  lien.NumeroCahierDeTexte = ANumeroCahierDeTexte;
  lien.GenreElementCDT = AGenreElementCDT;
  lien.NumeroElementCDT = ANumeroElementCDT;
  // -1 without any link of that kind: the first one gets 0.
  lien.Ordre = Liens().OrdreMaximum(ANumeroCahierDeTexte, AGenreElementCDT) + 1;
  ANumeroCree = Liens().Creer(lien);
}

void TServiceRelationCahierDeTexteElement::CreerDeProgression(
    uint32_t ANumeroCahierDeTexte, TypeGenreElementCDT AGenreElementCDT, uint32_t ANumeroElementCDT,
    uint32_t ANumeroRelationDossierProgressionElement, uint32_t& ANumeroCree) {
  TypeRelationCahierDeTexteElement lien = Liens().NouvelArticle();
  lien.NumeroCahierDeTexte = ANumeroCahierDeTexte;
  lien.GenreElementCDT = AGenreElementCDT;
  lien.NumeroElementCDT = ANumeroElementCDT;
  lien.NumeroRelationDossierProgressionElement = ANumeroRelationDossierProgressionElement;
  ANumeroCree = Liens().Creer(lien);
}

void TServiceRelationCahierDeTexteElement::ModifierOrdre(
    uint32_t ANumeroRelationCahierDeTexteElement, int32_t AOrdre) {
  ModifierChampService(
      *this, Liens(), ANumeroRelationCahierDeTexteElement,
      [&](TypeRelationCahierDeTexteElement& ALien) { ALien.Ordre = AOrdre; }, true);
}

void TServiceRelationCahierDeTexteElement::ModifierRelationDossierProgressionElement(
    uint32_t ANumeroRelationCahierDeTexteElement,
    uint32_t ANumeroRelationDossierProgressionElement) {
  ModifierChampService(
      *this, Liens(), ANumeroRelationCahierDeTexteElement,
      [&](TypeRelationCahierDeTexteElement& ALien) {
        ALien.NumeroRelationDossierProgressionElement = ANumeroRelationDossierProgressionElement;
      },
      true);
}

void TServiceRelationCahierDeTexteElement::Supprimer(uint32_t ANumeroRelationCahierDeTexteElement) {
  SupprimerExecutionsQCMDeLiens(Base(), {ANumeroRelationCahierDeTexteElement});
  VerifierArticleSupprimable(*this, Liens(), ANumeroRelationCahierDeTexteElement);
  Liens().Supprimer(ANumeroRelationCahierDeTexteElement);
}

TRef<IResultat> TServiceRelationCahierDeTexteElement::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsCahierDeTexteElement,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauRelationsCahierDeTexteElement, AOption, Liens(),
                                 [&](uint32_t ANumero) { Supprimer(ANumero); });
}

void TServiceRelationCahierDeTexteElement::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationCahierDeTexteElement>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  for (const char* methode : {"CreerSurModele", "Creer", "CreerDeProgression"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), &Liens());
  for (const char* methode :
       {"ModifierOrdre", "ModifierRelationDossierProgressionElement", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroRelationCahierDeTexteElement",
                                 RuzBase(), &Liens());
  DeclarerNumeroArticleService(description, "SupprimerTableau",
                               "ATableauRelationsCahierDeTexteElement.Elements", RuzBase(),
                               &Liens());
  for (const char* methode : {"Creer", "CreerDeProgression"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCahierDeTexte", RuzBase(),
                                 TableDeBaseSiPresente<TXiCahierDeTexte>(Base()));
  DeclarerArticleService(description, "CreerSurModele", "ARelationCahierDeTexteElement", RuzBase(),
                         &Liens());
}

}  // namespace calvane
