#pragma once

#include <string>
#include <string_view>

namespace calvane {

// Escapes a parameter value so that it stays one value whatever it holds (an address with its
// own query, say): every byte but ALPHA DIGIT - . _ ~ becomes %XX (upper-case), spaces "+".
std::string EncoderParametreUrl(std::string_view ATexte);
std::string RetirerParametresUrl(std::string_view AUrl);
// Joins a base URL (which may carry parameters) and a path beginning with "/"; a parameter of
// the base replaces the one of the same name in the path.
bool ConcatenerUrl(std::string_view ABase, std::string_view AChemin, std::string& AUrl);

}  // namespace calvane
