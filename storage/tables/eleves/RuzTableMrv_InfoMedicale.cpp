/*
 * Converts medical items between stored and in-memory form, and keeps the predefined items present
 * in the table. Two parallel arrays give each predefined item its label, kind and food flag, and
 * the position in them determines its origin code. The manager walks these arrays to adopt or
 * create items, then protects those it finds. It is attached to the base when the stored table is
 * instantiated.
 */
#include "storage/tables/eleves/RuzTableMrv_InfoMedicale.h"

#include <exception>

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

// In the order of the origins, from OCIFM_Pre_Vaccin_Tetanos.
constexpr TChaineRessource kLibellesInfosMedicales[] = {
    {"RuzTableMrv_InfoMedicale_STetanos", 90030, "Tétanos"},
    {"RuzTableMrv_InfoMedicale_SBCG", 90031, "BCG"},
    {"RuzTableMrv_InfoMedicale_SHepatiteB", 90032, "Hépatite B"},
    {"RuzTableMrv_InfoMedicale_SROR", 90033, "ROR"},
    {"RuzTableMrv_InfoMedicale_SDTPolio", 90034, "DTPolio"},
    {"RuzTableMrv_InfoMedicale_SArachide", 90035, "Arachide"},
    {"RuzTableMrv_InfoMedicale_SOeuf", 90036, "Oeuf"},
    {"RuzTableMrv_InfoMedicale_SLait", 90037, "Lait"},
    {"RuzTableMrv_InfoMedicale_SSoja", 90038, "Soja"},
    {"RuzTableMrv_InfoMedicale_SPoisson", 90039, "Poisson"},
    {"RuzTableMrv_InfoMedicale_SGluten", 90040, "Gluten"},
    {"RuzTableMrv_InfoMedicale_SFruitsCoques", 90041, "Fruits à coques"},
    {"RuzTableMrv_InfoMedicale_SCrustaces", 90042, "Crustacés"},
    {"RuzTableMrv_InfoMedicale_SAcariens", 90043, "Acariens"},
    {"RuzTableMrv_InfoMedicale_SGraminees", 90044, "Graminées"},
    {"RuzTableMrv_InfoMedicale_SPollens", 90045, "Pollens"},
    {"RuzTableMrv_InfoMedicale_SAspirine", 90046, "Aspirine"},
    {"RuzTableMrv_InfoMedicale_SChlore", 90047, "Chlore"},
    {"RuzTableMrv_InfoMedicale_SPeniciline", 90048, "Pénicilline"},
    {"RuzTableMrv_InfoMedicale_SCortisone", 90049, "Cortisone"},
    {"RuzTableMrv_InfoMedicale_SCasher", 90050, "Casher"},
    {"RuzTableMrv_InfoMedicale_SHalal", 90051, "Halâl"},
    {"RuzTableMrv_InfoMedicale_SVegetarien", 90052, "Végétarien"},
};

// Everything a predefined item needs besides its label and origin, which both come from its rank.
struct TInfoMedicalePredefinie {
  TypeGenreInfoMedicale TypeInfo;
  bool Alimentaire;
};

// Entry n goes with label n. Rank 5, for example, is Arachide, an allergy with the food flag set,
// while rank 13, Acariens, is an allergy without it. Inserting or reordering entries shifts the
// origin codes of those after them, which are already stored in existing bases.
constexpr TInfoMedicalePredefinie kInfosMedicalesPredefinies[] = {
    {IFM_Vaccination, false}, {IFM_Vaccination, false}, {IFM_Vaccination, false},
    {IFM_Vaccination, false}, {IFM_Vaccination, false}, {IFM_Allergie, true},
    {IFM_Allergie, true},     {IFM_Allergie, true},     {IFM_Allergie, true},
    {IFM_Allergie, true},     {IFM_Allergie, true},     {IFM_Allergie, true},
    {IFM_Allergie, true},     {IFM_Allergie, false},    {IFM_Allergie, false},
    {IFM_Allergie, false},    {IFM_Allergie, false},    {IFM_Allergie, false},
    {IFM_Allergie, false},    {IFM_Allergie, false},    {IFM_Restriction, false},
    {IFM_Restriction, false}, {IFM_Restriction, false},
};
// Catches an entry added to one array only. It compares lengths, not order, so a swapped pair
// would still compile.
static_assert(std::size(kInfosMedicalesPredefinies) == std::size(kLibellesInfosMedicales));

}  // namespace

void TRuzInfoMedicale::RuzVersArticle(const TypeRuzInfoMedicale& ARuz, TypeInfoMedicale& AArticle,
                                      uint8_t, TRef<IErreur>&) {
  AArticle.Ident = ARuz.Ident;
  // Keeps only the low byte before the cast: a stored 258 (0x102) reads as 2.
  AArticle.OrigineCreation =
      static_cast<TypeOrigineCreationInfoMedicale>(ARuz.OrigineCreation & 0xFF);
  AArticle.Libelle = ARuz.Libelle;
  AArticle.TypeInfo = static_cast<TypeGenreInfoMedicale>(ARuz.TypeInfo & 0xFF);
  AArticle.Alimentaire = ARuz.Alimentaire;
}

// Origin and kind widen to four bytes here, so values that fit in one byte come back unchanged
// through the mask in RuzVersArticle.
void TRuzInfoMedicale::ArticleVersRuz(const TypeInfoMedicale& AArticle, TypeRuzInfoMedicale& ARuz,
                                      uint8_t, uint32_t, TRef<IErreur>&) {
  ARuz.Ident = AArticle.Ident;
  ARuz.OrigineCreation = AArticle.OrigineCreation;
  ARuz.Libelle = AArticle.Libelle;
  ARuz.TypeInfo = AArticle.TypeInfo;
  ARuz.Alimentaire = AArticle.Alimentaire;
}

// Two passes: the first adds missing items, the second protects every predefined item then
// present, including those just added. Running it again skips origins that already have an item,
// so no duplicates are made.
void TGestionnaireArticlesInitiauxInfoMedicale::CreerArticlesSysteme(bool ACreationInterdite) {
  for (size_t rang = 0; rang < std::size(kInfosMedicalesPredefinies); ++rang) {
    // Origins start at 1, ranks at 0: rank 0 (Tétanos) gives origin 1, and rank 22 (Végétarien)
    // gives 23.
    const auto origine = static_cast<TypeOrigineCreationInfoMedicale>(rang + 1);
    // When creation is forbidden, the adoption of a user's item is skipped too, but the protection
    // pass below still runs.
    if (FTable.InfoDOrigine(origine) != 0 || ACreationInterdite) continue;
    const TInfoMedicalePredefinie& predefinie = kInfosMedicalesPredefinies[rang];
    const std::string libelle = ChaineRessource(kLibellesInfosMedicales[rang]);
    try {
      // Looks for a user's item before creating one, so that the same label doesn't appear twice
      // for a kind. Zero means none was found.
      if (const uint32_t numero = FTable.InfoDeTypeEtLibelle(predefinie.TypeInfo, libelle)) {
        // The user's item becomes the predefined one; its other fields stay.
        TypeInfoMedicale info = FTable.Donnees(numero);
        info.OrigineCreation = origine;
        FTable.Modifier(numero, info);
        // Recorded after the change, so an item whose change throws leaves no line in the journal.
        FJournal.push_back("Modifier " + std::to_string(numero));
      } else {
        TypeInfoMedicale info = FTable.NouvelArticle();
        info.OrigineCreation = origine;
        info.Libelle = libelle;
        info.TypeInfo = predefinie.TypeInfo;
        info.Alimentaire = predefinie.Alimentaire;
        // Creer runs before push_back, so here too a failure leaves no line.
        FJournal.push_back("Creer " + std::to_string(FTable.Creer(info)));
      }
    } catch (const std::exception&) {
      // One item that cannot be written does not stop the others.
    }
  }
  // The predefined items of the loaded base stay as the software made them.
  for (size_t rang = 0; rang < std::size(kInfosMedicalesPredefinies); ++rang)
    if (const uint32_t numero =
            FTable.InfoDOrigine(static_cast<TypeOrigineCreationInfoMedicale>(rang + 1)))
      FTable.ProtegerArticle(numero);
}

TRuzXi* InstancierTableStockee(const TXiInfoMedicale*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiInfoMedicale;
  // Registers the stored table first; this is the pointer returned, whether or not a manager is
  // attached below.
  TRuzXi* table = ARuzBase.AjouterTable<TRuzInfoMedicale, X>(APremiereVersion, ANom);
  // The cast yields null if the base has no table for this class or one of another type, and then
  // no manager is declared. The manager keeps a reference to the table, so the table must outlive
  // it.
  if (auto* infos = dynamic_cast<X*>(ARuzBase.BaseXi().GetTableFromType(X::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        X::ClasseStatique(), Creer<TGestionnaireArticlesInitiauxInfoMedicale>(*infos));
  return table;
}

// Passes the whole array, so a label added there is declared without a change here.
void EnregistrerRuzTableMrv_InfoMedicale() {
  DeclarerChainesRessources(kLibellesInfosMedicales);
}

}  // namespace calvane
