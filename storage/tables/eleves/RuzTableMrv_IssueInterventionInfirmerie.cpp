#include "storage/tables/eleves/RuzTableMrv_IssueInterventionInfirmerie.h"

#include <exception>

#include "foundation/base/BaseXi.h"
#include "storage/tables/CopieChampsHomonymes.h"
#include "storage/tables/RuzXiMrvDeLigne.h"

namespace calvane {

void TGestionnaireArticlesInitiauxIssueInterventionInfirmerie::CreerArticlesSysteme(
    bool ACreationInterdite) {
  for (const auto origine :
       {OCIII_Pre_RetourEnClasse, OCIII_Pre_Hospitalisation, OCIII_Pre_RetourDomicile}) {
    const uint32_t numero = FTable.IssueDOrigine(origine);
    if (ACreationInterdite) continue;
    const std::string libelle = LibelleIssueInterventionInfirmerie(origine);
    try {
      if (numero != 0) {
        // A renamed predefined outcome gets its label back.
        TypeIssueInterventionInfirmerie issue = FTable.Donnees(numero);
        if (issue.Libelle == libelle) continue;
        issue.Libelle = libelle;
        FTable.Modifier(numero, issue);
        FJournal.push_back("Modifier " + std::to_string(numero));
      } else {
        TypeIssueInterventionInfirmerie issue = FTable.NouvelArticle();
        issue.Libelle = libelle;
        issue.OrigineCreation = origine;
        FJournal.push_back("Creer " + std::to_string(FTable.Creer(issue)));
      }
    } catch (const std::exception&) {
      // The outcome stays as it is.
    }
  }
}

TRuzXi* InstancierTableStockee(const TXiIssueInterventionInfirmerie*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiIssueInterventionInfirmerie;
  TRuzXi* table = ARuzBase.AjouterTable<TRuzXiMrvDeLigne<X>, X>(APremiereVersion, ANom);
  if (auto* issues = dynamic_cast<X*>(ARuzBase.BaseXi().GetTableFromType(X::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        X::ClasseStatique(),
        Creer<TGestionnaireArticlesInitiauxIssueInterventionInfirmerie>(*issues));
  return table;
}

}  // namespace calvane
