/*
 * Keeps the list of tags offered for a text, builds their written form and looks for them in what
 * the user typed.
 */
#include "printing/rapports/BaliseTexte.h"

#include <utility>

#include "foundation/texte/Chaine.h"

namespace calvane {

TBalise::TBalise(int32_t ANumeroType, std::string ATexteBalise, std::string ATextePopup,
                 int32_t AOccurence, std::string ATexteGenre)
    : FNumeroType(ANumeroType),
      FTexteBalise(std::move(ATexteBalise)),
      FTextePopup(std::move(ATextePopup)),
      FTexteGenre(std::move(ATexteGenre)),
      FOccurence(AOccurence) {}

// With the word "Nom", occurrence 2 gives "<<Nom(2)>>", while 0 and 1 both give "<<Nom>>".
std::string TBalise::GetTexteBalise() const {
  const std::string mot(SansBlancs(FTexteBalise));
  if (FOccurence > 1) return "<<" + mot + "(" + std::to_string(FOccurence) + ")>>";
  return "<<" + mot + ">>";
}

// Occurrence 0 is passed, so tags added here are written without a number.
void TBalisesListe::Ajouter(int32_t ANumeroType, std::string_view ATexteGenre,
                            std::string_view ATexteBalise, std::string_view ATextePopup) {
  FBalisesListe.push_back(std::make_unique<TBalise>(ANumeroType, std::string(ATexteBalise),
                                                    std::string(ATextePopup), 0,
                                                    std::string(ATexteGenre)));
}

// A position outside the list throws std::out_of_range, from the at() in Balise.
std::string TBalisesListe::TexteBaliseNumero(int32_t APosition) const {
  return Balise(APosition).GetTexteBalise();
}

std::string TBalisesListe::TexteGenreNumero(int32_t APosition) const {
  return Balise(APosition).FTexteGenre;
}

// Finds the exact written form, case included.
bool TBalisesListe::EstTexteBaliseNumeroPresent(int32_t APosition, std::string_view ATexte) const {
  return ATexte.find(TexteBaliseNumero(APosition)) != std::string_view::npos;
}

}  // namespace calvane
