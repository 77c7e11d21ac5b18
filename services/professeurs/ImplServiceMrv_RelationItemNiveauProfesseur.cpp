#include "services/professeurs/ImplServiceMrv_RelationItemNiveauProfesseur.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_RelationItemNiveau.h"
#include "schooldata/competences/TableMrv_RelationItemNiveauProfesseur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

TXiRelationItemNiveauProfesseur& Liens(TBaseXi& ABase) {
  return TableDeBase<TXiRelationItemNiveauProfesseur>(ABase);
}

}  // namespace

void TServiceRelationItemNiveauProfesseur::Creer(uint32_t ANumeroProfesseur,
                                                 uint32_t ANumeroRelationItemNiveau,
                                                 uint32_t ANumeroClasse, uint32_t& ANumeroCree) {
  TypeRelationItemNiveauProfesseur lien = Liens(Base()).NouvelArticle();
  lien.NumeroProfesseur = ANumeroProfesseur;
  lien.NumeroRelationItemNiveau = ANumeroRelationItemNiveau;
  lien.NumeroClasse = ANumeroClasse;
  ANumeroCree = Liens(Base()).Creer(lien);
}

// The failed elements are teachers: the result names them in the teachers' table.
TRef<IResultat> TServiceRelationItemNiveauProfesseur::CreerTableau(
    uint32_t ANumeroRelationItemNiveau, uint32_t ANumeroClasse,
    const std::vector<uint32_t>& ATableauProfesseurs, TypeOptionOperationTableau AOption) {
  return CreerTableauService(ATableauProfesseurs, AOption, TableDeBase<TXiProfesseur>(Base()),
                             [&](uint32_t AProfesseur) {
                               uint32_t cree = 0;
                               Creer(AProfesseur, ANumeroRelationItemNiveau, ANumeroClasse, cree);
                             });
}

void TServiceRelationItemNiveauProfesseur::Supprimer(uint32_t ANumeroRelationItemNiveauProfesseur) {
  VerifierArticleSupprimable(*this, Liens(Base()), ANumeroRelationItemNiveauProfesseur);
  Liens(Base()).Supprimer(ANumeroRelationItemNiveauProfesseur);
}

TRef<IResultat> TServiceRelationItemNiveauProfesseur::SupprimerTableau(
    const std::vector<uint32_t>& ATableauArticles, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauArticles, AOption, Liens(Base()),
                                 [&](uint32_t ALien) { Supprimer(ALien); });
}

void TServiceRelationItemNiveauProfesseur::DeclarerProxies() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroProfesseur", "Professeur"},
      {"Creer", "ANumeroRelationItemNiveau", "ItemNiveau"},
      {"Creer", "ANumeroClasse", "Classe"},
      {"Creer", "ANumeroCree", "Lien"},
      {"CreerTableau", "ANumeroRelationItemNiveau", "ItemNiveau"},
      {"CreerTableau", "ANumeroClasse", "Classe"},
      {"CreerTableau", "ATableauProfesseurs.Elements", "Professeur"},
      {"Supprimer", "ANumeroRelationItemNiveauProfesseur", "Lien"},
      {"SupprimerTableau", "ATableauArticles.Elements", "Lien"},
  };
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationItemNiveauProfesseur>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TBaseXi& base = Base();
  DeclarerNumerosArticles(description, numeros, RuzBase(),
                          {{"Lien", &Liens(base)},
                           {"Professeur", &TableDeBase<TXiProfesseur>(base)},
                           {"Classe", &TableDeBase<TXiClasse>(base)},
                           {"ItemNiveau", &TableDeBase<TXiRelationItemNiveau>(base)}});
}

}  // namespace calvane
