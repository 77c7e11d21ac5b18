#include "services/cahierdetexte/ImplServiceMrv_RelationDocumentJointTAF.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/cahierdetexte/TableMrv_ContenuDeCours.h"
#include "schooldata/cahierdetexte/TableMrv_DocumentJoint.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cahierdetexte/ServiceMrv_ContenuDeCours.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/TablesDuGenre.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/cahierdetexte/ServiceTravailAFaire.h"

namespace calvane {

TXiRelationDocumentJointTAF& TServiceRelationDocumentJointTAF::Liens() const {
  return TableDeBase<TXiRelationDocumentJointTAF>(Base());
}

void TServiceRelationDocumentJointTAF::Creer(uint32_t ANumeroDocumentJoint,
                                             TypeGenreElementCDT AGenreElementCDT,
                                             uint32_t ANumeroElementCDT, uint32_t& ANumeroCree) {
  TypeRelationDocumentJointTAF lien = Liens().NouvelArticle();
  lien.NumeroDocumentJoint = ANumeroDocumentJoint;
  lien.GenreElementCDT = AGenreElementCDT;
  lien.NumeroElementCDT = ANumeroElementCDT;
  ANumeroCree = Liens().Creer(lien);
}

void TServiceRelationDocumentJointTAF::Modifier(
    uint32_t ANumeroRelationDocumentJointTAF,
    TypeRelationDocumentJointTAF& ARelationDocumentJointTAF) {
  ModifierArticleService(*this, Liens(), ANumeroRelationDocumentJointTAF, ARelationDocumentJointTAF,
                         false);
}

void TServiceRelationDocumentJointTAF::Supprimer(uint32_t ANumeroRelationDocumentJointTAF,
                                                 bool ASuppressionElementCDT) {
  if (ANumeroRelationDocumentJointTAF == 0) return;
  Liens().VerifierArticleExiste(ANumeroRelationDocumentJointTAF, false);
  const TypeRelationDocumentJointTAF lien = Liens().Donnees(ANumeroRelationDocumentJointTAF);
  Liens().Supprimer(ANumeroRelationDocumentJointTAF);
  if (!ASuppressionElementCDT ||
      !Liens().RelationsDElement(lien.GenreElementCDT, lien.NumeroElementCDT).empty())
    return;
  // Only an element that carries nothing but its documents goes.
  if (lien.GenreElementCDT == tGECDT_TravailAFaire) {
    TypeTravailAFaire travail;
    if (TableDeBase<TXiTravailAFaire>(Base()).LireArticleSiExistant(lien.NumeroElementCDT,
                                                                    travail) &&
        travail.Libelle.empty() && travail.Titre.empty())
      ServiceDe<IServiceTravailAFaire>(*this)->Supprimer(lien.NumeroElementCDT, false);
  } else {
    TypeContenuDeCours contenu;
    if (TableDeBase<TXiContenuDeCours>(Base()).LireArticleSiExistant(lien.NumeroElementCDT,
                                                                     contenu) &&
        contenu.NumeroCategorie == 0 && contenu.Titre.empty() && contenu.Libelle.empty())
      ServiceDe<IServiceContenuDeCours>(*this)->Supprimer(lien.NumeroElementCDT, false);
  }
}

TRef<IResultat> TServiceRelationDocumentJointTAF::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsDocumentJointTAF, bool ASuppressionElementCDT,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(
      ATableauRelationsDocumentJointTAF, AOption, Liens(),
      [&](uint32_t ANumero) { Supprimer(ANumero, ASuppressionElementCDT); });
}

void TServiceRelationDocumentJointTAF::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationDocumentJointTAF>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TRuzBase& image = RuzBase();
  DeclarerNumeroArticleService(description, "Creer", "ANumeroCree", image, &Liens());
  DeclarerNumeroArticleService(description, "Creer", "ANumeroDocumentJoint", image,
                               TableDeBaseSiPresente<TXiDocumentJoint>(Base()));
  for (const char* methode : {"Modifier", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroRelationDocumentJointTAF", image,
                                 &Liens());
  DeclarerNumeroArticleService(description, "SupprimerTableau",
                               "ATableauRelationsDocumentJointTAF.Elements", image, &Liens());
  DeclarerArticleService(description, "Modifier", "ARelationDocumentJointTAF", image, &Liens());
  // The element is a content or a homework by its kind.
  DeclarerNumerosArticlesSelonGenre(
      description, {{"Creer", "ANumeroElementCDT", "TypeGenreElementCDT", "AGenreElementCDT"}},
      image, "TypeGenreElementCDT", TablesDuGenre<TypeGenreElementCDT>(Base()));
}

}  // namespace calvane
