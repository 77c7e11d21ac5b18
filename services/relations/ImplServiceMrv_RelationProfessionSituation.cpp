/*
 * Creates and deletes links between professions and situations by passing each call to the
 * standard link forms. The descriptor is the single source of the operation names, parameters and
 * linked fields, and each method picks its entry by name. List deletion comes back to the single
 * deletion for each link.
 */
#include "services/relations/ImplServiceMrv_RelationProfessionSituation.h"

#include "schooldata/responsables/TableMrv_Profession.h"
#include "schooldata/responsables/TableMrv_Situation.h"
#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using TFormesRelationProfessionSituation = TFormesStandardLien<TXiRelationProfessionSituation>;

}  // namespace

const TDescripteurServiceLien& TServiceRelationProfessionSituation::DescripteurStatique() {
  using F = TypeFormeStandard;
  // Initialised on the first call only. The references and the list entry leave out their trailing
  // values, which then take the defaults of their types.
  static const TDescripteurServiceLien descripteur{
      "TServiceRelationProfessionSituation",
      &IServiceRelationProfessionSituation::Table,
      &TableLien<TXiRelationProfessionSituation>,
      {// The situation is tested first.
       {"Creer",
        F::Creation,
        "",
        {{"ANumeroSituation", "NumeroSituation", &TableLien<TXiSituation>},
         {"ANumeroProfession", "NumeroProfession", &TableLien<TXiProfession>}},
        TypeTestArticle::Aucun,
        {"NumeroSituation", "NumeroProfession"}},
       {"Supprimer",
        F::Suppression,
        "ANumeroRelationProfessionSituation",
        {},
        TypeTestArticle::Existence},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauRelations",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression}}};
  return descripteur;
}

void TServiceRelationProfessionSituation::Creer(uint32_t ANumeroSituation,
                                                uint32_t ANumeroProfession, uint32_t& ANumeroCree) {
  // Situation comes before profession here, in the signature and in the descriptor. All three must
  // keep that order, as both numbers have the same type and a swap would compile.
  ANumeroCree = TFormesRelationProfessionSituation(*this, Descripteur())
                    .Creer("Creer", ANumeroSituation, ANumeroProfession);
}

void TServiceRelationProfessionSituation::Supprimer(uint32_t ANumeroRelationProfessionSituation) {
  TFormesRelationProfessionSituation(*this, Descripteur())
      .Supprimer("Supprimer", ANumeroRelationProfessionSituation);
}

TRef<IResultat> TServiceRelationProfessionSituation::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelations, TypeOptionOperationTableau AOption) {
  // The lambda runs Supprimer, matching the single-row name in the descriptor entry.
  return TFormesRelationProfessionSituation(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauRelations, AOption,
               [&](uint32_t ALien) { Supprimer(ALien); });
}

}  // namespace calvane
