/*
 * Links national exams to meta-subjects through one table of the base, which the methods reach
 * through Relations() when they need it. A link is created either from a record the caller has
 * filled or by an add-or-update keyed on the exam and meta-subject pair; later changes and
 * removals go by the link's own number. DeclarerProxies describes these methods to the invocation
 * layer by strings, which the compiler does not check against the signatures, so renaming a method
 * or parameter means changing it there too.
 */
#include "services/notation/ImplServiceMrv_RelationExamenScolaireMetaMatiere.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_ExamenScolaire.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

TXiRelationExamenScolaireMetaMatiere& TServiceRelationExamenScolaireMetaMatiere::Relations() const {
  return TableDeBase<TXiRelationExamenScolaireMetaMatiere>(Base());
}

// The record goes to the table as received; the search for an existing link of the pair belongs to
// AjouterMetaMatiereALExamenScolaire alone.
void TServiceRelationExamenScolaireMetaMatiere::CreerSurModele(
    TypeRelationExamenScolaireMetaMatiere& ARelationExamenScolaireMetaMatiere,
    uint32_t& ANumeroCree) {
  ANumeroCree = Relations().Creer(ARelationExamenScolaireMetaMatiere);
}

void TServiceRelationExamenScolaireMetaMatiere::AjouterMetaMatiereALExamenScolaire(
    uint32_t ANumeroMetaMatiere, uint32_t ANumeroExamenScolaire, uint32_t AOrdre,
    const std::string& ACodeEpreuve, uint16_t ACoefficient, bool ANonCalculee, bool AFacultatif,
    uint32_t& ANumeroCree) {
  TBaseXi& base = Base();
  // Both ends are checked before the pair is searched, so the creation and the update paths share
  // these checks.
  TableDeBase<TXiMetaMatiere>(base).VerifierArticleExiste(ANumeroMetaMatiere, false);
  TableDeBase<TXiExamenScolaire>(base).VerifierArticleExiste(ANumeroExamenScolaire, false);
  // One lambda fills the five values for both paths. The two key numbers stay out of it: an
  // existing link was found by them and already holds them.
  const auto remplir = [&](TypeRelationExamenScolaireMetaMatiere& ARelation) {
    ARelation.Ordre = AOrdre;
    ARelation.CodeEpreuve = ACodeEpreuve;
    ARelation.Coefficient = ACoefficient;
    ARelation.NonCalculee = ANonCalculee;
    ARelation.Facultatif = AFacultatif;
  };
  // Set before the search because the update path and the unchanged exit both return without
  // touching it.
  ANumeroCree = 0;
  const uint32_t existante =
      Relations().ChercherRelation(ANumeroExamenScolaire, ANumeroMetaMatiere);
  if (existante == 0) {
    TypeRelationExamenScolaireMetaMatiere relation = Relations().NouvelArticle();
    relation.NumeroExamenScolaire = ANumeroExamenScolaire;
    relation.NumeroMetaMatiere = ANumeroMetaMatiere;
    remplir(relation);
    ANumeroCree = Relations().Creer(relation);
    return;
  }
  // The stored record is read whole and then overlaid, so whatever it holds besides the five
  // values survives the rewrite.
  TypeRelationExamenScolaireMetaMatiere relation;
  Relations().LireArticle(existante, relation);
  // These comparisons must cover the same fields as remplir: a field added only there would be
  // ignored whenever it was the sole change. With a stored order of 3 and coefficient of 2, a call
  // with 3 and 2 can stop here, while 3 and 4 fails on the coefficient and rewrites the link.
  if (relation.Ordre == AOrdre && relation.CodeEpreuve == ACodeEpreuve &&
      relation.Coefficient == ACoefficient && relation.NonCalculee == ANonCalculee &&
      relation.Facultatif == AFacultatif)
    return;
  remplir(relation);
  Relations().Modifier(existante, relation);
}

void TServiceRelationExamenScolaireMetaMatiere::Modifier(
    uint32_t ANumeroRelationExamenScolaireMetaMatiere,
    TypeRelationExamenScolaireMetaMatiere& ARelationExamenScolaireMetaMatiere) {
  ModifierArticleService(*this, Relations(), ANumeroRelationExamenScolaireMetaMatiere,
                         ARelationExamenScolaireMetaMatiere, true);
}

void TServiceRelationExamenScolaireMetaMatiere::Supprimer(
    uint32_t ANumeroRelationExamenScolaireMetaMatiere) {
  Relations().VerifierArticleExiste(ANumeroRelationExamenScolaireMetaMatiere, false);
  Relations().Supprimer(ANumeroRelationExamenScolaireMetaMatiere);
}

void TServiceRelationExamenScolaireMetaMatiere::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationExamenScolaireMetaMatiere>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TBaseXi& base = Base();
  const TXiClientServeur_* relations = &Relations();
  for (const char* methode : {"CreerSurModele", "Modifier"})
    DeclarerArticleService(description, methode, "ARelationExamenScolaireMetaMatiere", RuzBase(),
                           relations);
  // ANumeroCree is an output, yet it is declared like the input numbers because it too designates
  // a row of the link table.
  for (const char* methode : {"CreerSurModele", "AjouterMetaMatiereALExamenScolaire"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), relations);
  for (const char* methode : {"Modifier", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroRelationExamenScolaireMetaMatiere",
                                 RuzBase(), relations);
  DeclarerNumeroArticleService(description, "AjouterMetaMatiereALExamenScolaire",
                               "ANumeroMetaMatiere", RuzBase(), &TableDeBase<TXiMetaMatiere>(base));
  DeclarerNumeroArticleService(description, "AjouterMetaMatiereALExamenScolaire",
                               "ANumeroExamenScolaire", RuzBase(),
                               &TableDeBase<TXiExamenScolaire>(base));
}

}  // namespace calvane
