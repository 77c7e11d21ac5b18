/*
 * Maintains the links between teachers and subjects, including which subjects are a teacher's main
 * ones. The plain operations pass through the standard forms and the descriptor.
 * InitialiserMatierePrincipale works the main flags out from the forecast rows: it totals places
 * per link, then writes the flags through the array operation, which in turn calls the single
 * setter.
 */
#include "services/relations/ImplServiceMrv_RelationProfMatiere.h"

#include <map>

#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/previsionnel/TableMrv_ProfesseurPrevisionnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using TFormesProfMatiere = TFormesStandardLien<TXiRelationProfMatiere>;
using F = TypeFormeStandard;
constexpr std::string_view kLienProfMatiere = "ANumeroRelationProfMatiere";

// Builds the entry of an array operation, which differs from its neighbour only in its name, the
// single operation it repeats and the verb. The array parameter is "ATableauRelations" for both,
// as in the method signatures.
TOperationLien TableauProfMatiere(std::string_view ANom, std::string_view AUnitaire,
                                  TypeVerbeTableau AVerbe) {
  return {ANom,   F::Tableau, "ATableauRelations", {}, TypeTestArticle::Aucun, {}, AUnitaire,
          AVerbe, false};
}

}  // namespace

// The strings here are those the methods pass to the forms. InitialiserMatierePrincipale has an
// empty parameter name because it takes no argument.
const TDescripteurServiceLien& TServiceRelationProfMatiere::DescripteurStatique() {
  static const TDescripteurServiceLien descripteur{
      "TServiceRelationProfMatiere",
      &IServiceRelationProfMatiere::Table,
      &TableLien<TXiRelationProfMatiere>,
      {{"CreerSurModele", F::CreationSurModele, "ARelationProfMatiere"},
       {"Creer",
        F::Creation,
        "",
        {{"ANumeroProf", "NumeroProf", &TableLien<TXiProfesseur>, false, false},
         {"ANumeroMatiere", "NumeroMatiere", &TableLien<TXiMatiere>, false, false}},
        TypeTestArticle::Aucun,
        {"NumeroProf", "NumeroMatiere", "CreationManuelle"}},
       {"ModifierMatierePrincipale",
        F::ModificationChamp,
        kLienProfMatiere,
        {},
        TypeTestArticle::Aucun,
        {"MatierePrincipale"}},
       TableauProfMatiere("ModifierMatierePrincipaleTableau", "ModifierMatierePrincipale",
                          TypeVerbeTableau::Modification),
       {"ModifierCreationManuelle",
        F::ModificationChamp,
        kLienProfMatiere,
        {},
        TypeTestArticle::Aucun,
        {"CreationManuelle"}},
       {"InitialiserMatierePrincipale", F::Propre, ""},
       {"Supprimer", F::Suppression, kLienProfMatiere, {}, TypeTestArticle::Existence},
       TableauProfMatiere("SupprimerTableau", "Supprimer", TypeVerbeTableau::Suppression)}};
  return descripteur;
}

void TServiceRelationProfMatiere::CreerSurModele(TypeRelationProfMatiere& ARelationProfMatiere,
                                                 uint32_t& ANumeroCree) {
  ANumeroCree = TFormesProfMatiere(*this, Descripteur()).CreerSurModele(ARelationProfMatiere);
}

void TServiceRelationProfMatiere::Creer(uint32_t ANumeroProf, uint32_t ANumeroMatiere,
                                        bool ACreationManuelle, uint32_t& ANumeroCree) {
  // CreationManuelle is stored with the link and matters later: InitialiserMatierePrincipale
  // leaves links with this flag alone.
  ANumeroCree = TFormesProfMatiere(*this, Descripteur())
                    .Creer("Creer", ANumeroProf, ANumeroMatiere, ACreationManuelle);
}

void TServiceRelationProfMatiere::ModifierMatierePrincipale(uint32_t ANumeroRelationProfMatiere,
                                                            bool AMatierePrincipale) {
  TFormesProfMatiere(*this, Descripteur())
      .ModifierChamp("ModifierMatierePrincipale", ANumeroRelationProfMatiere, AMatierePrincipale);
}

TRef<IResultat> TServiceRelationProfMatiere::ModifierMatierePrincipaleTableau(
    const std::vector<uint32_t>& ATableauRelations, bool AMatierePrincipale,
    TypeOptionOperationTableau AOption) {
  // AMatierePrincipale is the same for the whole list, which is why the initialisation below needs
  // two calls, one for each value.
  return TFormesProfMatiere(*this, Descripteur())
      .Tableau("ModifierMatierePrincipaleTableau", ATableauRelations, AOption,
               [&](uint32_t ANumero) { ModifierMatierePrincipale(ANumero, AMatierePrincipale); });
}

void TServiceRelationProfMatiere::ModifierCreationManuelle(uint32_t ANumeroRelationProfMatiere,
                                                           bool ACreationManuelle) {
  TFormesProfMatiere(*this, Descripteur())
      .ModifierChamp("ModifierCreationManuelle", ANumeroRelationProfMatiere, ACreationManuelle);
}

// For each real teacher, the links with the largest total of forecast places become main and the
// others do not. With totals of 6, 6 and 2 for links 11, 12 and 13, and no forecast row for link
// 14, links 11 and 12 are set to true, 13 and 14 to false: a tie gives several main subjects.
void TServiceRelationProfMatiere::InitialiserMatierePrincipale() {
  // One transaction for all teachers, not one for each.
  EnTransaction([&]() -> TRef<IResultat> {
    TXiProfesseur& professeurs = TableDeBase<TXiProfesseur>(Base());
    TXiProfesseurPrevisionnel& previsionnels = TableDeBase<TXiProfesseurPrevisionnel>(Base());
    TXiRelationProfMatiere& liens = TFormesProfMatiere(*this, Descripteur()).Table();
    const TParametresGrille& grille = ParametresDeBase<TParametresGrille>(Base());
    for (const uint32_t professeur : professeurs.ListeNumeros()) {
      // Existence is tested first, so that EstProfesseurReel is asked about existing rows only.
      if (!professeurs.ArticleExiste(professeur) || !professeurs.EstProfesseurReel(professeur))
        continue;
      // Summed wide: a duration over a grid without place length counts as the largest Integer.
      std::map<uint32_t, int64_t> places;
      int64_t maximum = 0;
      for (const uint32_t prevu : previsionnels.ProfesseursPrevDeProfSouhaite(professeur)) {
        if (!previsionnels.ArticleExiste(prevu)) continue;
        const TypeProfesseurPrevisionnel& ligne = previsionnels.Donnees(prevu);
        // A row whose alignment number is 0 adds nothing to the totals.
        if (ligne.NumeroAlignementMatiere == 0) continue;
        // The subject comes from the forecast row. A result of 0 means the teacher has no link for
        // it: the row is left out and no link is created.
        const uint32_t lien = liens.ChercherRelation(ligne.NumeroProfSouhaite,
                                                     previsionnels.MatiereDeProfesseurPrev(prevu));
        if (lien == 0) continue;
        // The map creates a missing total at 0, so rows for the same subject add up: 4 places and
        // then 2 give 6.
        int64_t& compte = places[lien];
        compte += grille.NombrePlacesDeDuree(ligne.Duree);
        if (compte > maximum) maximum = compte;
      }
      // Links are sorted into two lists before any write, so the teacher's links are not modified
      // while they are being walked.
      std::vector<uint32_t> principales;
      std::vector<uint32_t> autres;
      for (const uint32_t lien : liens.NumerosDeProf(professeur)) {
        // Manual links keep their flag, yet their places have already counted towards the maximum.
        // If a manual link alone holds the largest total, no other link of the teacher becomes
        // main.
        if (liens.Donnees(lien).CreationManuelle) continue;
        // Being present in the map is tested as well as the total: a link without any counted row
        // is never main, even when the maximum is 0.
        const auto compte = places.find(lien);
        (compte != places.end() && compte->second == maximum ? principales : autres)
            .push_back(lien);
      }
      // An empty list is skipped, and the option lets the remaining links be handled when one is
      // refused.
      if (!principales.empty())
        ModifierMatierePrincipaleTableau(principales, true, OOT_ContinuerSiErreur);
      if (!autres.empty()) ModifierMatierePrincipaleTableau(autres, false, OOT_ContinuerSiErreur);
    }
    return {};
  });
}

void TServiceRelationProfMatiere::Supprimer(uint32_t ANumeroRelationProfMatiere) {
  TFormesProfMatiere(*this, Descripteur()).Supprimer("Supprimer", ANumeroRelationProfMatiere);
}

TRef<IResultat> TServiceRelationProfMatiere::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelations, TypeOptionOperationTableau AOption) {
  // Each number goes through Supprimer and its Existence test.
  return TFormesProfMatiere(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauRelations, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
