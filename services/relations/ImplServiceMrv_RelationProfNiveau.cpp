/*
 * Handles the teacher-to-level links by describing the operations in one static descriptor and
 * passing that descriptor, with the service itself, to a short-lived TFormesProfNiveau object.
 * Names tie the two halves together: the string given to a form is the name of a descriptor entry,
 * and a list entry names the single-row method that its lambda calls. CreerDefautDuProfesseur
 * works differently, reading the teacher, level and link tables itself inside a transaction and
 * coming back through Creer for each link it adds.
 */
#include "services/relations/ImplServiceMrv_RelationProfNiveau.h"

#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using TFormesProfNiveau = TFormesStandardLien<TXiRelationProfNiveau>;
using F = TypeFormeStandard;
// Shared by the three field changes and the deletion, and spelled like the row-number parameter in
// their signatures.
constexpr const char* kLienProfNiveau = "ANumeroRelationProfNiveau";

// Describes a change of one field, with AChamp as the only entry in the field list. The callers
// pass string literals, which last for the whole program, so the static descriptor can hold views
// on them.
TOperationLien ChangementProfNiveau(std::string_view ANom, std::string_view AChamp) {
  return {ANom, F::ModificationChamp, kLienProfNiveau, {}, TypeTestArticle::Aucun, {AChamp}};
}

// AUnitaire must name the method that the list method's lambda runs for one row, as "Supprimer"
// does for SupprimerTableau; otherwise the description and the code part ways.
TOperationLien TableauProfNiveau(std::string_view ANom, std::string_view AUnitaire,
                                 TypeVerbeTableau AVerbe) {
  return {ANom,   F::Tableau, "ATableauRelations", {}, TypeTestArticle::Aucun, {}, AUnitaire,
          AVerbe, false};
}

}  // namespace

const TDescripteurServiceLien& TServiceRelationProfNiveau::DescripteurStatique() {
  // Built on the first call and shared afterwards, so the reference returned stays valid until the
  // program ends.
  static const TDescripteurServiceLien descripteur{
      "TServiceRelationProfNiveau",
      &IServiceRelationProfNiveau::Table,
      &TableLien<TXiRelationProfNiveau>,
      {{"CreerSurModele", F::CreationSurModele, "ARelationProfNiveau"},
       {"Creer",
        F::Creation,
        "",
        {{"ANumeroProf", "NumeroProf", &TableLien<TXiProfesseur>, false, false},
         {"ANumeroNiveau", "NumeroNiveau", &TableLien<TXiNiveau>, false, false}},
        TypeTestArticle::Aucun,
        {"NumeroProf", "NumeroNiveau", "Ordre", "CreationManuelle"}},
       ChangementProfNiveau("ModifierNombreMaxClasses", "NombreMaxClasses"),
       ChangementProfNiveau("ModifierOrdre", "Ordre"),
       ChangementProfNiveau("ModifierCreationManuelle", "CreationManuelle"),
       TableauProfNiveau("ModifierCreationManuelleTableau", "ModifierCreationManuelle",
                         TypeVerbeTableau::Modification),
       {"CreerDefautDuProfesseur",
        F::Propre,
        "",
        {{"ANumeroProfesseur", "", &TableLien<TXiProfesseur>}}},
       {"Supprimer", F::Suppression, kLienProfNiveau, {}, TypeTestArticle::Existence},
       TableauProfNiveau("SupprimerTableau", "Supprimer", TypeVerbeTableau::Suppression)}};
  return descripteur;
}

void TServiceRelationProfNiveau::CreerSurModele(TypeRelationProfNiveau& ARelationProfNiveau,
                                                uint32_t& ANumeroCree) {
  ANumeroCree = TFormesProfNiveau(*this, Descripteur()).CreerSurModele(ARelationProfNiveau);
}

void TServiceRelationProfNiveau::Creer(uint32_t ANumeroProf, uint32_t ANumeroNiveau, int32_t AOrdre,
                                       bool ACreationManuelle, uint32_t& ANumeroCree) {
  // The four values follow the order of the field list in the "Creer" entry. Teacher and level are
  // both uint32_t, so the compiler would not notice a swap.
  ANumeroCree = TFormesProfNiveau(*this, Descripteur())
                    .Creer("Creer", ANumeroProf, ANumeroNiveau, AOrdre, ACreationManuelle);
}

void TServiceRelationProfNiveau::ModifierNombreMaxClasses(uint32_t ANumeroRelationProfNiveau,
                                                          int32_t ANombreMaxClasses) {
  TFormesProfNiveau(*this, Descripteur())
      .ModifierChamp("ModifierNombreMaxClasses", ANumeroRelationProfNiveau, ANombreMaxClasses);
}

void TServiceRelationProfNiveau::ModifierOrdre(uint32_t ANumeroRelationProfNiveau, int32_t AOrdre) {
  TFormesProfNiveau(*this, Descripteur())
      .ModifierChamp("ModifierOrdre", ANumeroRelationProfNiveau, AOrdre);
}

void TServiceRelationProfNiveau::ModifierCreationManuelle(uint32_t ANumeroRelationProfNiveau,
                                                          bool ACreationManuelle) {
  TFormesProfNiveau(*this, Descripteur())
      .ModifierChamp("ModifierCreationManuelle", ANumeroRelationProfNiveau, ACreationManuelle);
}

TRef<IResultat> TServiceRelationProfNiveau::ModifierCreationManuelleTableau(
    const std::vector<uint32_t>& ATableauRelations, bool ACreationManuelle,
    TypeOptionOperationTableau AOption) {
  // Each row goes through ModifierCreationManuelle, so a list change and a single change share one
  // path.
  return TFormesProfNiveau(*this, Descripteur())
      .Tableau("ModifierCreationManuelleTableau", ATableauRelations, AOption,
               [&](uint32_t ANumero) { ModifierCreationManuelle(ANumero, ACreationManuelle); });
}

void TServiceRelationProfNiveau::CreerDefautDuProfesseur(uint32_t ANumeroProfesseur) {
  TXiProfesseur& professeurs = TableDeBase<TXiProfesseur>(Base());
  // The number is checked before the transaction opens and before EstProfesseurReel looks the
  // teacher up by it.
  professeurs.VerifierArticleExiste(ANumeroProfesseur, false);
  EnTransaction([&]() -> TRef<IResultat> {
    // A teacher that is not a real one gets no default links; the call ends with an empty result
    // and writes nothing.
    if (!professeurs.EstProfesseurReel(ANumeroProfesseur)) return {};
    TXiNiveau& niveaux = TableDeBase<TXiNiveau>(Base());
    TXiRelationProfNiveau& liens = TFormesProfNiveau(*this, Descripteur()).Table();
    for (const uint32_t niveau : niveaux.ListeNumeros()) {
      // Existence is tested first so that Donnees is not read for a number without a row. Levels
      // created by a user are left out of the defaults.
      if (!niveaux.ArticleExiste(niveau) ||
          niveaux.Donnees(niveau).OrigineCreation == OCN_Utilisateur)
        continue;
      // Zero means that no link exists yet. Skipping linked levels makes the call repeatable: with
      // supplied levels 3, 4 and 5 and a link to 4, the first call adds 3 and 5 and a second adds
      // none.
      if (liens.ChercherRelation(ANumeroProfesseur, niveau) != 0) continue;
      uint32_t cree = 0;
      // Uses the service's own Creer, so default links take the same path as requested ones, with
      // the manual flag off. The new number in cree is not needed here.
      Creer(ANumeroProfesseur, niveau, TXiRelationProfNiveau::OrdreParDefaut(), false, cree);
    }
    return {};
  });
}

void TServiceRelationProfNiveau::Supprimer(uint32_t ANumeroRelationProfNiveau) {
  TFormesProfNiveau(*this, Descripteur()).Supprimer("Supprimer", ANumeroRelationProfNiveau);
}

TRef<IResultat> TServiceRelationProfNiveau::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelations, TypeOptionOperationTableau AOption) {
  return TFormesProfNiveau(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauRelations, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
