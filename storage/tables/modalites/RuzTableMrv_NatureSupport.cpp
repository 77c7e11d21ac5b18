/*
 * Keeps the four predefined support natures in a base. InstancierTableStockee adds the stored
 * table and, when the base holds a TXiNatureSupport, declares the manager that later runs
 * CreerArticlesSysteme on it. That method and EnregistrerRuzTableMrv_NatureSupport walk the same
 * constant list, so the labels declared as resources are the ones used to look for the rows.
 */
#include "storage/tables/modalites/RuzTableMrv_NatureSupport.h"

#include <array>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "storage/tables/RuzXiMrvDeLigne.h"
#include "storage/tables/viescolaire/GestionnaireLignesFixes.h"

namespace calvane {

namespace {

struct TNatureSupportFixe {
  TypeOrigineCreationNatureSupport Origine;
  TChaineRessource Libelle;
};

constexpr std::array<TNatureSupportFixe, 4> kNaturesSupportFixes = {{
    {OCNS_Pre_CH, {"RuzTableMrv_NatureSupport_SCH", 78140, "CH"}},
    {OCNS_Pre_PEPS, {"RuzTableMrv_NatureSupport_SPEPS", 78141, "PEPS"}},
    {OCNS_Pre_BMP, {"RuzTableMrv_NatureSupport_SBMP", 78142, "BMP"}},
    {OCNS_Pre_SNB, {"RuzTableMrv_NatureSupport_SSNB", 78143, "SNB"}},
}};

}  // namespace

void TGestionnaireArticlesInitiauxNatureSupport::CreerArticlesSysteme(bool ACreationInterdite) {
  // ACreationInterdite changes the second rule alone; the other two stay true, so a forbidden
  // creation does not stop the whole pass.
  const TReglesLigneFixe regles{true, !ACreationInterdite, true};
  for (const TNatureSupportFixe& fixe : kNaturesSupportFixes)
    AssurerLigneFixe(
        FTable, fixe.Origine, ChaineRessource(fixe.Libelle), regles, [](TypeNatureSupport&) {},
        FJournal);
}

TRuzXi* InstancierTableStockee(const TXiNatureSupport*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiNatureSupport;
  TRuzXi* table = ARuzBase.AjouterTable<TRuzXiMrvDeLigne<X>, X>(APremiereVersion, ANom);
  if (auto* natures = dynamic_cast<X*>(ARuzBase.BaseXi().GetTableFromType(X::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        X::ClasseStatique(), Creer<TGestionnaireArticlesInitiauxNatureSupport>(*natures));
  return table;
}

void EnregistrerRuzTableMrv_NatureSupport() {
  // The labels sit inside larger structs and are not contiguous, so they are declared through
  // spans of one element.
  for (const TNatureSupportFixe& fixe : kNaturesSupportFixes)
    DeclarerChainesRessources(std::span<const TChaineRessource>(&fixe.Libelle, 1));
}

}  // namespace calvane
