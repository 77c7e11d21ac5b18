#pragma once

#include <cstdint>
#include <string>

#include "foundation/temps/TypeDomaine.h"

namespace calvane {

// What a calendar link asks for beyond its resource, read from its query text and from the
// further query text that its "param" value carries hex-encoded.
struct TypeParametresLienCalendrier {
  // 1 asks for UTC times.
  int32_t FuseauHoraire = 0;
  // Weeks 1 to 52 when "d" is missing, unreadable or empty.
  TypeDomaine Domaine;
  // 0 the timetable, 1 the agenda; the low eight bits of "o".
  uint8_t Objet = 0;
};

// The longest "param" value read; a longer one adds nothing to the query.
inline constexpr size_t KLongueurMaxParamCalendrier = 4096;

// The value after "?" + name + "=", else after the first "&" + name + "=", up to the next "&"
// or the end; the pair is taken out of the text; URL-decoded when asked. Empty when absent.
std::string ExtraireParametreRequete(const std::string& ANom, std::string& ATexte, bool ADecoder);

// Raises EConvertError for a "param" value that is not hexadecimal.
TypeParametresLienCalendrier LireParametresLienCalendrier(std::string AChaineParametres);

}  // namespace calvane
