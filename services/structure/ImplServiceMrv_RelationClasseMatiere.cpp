/*
 * Keeps the weighted links between classes and subjects, set by hand or rebuilt from the courses.
 * The rebuild reads the courses through MatieresDesClasses, deletes the links that no course
 * backs, then hands the subjects of normal courses to Construire, which adds what is missing.
 * Weight changes go through ModifierPoids and new links through Creer, so the bulk operations
 * share the rules of the single ones. The link table holds the state, and a lookup that returns 0
 * means that the pair has no link yet.
 */
#include "services/structure/ImplServiceMrv_RelationClasseMatiere.h"

#include <exception>
#include <map>
#include <set>
#include <utility>

#include "foundation/erreurs/Resultat.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesReferentielMrv.h"

namespace calvane {

namespace {

TXiRelationClasseMatiere& LiensClassesMatieres(TBaseXi& ABase) {
  return TableDeBase<TXiRelationClasseMatiere>(ABase);
}

// The subjects each class takes through the courses of its own or of its parts, the reserved
// subject left out; only the normal courses when ANormauxSeuls.
std::map<uint32_t, std::set<uint32_t>> MatieresDesClasses(TBaseXi& ABase, bool ANormauxSeuls) {
  auto& cours = TableDeBase<TXiCours>(ABase);
  auto& relations = TableDeBase<TXiRelationCoursRessource>(ABase);
  auto& parties = TableDeBase<TXiPartieDeClasse>(ABase);
  // The reserved subject is read once, before the loops, and is filtered out below like a subject
  // number of 0.
  const uint32_t reservee = TableDeBase<TXiMatiere>(ABase).MatiereVide();
  std::map<uint32_t, std::set<uint32_t>> matieres;
  for (const uint32_t numero : cours.ListeNumeros()) {
    if (!cours.ArticleExiste(numero)) continue;
    if (ANormauxSeuls && cours.Donnees(numero).StatutCours != EnseignementNormal) continue;
    for (const TypeGenreRessource genre : {Classe, PartieDivision})
      for (const uint32_t relation : relations.NumerosDeCoursEtGenre(numero, genre)) {
        const TypeRelationCoursRessource& ligne = relations.Donnees(relation);
        // A class resource gives its own number and a part gives the number of its class. A part
        // that no longer exists gives 0, which the test below drops. For example, part 7 of class
        // 3 in a course of subject 12 puts 12 under class 3.
        const uint32_t classe = genre == Classe ? ligne.NumeroRessource
                                : parties.ArticleExiste(ligne.NumeroRessource)
                                    ? parties.Donnees(ligne.NumeroRessource).NumeroClasse
                                    : 0;
        const uint32_t matiere = relations.MatiereDeRelation(relation);
        // The set absorbs repeats, so a subject taught to a class in several courses, or to
        // several of its parts, appears once. A class with no usable subject gets no entry in the
        // map.
        if (classe != 0 && matiere != 0 && matiere != reservee) matieres[classe].insert(matiere);
      }
  }
  return matieres;
}

}  // namespace

// Each entry gives a method, a parameter and the key of the table its numbers belong to. The keys
// must stay the ones DeclarerProxies passes with its tables, where "Table" stands for the links
// themselves. The list is built on the first call and the returned reference stays valid
// afterwards.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationClasseMatiere() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "Table"},
      {"Creer", "ANumeroClasse", "Classe"},
      {"Creer", "ANumeroMatiere", "Matiere"},
      {"Creer", "ANumeroCree", "Table"},
      {"ModifierPoids", "ANumeroRelationClasseMatiere", "Table"},
      {"Construire", "ANumeroClasse", "Classe"},
      {"Construire", "ATableauMatieres.Elements", "Matiere"},
      {"Supprimer", "ANumeroRelationClasseMatiere", "Table"},
      {"SupprimerTableau", "ATableauRelations.Elements", "Table"},
      {"AffecterPoids", "AClasses.Elements", "Classe"},
      {"AffecterPoids", "AMatieres.Elements", "Matiere"},
  };
  return numeros;
}

void TServiceRelationClasseMatiere::CreerSurModele(
    TypeRelationClasseMatiere& ARelationClasseMatiere, uint32_t& ANumeroCree) {
  ANumeroCree = LiensClassesMatieres(Base()).Creer(ARelationClasseMatiere);
}

void TServiceRelationClasseMatiere::Creer(uint32_t ANumeroClasse, uint32_t ANumeroMatiere,
                                          int32_t APoids, uint32_t& ANumeroCree) {
  // The lambda sets the class, the subject and the weight; any other field keeps what
  // CreerDepuisDefaut put in the row.
  ANumeroCree =
      CreerDepuisDefaut(LiensClassesMatieres(Base()), [&](TypeRelationClasseMatiere& ALien) {
        ALien.NumeroClasse = ANumeroClasse;
        ALien.NumeroMatiere = ANumeroMatiere;
        ALien.Poids = APoids;
      });
}

void TServiceRelationClasseMatiere::ModifierPoids(uint32_t ANumeroRelationClasseMatiere,
                                                  int32_t APoids) {
  ModifierChampService(*this, LiensClassesMatieres(Base()), ANumeroRelationClasseMatiere,
                       [&](TypeRelationClasseMatiere& ALien) { ALien.Poids = APoids; });
}

void TServiceRelationClasseMatiere::Construire(uint32_t ANumeroClasse,
                                               const std::vector<uint32_t>& ATableauMatieres) {
  // This check stands outside the try, so an unknown class is refused to the caller, whereas a
  // refused subject is passed over in silence.
  TableDeBase<TXiClasse>(Base()).VerifierArticleExiste(ANumeroClasse, false);
  TXiRelationClasseMatiere& liens = LiensClassesMatieres(Base());
  // A refused creation, whatever refuses it (a subject the table cannot name, a unique key),
  // would only be kept in a result nobody reads: the others go on.
  for (const uint32_t matiere : ATableauMatieres) {
    // An existing link is left alone with its weight. This also covers a subject given twice,
    // since the second pass finds the link made by the first.
    if (liens.ChercherRelation(ANumeroClasse, matiere) != 0) continue;
    try {
      uint32_t cree = 0;
      Creer(ANumeroClasse, matiere, 1, cree);
    } catch (const std::exception&) {
    }
  }
}

// Works in two passes with different scopes: a course of any status is enough to keep a link, but
// only a normal course creates one. Say a class has links to subjects 10 (weight 3) and 11, and
// its courses carry 10 and, in a course that is not normal, 12. Then 11 is deleted, 10 keeps its
// weight of 3, and 12 gets no link.
void TServiceRelationClasseMatiere::NormaliserPoids() {
  TXiRelationClasseMatiere& liens = LiensClassesMatieres(Base());
  const std::map<uint32_t, std::set<uint32_t>> portees = MatieresDesClasses(Base(), false);
  for (const uint32_t lien : liens.ListeNumeros()) {
    if (!liens.ArticleExiste(lien)) continue;
    const TypeRelationClasseMatiere& ligne = liens.Donnees(lien);
    // A link without a class or without a subject cannot be compared with the courses, so it is
    // kept.
    if (ligne.NumeroClasse == 0 || ligne.NumeroMatiere == 0) continue;
    const auto classe = portees.find(ligne.NumeroClasse);
    if (classe == portees.end() || !classe->second.contains(ligne.NumeroMatiere)) Supprimer(lien);
  }
  // The map is complete before the first creation. Links added here start with the weight of 1
  // that Construire gives.
  for (const auto& [classe, matieres] : MatieresDesClasses(Base(), true))
    Construire(classe, std::vector<uint32_t>(matieres.begin(), matieres.end()));
}

void TServiceRelationClasseMatiere::Supprimer(uint32_t ANumeroRelationClasseMatiere) {
  TXiRelationClasseMatiere& liens = LiensClassesMatieres(Base());
  liens.VerifierArticleExiste(ANumeroRelationClasseMatiere, false);
  liens.Supprimer(ANumeroRelationClasseMatiere);
}

TRef<IResultat> TServiceRelationClasseMatiere::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelations, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauRelations, AOption, LiensClassesMatieres(Base()),
                                 [this](uint32_t ALien) { Supprimer(ALien); });
}

// Covers every pairing of the two lists: 2 classes and 3 subjects give 6 pairs, each updated if
// its link exists and created otherwise. If either list is empty, nothing happens.
void TServiceRelationClasseMatiere::AffecterPoids(int32_t APoids,
                                                  const std::vector<uint32_t>& AClasses,
                                                  const std::vector<uint32_t>& AMatieres) {
  TXiRelationClasseMatiere& liens = LiensClassesMatieres(Base());
  for (const uint32_t classe : AClasses)
    for (const uint32_t matiere : AMatieres) {
      // The search is made again for each pair, so a pair repeated in the lists finds the link
      // just created and has its weight set again instead of asking for a second link.
      if (const uint32_t lien = liens.ChercherRelation(classe, matiere); lien != 0) {
        ModifierPoids(lien, APoids);
        continue;
      }
      uint32_t cree = 0;
      Creer(classe, matiere, APoids, cree);
    }
}

void TServiceRelationClasseMatiere::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationClasseMatiere>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // All three tables are required here, and their keys are the ones used in the list of parameters
  // above.
  DeclarerNumerosArticles(description, NumerosArticlesServiceRelationClasseMatiere(), RuzBase(),
                          {{"Table", &LiensClassesMatieres(Base())},
                           {"Classe", &TableDeBase<TXiClasse>(Base())},
                           {"Matiere", &TableDeBase<TXiMatiere>(Base())}});
  DeclarerArticleService(description, "CreerSurModele", "ARelationClasseMatiere", RuzBase(),
                         &LiensClassesMatieres(Base()));
}

}  // namespace calvane
