/*
 * Creates and deletes the rows that record a relaxation for a resource and a subject, each tagged
 * with a diagnostic. There is no modifier, so changing a row through this service means deleting
 * it and creating another. A row can be built from separate values or supplied whole, and both
 * ways end in the same table. DeclarerProxies describes the row numbers found in simple parameters
 * and in the whole-row parameter.
 */
#include "services/structure/ImplServiceMrv_RelationAssouplissementMatiereRessource.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

TXiRelationAssouplissementMatiereRessource& Assouplissements(TBaseXi& ABase) {
  return TableDeBase<TXiRelationAssouplissementMatiereRessource>(ABase);
}

}  // namespace

void TServiceRelationAssouplissementMatiereRessource::CreerSurModele(
    TypeRelationAssouplissementMatiereRessource& ARelation, uint32_t& ANumeroCree) {
  // The caller's row goes to the table as it is, with no field filled in or checked here.
  ANumeroCree = Assouplissements(Base()).Creer(ARelation);
}

void TServiceRelationAssouplissementMatiereRessource::Creer(TypeDiagnostic ADiagnostic,
                                                            uint32_t ANumeroRessource,
                                                            TypeGenreRessource AGenreRessource,
                                                            uint32_t ANumeroMatiere,
                                                            uint32_t& ANumeroCree) {
  TXiRelationAssouplissementMatiereRessource& relations = Assouplissements(Base());
  // This method inserts its row directly and does not pass through CreerSurModele, so a rule added
  // to one of them does not apply to the other.
  TypeRelationAssouplissementMatiereRessource relation = relations.NouvelArticle();
  relation.Diagnostic = ADiagnostic;
  // Genre and number go together: the resource number alone does not say which kind of resource it
  // belongs to.
  relation.GenreRessource = AGenreRessource;
  relation.NumeroRessource = ANumeroRessource;
  relation.NumeroMatiere = ANumeroMatiere;
  ANumeroCree = relations.Creer(relation);
}

void TServiceRelationAssouplissementMatiereRessource::Supprimer(
    uint32_t ANumeroRelationAssouplissementMatiereRessource) {
  TXiRelationAssouplissementMatiereRessource& relations = Assouplissements(Base());
  // The outcome of this check is not read, so only an exception raised by it can stop the deletion
  // below.
  VerifierArticleSupprimable(*this, relations, ANumeroRelationAssouplissementMatiereRessource);
  relations.Supprimer(ANumeroRelationAssouplissementMatiereRessource);
}

TRef<IResultat> TServiceRelationAssouplissementMatiereRessource::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsAssoupMatRessources,
    TypeOptionOperationTableau AOption) {
  // Deleting by list calls Supprimer for each row and so repeats its check each time.
  return SupprimerTableauService(
      ATableauRelationsAssoupMatRessources, AOption, Assouplissements(Base()),
      [this](uint32_t ARelation) { Supprimer(ARelation); }, false);
}

void TServiceRelationAssouplissementMatiereRessource::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationAssouplissementMatiereRessource>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumerosArticles(
      description, NumerosArticlesServiceRelationAssouplissementMatiereRessource(), RuzBase(),
      {{"RelationAssouplissementMatiereRessource", &Assouplissements(Base())},
       {"Matiere", TableDeBaseSiPresente<TXiMatiere>(Base())}});
  // CreerSurModele receives a whole row, not a plain number, so it needs this declaration in
  // addition to the list above.
  DeclarerArticleService(description, "CreerSurModele", "ARelationAssouplissementMatiereRessource",
                         RuzBase(), &Assouplissements(Base()));
}

}  // namespace calvane
