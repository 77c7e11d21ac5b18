/*
 * Gathers which parameters of a motive service hold row numbers and which table each number
 * belongs to, then passes both to the declaration helpers. The entries written out here serve both
 * kinds of motive, while the names that differ come from the caller.
 */
#include "services/viescolaire/DeclarationsMotifEleve.h"

#include <vector>

#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/TableStockeeService.h"

namespace calvane {

void DeclarerServiceMotifEleve(IInfoServiceInvocable& ADescription, TRuzBase& ARuzBase,
                               TBaseXi& ABase, const TXiClientServeur_* AMotifs,
                               std::string_view AParametreMotif,
                               std::string_view ATableauSuppression, std::string_view AArticle,
                               std::initializer_list<std::string_view> AMethodes) {
  // The third string of an entry must match a key of the table map passed to
  // DeclarerNumerosArticles below.
  std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "Motif"},
      {"Creer", "ANumeroCree", "Motif"},
      {"ModifierLettreType", "ANumeroLettreType", "LettreType"},
      {"ModifierLettreTypeTableau", "ATableauMotifs.Elements", "Motif"},
      {"ModifierLettreTypeTableau", "ANumeroLettreType", "LettreType"},
      {"ModifierSMSType", "ANumeroSMSType", "SMSType"},
      {"ModifierSMSTypeTableau", "ATableauMotifs.Elements", "Motif"},
      {"ModifierSMSTypeTableau", "ANumeroSMSType", "SMSType"},
      {"SupprimerTableau", ATableauSuppression, "Motif"}};
  // With AParametreMotif "ANumeroMotif", a method "Supprimer" adds the entry Supprimer,
  // ANumeroMotif, Motif.
  for (std::string_view methode : AMethodes) numeros.push_back({methode, AParametreMotif, "Motif"});
  // The letter and SMS tables are fetched with TableDeBaseSiPresente, as a base may lack them.
  DeclarerNumerosArticles(ADescription, numeros, ARuzBase,
                          {{"Motif", AMotifs},
                           {"LettreType", TableDeBaseSiPresente<TXiLettreType>(ABase)},
                           {"SMSType", TableDeBaseSiPresente<TXiSMSType>(ABase)}});
  for (const char* methode : {"CreerSurModele", "Modifier", "ForcerModifier"})
    DeclarerArticleService(ADescription, methode, AArticle, ARuzBase, AMotifs);
}

}  // namespace calvane
