/*
 * Implements the operations on the links between teachers and AHE entries, each carrying a
 * duration. No operation has logic of its own: every method passes its name and arguments to the
 * standard forms, which work from the descriptor, so a change of behaviour usually starts in the
 * descriptor entry.
 */
#include "services/relations/ImplServiceMrv_RelationProfAHE.h"

#include "schooldata/etablissements/TableMrv_AHE.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using TFormesProfAHE = TFormesStandardLien<TXiRelationProfAHE>;
using F = TypeFormeStandard;

}  // namespace

// Entry names must equal the strings passed by the methods below. The last column of "Creer",
// DureeAHE, has no reference beside it because it is a value, not the number of another row.
const TDescripteurServiceLien& TServiceRelationProfAHE::DescripteurStatique() {
  static const TDescripteurServiceLien descripteur{
      "TServiceRelationProfAHE",
      &IServiceRelationProfAHE::Table,
      &TableLien<TXiRelationProfAHE>,
      {{"CreerSurModele", F::CreationSurModele, "ARelationProfAHE"},
       {"Creer",
        F::Creation,
        "",
        {{"ANumeroProfesseur", "NumeroProfesseur", &TableLien<TXiProfesseur>, false, false},
         {"ANumeroAHE", "NumeroAHE", &TableLien<TXiAHE>, false, false}},
        TypeTestArticle::Aucun,
        {"NumeroProfesseur", "NumeroAHE", "DureeAHE"}},
       {"ModifierDuree",
        F::ModificationChamp,
        "ANumeroRelationProfAHE",
        {},
        TypeTestArticle::Aucun,
        {"DureeAHE"}},
       {"Supprimer", F::Suppression, "ANumeroRelationProfAHE", {}, TypeTestArticle::Existence},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauRelationsProfAHE",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression,
        false}}};
  return descripteur;
}

void TServiceRelationProfAHE::CreerSurModele(TypeRelationProfAHE& ARelationProfAHE,
                                             uint32_t& ANumeroCree) {
  // Assigned on return only, so a failed creation leaves the caller's number untouched.
  ANumeroCree = TFormesProfAHE(*this, Descripteur()).CreerSurModele(ARelationProfAHE);
}

void TServiceRelationProfAHE::Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroAHE,
                                    TypeDuree ADureeAHE, uint32_t& ANumeroCree) {
  // Teacher, AHE, duration: the order of the entry's column list.
  ANumeroCree =
      TFormesProfAHE(*this, Descripteur()).Creer("Creer", ANumeroProfesseur, ANumeroAHE, ADureeAHE);
}

void TServiceRelationProfAHE::ModifierDuree(uint32_t ANumeroRelationProfAHE, TypeDuree ADureeAHE) {
  // The entry lists DureeAHE as its sole column, so the teacher and the AHE of the link stay as
  // they are.
  TFormesProfAHE(*this, Descripteur())
      .ModifierChamp("ModifierDuree", ANumeroRelationProfAHE, ADureeAHE);
}

void TServiceRelationProfAHE::Supprimer(uint32_t ANumeroRelationProfAHE) {
  TFormesProfAHE(*this, Descripteur()).Supprimer("Supprimer", ANumeroRelationProfAHE);
}

TRef<IResultat> TServiceRelationProfAHE::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsProfAHE, TypeOptionOperationTableau AOption) {
  // Deletes through Supprimer, so the Existence test of that entry applies to each number.
  return TFormesProfAHE(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauRelationsProfAHE, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
