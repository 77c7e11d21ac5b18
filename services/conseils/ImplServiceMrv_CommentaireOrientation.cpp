/*
 * Creates, rewrites and deletes the councils' orientation comments directly in their table.
 * Modifier changes the label alone through a lambda, while ModifierSurModele hands over a whole
 * row. DeclarerProxies then names these methods and their row parameters for the invocation layer.
 */
#include "services/conseils/ImplServiceMrv_CommentaireOrientation.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

TXiCommentaireOrientation& Commentaires(TBaseXi& ABase) {
  return TableDeBase<TXiCommentaireOrientation>(ABase);
}

}  // namespace

void TServiceCommentaireOrientation::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  // The blank row supplies the values of the fields that a label alone does not give.
  TypeCommentaireOrientation commentaire = Commentaires(Base()).NouvelArticle();
  commentaire.Libelle = ALibelle;
  ANumeroCree = Commentaires(Base()).Creer(commentaire);
}

void TServiceCommentaireOrientation::Modifier(uint32_t ANumeroCommentaireOrientation,
                                              const std::string& ALibelle) {
  ModifierChampService(
      *this, Commentaires(Base()), ANumeroCommentaireOrientation,
      [&](TypeCommentaireOrientation& ACommentaire) { ACommentaire.Libelle = ALibelle; }, true);
}

void TServiceCommentaireOrientation::ModifierSurModele(
    uint32_t ANumeroCommentaireOrientation, TypeCommentaireOrientation& ACommentaireOrientation) {
  ModifierArticleService(*this, Commentaires(Base()), ANumeroCommentaireOrientation,
                         ACommentaireOrientation, false);
}

void TServiceCommentaireOrientation::Supprimer(uint32_t ANumeroCommentaireOrientation) {
  // The check signals a refusal only by throwing, as its result is not used. Placed after the
  // delete it would protect nothing.
  VerifierArticleSupprimable(*this, Commentaires(Base()), ANumeroCommentaireOrientation);
  Commentaires(Base()).Supprimer(ANumeroCommentaireOrientation);
}

void TServiceCommentaireOrientation::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceCommentaireOrientation>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* commentaires = &Commentaires(Base());
  // Creer is declared apart because its number is an output, ANumeroCree, while the three methods
  // below take the number of an existing comment. The strings must match the interface's names.
  DeclarerNumeroArticleService(description, "Creer", "ANumeroCree", RuzBase(), commentaires);
  for (const char* methode : {"Modifier", "ModifierSurModele", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCommentaireOrientation", RuzBase(),
                                 commentaires);
  DeclarerArticleService(description, "ModifierSurModele", "ACommentaireOrientation", RuzBase(),
                         commentaires);
}

}  // namespace calvane
