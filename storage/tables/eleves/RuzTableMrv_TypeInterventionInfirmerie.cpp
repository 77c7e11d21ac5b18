/*
 * Adds the table of infirmary intervention kinds to a stored base and keeps its predefined rows in
 * step with their labels. The manager declared by InstancierTableStockee looks each kind up by its
 * origin, then corrects the row or creates it, and journals the change.
 */
#include "storage/tables/eleves/RuzTableMrv_TypeInterventionInfirmerie.h"

#include <exception>

#include "foundation/base/BaseXi.h"
#include "storage/tables/RuzXiMrvDeLigne.h"

namespace calvane {

void TGestionnaireArticlesInitiauxTypeInterventionInfirmerie::InitialiserArticlesObligatoires(
    bool ACreationInterdite) {
  if (ACreationInterdite) return;
  for (auto origine : {OCTIII_Pre_Brev, OCTIII_Pre_Prolongee, OCTIII_Pre_Temporaire}) {
    const std::string libelle = LibelleTypeInterventionInfirmerie(origine);
    try {
      uint32_t numero = 0;
      // The first row with this origin is taken, and 0 stands for none found.
      for (uint32_t n : FTable.ListeNumeros())
        if (FTable.Donnees(n).OrigineCreation == origine) {
          numero = n;
          break;
        }
      if (numero != 0) {
        TypeTypeInterventionInfirmerie article = FTable.Donnees(numero);
        // A row that already bears its label is neither written nor journaled, so a second run
        // over unchanged rows does nothing. Any other label is overwritten.
        if (article.Libelle == libelle) continue;
        article.Libelle = libelle;
        FTable.Modifier(numero, article);
        FJournal.push_back("Modifier " + std::to_string(numero));
      } else {
        TypeTypeInterventionInfirmerie article = FTable.NouvelArticle();
        article.Libelle = libelle;
        article.OrigineCreation = origine;
        // Creer runs before the line is added, so a creation that throws leaves nothing in the
        // journal.
        FJournal.push_back("Creer " + std::to_string(FTable.Creer(article)));
      }
    } catch (const std::exception&) {
      // The kind stays as it is until a later load.
    }
  }
}

TRuzXi* InstancierTableStockee(const TXiTypeInterventionInfirmerie*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiTypeInterventionInfirmerie;
  TRuzXi* table = ARuzBase.AjouterTable<TRuzXiMrvDeLigne<X>, X>(APremiereVersion, ANom);
  if (auto* types = dynamic_cast<X*>(ARuzBase.BaseXi().GetTableFromType(X::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        X::ClasseStatique(),
        Creer<TGestionnaireArticlesInitiauxTypeInterventionInfirmerie>(*types));
  return table;
}

}  // namespace calvane
