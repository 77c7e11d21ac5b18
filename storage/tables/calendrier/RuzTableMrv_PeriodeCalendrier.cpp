/*
 * Adds the stored calendar periods to a base and tells the table which row is its full-year
 * period. InstancierTableStockee hands the base a manager; when that manager runs, it finds or
 * creates the period and records its number.
 */
#include "storage/tables/calendrier/RuzTableMrv_PeriodeCalendrier.h"

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/RuzXiMrvDeLigne.h"

namespace calvane {

void TGestionnaireArticlesInitiauxPeriodeCalendrier::CreerArticlesSysteme(bool ACreationInterdite) {
  uint32_t anneeComplete = 0;
  // The first row of this origin wins. A number of 0 stands for "none found" and is what opens the
  // way to a creation.
  for (uint32_t numero : FTable.ListeNumeros())
    if (FTable.Donnees(numero).OrigineCreation == OCPC_Pre_AnneeComplete) {
      anneeComplete = numero;
      break;
    }
  if (anneeComplete == 0 && !ACreationInterdite) {
    try {
      TypePeriodeCalendrier periode = FTable.NouvelArticle();
      periode.OrigineCreation = OCPC_Pre_AnneeComplete;
      periode.Libelle = kLibelleAnneeComplete;
      periode.DomainePeriode = TypeDomaine::Plein();
      anneeComplete = FTable.Creer(periode);
    } catch (const std::exception&) {
      // Recorded as missing.
    }
  }
  // Reached on every path, so a forbidden or failed creation records 0.
  FTable.DefinirPeriodeAnneeComplete(anneeComplete);
}

TRuzXi* InstancierTableStockee(const TXiPeriodeCalendrier*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  TRuzXi* table =
      ARuzBase.AjouterTable<TRuzXiMrvDeLigne<TXiPeriodeCalendrier>, TXiPeriodeCalendrier>(
          APremiereVersion, ANom);
  auto* periodes = dynamic_cast<TXiPeriodeCalendrier*>(
      ARuzBase.BaseXi().GetTableFromType(TXiPeriodeCalendrier::ClasseStatique()));
  // The manager keeps a reference to the table, so none is declared without one.
  if (periodes)
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        TXiPeriodeCalendrier::ClasseStatique(),
        calvane::Creer<TGestionnaireArticlesInitiauxPeriodeCalendrier>(*periodes));
  return table;
}

}  // namespace calvane
