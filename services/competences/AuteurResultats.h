#pragma once

// The author of a pupil's item or sub-item result, named by a kind and a row number: across a
// link the number travels as the Ident of the author's row in the table of his kind.

namespace calvane {

class TBaseXi;
class TRuzBase;
struct IInfoServiceInvocable;

// Declares ANumeroIndividu, chosen by AGenreIndividu, of Creer, ModifierIndividu and
// ModifierIndividuTableau.
void DeclarerAuteursResultat(IInfoServiceInvocable& ADescription, TRuzBase& ARuzBase,
                             TBaseXi& ABase);

}  // namespace calvane
