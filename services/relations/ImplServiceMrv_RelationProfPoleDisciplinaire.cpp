/*
 * Creates and deletes the links between teachers and subject poles through the standard link
 * forms. The descriptor lists the three operations, and each method builds a form from it and
 * names its own entry. No operation changes a link in place, so moving a teacher to another pole
 * takes a deletion and a creation.
 */
#include "services/relations/ImplServiceMrv_RelationProfPoleDisciplinaire.h"

#include "schooldata/matieres/TableMrv_PoleDisciplinaire.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using TFormesProfPole = TFormesStandardLien<TXiRelationProfPoleDisciplinaire>;
using F = TypeFormeStandard;

}  // namespace

const TDescripteurServiceLien& TServiceRelationProfPoleDisciplinaire::DescripteurStatique() {
  // A function-local static is initialised once, on first use, and each later call returns the
  // same object.
  static const TDescripteurServiceLien descripteur{
      "TServiceRelationProfPoleDisciplinaire",
      &IServiceRelationProfPoleDisciplinaire::Table,
      &TableLien<TXiRelationProfPoleDisciplinaire>,
      {{"Creer",
        F::Creation,
        "",
        {{"ANumeroProf", "NumeroProf", &TableLien<TXiProfesseur>, false, false},
         {"ANumeroPole", "NumeroPole", &TableLien<TXiPoleDisciplinaire>, false, false}},
        TypeTestArticle::Aucun,
        {"NumeroProf", "NumeroPole"}},
       {"Supprimer",
        F::Suppression,
        "ANumeroRelationProfPoleDisciplinaire",
        {},
        TypeTestArticle::Existence},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauRelations",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression,
        false}}};
  return descripteur;
}

void TServiceRelationProfPoleDisciplinaire::Creer(uint32_t ANumeroProf, uint32_t ANumeroPole,
                                                  uint32_t& ANumeroCree) {
  // Both numbers are uint32_t, so only their order, teacher then pole as in the descriptor, tells
  // them apart.
  ANumeroCree = TFormesProfPole(*this, Descripteur()).Creer("Creer", ANumeroProf, ANumeroPole);
}

void TServiceRelationProfPoleDisciplinaire::Supprimer(
    uint32_t ANumeroRelationProfPoleDisciplinaire) {
  TFormesProfPole(*this, Descripteur())
      .Supprimer("Supprimer", ANumeroRelationProfPoleDisciplinaire);
}

TRef<IResultat> TServiceRelationProfPoleDisciplinaire::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelations, TypeOptionOperationTableau AOption) {
  // The lambda calls this class's Supprimer, the same method that the descriptor entry names for
  // single rows.
  return TFormesProfPole(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauRelations, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
