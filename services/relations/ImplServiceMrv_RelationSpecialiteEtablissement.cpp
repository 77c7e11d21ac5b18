/*
 * Creates and deletes the links between a speciality and the establishments that host it. Both
 * methods are thin: the descriptor states the parameters, the fields they fill and the checks, and
 * the standard forms do the work from the operation name they are given.
 */
#include "services/relations/ImplServiceMrv_RelationSpecialiteEtablissement.h"

#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/orientation/TableMrv_Specialite.h"
#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using TFormesSpecialiteEtablissement = TFormesStandardLien<TXiRelationSpecialiteEtablissement>;
using F = TypeFormeStandard;

}  // namespace

// The strings "Creer" and "Supprimer" are repeated in the methods below and must stay the same in
// both places. The static is built on the first call and lives as long as the program.
const TDescripteurServiceLien& TServiceRelationSpecialiteEtablissement::DescripteurStatique() {
  static const TDescripteurServiceLien descripteur{
      "TServiceRelationSpecialiteEtablissement",
      &IServiceRelationSpecialiteEtablissement::Table,
      &TableLien<TXiRelationSpecialiteEtablissement>,
      {{"Creer",
        F::Creation,
        "",
        {{"ANumeroSpecialite", "NumeroSpecialite", &TableLien<TXiSpecialite>},
         {"ANumeroEtablissementAccueil", "NumeroEtablissement", &TableLien<TXiEtablissement>}},
        TypeTestArticle::Aucun,
        {"NumeroSpecialite", "NumeroEtablissement"}},
       {"Supprimer",
        F::Suppression,
        "ANumeroRelationSpecialiteEtablissement",
        {},
        TypeTestArticle::Existence}}};
  return descripteur;
}

void TServiceRelationSpecialiteEtablissement::Creer(uint32_t ANumeroSpecialite,
                                                    uint32_t ANumeroEtablissementAccueil,
                                                    uint32_t& ANumeroCree) {
  // Speciality first, establishment second, as in the descriptor. ANumeroCree is assigned after
  // the form returns, so a throw leaves it untouched.
  ANumeroCree = TFormesSpecialiteEtablissement(*this, Descripteur())
                    .Creer("Creer", ANumeroSpecialite, ANumeroEtablissementAccueil);
}

void TServiceRelationSpecialiteEtablissement::Supprimer(
    uint32_t ANumeroRelationSpecialiteEtablissement) {
  TFormesSpecialiteEtablissement(*this, Descripteur())
      .Supprimer("Supprimer", ANumeroRelationSpecialiteEtablissement);
}

}  // namespace calvane
