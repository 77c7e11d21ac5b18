#include "storage/tables/eleves/RuzTableMrv_RegimeEleve.h"

#include <exception>

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"
#include "storage/tables/RuzXiMrvDeLigne.h"

namespace calvane {

void TGestionnaireArticlesInitiauxRegimeEleve::InitialiserArticlesParDefaut(
    uint32_t ANombreArticlesAvant) {
  if (ANombreArticlesAvant != 0) return;
  const struct {
    const char* LibelleLong;
    TypeRepasEleve Repas;
    bool Internat;
  } regimes[] = {
      {"DEMI-PENSIONNAIRE", RepasDe(RepasMidi), false},
      {"EXTERNE", 0, false},
      {"INTERNE", static_cast<TypeRepasEleve>(RepasDe(RepasMidi) | RepasDe(RepasSoir)), true}};
  for (const auto& un : regimes) {
    TypeRegimeEleve cle;
    cle.LibelleLong = un.LibelleLong;
    if (FTable.IndexLibelleLong()->ChercherNumero(cle) != 0) continue;
    try {
      TypeRegimeEleve regime = FTable.NouvelArticle();
      regime.LibelleLong = un.LibelleLong;
      regime.GenreRegime = un.Repas;
      regime.Internat = un.Internat;
      FJournal.push_back("Creer " + std::to_string(FTable.Creer(regime)));
    } catch (const std::exception&) {
      // The regime stays missing.
    }
  }
}

TRuzXi* InstancierTableStockee(const TXiRegimeEleve*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiRegimeEleve;
  TRuzXi* table =
      ARuzBase.AjouterTable<TRuzXiMrvDeLigne<TXiRegimeEleve>, X>(APremiereVersion, ANom);
  if (auto* regimes = dynamic_cast<X*>(ARuzBase.BaseXi().GetTableFromType(X::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        X::ClasseStatique(), Creer<TGestionnaireArticlesInitiauxRegimeEleve>(*regimes));
  return table;
}

}  // namespace calvane
