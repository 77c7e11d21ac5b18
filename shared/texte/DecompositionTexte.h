#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace calvane {

// The width in pixels of a text in the font of whoever draws it.
using TypeLargeurTexte = std::function<int32_t(std::string_view)>;

// The text without the blanks and control characters around it.
std::string SansBlancsNiControles(std::string_view ATexte);
// Drops the last UTF-8 character of the text.
void RetirerDernierCaractereUtf8(std::string& ATexte);

// Appends the lines of one paragraph, each at most ALargeurMax wide, cut after the last of the
// ASeparateur characters that fits (a space cut drops the space); a blank paragraph gives one
// empty line. False when a word wider than a line had to be cut inside.
bool DecomposerTexte(std::string_view AChaineADecouper, std::vector<std::string>& ATableauChaine,
                     std::string_view ASeparateur, int32_t ALargeurMax,
                     const TypeLargeurTexte& ALargeurTexte);
// Empties ATableauChaine and fills it with the lines of every CR LF paragraph of the text.
bool DecomposerTexteAvecRetourChariot(std::string_view AChaineADecouper,
                                      std::vector<std::string>& ATableauChaine,
                                      std::string_view ASeparateur, int32_t ALargeurMax,
                                      const TypeLargeurTexte& ALargeurTexte);

}  // namespace calvane
