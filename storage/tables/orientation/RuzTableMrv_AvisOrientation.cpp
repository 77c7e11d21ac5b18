#include "storage/tables/orientation/RuzTableMrv_AvisOrientation.h"

#include <array>
#include <exception>

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "storage/tables/PremiereVersionSelonProduit.h"
#include "storage/tables/RuzXiMrvDeLigne.h"

namespace calvane {

namespace {

constexpr std::array<TChaineRessource, 6> kAvisOrientationUsuels = {{
    {"TableMrv_AvisOrientation_STresFavorable", 86514, "Très favorable"},
    {"TableMrv_AvisOrientation_SFavorable", 86515, "Favorable"},
    {"TableMrv_AvisOrientation_SDoitFaireSesPreuves", 86516, "Doit faire ses preuves"},
    {"TableMrv_AvisOrientation_SReserve", 86517, "Réservé"},
    {"TableMrv_AvisOrientation_STresReserve", 86518, "Très réservé"},
    {"TableMrv_AvisOrientation_SDefavorable", 86519, "Défavorable"},
}};

}  // namespace

void TGestionnaireArticlesInitiauxAvisOrientation::CreerArticlesParDefaut() {
  for (const TChaineRessource& chaine : kAvisOrientationUsuels) {
    const std::string libelle = ChaineRessource(chaine);
    if (FTable.NumeroDeLibelle(libelle) != 0) continue;
    try {
      TypeAvisOrientationConseil avis = FTable.NouvelArticle();
      avis.Libelle = libelle;
      if (const uint32_t numero = FTable.Creer(avis); numero != 0)
        FJournal.push_back("Creer " + std::to_string(numero));
    } catch (const std::exception&) {
      // Ignored: the opinion stays missing until a later load.
    }
  }
}

TRuzXi* InstancierTableStockee(const TXiAvisOrientation*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiAvisOrientation;
  TRuzXi* table =
      ARuzBase.AjouterTable<TRuzXiMrvDeLigne<TXiAvisOrientation>, X>(APremiereVersion, ANom);
  if (auto* avis = dynamic_cast<X*>(ARuzBase.BaseXi().GetTableFromType(X::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        X::ClasseStatique(), Creer<TGestionnaireArticlesInitiauxAvisOrientation>(*avis));
  return table;
}

void EnregistrerRuzTableMrv_AvisOrientation() {
  DeclarerChainesRessources(kAvisOrientationUsuels);
}

}  // namespace calvane
