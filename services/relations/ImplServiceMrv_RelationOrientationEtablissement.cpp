/*
 * Implements the link service by handing each write to a short-lived TFormesStandardLien built
 * from the service and its descriptor. The descriptor holds one entry per operation, and a method
 * selects its own by passing the operation's name as a string. Removal by list comes back to the
 * one-row Supprimer.
 */
#include "services/relations/ImplServiceMrv_RelationOrientationEtablissement.h"

#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/orientation/TableMrv_Orientation.h"
#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using TFormesOrientationEtablissement = TFormesStandardLien<TXiRelationOrientationEtablissement>;

}  // namespace

const TDescripteurServiceLien& TServiceRelationOrientationEtablissement::DescripteurStatique() {
  using F = TypeFormeStandard;
  // Built on the first call and alive until the program ends, so the returned reference stays
  // valid. The entries are positional: in "SupprimerTableau" the empty braces and the Aucun value
  // hold the places before "Supprimer", and dropping one would shift those that follow.
  static const TDescripteurServiceLien descripteur{
      "TServiceRelationOrientationEtablissement",
      &IServiceRelationOrientationEtablissement::Table,
      &TableLien<TXiRelationOrientationEtablissement>,
      {{"CreerSurModele", F::CreationSurModele, "ARelation"},
       {"Creer",
        F::Creation,
        "",
        {{"ANumeroOrientation", "NumeroOrientation", &TableLien<TXiOrientation>},
         {"ANumeroEtablissement", "NumeroEtablissement", &TableLien<TXiEtablissement>}},
        TypeTestArticle::Aucun,
        {"NumeroOrientation", "NumeroEtablissement"}},
       {"Supprimer",
        F::Suppression,
        "ANumeroRelationOrientationEtablissement",
        {},
        TypeTestArticle::Existence},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauRelationOrientationEtablissement",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression}}};
  return descripteur;
}

void TServiceRelationOrientationEtablissement::CreerSurModele(
    TypeRelationOrientationEtablissement& ARelation, uint32_t& ANumeroCree) {
  // Assigned after the form returns, so an exception leaves the caller's ANumeroCree as it was.
  ANumeroCree = TFormesOrientationEtablissement(*this, Descripteur()).CreerSurModele(ARelation);
}

void TServiceRelationOrientationEtablissement::Creer(uint32_t ANumeroOrientation,
                                                     uint32_t ANumeroEtablissement,
                                                     uint32_t& ANumeroCree) {
  // The values follow the field list of the "Creer" entry, orientation then establishment. Both
  // are uint32_t, so the compiler would not notice a swap.
  ANumeroCree = TFormesOrientationEtablissement(*this, Descripteur())
                    .Creer("Creer", ANumeroOrientation, ANumeroEtablissement);
}

void TServiceRelationOrientationEtablissement::Supprimer(
    uint32_t ANumeroRelationOrientationEtablissement) {
  TFormesOrientationEtablissement(*this, Descripteur())
      .Supprimer("Supprimer", ANumeroRelationOrientationEtablissement);
}

TRef<IResultat> TServiceRelationOrientationEtablissement::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationOrientationEtablissement,
    TypeOptionOperationTableau AOption) {
  // The lambda calls the public Supprimer, so a row removed from a list goes through the same
  // entry and existence test as a row removed alone.
  return TFormesOrientationEtablissement(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauRelationOrientationEtablissement, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
