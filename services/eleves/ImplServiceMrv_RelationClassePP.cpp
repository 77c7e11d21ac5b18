/*
 * Keeps the links between classes and their main teachers, one row for each link. The single
 * operations, Creer and Supprimer, touch the table; the array forms run them on each element and
 * gather the outcome in a result. The two operations on a whole class build on those array forms
 * inside a transaction. DeclarerProxies tells the invocation layer which table each number belongs
 * to.
 */
#include "services/eleves/ImplServiceMrv_RelationClassePP.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

TXiRelationClassePP& Principaux(TBaseXi& ABase) {
  return TableDeBase<TXiRelationClassePP>(ABase);
}

}  // namespace

// The row starts from NouvelArticle, so the fields not set here keep the values the table gives a
// new row. ANumeroCree is assigned only once the table has accepted the row.
void TServiceRelationClassePP::Creer(uint32_t ANumeroClasse, uint32_t ANumeroProfesseur,
                                     uint32_t& ANumeroCree) {
  TypeRelationClassePP lien = Principaux(Base()).NouvelArticle();
  lien.NumeroClasse = ANumeroClasse;
  lien.NumeroProfesseur = ANumeroProfesseur;
  ANumeroCree = Principaux(Base()).Creer(lien);
}

TRef<IResultat> TServiceRelationClassePP::CreerTableauAvecProfesseurs(
    uint32_t ANumeroClasse, const std::vector<uint32_t>& ATableauProfesseurs,
    TypeOptionOperationTableau AOption) {
  // The class is common to the whole array, so it is checked once ahead of the loop; the teachers
  // are handled one by one against their own table.
  TableDeBase<TXiClasse>(Base()).VerifierArticleExiste(ANumeroClasse, false);
  return CreerTableauService(ATableauProfesseurs, AOption, TableDeBase<TXiProfesseur>(Base()),
                             [&](uint32_t AProfesseur) {
                               // Creer needs somewhere to put the new number, but this operation
                               // hands back only the result, so the number is dropped.
                               uint32_t cree = 0;
                               Creer(ANumeroClasse, AProfesseur, cree);
                             });
}

TRef<IResultat> TServiceRelationClassePP::CreerTableauAvecClasses(
    uint32_t ANumeroProfesseur, const std::vector<uint32_t>& ATableauClasses,
    TypeOptionOperationTableau AOption) {
  // Mirror of the class form: here the teacher is fixed and checked first, and the classes vary.
  TableDeBase<TXiProfesseur>(Base()).VerifierArticleExiste(ANumeroProfesseur, false);
  return CreerTableauService(ATableauClasses, AOption, TableDeBase<TXiClasse>(Base()),
                             [&](uint32_t AClasse) {
                               uint32_t cree = 0;
                               Creer(AClasse, ANumeroProfesseur, cree);
                             });
}

void TServiceRelationClassePP::Supprimer(uint32_t ANumeroRelationClassePP) {
  // The check comes before the deletion so that a refused link is still in the table.
  VerifierArticleSupprimable(*this, Principaux(Base()), ANumeroRelationClassePP);
  Principaux(Base()).Supprimer(ANumeroRelationClassePP);
}

TRef<IResultat> TServiceRelationClassePP::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelations, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauRelations, AOption, Principaux(Base()),
                                 [&](uint32_t ALien) { Supprimer(ALien); });
}

void TServiceRelationClassePP::SupprimerPPxDeClasse(uint32_t ANumeroClasse) {
  EnTransaction([&]() -> TRef<IResultat> {
    // The numbers are held in a list of their own before the first deletion, so rows leaving the
    // table do not disturb the walk.
    const std::vector<uint32_t> liens = Principaux(Base()).RelationsDeClasse(ANumeroClasse);
    // A refused link stays and the others still go; the result is not passed on. A class without
    // links skips the call.
    if (!liens.empty()) SupprimerTableau(liens, OOT_ContinuerSiErreur);
    return {};
  });
}

void TServiceRelationClassePP::SubstituerPPxDeClasseAvecProfesseurs(
    uint32_t ANumeroClasse, const std::vector<uint32_t>& ATableauProfesseurs) {
  EnTransaction([&]() -> TRef<IResultat> {
    // Emptying must come first: after the creation, the class's links would include the new ones
    // and they would be deleted too. With an empty ATableauProfesseurs the class ends with no link
    // created.
    SupprimerPPxDeClasse(ANumeroClasse);
    CreerTableauAvecProfesseurs(ANumeroClasse, ATableauProfesseurs, OOT_ContinuerSiErreur);
    return {};
  });
}

void TServiceRelationClassePP::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationClassePP>(false, 10);
  // Built once, since it holds only text; the tables belong to one base and are therefore passed
  // below. The third name of each entry must be a key of that table list.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroClasse", "Classe"},
      {"Creer", "ANumeroProfesseur", "Professeur"},
      {"Creer", "ANumeroCree", "RelationClassePP"},
      {"CreerTableauAvecProfesseurs", "ANumeroClasse", "Classe"},
      {"CreerTableauAvecProfesseurs", "ATableauProfesseurs.Elements", "Professeur"},
      {"CreerTableauAvecClasses", "ANumeroProfesseur", "Professeur"},
      {"CreerTableauAvecClasses", "ATableauClasses.Elements", "Classe"},
      {"Supprimer", "ANumeroRelationClassePP", "RelationClassePP"},
      {"SupprimerTableau", "ATableauRelations.Elements", "RelationClassePP"},
      {"SupprimerPPxDeClasse", "ANumeroClasse", "Classe"},
      {"SubstituerPPxDeClasseAvecProfesseurs", "ANumeroClasse", "Classe"},
      {"SubstituerPPxDeClasseAvecProfesseurs", "ATableauProfesseurs.Elements", "Professeur"},
  };
  DeclarerNumerosArticles(*proxy->GetInfoServiceInvocable(), numeros, RuzBase(),
                          {{"RelationClassePP", &Principaux(Base())},
                           {"Classe", &TableDeBase<TXiClasse>(Base())},
                           {"Professeur", &TableDeBase<TXiProfesseur>(Base())}});
}

}  // namespace calvane
