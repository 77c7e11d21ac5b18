/*
 * Adds the table of medical symptoms to a stored base and sees to its predefined rows.
 * InstancierTableStockee creates the stored table, then hands the base a manager bound to the
 * symptom table itself. Run with creation allowed, that manager walks the label array and passes
 * each entry to AssurerLigneFixe together with its origin and the journal.
 */
#include "storage/tables/eleves/RuzTableMrv_SymptomeMedical.h"

#include <exception>

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "storage/tables/PremiereVersionSelonProduit.h"
#include "storage/tables/RuzXiMrvDeLigne.h"
#include "storage/tables/viescolaire/GestionnaireLignesFixes.h"

namespace calvane {

namespace {

// In the order of their origins from OCSM_Pre_Brulure.
constexpr TChaineRessource kLibellesSymptomesMedicaux[] = {
    {"RuzTableMrv_SymptomeMedical_SBrulure", 95020, "Brûlure"},
    {"RuzTableMrv_SymptomeMedical_SCoupure", 95021, "Coupure"},
    {"RuzTableMrv_SymptomeMedical_SFievre", 95022, "Fièvre"},
    {"RuzTableMrv_SymptomeMedical_SFoulure", 95023, "Foulure"},
    {"RuzTableMrv_SymptomeMedical_SMauxDeTete", 95024, "Maux de tête"},
    {"RuzTableMrv_SymptomeMedical_SMauxDeVentre", 95025, "Maux de ventre"},
    {"RuzTableMrv_SymptomeMedical_SMembreCasse", 95026, "Membre cassé"},
};

}  // namespace

void TGestionnaireArticlesInitiauxSymptomeMedical::InitialiserArticlesObligatoires(
    bool ACreationInterdite) {
  // With creation forbidden only the lookup by origin is made, which changes
  // nothing.
  if (ACreationInterdite) return;
  const TReglesLigneFixe regles;
  for (size_t rang = 0; rang < std::size(kLibellesSymptomesMedicaux); ++rang) {
    // Origins count from 1 and the array from 0: rank 0, the burn, gives origin 1 and rank 6, the
    // broken limb, gives 7. Reordering the labels would tie them to other origins.
    const auto origine = static_cast<TypeOrigineCreationSymptomeMedical>(rang + 1);
    // The try sits inside the loop so that one failing symptom does not keep the next ones from
    // being handled.
    try {
      AssurerLigneFixe(
          FTable, origine, ChaineRessource(kLibellesSymptomesMedicaux[rang]), regles,
          [](TypeSymptomeMedical&) {}, FJournal);
    } catch (const std::exception&) {
      // The symptom stays missing until a later load.
    }
  }
}

TRuzXi* InstancierTableStockee(const TXiSymptomeMedical*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiSymptomeMedical;
  TRuzXi* table = ARuzBase.AjouterTable<TRuzXiMrvDeLigne<X>, X>(APremiereVersion, ANom);
  // When the cast yields null, the stored table is still returned, but no manager is declared for
  // it.
  if (auto* symptomes = dynamic_cast<X*>(ARuzBase.BaseXi().GetTableFromType(X::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        X::ClasseStatique(), Creer<TGestionnaireArticlesInitiauxSymptomeMedical>(*symptomes));
  return table;
}

void EnregistrerRuzTableMrv_SymptomeMedical() {
  DeclarerChainesRessources(kLibellesSymptomesMedicaux);
}

}  // namespace calvane
