/*
 * Creates and removes rows that link a resource absence to a teacher, through the standard forms.
 * Creation leaves both references to the table, and removal asks only that the row exist. The bulk
 * removal comes back to the single Supprimer for its elements, so both paths apply the same test.
 */
#include "services/relations/ImplServiceMrv_RelationAbsenceRessourceProf.h"

#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using TFormesAbsenceProf = TFormesStandardLien<TXiRelationAbsenceRessourceProf>;
using F = TypeFormeStandard;

}  // namespace

const TDescripteurServiceLien& TServiceRelationAbsenceRessourceProf::DescripteurStatique() {
  // Static because the forms keep a reference to it beyond this call.
  static const TDescripteurServiceLien descripteur{
      "TServiceRelationAbsenceRessourceProf",
      &IServiceRelationAbsenceRessourceProf::Table,
      &TableLien<TXiRelationAbsenceRessourceProf>,
      {{"Creer",
        F::Creation,
        "",
        {{"ANumeroAbsenceRessource", "NumeroAbsenceRessource", &TableLien<TXiAbsenceRessource>,
          false, false},
         {"ANumeroProf", "NumeroProf", &TableLien<TXiProfesseur>, false, false}},
        TypeTestArticle::Aucun,
        {"NumeroAbsenceRessource", "NumeroProf"}},
       {"Supprimer",
        F::Suppression,
        "ANumeroRelationAbsenceRessourceProf",
        {},
        TypeTestArticle::Existence},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauArticles",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression,
        false}}};
  return descripteur;
}

// ANumeroAbsenceRessource fills NumeroAbsenceRessource and ANumeroProf fills NumeroProf, by
// position alone. Both are uint32_t, so a swap would compile and cross the two links.
void TServiceRelationAbsenceRessourceProf::Creer(uint32_t ANumeroAbsenceRessource,
                                                 uint32_t ANumeroProf, uint32_t& ANumeroCree) {
  ANumeroCree =
      TFormesAbsenceProf(*this, Descripteur()).Creer("Creer", ANumeroAbsenceRessource, ANumeroProf);
}

// The existence test refuses 0 as well as a missing row, before the table is asked to delete.
void TServiceRelationAbsenceRessourceProf::Supprimer(uint32_t ANumeroRelationAbsenceRessourceProf) {
  TFormesAbsenceProf(*this, Descripteur())
      .Supprimer("Supprimer", ANumeroRelationAbsenceRessourceProf);
}

TRef<IResultat> TServiceRelationAbsenceRessourceProf::SupprimerTableau(
    const std::vector<uint32_t>& ATableauArticles, TypeOptionOperationTableau AOption) {
  // The entry ends with CompterSucces set to false, and that flag is passed to the deletion loop.
  // Tableau opens no transaction here.
  return TFormesAbsenceProf(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauArticles, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
