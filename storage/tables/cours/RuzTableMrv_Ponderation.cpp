/*
 * Adds the weighting table to a stored base and has a manager provide the fixed weightings 60/60
 * and 50/60. CreerArticlesSysteme asks Assurer for each row number, then records it in the table
 * as the default or as an initial weighting. InstancierTableStockee adds the table before it
 * declares the manager, which works on the live table.
 */
#include "storage/tables/cours/RuzTableMrv_Ponderation.h"

#include "foundation/base/BaseXi.h"
#include "foundation/base/ServiceDeBase.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/RuzXiMrvDeLigne.h"
#include "storage/tables/notation/ServicePonderation.h"

namespace calvane {

uint32_t TGestionnaireArticlesInitiauxPonderation::Assurer(double ANumerateur, double ADenominateur,
                                                           bool ACreationInterdite) {
  for (uint32_t numero : FTable.ListeNumeros()) {
    const TypePonderation& ponderation = FTable.Donnees(numero);
    // Both terms must match exactly, not their ratio: a 30/30 row does not stand in for 60/60.
    if (ponderation.Numerateur == ANumerateur && ponderation.Denominateur == ADenominateur)
      return numero;
  }
  if (ACreationInterdite) return 0;
  try {
    // The base's own service goes first; the direct insertion below runs only when the base gives
    // none.
    if (const TRef<IServicePonderation> service = ServiceDeBase<IServicePonderation>(FBase)) {
      // Starts at 0, the "none" value, which is returned if the service leaves it unset.
      uint32_t numero = 0;
      service->Creer(ANumerateur, ADenominateur, false, numero);
      return numero;
    }
    TypePonderation ponderation = FTable.NouvelArticle();
    ponderation.Numerateur = ANumerateur;
    ponderation.Denominateur = ADenominateur;
    ponderation.DepuisSTSWEB = false;
    return FTable.Creer(ponderation);
  } catch (const std::exception&) {
    // A fixed weighting that cannot be made is recorded as missing.
    return 0;
  }
}

void TGestionnaireArticlesInitiauxPonderation::CreerArticlesSysteme(bool ACreationInterdite) {
  // The default is set even when Assurer returns 0, so a missing 60/60 row is recorded as no
  // default.
  FTable.SetPonderationParDefaut(Assurer(60, 60, ACreationInterdite));
  const uint32_t cinquanteSoixantiemes = Assurer(50, 60, ACreationInterdite);
  // Here 0 is filtered out, so the list of initial weightings receives only real rows.
  if (cinquanteSoixantiemes != 0) FTable.AjouterPonderationInitiale(cinquanteSoixantiemes);
}

TRuzXi* InstancierTableStockee(const TXiPonderation*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  TRuzXi* table = ARuzBase.AjouterTable<TRuzXiMrvDeLigne<TXiPonderation>, TXiPonderation>(
      APremiereVersion, ANom);
  auto* ponderations = dynamic_cast<TXiPonderation*>(
      ARuzBase.BaseXi().GetTableFromType(TXiPonderation::ClasseStatique()));
  if (ponderations)
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        TXiPonderation::ClasseStatique(), calvane::Creer<TGestionnaireArticlesInitiauxPonderation>(
                                              *ponderations, &ARuzBase.BaseXi()));
  return table;
}

}  // namespace calvane
