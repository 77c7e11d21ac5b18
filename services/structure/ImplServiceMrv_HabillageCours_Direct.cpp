/*
 * Gives a list of courses one common group, found by name or built from their classes and parts.
 * NommerGroupe runs the whole sequence in one transaction: VerifierCours returns the refusals and
 * fills the reference classes and parts, which then decide the group's components and, in
 * EcrireGroupeDansCours, the weeks written. Those lists are compared with ==, so both sides must
 * be in ascending order. A refusal or a test ends in a rollback before anything is created.
 */
#include "services/structure/ImplServiceMrv_HabillageCours_Direct.h"

#include <algorithm>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/transactions/Transaction.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/groupes/ServiceGroupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/ServiceMrv_GestionGroupe.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

namespace {

// The resources of the genre that the course has over some of the weeks, ascending.
std::vector<uint32_t> RessourcesDuCours(TXiRelationCoursRessource& ARelations, uint32_t ACours,
                                        TypeGenreRessource AGenre, const TypeDomaine& ADomaine) {
  std::vector<uint32_t> ressources;
  for (const uint32_t relation : ARelations.NumerosDeCoursEtGenre(ACours, AGenre)) {
    const TypeRelationCoursRessource& article = ARelations.Donnees(relation);
    if (!(article.DomaineRelation * ADomaine).EstVide())
      ressources.push_back(article.NumeroRessource);
  }
  // A resource can come from several relations of the course. Sorting comes first because unique
  // drops only neighbouring duplicates: 7, 3, 7 becomes 3, 7, 7 and then 3, 7.
  std::sort(ressources.begin(), ressources.end());
  ressources.erase(std::unique(ressources.begin(), ressources.end()), ressources.end());
  return ressources;
}

// The weeks in which the course has the resource.
TypeDomaine SemainesDeRessource(TXiRelationCoursRessource& ARelations, uint32_t ACours,
                                TypeGenreRessource AGenre, uint32_t ARessource) {
  // Starts empty and gathers the weeks of each matching relation, so weeks 1 to 10 in one and 20
  // to 30 in another count together. A resource the course doesn't have gives an empty domain.
  TypeDomaine semaines;
  for (const uint32_t relation : ARelations.NumerosDeCoursEtGenre(ACours, AGenre))
    if (ARelations.Donnees(relation).NumeroRessource == ARessource)
      semaines = semaines + ARelations.Donnees(relation).DomaineRelation;
  return semaines;
}

// Takes the list by value, so the sort leaves the caller's list alone. The result has the order
// RessourcesDuCours uses, which == between the two needs.
std::vector<uint32_t> Trie(std::vector<uint32_t> ANumeros) {
  std::sort(ANumeros.begin(), ANumeros.end());
  return ANumeros;
}

}  // namespace

// Works in two passes: the first picks the reference lists, the second checks each course against
// them. A real call stops at the first refusal, while a test goes on and gathers the refusals of
// all the courses.
TypeRefusNommageGroupeCours TServiceHabillageCoursDirect::VerifierCours(
    const std::vector<uint32_t>& AListeCours, const TypeDomaine& ADomaine, bool APourTest,
    std::vector<uint32_t>& AClasses, std::vector<uint32_t>& AParties) {
  auto& cours = TableDeBase<TXiCours>(Base());
  auto& relations = TableDeBase<TXiRelationCoursRessource>(Base());
  auto& composantes = TableDeBase<TXiRelationGroupeComposante>(Base());
  for (const uint32_t numero : AListeCours) {
    // A missing course is only passed over here; the second loop is the one that reports it.
    if (!cours.ArticleExiste(numero)) continue;
    AClasses = RessourcesDuCours(relations, numero, TypeGenreRessource::Classe, ADomaine);
    AParties = RessourcesDuCours(relations, numero, PartieDivision, ADomaine);
    if (!AClasses.empty() || !AParties.empty()) break;
  }
  TypeRefusNommageGroupeCours refus;
  for (const uint32_t numero : AListeCours) {
    // Records the code and tells the caller whether to stop. It stands last in the && conditions
    // below, so a code is recorded only once the test before it has held.
    const auto refuser = [&](TypeCodeRefusNommageGroupeCours ACode) {
      refus.Inclure(ACode);
      return !APourTest;
    };
    if (!cours.ArticleExiste(numero)) {
      if (refuser(crngc_CoursInexistant)) return refus;
      continue;
    }
    const TypeCours& article = cours.Donnees(numero);
    if (article.Parente == CoursPere) {
      if (refuser(crngc_CoursPere)) return refus;
      continue;
    }
    const std::vector<uint32_t> classes =
        RessourcesDuCours(relations, numero, TypeGenreRessource::Classe, ADomaine);
    const std::vector<uint32_t> parties =
        RessourcesDuCours(relations, numero, PartieDivision, ADomaine);
    // A group needs at least one part or two classes. Classes {4} with no part is refused; classes
    // {4, 9}, or the single part {12}, pass.
    if (parties.empty() && classes.size() <= 1 && refuser(crngc_CoursPasDeGroupe)) return refus;
    const std::vector<uint32_t> groupes = RessourcesDuCours(relations, numero, Groupe, ADomaine);
    // The size test must stay first, since front() needs a non-empty list. The refusal applies
    // when the one group over these weeks is made of exactly the course's own classes and parts.
    if (groupes.size() == 1 && Trie(composantes.PartiesDeGroupe(groupes.front())) == parties &&
        Trie(composantes.ClassesComposantesDeGroupe(groupes.front())) == classes &&
        refuser(crngc_CoursDejaGroupe))
      return refus;
    if ((classes != AClasses || parties != AParties) && refuser(crngc_RessourcesDifferentes))
      return refus;
    // Each resource is in the course on every week the course may take place.
    const TypeDomaine attendu = ADomaine * article.DomainePotentiel;
    // With the domain on weeks 1 to 20 and potential weeks 10 to 30, the expected weeks are 10 to
    // 20. A class present on 10 to 15 fails, and so does one present on 5 to 20, because the
    // comparison is an equality and not an inclusion.
    bool constantes = true;
    for (const uint32_t classe : classes)
      constantes =
          constantes &&
          SemainesDeRessource(relations, numero, TypeGenreRessource::Classe, classe) * ADomaine ==
              attendu;
    for (const uint32_t partie : parties)
      constantes =
          constantes &&
          SemainesDeRessource(relations, numero, PartieDivision, partie) * ADomaine == attendu;
    if (!constantes && refuser(crngc_RessourcesNonConstantes)) return refus;
  }
  return refus;
}

TypeRefusNommageGroupeCours TServiceHabillageCoursDirect::NommerGroupe(
    const std::vector<uint32_t>& AListeCours, const std::string& ANom, const TypeDomaine& ADomaine,
    bool APourZAV, bool APourTest, uint32_t& ANumeroGroupe) {
  // Set first so that each early return leaves 0. An empty list gives no refusal either, so an
  // empty set of refusals doesn't by itself mean that a group was assigned.
  ANumeroGroupe = 0;
  TypeRefusNommageGroupeCours refus;
  if (AListeCours.empty()) return refus;
  TRef<ITransactionBase> transaction;
  OuvrirTransaction(false, transaction);
  try {
    std::vector<uint32_t> classes, parties;
    refus = VerifierCours(AListeCours, ADomaine, APourTest, classes, parties);
    // A test leaves here even without a refusal, so the lookup by name and the writes below belong
    // to real calls only.
    if (!refus.Vide() || APourTest) {
      if (transaction) transaction->Rollback();
      return refus;
    }
    auto& groupes = TableDeBase<TXiGroupe>(Base());
    auto& composantes = TableDeBase<TXiRelationGroupeComposante>(Base());
    uint32_t groupe = APourZAV ? groupes.GroupeDeNomZav(ANom) : groupes.GroupeDeNomCalvane(ANom);
    if (groupe != 0) {
      // An existing group is reused only if its components are exactly the reference lists; it is
      // never extended or reduced to fit.
      if (Trie(composantes.PartiesDeGroupe(groupe)) != parties ||
          Trie(composantes.ClassesComposantesDeGroupe(groupe)) != classes) {
        refus.Inclure(crngc_GroupeIncompatible);
        if (transaction) transaction->Rollback();
        return refus;
      }
    } else {
      ServiceDe<IServiceGroupe>(*this)->Creer(ANom, APourZAV, false, groupe);
      const TRef<IServiceGestionGroupe> gestion = ServiceDe<IServiceGestionGroupe>(*this);
      TypeDateEffet ajout;
      ajout.AdapterAmbiguites = true;
      // Each call returns the group number to carry on with. It must be passed to the next call,
      // and the last one is what gets written into the courses.
      for (const uint32_t classe : classes)
        groupe = gestion->AjouterUneComposanteAuGroupe(ajout, {}, groupe, classe,
                                                       TypeGenreRessource::Classe, false, false);
      for (const uint32_t partie : parties)
        groupe = gestion->AjouterUneComposanteAuGroupe(ajout, {}, groupe, partie, PartieDivision,
                                                       false, false);
    }
    EcrireGroupeDansCours(AListeCours, groupe, classes, parties);
    ANumeroGroupe = groupe;
    if (transaction) transaction->Commit();
  } catch (const std::exception&) {
    // A standard exception reaches the caller as a refusal code. The number is cleared again
    // because it is already set when Commit runs, and Commit may be what threw.
    refus.Inclure(crngc_Exception);
    ANumeroGroupe = 0;
    if (transaction) transaction->Rollback();
  }
  return refus;
}

void TServiceHabillageCoursDirect::EcrireGroupeDansCours(const std::vector<uint32_t>& AListeCours,
                                                         uint32_t AGroupe,
                                                         const std::vector<uint32_t>& AClasses,
                                                         const std::vector<uint32_t>& AParties) {
  auto& relations = TableDeBase<TXiRelationCoursRessource>(Base());
  // The intersections below need a full year to start from; an empty domain would stay empty. A
  // class on weeks 1 to 30 and a part on 10 to 40 leave 10 to 30.
  TypeDomaine annee;
  annee.AjouterIntervalle(1, 52);
  for (const uint32_t cours : AListeCours) {
    TypeDomaine semaines = annee;
    for (const uint32_t classe : AClasses)
      semaines =
          semaines * SemainesDeRessource(relations, cours, TypeGenreRessource::Classe, classe);
    for (const uint32_t partie : AParties)
      semaines = semaines * SemainesDeRessource(relations, cours, PartieDivision, partie);
    // Other groups give up their weeks before the new relation is created; in the reverse order
    // this loop would find that relation and strip it too. With weeks 10 to 30 taken, a relation
    // on 1 to 40 keeps 1 to 9 and 31 to 40, and one on 12 to 20 is deleted.
    for (const uint32_t numero : relations.NumerosDeCoursEtGenre(cours, Groupe)) {
      TypeRelationCoursRessource relation = relations.Donnees(numero);
      if ((relation.DomaineRelation * semaines).EstVide()) continue;
      relation.DomaineRelation = relation.DomaineRelation - semaines;
      if (relation.DomaineRelation.EstVide())
        DoSupprimerRelationCoursRessource(numero);
      else
        DoModifierRelationCoursRessource(numero, relation);
    }
    // A course sharing no week with all of them gets no empty relation.
    if (semaines.EstVide()) continue;
    TypeRelationCoursRessource relation = relations.NouvelArticle();
    relation.NumeroCours = cours;
    relation.GenreRessource = Groupe;
    relation.NumeroRessource = AGroupe;
    relation.DomaineRelation = semaines;
    DoCreerRelationCoursRessource(relation);
  }
}

void TServiceHabillageCoursDirect::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceHabillageCoursDirect>(false, 10);
  DeclarerNumerosArticles(*proxy->GetInfoServiceInvocable(),
                          NumerosArticlesServiceHabillageCoursDirect(), RuzBase(),
                          {{"Cours", TableDeBaseSiPresente<TXiCours>(Base())},
                           {"Groupe", TableDeBaseSiPresente<TXiGroupe>(Base())}});
}

}  // namespace calvane
