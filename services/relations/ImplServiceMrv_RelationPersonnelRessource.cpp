/*
 * Manages the links that give staff members their resources, where a resource is known by its kind
 * and number together. Creation and deletion run through the standard forms with the entries of
 * the descriptor. AffecterLesResourcesAuPersonnel compares the stored links with a wanted list and
 * reaches the result through those same two operations, so their tests apply there too. Changing
 * the group of a link is written out by hand, and its array version repeats the single one.
 */
#include "services/relations/ImplServiceMrv_RelationPersonnelRessource.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "services/relations/FormesStandardLien.h"
#include "services/structure/TablesDuGenre.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

namespace {

using TFormesRelationPersonnelRessource = TFormesStandardLien<TXiRelationPersonnelRessource>;

// Parameter names as the descriptor reports them: this one for operations on a single link, the
// next for those on an array of links.
constexpr std::string_view kLienPersonnelRessource = "ANumeroRelationPersonnelRessource";
constexpr std::string_view kLiensPersonnelRessource = "ATableauRelationsPersonnelRessource";

}  // namespace

const TDescripteurServiceLien& TServiceRelationPersonnelRessource::DescripteurStatique() {
  using F = TypeFormeStandard;
  using T = TypeTestArticle;
  // The resource reference has a null table and names AGenreRessource instead, because the table
  // to look in depends on the kind; TablesDuGenre, the last member, serves that choice.
  static const TDescripteurServiceLien descripteur{
      "TServiceRelationPersonnelRessource",
      &IServiceRelationPersonnelRessource::Table,
      &TableLien<TXiRelationPersonnelRessource>,
      {// The table tests the references.
       {"Creer",
        F::Creation,
        "",
        {{"ANumeroPersonnel", "NumeroPersonnel", &TableLien<TXiPersonnel>, false, false},
         {"ANumeroRessource", "NumeroRessource", nullptr, false, false, "AGenreRessource"}},
        T::Aucun,
        {"NumeroPersonnel", "GenreRessource", "NumeroRessource"}},
       {"AffecterLesResourcesAuPersonnel",
        F::Propre,
        "",
        {{"ATableauRessources.Elements", "", nullptr, false, false, "AGenreRessource"},
         {"ANumeroPersonnel", "", &TableLien<TXiPersonnel>, false, false}}},
       {"ModifierGroupe",
        F::Propre,
        kLienPersonnelRessource,
        {{"ANumeroGroupe", "", &TableLien<TXiGroupe>, false, false}},
        T::Modifiable},
       // The array form without its result.
       {"ModifierGroupeTableau",
        F::Propre,
        kLiensPersonnelRessource,
        {{"ANumeroGroupe", "", &TableLien<TXiGroupe>, false, false}}},
       {"Supprimer", F::Suppression, kLienPersonnelRessource, {}, T::Supprimable},
       {"SupprimerTableau",
        F::Tableau,
        kLiensPersonnelRessource,
        {},
        T::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression}},
      &TablesDuGenre<TypeGenreRessource, TXiClientServeur_>};
  return descripteur;
}

void TServiceRelationPersonnelRessource::Creer(uint32_t ANumeroPersonnel,
                                               TypeGenreRessource AGenreRessource,
                                               uint32_t ANumeroRessource, uint32_t& ANumeroCree) {
  // Same order as the columns of the "Creer" entry: staff member, kind, number.
  ANumeroCree = TFormesRelationPersonnelRessource(*this, Descripteur())
                    .Creer("Creer", ANumeroPersonnel, AGenreRessource, ANumeroRessource);
}

TRef<IResultat> TServiceRelationPersonnelRessource::AffecterLesResourcesAuPersonnel(
    const std::vector<uint32_t>& ATableauRessources, TypeGenreRessource AGenreRessource,
    uint32_t ANumeroPersonnel, TypeOptionOperationTableau AOption) {
  auto& liens = TableDeBase<TXiRelationPersonnelRessource>(Base());
  // Qualified because inside this class a plain Creer would find the member function and hide the
  // namespace's template.
  const TRef<TResultatOperationTableau> resultat =
      calvane::Creer<TResultatBaseModificationTableauPartielle>();
  resultat->FixerTable(&liens);
  // Sets do two jobs: std::set_difference needs sorted ranges, and a resource given twice counts
  // once. With 2 and 5 stored and 5, 7, 7 given, 7 is linked, 2 is unlinked, 5 is left alone, and
  // the result counts two successes. An empty list unlinks all the resources of this kind.
  std::set<uint32_t> existants;
  // Links of other kinds are passed over, so they are neither compared nor deleted.
  for (uint32_t lien : liens.RelationsDePersonnel(ANumeroPersonnel))
    if (liens.Donnees(lien).GenreRessource == AGenreRessource)
      existants.insert(liens.Donnees(lien).NumeroRessource);
  const std::set<uint32_t> donnes(ATableauRessources.begin(), ATableauRessources.end());
  std::vector<uint32_t> aLier;
  std::set_difference(donnes.begin(), donnes.end(), existants.begin(), existants.end(),
                      std::back_inserter(aLier));
  std::vector<uint32_t> aDelier;
  std::set_difference(existants.begin(), existants.end(), donnes.begin(), donnes.end(),
                      std::back_inserter(aDelier));
  // Nothing is caught: the first failure ends the operation and the enclosing transaction
  // undoes the rest.
  for (uint32_t ressource : aLier) {
    uint32_t cree = 0;
    Creer(ANumeroPersonnel, AGenreRessource, ressource, cree);
    resultat->AjouterSucces();
  }
  for (uint32_t ressource : aDelier) {
    // The sets hold resource numbers, not link numbers, so the link to delete has to be looked up.
    Supprimer(liens.RelationDePersonnelEtRessource(ANumeroPersonnel, AGenreRessource, ressource));
    resultat->AjouterSucces();
  }
  // AOption plays a part here only, in shaping the final result; it does not make the loops above
  // go on after a failure.
  return resultat->ResultatFinal(AOption);
}

void TServiceRelationPersonnelRessource::ModifierGroupe(uint32_t ANumeroRelationPersonnelRessource,
                                                        uint32_t ANumeroGroupe) {
  auto& liens = TableDeBase<TXiRelationPersonnelRessource>(Base());
  // Comes before the read, so a link that may not be changed is refused even when the new group
  // equals the old one.
  VerifierArticleModifiable(*this, liens, ANumeroRelationPersonnelRessource);
  TypeRelationPersonnelRessource lien;
  liens.LireArticle(ANumeroRelationPersonnelRessource, lien);
  // Nothing to change, so no write takes place.
  if (lien.NumeroRessource == ANumeroGroupe) return;
  // This operation replaces the number and leaves GenreRessource alone. Under another kind, a
  // group's number would point to an unrelated resource.
  if (lien.GenreRessource != Groupe)
    throw TExceptionMauvaisGenreDeRessource(
        "Le genre de la ressource est incompatible avec la modification");
  lien.NumeroRessource = ANumeroGroupe;
  liens.Modifier(ANumeroRelationPersonnelRessource, lien);
}

void TServiceRelationPersonnelRessource::ModifierGroupeTableau(
    const std::vector<uint32_t>& ATableauRelationsPersonnelRessource, uint32_t ANumeroGroupe,
    TypeOptionOperationTableau AOption) {
  // The operation has no result: the failures the options let through are not told.
  EnTransactionSiAnnulation(*this, AOption, [&] {
    // Each link passes through ModifierGroupe and so gets its own tests; the same option steers
    // both this loop and the transaction around it.
    return ModifierTableauService(ATableauRelationsPersonnelRessource, AOption,
                                  TableDeBase<TXiRelationPersonnelRessource>(Base()),
                                  [&](uint32_t ALien) { ModifierGroupe(ALien, ANumeroGroupe); });
  });
}

void TServiceRelationPersonnelRessource::Supprimer(uint32_t ANumeroRelationPersonnelRessource) {
  // The entry asks for the Supprimable test, which therefore also covers the deletions made by
  // AffecterLesResourcesAuPersonnel and SupprimerTableau.
  TFormesRelationPersonnelRessource(*this, Descripteur())
      .Supprimer("Supprimer", ANumeroRelationPersonnelRessource);
}

TRef<IResultat> TServiceRelationPersonnelRessource::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsPersonnelRessource,
    TypeOptionOperationTableau AOption) {
  return TFormesRelationPersonnelRessource(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauRelationsPersonnelRessource, AOption,
               [&](uint32_t ALien) { Supprimer(ALien); });
}

}  // namespace calvane
