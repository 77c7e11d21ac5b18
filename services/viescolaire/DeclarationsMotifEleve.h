#pragma once

// What the pupils' absence motives' and lateness motives' services declare alike: their own
// rows, and the letter and SMS templates that each motive names.

#include <initializer_list>
#include <string_view>

namespace calvane {

class TRuzBase;
class TBaseXi;
class TXiClientServeur_;
struct IInfoServiceInvocable;

// AParametreMotif names the motive in AMethodes, ATableauSuppression is SupprimerTableau's
// array and AArticle the whole row of CreerSurModele, Modifier and ForcerModifier.
void DeclarerServiceMotifEleve(IInfoServiceInvocable& ADescription, TRuzBase& ARuzBase,
                               TBaseXi& ABase, const TXiClientServeur_* AMotifs,
                               std::string_view AParametreMotif,
                               std::string_view ATableauSuppression, std::string_view AArticle,
                               std::initializer_list<std::string_view> AMethodes);

}  // namespace calvane
