#include "storage/tables/eleves/RuzTableMrv_RegimeSortie.h"

#include <exception>

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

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

TRuzXi* TInstanciateurRegimeSortie::Instancier(TRuzBaseMrv& ARuzBase) {
  using X = TXiRegimeSortie;
  TRuzXi* table = ARuzBase.AjouterTable<TRuzRegimeSortie, X>(
      PremiereVersionSelonProduit(ARuzBase.ProduitLu(), {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}},
                                                         {PQS_CALVANE, TypeVersion{12, 0, 0, 0}}}),
      kNomTable);
  if (auto* regimes = dynamic_cast<X*>(ARuzBase.BaseXi().GetTableFromType(X::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        X::ClasseStatique(), Creer<TGestionnaireArticlesInitiauxRegimeSortie>(*regimes));
  return table;
}

}  // namespace calvane
