/*
 * Gives the list of the convocation interface's parameters that carry row numbers, built once on
 * the first call and then returned by reference.
 */
#include "services/conseils/ServiceMrv_ConvocationConseil.h"

namespace calvane {

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceConvocationConseil() {
  // ANumeroConvoque has no fixed table: its entries carry the type TypeGenreConvocationConseil
  // and, in a fourth field, the parameter AGenreConvoque whose value selects the table. The other
  // entries name their table directly, and ".Elements" marks a list of numbers. Method and
  // parameter names are matched as text, so they must be spelled exactly as in the method list.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "ConvocationConseil"},
      {"Creer", "ANumeroConseil", "ConseilDeClasse"},
      {"Creer", "ANumeroCree", "ConvocationConseil"},
      {"Creer", "ANumeroConvoque", "TypeGenreConvocationConseil", "AGenreConvoque"},
      {"CreerObligatoire", "ANumeroConseil", "ConseilDeClasse"},
      {"CreerObligatoire", "ANumeroCree", "ConvocationConseil"},
      {"CreerObligatoire", "ANumeroConvoque", "TypeGenreConvocationConseil", "AGenreConvoque"},
      {"ModifierRessourceConvoquee", "ANumeroConvocationConseil", "ConvocationConseil"},
      {"ModifierRessourceConvoquee", "ANumeroConvoque", "TypeGenreConvocationConseil",
       "AGenreConvoque"},
      {"ModifierRessourceConvoqueeTableau", "ATableauConvocations.Elements", "ConvocationConseil"},
      {"ModifierRessourceConvoqueeTableau", "ANumeroConvoque", "TypeGenreConvocationConseil",
       "AGenreConvoque"},
      {"ModifierRessourceConvoqueeEtObligatoire", "ANumeroConvocationConseil",
       "ConvocationConseil"},
      {"ModifierRessourceConvoqueeEtObligatoire", "ANumeroConvoque", "TypeGenreConvocationConseil",
       "AGenreConvoque"},
      {"ModifierEstObligatoire", "ANumeroConvocationConseil", "ConvocationConseil"},
      {"Supprimer", "ANumeroConvocationConseil", "ConvocationConseil"},
      {"SupprimerTableau", "ATableauConvocationsConseil.Elements", "ConvocationConseil"},
  };
  return numeros;
}

}  // namespace calvane
