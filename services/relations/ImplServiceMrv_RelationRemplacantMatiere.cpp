/*
 * Creates and deletes the links between a teacher and the subjects they can take over, one at a
 * time or in bulk. The plain and array methods build a short-lived TFormesRemplacant from the
 * service and its descriptor, then name the operation to run. The array methods hand their numbers
 * to the matching single method, so a rule added to the single one also reaches the array. The
 * three assignments to one teacher pass through Affecter, which creates the links first and sets
 * the teacher's mark last, inside one transaction.
 */
#include "services/relations/ImplServiceMrv_RelationRemplacantMatiere.h"

#include <functional>
#include <set>

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using TFormesRemplacant = TFormesStandardLien<TXiRelationRemplacantMatiere>;
using F = TypeFormeStandard;

// The array form of an assignment: one element per teacher, on the teacher table.
TOperationLien TableauAffectation(std::string_view ANom, std::string_view AUnitaire,
                                  std::vector<TParametreLigneLien> ALignes = {}) {
  // ALignes holds the parameters shared by the whole array. It stays empty for the two assignments
  // that need nothing but the teachers, and carries the subject list for the third.
  return {ANom,
          F::Tableau,
          "ANumerosProfesseurs",
          std::move(ALignes),
          TypeTestArticle::Aucun,
          {},
          AUnitaire,
          TypeVerbeTableau::Modification,
          false,
          TypeTransactionTableau::Aucune,
          &TableLien<TXiProfesseur>};
}

}  // namespace

// Built once, on the first call, and kept for the life of the program, so the returned reference
// stays valid. The operation names are the strings the methods below pass to the forms, so a name
// must be changed in both places.
const TDescripteurServiceLien& TServiceRelationRemplacantMatiere::DescripteurStatique() {
  static const TDescripteurServiceLien descripteur{
      "TServiceRelationRemplacantMatiere",
      &IServiceRelationRemplacantMatiere::Table,
      &TableLien<TXiRelationRemplacantMatiere>,
      {{"Creer",
        F::Creation,
        "",
        {{"ANumeroRemplacant", "NumeroRemplacant", &TableLien<TXiProfesseur>, false, false},
         {"ANumeroMatiere", "NumeroMatiere", &TableLien<TXiMatiere>, false, false}},
        TypeTestArticle::Aucun,
        {"NumeroRemplacant", "NumeroMatiere"}},
       {"Supprimer",
        F::Suppression,
        "ANumeroRelationRemplacantMatiere",
        {},
        TypeTestArticle::Existence},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauRelationsRemplacantMatiere",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression,
        false},
       {"AffecterToutesLesMatieresAuProfesseur",
        F::Propre,
        "",
        {{"ANumeroProfesseur", "", &TableLien<TXiProfesseur>}}},
       TableauAffectation("AffecterToutesLesMatieresAuxProfesseurs",
                          "AffecterToutesLesMatieresAuProfesseur"),
       {"AffecterLesMatieresEnseigneesAuProfesseur",
        F::Propre,
        "",
        {{"ANumeroProfesseur", "", &TableLien<TXiProfesseur>}}},
       TableauAffectation("AffecterLesMatieresEnseigneesAuxProfesseurs",
                          "AffecterLesMatieresEnseigneesAuProfesseur"),
       {"AffecterMatieresAuProfesseur",
        F::Propre,
        "",
        {{"ANumerosMatieres.Elements", "", &TableLien<TXiMatiere>},
         {"ANumeroProfesseur", "", &TableLien<TXiProfesseur>}}},
       TableauAffectation("AffecterMatieresAuxProfesseurs", "AffecterMatieresAuProfesseur",
                          {{"ANumerosMatieres.Elements", "", &TableLien<TXiMatiere>}})}};
  return descripteur;
}

void TServiceRelationRemplacantMatiere::Creer(uint32_t ANumeroRemplacant, uint32_t ANumeroMatiere,
                                              uint32_t& ANumeroCree) {
  // The arguments follow the order of the descriptor's parameters, substitute then subject; both
  // are plain numbers, so the compiler would not catch a swap. If the creation throws, ANumeroCree
  // keeps its former value.
  ANumeroCree =
      TFormesRemplacant(*this, Descripteur()).Creer("Creer", ANumeroRemplacant, ANumeroMatiere);
}

void TServiceRelationRemplacantMatiere::Supprimer(uint32_t ANumeroRelationRemplacantMatiere) {
  TFormesRemplacant(*this, Descripteur()).Supprimer("Supprimer", ANumeroRelationRemplacantMatiere);
}

TRef<IResultat> TServiceRelationRemplacantMatiere::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsRemplacantMatiere,
    TypeOptionOperationTableau AOption) {
  // Each number goes through Supprimer, so the existence test declared for the single deletion
  // also applies here.
  return TFormesRemplacant(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauRelationsRemplacantMatiere, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero); });
}

// AAffecter is run before this method returns, so the callers' lambdas may capture their arguments
// by reference. The mark does not depend on a link having been made: an empty subject list for
// teacher 12 creates nothing and still marks teacher 12.
void TServiceRelationRemplacantMatiere::Affecter(uint32_t ANumeroProfesseur,
                                                 const std::function<void()>& AAffecter) {
  EnTransaction([&]() -> TRef<IResultat> {
    AAffecter();
    // Reached only when AAffecter did not throw. The flag is read first, so a teacher who already
    // carries it causes no call to the teacher service.
    if (!TableDeBase<TXiProfesseur>(Base()).Donnees(ANumeroProfesseur).RemplacantPotentiel)
      ServiceDe<IServiceProfesseur>(*this)->ModifierRemplacantPotentiel(ANumeroProfesseur, true);
    // There is no row-by-row result to hand back; the empty reference only satisfies the signature
    // EnTransaction is given.
    return {};
  });
}

void TServiceRelationRemplacantMatiere::AffecterToutesLesMatieresAuProfesseur(
    uint32_t ANumeroProfesseur) {
  Affecter(ANumeroProfesseur, [&] {
    TXiMatiere& matieres = TableDeBase<TXiMatiere>(Base());
    TXiRelationRemplacantMatiere& liens = TFormesRemplacant(*this, Descripteur()).Table();
    for (const uint32_t matiere : matieres.ListeNumeros()) {
      // The subject table has a placeholder row for the empty subject, which must not become a
      // link, and numbers without a live row are passed over too.
      if (matiere == matieres.MatiereVide() || !matieres.ArticleExiste(matiere)) continue;
      // Makes the call repeatable: the table refuses a pair it already holds, and that refusal
      // would undo the whole assignment. With subjects 2, 3 and 4 and a link to 3 in place, only 2
      // and 4 are created.
      if (liens.ChercherRelation(ANumeroProfesseur, matiere) != 0) continue;
      uint32_t cree = 0;
      Creer(ANumeroProfesseur, matiere, cree);
    }
  });
}

TRef<IResultat> TServiceRelationRemplacantMatiere::AffecterToutesLesMatieresAuxProfesseurs(
    const std::vector<uint32_t>& ANumerosProfesseurs, TypeOptionOperationTableau AOption) {
  return TFormesRemplacant(*this, Descripteur())
      .Tableau(
          "AffecterToutesLesMatieresAuxProfesseurs", ANumerosProfesseurs, AOption,
          [this](uint32_t AProfesseur) { AffecterToutesLesMatieresAuProfesseur(AProfesseur); });
}

// Replaces the teacher's list instead of adding to it: the old links go, then one link is made for
// each distinct subject found on the teacher's courses. With no such course the teacher ends up
// without links.
void TServiceRelationRemplacantMatiere::AffecterLesMatieresEnseigneesAuProfesseur(
    uint32_t ANumeroProfesseur) {
  Affecter(ANumeroProfesseur, [&] {
    TXiRelationRemplacantMatiere& liens = TFormesRemplacant(*this, Descripteur()).Table();
    const std::vector<uint32_t> anciens = liens.NumerosDeRemplacant(ANumeroProfesseur);
    // The old links must go before the new ones are made, since a subject that was listed and is
    // still taught would otherwise be refused as a duplicate. The numbers sit in a local vector,
    // so the deletions do not disturb the list being worked through.
    if (!anciens.empty()) SupprimerTableau(anciens, OOT_AnnulerSiErreur);
    TXiRelationCoursRessource& relations = TableDeBase<TXiRelationCoursRessource>(Base());
    TXiCours& cours = TableDeBase<TXiCours>(Base());
    const uint32_t vide = TableDeBase<TXiMatiere>(Base()).MatiereVide();
    const TypeEnsembleStatut statuts{EnseignementNormal, EnseignementHistorique};
    // A teacher often has several courses in one subject, and a second Creer for the same pair
    // would be refused. The set keeps one of each and yields them in ascending order: 7, 4, 7
    // becomes 4, 7.
    std::set<uint32_t> enseignees;
    for (const uint32_t relation : relations.ListeCoursDeRessource(
             Professeur, ANumeroProfesseur, statuts, TypeDomaine::Plein(), true)) {
      // The subject written on the course-teacher link wins; the course's own subject serves when
      // the link has zero or the empty subject. With subject 4 on the course, a link carrying 7
      // gives 7 and a link carrying 0 gives 4.
      const TypeRelationCoursRessource& lien = relations.Donnees(relation);
      enseignees.insert(lien.NumeroMatiere != 0 && lien.NumeroMatiere != vide
                            ? lien.NumeroMatiere
                            : cours.Donnees(lien.NumeroCours).NumeroMatiere);
    }
    for (const uint32_t matiere : enseignees) {
      uint32_t cree = 0;
      Creer(ANumeroProfesseur, matiere, cree);
    }
  });
}

TRef<IResultat> TServiceRelationRemplacantMatiere::AffecterLesMatieresEnseigneesAuxProfesseurs(
    const std::vector<uint32_t>& ANumerosProfesseurs, TypeOptionOperationTableau AOption) {
  return TFormesRemplacant(*this, Descripteur())
      .Tableau(
          "AffecterLesMatieresEnseigneesAuxProfesseurs", ANumerosProfesseurs, AOption,
          [this](uint32_t AProfesseur) { AffecterLesMatieresEnseigneesAuProfesseur(AProfesseur); });
}

void TServiceRelationRemplacantMatiere::AffecterMatieresAuProfesseur(
    const std::vector<uint32_t>& ANumerosMatieres, uint32_t ANumeroProfesseur) {
  // A pair given twice or already there is refused by the table, which undoes the whole call.
  Affecter(ANumeroProfesseur, [&] {
    for (const uint32_t matiere : ANumerosMatieres) {
      uint32_t cree = 0;
      Creer(ANumeroProfesseur, matiere, cree);
    }
  });
}

TRef<IResultat> TServiceRelationRemplacantMatiere::AffecterMatieresAuxProfesseurs(
    const std::vector<uint32_t>& ANumerosMatieres, const std::vector<uint32_t>& ANumerosProfesseurs,
    TypeOptionOperationTableau AOption) {
  // The same subject list is applied to each teacher, and every teacher handled enters Affecter's
  // transaction separately. The lambda refers to the caller's list, so it must not outlive this
  // call.
  return TFormesRemplacant(*this, Descripteur())
      .Tableau("AffecterMatieresAuxProfesseurs", ANumerosProfesseurs, AOption,
               [&](uint32_t AProfesseur) {
                 AffecterMatieresAuProfesseur(ANumerosMatieres, AProfesseur);
               });
}

}  // namespace calvane
