#pragma once

// The author of competence data (a result, an evaluation) named by a kind and a row number:
// across a link the number travels as the Ident of the author's row in the table of his kind.

#include <initializer_list>
#include <string_view>

namespace calvane {

class TBaseXi;
class TRuzBase;
struct IInfoServiceInvocable;

// Declares ANumeroIndividu, chosen by AGenreIndividu, of each of AMethodes.
void DeclarerAuteursSelonGenre(IInfoServiceInvocable& ADescription, TRuzBase& ARuzBase,
                               TBaseXi& ABase, std::initializer_list<std::string_view> AMethodes);

}  // namespace calvane
