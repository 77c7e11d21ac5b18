/*
 * Adds the pillars' stored table to the base, then picks by the base's version how its rows will
 * be completed. Before 21 a converter is registered under the competence importer's name;
 * otherwise a manager of initial rows is declared on the base.
 */
#include "storage/tables/competences/RuzTableMrv_PilierDeCompetence.h"

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/CopieChampsHomonymes.h"
#include "storage/tables/PremiereVersionSelonProduit.h"
#include "storage/tables/RuzXiMrvDeLigne.h"
#include "storage/tables/competences/ImportCompetences.h"

namespace calvane {

TRuzXi* InstancierTableStockee(const TXiPilierDeCompetence*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiPilierDeCompetence;
  TRuzXi* table = ARuzBase.AjouterTable<TRuzXiMrvDeLigne<X>, X>(APremiereVersion, ANom);
  // A base before 21 with its pillars is completed by the reference import
  // once read; any other base gets the pillars' default rows.
  if (table && VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{21})) {
    // Without a converter dictionary the table is returned as it is: no import is registered and
    // no default rows are declared.
    if (TDictionnaireConvertisseurs* convertisseurs = ARuzBase.Convertisseurs())
      convertisseurs->AjouterConvertisseur(
          TImportateurCompetences::kNomConvertisseur,
          CreerPossede<TConvertisseurImportCompetences>(ARuzBase.BaseXi()));
    return table;
  }
  // A null table also ends up here, whatever the version.
  ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
      X::ClasseStatique(), Creer<TGestionnaireArticlesInitiauxBaseCompetence>(ARuzBase.BaseXi()));
  return table;
}

}  // namespace calvane
