/*
 * Stores two layers of links: a sub-item attached to a level, and the person who assesses that
 * attachment in a class. The first has a plain service; the second is one template serving staff
 * members and teachers alike, with TEvaluateurs supplying the table, the person field and the
 * parameter names for each interface. A person's link carries the number of a level link, so the
 * level link is created first. In both services the array methods run the single-row Creer or
 * Supprimer for each element, so whatever the single-row method checks holds for arrays too.
 */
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

// What the staff members' and the teachers' link services differ by.
template <class ILiens>
struct TEvaluateurs;

// The primary template is declared but not defined, so using the service with an interface that
// has no specialization fails to compile instead of picking a wrong table.
template <>
struct TEvaluateurs<IServiceRelationSousItemNiveauPersonnel> {
  using Liens = TXiRelationSousItemNiveauPersonnel;
  using Personnes = TXiPersonnel;
  // The two record types name their person field differently. A member pointer lets the shared
  // Creer write either one without a branch.
  static constexpr auto Personne = &TypeRelationSousItemNiveauPersonnel::NumeroPersonnel;
  // The names given here are the ones declared to the proxy. They differ from the template's own
  // ANumeroPersonne and ANumeroLien, which serve both kinds of person.
  static constexpr const char* ParametrePersonne = "ANumeroPersonnel";
  // The suffix points the declaration at the elements of the array, since each of them is a row
  // number, not at the array itself.
  static constexpr const char* TableauPersonnes = "ATableauPersonnels.Elements";
  static constexpr const char* ParametreLien = "ANumeroRelationSousItemNiveauPersonnel";
};

// Must offer the same member names as the staff specialization, because the template reads them
// without knowing which one it has.
template <>
struct TEvaluateurs<IServiceRelationSousItemNiveauProfesseur> {
  using Liens = TXiRelationSousItemNiveauProfesseur;
  using Personnes = TXiProfesseur;
  static constexpr auto Personne = &TypeRelationSousItemNiveauProfesseur::NumeroProfesseur;
  static constexpr const char* ParametrePersonne = "ANumeroProfesseur";
  static constexpr const char* TableauPersonnes = "ATableauProfesseurs.Elements";
  static constexpr const char* ParametreLien = "ANumeroRelationSousItemNiveauProfesseur";
};

// Picks the link table from the interface type alone, so the methods below cannot mix the staff
// table with the teachers' one.
template <class ILiens>
typename TEvaluateurs<ILiens>::Liens& LiensEvaluateurs(TBaseXi& ABase) {
  return TableDeBase<typename TEvaluateurs<ILiens>::Liens>(ABase);
}

}  // namespace

TXiRelationSousItemNiveau& TServiceRelationSousItemNiveau::Relations() const {
  return TableDeBase<TXiRelationSousItemNiveau>(Base());
}

// Neither number is looked up here before the row is created; both are stored as given.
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
                               // The new link's number is dropped: callers of the array form get a
                               // result, not the numbers created. For level 4 and sub-items 11 and
                               // 12, the calls are Creer(4, 11) and Creer(4, 12).
                               uint32_t cree = 0;
                               Creer(ANumeroNiveau, ASousItem, cree);
                             });
}

// The check comes before the deletion, so a link that it refuses is left untouched.
void TServiceRelationSousItemNiveau::Supprimer(uint32_t ANumeroRelationSousItemNiveau) {
  VerifierArticleSupprimable(*this, Relations(), ANumeroRelationSousItemNiveau);
  Relations().Supprimer(ANumeroRelationSousItemNiveau);
}

// Each number passes through Supprimer and so through its check. AOption settles what a failing
// element means for the others.
TRef<IResultat> TServiceRelationSousItemNiveau::SupprimerTableau(
    const std::vector<uint32_t>& ATableauArticles, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauArticles, AOption, Relations(),
                                 [&](uint32_t ARelation) { Supprimer(ARelation); });
}

// Ties every row number of the interface to its table: levels, sub-items, or the links themselves.
// The strings have to follow the interface's parameter names, as nothing checks them at compile
// time.
void TServiceRelationSousItemNiveau::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationSousItemNiveau>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TBaseXi& base = Base();
  // Both creating methods call the level ANumeroNiveau, but the sub-item is a single number in one
  // and an array in the other, so it is declared separately below.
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

// One body serves both link tables: the record type follows from the table, and only the person's
// field has to be chosen through TEvaluateurs.
template <class ILiens>
void TServiceEvaluateursSousItemNiveau<ILiens>::Creer(uint32_t ANumeroPersonne,
                                                      uint32_t ANumeroRelationSousItemNiveau,
                                                      uint32_t ANumeroClasse,
                                                      uint32_t& ANumeroCree) {
  auto& liens = LiensEvaluateurs<ILiens>(Base());
  auto lien = liens.NouvelArticle();
  // Writes NumeroPersonnel for a staff member's link and NumeroProfesseur for a teacher's.
  lien.*TEvaluateurs<ILiens>::Personne = ANumeroPersonne;
  lien.NumeroRelationSousItemNiveau = ANumeroRelationSousItemNiveau;
  lien.NumeroClasse = ANumeroClasse;
  ANumeroCree = liens.Creer(lien);
}

template <class ILiens>
TRef<IResultat> TServiceEvaluateursSousItemNiveau<ILiens>::CreerTableau(
    uint32_t ANumeroRelationSousItemNiveau, uint32_t ANumeroClasse,
    const std::vector<uint32_t>& ATableauPersonnes, TypeOptionOperationTableau AOption) {
  return CreerTableauService(ATableauPersonnes, AOption, LiensEvaluateurs<ILiens>(Base()),
                             [&](uint32_t APersonne) {
                               uint32_t cree = 0;
                               // Mind the order: the person comes first in Creer but last in
                               // CreerTableau. All three are uint32_t, so a swap would compile.
                               // For level link 7, class 3 and persons 20 and 21, the calls are
                               // Creer(20, 7, 3) and Creer(21, 7, 3).
                               Creer(APersonne, ANumeroRelationSousItemNiveau, ANumeroClasse, cree);
                             });
}

// The number is that of the link, not of the person: someone who assesses in two classes has two
// links, and only the one named goes.
template <class ILiens>
void TServiceEvaluateursSousItemNiveau<ILiens>::Supprimer(uint32_t ANumeroLien) {
  auto& liens = LiensEvaluateurs<ILiens>(Base());
  VerifierArticleSupprimable(*this, liens, ANumeroLien);
  liens.Supprimer(ANumeroLien);
}

template <class ILiens>
TRef<IResultat> TServiceEvaluateursSousItemNiveau<ILiens>::SupprimerTableau(
    const std::vector<uint32_t>& ATableauArticles, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauArticles, AOption, LiensEvaluateurs<ILiens>(Base()),
                                 [&](uint32_t ALien) { Supprimer(ALien); });
}

// The names common to both interfaces are written out here, while those that depend on the kind of
// person come from TEvaluateurs.
template <class ILiens>
void TServiceEvaluateursSousItemNiveau<ILiens>::DeclarerProxies() {
  using Evaluateurs = TEvaluateurs<ILiens>;
  const TRef<TProxyGeneriqueServiceInvocable> proxy = RecenserInterface<ILiens>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TBaseXi& base = Base();
  const auto& personnes = TableDeBase<typename Evaluateurs::Personnes>(base);
  const auto& liens = LiensEvaluateurs<ILiens>(base);
  // ANumeroRelationSousItemNiveau is declared against the level link table, not the sub-items'
  // own, because a person is attached to a sub-item at a given level.
  for (const char* methode : {"Creer", "CreerTableau"}) {
    DeclarerNumeroArticleService(description, methode, "ANumeroRelationSousItemNiveau", RuzBase(),
                                 &TableDeBase<TXiRelationSousItemNiveau>(base));
    DeclarerNumeroArticleService(description, methode, "ANumeroClasse", RuzBase(),
                                 &TableDeBase<TXiClasse>(base));
  }
  DeclarerNumeroArticleService(description, "Creer", Evaluateurs::ParametrePersonne, RuzBase(),
                               &personnes);
  DeclarerNumeroArticleService(description, "CreerTableau", Evaluateurs::TableauPersonnes,
                               RuzBase(), &personnes);
  DeclarerNumeroArticleService(description, "Creer", "ANumeroCree", RuzBase(), &liens);
  DeclarerNumeroArticleService(description, "Supprimer", Evaluateurs::ParametreLien, RuzBase(),
                               &liens);
  DeclarerNumeroArticleService(description, "SupprimerTableau", "ATableauArticles.Elements",
                               RuzBase(), &liens);
}

// The template bodies and TEvaluateurs exist only in this source, and the header declares both
// instantiations extern. Without these two lines, users of the services would not link. Another
// kind of person needs a specialization above, an extern line in the header and an instantiation
// here.
template class TServiceEvaluateursSousItemNiveau<IServiceRelationSousItemNiveauPersonnel>;
template class TServiceEvaluateursSousItemNiveau<IServiceRelationSousItemNiveauProfesseur>;

}  // namespace calvane
