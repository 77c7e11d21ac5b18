/*
 * Chooses how the head teacher's opinions are read according to the version of the base, and sets
 * up the manager that guarantees the fixed opinions. Rows of older bases pass through a converter
 * that renumbers their origin; newer ones use the row type directly. The manager works on the
 * in-memory table, looking for each fixed opinion before creating it.
 */
#include "storage/tables/notation/RuzTableMrv_AvisChefDEtablissement.h"

#include <exception>

#include "foundation/base/BaseXi.h"
#include "storage/tables/CopieChampsHomonymes.h"
#include "storage/tables/RuzXiMrvDeLigne.h"

namespace calvane {

// Translates by name rather than by arithmetic, since the two lists do not share their numbering:
// a stored 3 gives OCACDE_DoitFaireSesPreuves, whatever its value is today.
TypeOrigineCreationAvisChefDEtablissement OrigineAvisChefAvant24_0_5(uint8_t AOrigineStockee) {
  switch (AOrigineStockee) {
    case OCACDE_TresFavorable_Avant24_0_5_0:
      return OCACDE_TresFavorable;
    case OCACDE_Favorable_Avant24_0_5_0:
      return OCACDE_Favorable;
    case OCACDE_DoitFaireSesPreuves_Avant24_0_5_0:
      return OCACDE_DoitFaireSesPreuves;
    case OCACDE_CasSoumisAuJury_Avant24_0_5_0:
      return OCACDE_CasSoumisAuJury;
    case OCACDE_Defavorable_Avant24_0_5_0:
      return OCACDE_Defavorable;
    // Takes in the stored 0 as well as values above 5, so an unexpected byte never becomes a fixed
    // opinion.
    default:
      return OCACDE_NonRempli;
  }
}

void TRuzAvisChefDEtablissementAvant24_0_5_0::RuzVersArticle(
    const TypeRuzAvisChefDEtablissementMrvAvant24_0_5_0& ARuz, TypeAvisChefDEtablissement& AArticle,
    uint8_t, TRef<IErreur>&) {
  AArticle.Ident = ARuz.Ident;
  // Must come before the order is set, which is taken from the converted origin and not from the
  // stored one.
  AArticle.OrigineCreation = OrigineAvisChefAvant24_0_5(ARuz.OrigineCreation);
  // The order follows the origin; the stored one is not used.
  AArticle.Ordre = AArticle.OrigineCreation;
  AArticle.Libelle = ARuz.Libelle;
  AArticle.Actif = ARuz.Actif;
}

void TGestionnaireArticlesInitiauxAvisChefDEtablissement::CreerArticlesSysteme(
    bool ACreationInterdite) {
  // Relies on the origins from OCACDE_TresFavorable to OCACDE_Defavorable being contiguous; each
  // value is also the index of its label and the order of a new row.
  for (int origine = OCACDE_TresFavorable; origine <= OCACDE_Defavorable; ++origine) {
    const auto genre = static_cast<TypeOrigineCreationAvisChefDEtablissement>(origine);
    uint32_t numero = FTable.AvisDOrigine(genre);
    if (numero == 0) {
      TypeAvisChefDEtablissement avis = FTable.NouvelArticle();
      avis.OrigineCreation = genre;
      avis.Libelle = std::string(kLibellesAvisChefDEtablissement[origine]);
      avis.Ordre = origine;
      avis.Actif = true;
      // A row that already bears the label is adopted instead of duplicated; it is left as it is,
      // its origin included.
      numero = FTable.AvisDeLibelle(avis.Libelle);
      if (numero == 0 && !ACreationInterdite) {
        try {
          numero = FTable.Creer(avis);
          if (numero != 0) FJournal.push_back("Creer " + std::to_string(numero));
        } catch (const std::exception&) {
          // A failed creation counts as no row: this opinion is not declared fixed and the loop
          // goes on to the next.
          numero = 0;
        }
      }
    }
    if (numero != 0) FTable.AjouterAvisFixe(numero);
  }
}

TRuzXi* InstancierTableStockee(const TXiAvisChefDEtablissement*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiAvisChefDEtablissement;
  TRuzXi* table = nullptr;
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{24, 0, 5, 0}))
    table =
        ARuzBase.AjouterTable<TRuzAvisChefDEtablissementAvant24_0_5_0, X>(APremiereVersion, ANom);
  else
    table = ARuzBase.AjouterTable<TRuzXiMrvDeLigne<X>, X>(APremiereVersion, ANom);
  // The manager keeps a reference to this table, so the table must outlive it. If the base holds
  // no table of that class, no manager is declared.
  if (auto* avis = dynamic_cast<X*>(ARuzBase.BaseXi().GetTableFromType(X::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        X::ClasseStatique(), Creer<TGestionnaireArticlesInitiauxAvisChefDEtablissement>(*avis));
  return table;
}

}  // namespace calvane
