#include "services/competences/ImplServiceMrv_RelationSousItemNiveau.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_SousItem.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

// A person's assessment of a level's sub-item in a class, made without tests of the service.
template <class Xi>
uint32_t CreerEvaluateur(Xi& ALiens, uint32_t Xi::TypeArticle::*APersonne, uint32_t ANumeroPersonne,
                         uint32_t ANumeroRelationSousItemNiveau, uint32_t ANumeroClasse) {
  typename Xi::TypeArticle lien = ALiens.NouvelArticle();
  lien.*APersonne = ANumeroPersonne;
  lien.NumeroRelationSousItemNiveau = ANumeroRelationSousItemNiveau;
  lien.NumeroClasse = ANumeroClasse;
  return ALiens.Creer(lien);
}

// The declarations the two assessors' services share: their persons (AParametrePersonne and the
// array ATableauPersonnes, of APersonnes), the level's sub-item, the class and their own links.
void DeclarerEvaluateur(IInfoServiceInvocable& ADescription, TRuzBase& ARuzBase, TBaseXi& ABase,
                        const TXiClientServeur_& APersonnes, const char* AParametrePersonne,
                        const char* ATableauPersonnes, const char* AParametreLien,
                        const TXiClientServeur_& ALiens) {
  for (const char* methode : {"Creer", "CreerTableau"}) {
    DeclarerNumeroArticleService(ADescription, methode, "ANumeroRelationSousItemNiveau", ARuzBase,
                                 &TableDeBase<TXiRelationSousItemNiveau>(ABase));
    DeclarerNumeroArticleService(ADescription, methode, "ANumeroClasse", ARuzBase,
                                 &TableDeBase<TXiClasse>(ABase));
  }
  DeclarerNumeroArticleService(ADescription, "Creer", AParametrePersonne, ARuzBase, &APersonnes);
  DeclarerNumeroArticleService(ADescription, "CreerTableau", ATableauPersonnes, ARuzBase,
                               &APersonnes);
  DeclarerNumeroArticleService(ADescription, "Creer", "ANumeroCree", ARuzBase, &ALiens);
  DeclarerNumeroArticleService(ADescription, "Supprimer", AParametreLien, ARuzBase, &ALiens);
  DeclarerNumeroArticleService(ADescription, "SupprimerTableau", "ATableauArticles.Elements",
                               ARuzBase, &ALiens);
}

}  // namespace

TXiRelationSousItemNiveau& TServiceRelationSousItemNiveau::Relations() const {
  return TableDeBase<TXiRelationSousItemNiveau>(Base());
}

void TServiceRelationSousItemNiveau::Creer(uint32_t ANumeroNiveau, uint32_t ANumeroSousItem,
                                           uint32_t& ANumeroCree) {
  TypeRelationSousItemNiveau relation = Relations().NouvelArticle();
  relation.NumeroNiveau = ANumeroNiveau;
  relation.NumeroSousItem = ANumeroSousItem;
  ANumeroCree = Relations().Creer(relation);
}

// The failed elements are sub-items: the result names them in the sub-items' table.
TRef<IResultat> TServiceRelationSousItemNiveau::CreerTableau(
    uint32_t ANumeroNiveau, const std::vector<uint32_t>& ATableauSousItems,
    TypeOptionOperationTableau AOption) {
  return CreerTableauService(ATableauSousItems, AOption, TableDeBase<TXiSousItem>(Base()),
                             [&](uint32_t ASousItem) {
                               uint32_t cree = 0;
                               Creer(ANumeroNiveau, ASousItem, cree);
                             });
}

void TServiceRelationSousItemNiveau::Supprimer(uint32_t ANumeroRelationSousItemNiveau) {
  VerifierArticleSupprimable(*this, Relations(), ANumeroRelationSousItemNiveau);
  Relations().Supprimer(ANumeroRelationSousItemNiveau);
}

TRef<IResultat> TServiceRelationSousItemNiveau::SupprimerTableau(
    const std::vector<uint32_t>& ATableauArticles, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauArticles, AOption, Relations(),
                                 [&](uint32_t ARelation) { Supprimer(ARelation); });
}

void TServiceRelationSousItemNiveau::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationSousItemNiveau>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TBaseXi& base = Base();
  for (const char* methode : {"Creer", "CreerTableau"})
    DeclarerNumeroArticleService(description, methode, "ANumeroNiveau", RuzBase(),
                                 &TableDeBase<TXiNiveau>(base));
  DeclarerNumeroArticleService(description, "Creer", "ANumeroSousItem", RuzBase(),
                               &TableDeBase<TXiSousItem>(base));
  DeclarerNumeroArticleService(description, "CreerTableau", "ATableauSousItems.Elements", RuzBase(),
                               &TableDeBase<TXiSousItem>(base));
  DeclarerNumeroArticleService(description, "Creer", "ANumeroCree", RuzBase(), &Relations());
  DeclarerNumeroArticleService(description, "Supprimer", "ANumeroRelationSousItemNiveau", RuzBase(),
                               &Relations());
  DeclarerNumeroArticleService(description, "SupprimerTableau", "ATableauArticles.Elements",
                               RuzBase(), &Relations());
}

TXiRelationSousItemNiveauPersonnel& TServiceRelationSousItemNiveauPersonnel::Relations() const {
  return TableDeBase<TXiRelationSousItemNiveauPersonnel>(Base());
}

void TServiceRelationSousItemNiveauPersonnel::Creer(uint32_t ANumeroPersonnel,
                                                    uint32_t ANumeroRelationSousItemNiveau,
                                                    uint32_t ANumeroClasse, uint32_t& ANumeroCree) {
  ANumeroCree = CreerEvaluateur(Relations(), &TypeRelationSousItemNiveauPersonnel::NumeroPersonnel,
                                ANumeroPersonnel, ANumeroRelationSousItemNiveau, ANumeroClasse);
}

TRef<IResultat> TServiceRelationSousItemNiveauPersonnel::CreerTableau(
    uint32_t ANumeroRelationSousItemNiveau, uint32_t ANumeroClasse,
    const std::vector<uint32_t>& ATableauPersonnels, TypeOptionOperationTableau AOption) {
  return CreerTableauService(ATableauPersonnels, AOption, Relations(), [&](uint32_t APersonnel) {
    uint32_t cree = 0;
    Creer(APersonnel, ANumeroRelationSousItemNiveau, ANumeroClasse, cree);
  });
}

void TServiceRelationSousItemNiveauPersonnel::Supprimer(
    uint32_t ANumeroRelationSousItemNiveauPersonnel) {
  VerifierArticleSupprimable(*this, Relations(), ANumeroRelationSousItemNiveauPersonnel);
  Relations().Supprimer(ANumeroRelationSousItemNiveauPersonnel);
}

TRef<IResultat> TServiceRelationSousItemNiveauPersonnel::SupprimerTableau(
    const std::vector<uint32_t>& ATableauArticles, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauArticles, AOption, Relations(),
                                 [&](uint32_t ARelation) { Supprimer(ARelation); });
}

void TServiceRelationSousItemNiveauPersonnel::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationSousItemNiveauPersonnel>(false, 10);
  DeclarerEvaluateur(*proxy->GetInfoServiceInvocable(), RuzBase(), Base(),
                     TableDeBase<TXiPersonnel>(Base()), "ANumeroPersonnel",
                     "ATableauPersonnels.Elements", "ANumeroRelationSousItemNiveauPersonnel",
                     Relations());
}

TXiRelationSousItemNiveauProfesseur& TServiceRelationSousItemNiveauProfesseur::Relations() const {
  return TableDeBase<TXiRelationSousItemNiveauProfesseur>(Base());
}

void TServiceRelationSousItemNiveauProfesseur::Creer(uint32_t ANumeroProfesseur,
                                                     uint32_t ANumeroRelationSousItemNiveau,
                                                     uint32_t ANumeroClasse,
                                                     uint32_t& ANumeroCree) {
  ANumeroCree =
      CreerEvaluateur(Relations(), &TypeRelationSousItemNiveauProfesseur::NumeroProfesseur,
                      ANumeroProfesseur, ANumeroRelationSousItemNiveau, ANumeroClasse);
}

TRef<IResultat> TServiceRelationSousItemNiveauProfesseur::CreerTableau(
    uint32_t ANumeroRelationSousItemNiveau, uint32_t ANumeroClasse,
    const std::vector<uint32_t>& ATableauProfesseurs, TypeOptionOperationTableau AOption) {
  return CreerTableauService(ATableauProfesseurs, AOption, Relations(), [&](uint32_t AProfesseur) {
    uint32_t cree = 0;
    Creer(AProfesseur, ANumeroRelationSousItemNiveau, ANumeroClasse, cree);
  });
}

void TServiceRelationSousItemNiveauProfesseur::Supprimer(
    uint32_t ANumeroRelationSousItemNiveauProfesseur) {
  VerifierArticleSupprimable(*this, Relations(), ANumeroRelationSousItemNiveauProfesseur);
  Relations().Supprimer(ANumeroRelationSousItemNiveauProfesseur);
}

TRef<IResultat> TServiceRelationSousItemNiveauProfesseur::SupprimerTableau(
    const std::vector<uint32_t>& ATableauArticles, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauArticles, AOption, Relations(),
                                 [&](uint32_t ARelation) { Supprimer(ARelation); });
}

void TServiceRelationSousItemNiveauProfesseur::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationSousItemNiveauProfesseur>(false, 10);
  DeclarerEvaluateur(*proxy->GetInfoServiceInvocable(), RuzBase(), Base(),
                     TableDeBase<TXiProfesseur>(Base()), "ANumeroProfesseur",
                     "ATableauProfesseurs.Elements", "ANumeroRelationSousItemNiveauProfesseur",
                     Relations());
}

}  // namespace calvane
