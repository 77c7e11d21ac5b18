/*
 * Creates the links between an option and a speciality, and deletes them together with the rows
 * that depend on them. Creation goes through the standard form, while deletion is written by hand
 * because it spans two tables and needs one transaction around both.
 */
#include "services/relations/ImplServiceMrv_RelationSpecialiteOption.h"

#include "schooldata/orientation/TableMrv_Option.h"
#include "schooldata/orientation/TableMrv_RelationOptionEtablissement.h"
#include "schooldata/orientation/TableMrv_Specialite.h"
#include "services/relations/FormesStandardLien.h"
#include "services/relations/ServiceMrv_RelationOptionEtablissement.h"

namespace calvane {

namespace {

using TFormesSpecialiteOption = TFormesStandardLien<TXiRelationSpecialiteOption>;
using F = TypeFormeStandard;

}  // namespace

// Supprimer is declared F::Propre because its body below does the work itself, including the
// existence check that a standard deletion entry would declare.
const TDescripteurServiceLien& TServiceRelationSpecialiteOption::DescripteurStatique() {
  static const TDescripteurServiceLien descripteur{
      "TServiceRelationSpecialiteOption",
      &IServiceRelationSpecialiteOption::Table,
      &TableLien<TXiRelationSpecialiteOption>,
      {{"Creer",
        F::Creation,
        "",
        {{"ANumeroOption", "NumeroOption", &TableLien<TXiOption>},
         {"ANumeroSpecialite", "NumeroSpecialite", &TableLien<TXiSpecialite>}},
        TypeTestArticle::Aucun,
        {"NumeroOption", "NumeroSpecialite"}},
       {"Supprimer", F::Propre, "ANumeroRelationSpecialiteOption"}}};
  return descripteur;
}

void TServiceRelationSpecialiteOption::Creer(uint32_t ANumeroOption, uint32_t ANumeroSpecialite,
                                             uint32_t& ANumeroCree) {
  ANumeroCree = TFormesSpecialiteOption(*this, Descripteur())
                    .Creer("Creer", ANumeroOption, ANumeroSpecialite);
}

void TServiceRelationSpecialiteOption::Supprimer(uint32_t ANumeroRelationSpecialiteOption) {
  EnTransaction([&]() -> TRef<IResultat> {
    TFormesSpecialiteOption formes(*this, Descripteur());
    // Comes first so that an unknown number is refused before any dependent row is looked up or
    // deleted.
    formes.Table().VerifierArticleExiste(ANumeroRelationSpecialiteOption, false);
    const std::vector<uint32_t> etablissements =
        TableDeBase<TXiRelationOptionEtablissement>(Base()).NumerosDeRelationSpecialiteOption(
            ANumeroRelationSpecialiteOption);
    // Dependent links go through their own service, not straight to their table, so that service's
    // deletion rules apply. With none to delete, the service is not called.
    if (!etablissements.empty())
      ServiceDe<IServiceRelationOptionEtablissement>(*this)->SupprimerTableau(etablissements,
                                                                              OOT_AnnulerSiErreur);
    // Last, once the rows that refer to this link have been dealt with.
    formes.Table().Supprimer(ANumeroRelationSpecialiteOption);
    return {};
  });
}

}  // namespace calvane
