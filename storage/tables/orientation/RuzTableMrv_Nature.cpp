/*
 * Gives each nature its rank on creation and ensures the five fixed rows. The table instantiated
 * here ranks a row after the base class has handled the change, while the manager declared beside
 * it works on the same in-memory table and records its changes in a journal.
 */
#include "storage/tables/orientation/RuzTableMrv_Nature.h"

#include <array>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "storage/tables/viescolaire/GestionnaireLignesFixes.h"

namespace calvane {

namespace {

// Position matters: entry i is ensured with origin i + 1, so "Apprentissage" goes with 1 and "Vie
// active" with 5. Reordering the entries would attach labels to other origins.
constexpr std::array<TChaineRessource, 5> kLibellesNatures = {{
    {"RuzTableMrv_Nature_SApprentissage", 78130, "Apprentissage"},
    {"RuzTableMrv_Nature_SPassage", 78131, "Passage"},
    {"RuzTableMrv_Nature_SRedoublement", 78132, "Redoublement"},
    {"RuzTableMrv_Nature_SReOrientation", 78133, "Réorientation"},
    {"RuzTableMrv_Nature_SVieActive", 78134, "Vie active"},
}};

}  // namespace

void TRuzNature::ApresModification(uint8_t AModification, uint32_t ANumero) {
  TRuzXiMrvType::ApresModification(AModification, ANumero);
  TXiNature* natures = Table();
  // Modifications and deletions keep the ranks as they are.
  if (AModification != kCreation || !natures || !natures->ArticleExiste(ANumero)) return;
  TypeNature nature = natures->Donnees(ANumero);
  // The new row is already counted, so a sixth nature gets 6.
  nature.Ordre = natures->NombreArticles();
  // Straight into the table: the order is not a change to publish.
  natures->TCustomXi::Modifier(ANumero, &nature);
}

void TGestionnaireArticlesInitiauxNature::CreerArticlesSysteme(bool ACreationInterdite) {
  const TReglesLigneFixe regles{true, !ACreationInterdite, !ACreationInterdite};
  for (size_t i = 0; i < kLibellesNatures.size(); ++i)
    AssurerLigneFixe(
        FTable, static_cast<TypeOrigineCreationNature>(i + 1), ChaineRessource(kLibellesNatures[i]),
        regles, [](TypeNature&) {}, FJournal);
}

TRuzXi* InstancierTableStockee(const TXiNature*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiNature;
  TRuzXi* table = ARuzBase.AjouterTable<TRuzNature, X>(APremiereVersion, ANom);
  // The cast gives null when the base holds no table of this type; no manager is declared then.
  if (auto* natures = dynamic_cast<X*>(ARuzBase.BaseXi().GetTableFromType(X::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        X::ClasseStatique(), Creer<TGestionnaireArticlesInitiauxNature>(*natures));
  return table;
}

void EnregistrerRuzTableMrv_Nature() {
  DeclarerChainesRessources(kLibellesNatures);
}

}  // namespace calvane
