#include "storage/tables/eleves/RuzTableMrv_RegimeSortie.h"

#include <exception>

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"
#include "storage/tables/RuzXiMrvDeLigne.h"

namespace calvane {

void TGestionnaireArticlesInitiauxRegimeSortie::InitialiserArticlesReference(
    bool ACreationInterdite) {
  uint32_t numero = FTable.RegimeSortieDeCode("");
  if (numero == 0 && !ACreationInterdite) {
    try {
      TypeRegimeSortie regime = FTable.NouvelArticle();
      regime.Code.clear();
      regime.Description.clear();
      numero = FTable.Creer(regime);
      FJournal.push_back("Creer " + std::to_string(numero));
    } catch (const std::exception&) {
      numero = 0;
    }
  }
  FTable.RegimeSortieVide = numero;
}

TRuzXi* InstancierTableStockee(const TXiRegimeSortie*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiRegimeSortie;
  TRuzXi* table = ARuzBase.AjouterTable<TRuzXiMrvDeLigne<X>, X>(APremiereVersion, ANom);
  if (auto* regimes = dynamic_cast<X*>(ARuzBase.BaseXi().GetTableFromType(X::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        X::ClasseStatique(), Creer<TGestionnaireArticlesInitiauxRegimeSortie>(*regimes));
  return table;
}

}  // namespace calvane
