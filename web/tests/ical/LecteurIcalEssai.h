/*
 * Reads calendar text back with libical, so the tests judge the export by a parser other than the
 * code that wrote it. LireCalendrier walks the events and copies their fields into TEvenementLu,
 * with HeureIcal giving dates as comparable text.
 */
#pragma once

#include <libical/ical.h>

#include <optional>
#include <string>
#include <vector>

namespace calvane {

// The events of a calendar text as an independent reader sees them.
struct TEvenementLu {
  std::string Uid, Resume, Lieu, Description, Debut, Fin;
  // Taken from the start value: true when it is a date without a time.
  bool JourEntier = false;
};

// The hexadecimal text of the UTF-8 bytes, as a link's "param" carries its query.
inline std::string HexadecimalEssai(const std::string& ATexte) {
  static constexpr char kChiffres[] = "0123456789ABCDEF";
  std::string resultat;
  // The unsigned type matters: a UTF-8 byte above 7F could be negative as a plain char and index
  // outside the table. "é", bytes C3 A9, gives "C3A9".
  for (const unsigned char c : ATexte) {
    resultat += kChiffres[c >> 4];
    resultat += kChiffres[c & 0x0F];
  }
  return resultat;
}

inline std::string HeureIcal(icaltimetype ATemps) {
  return ATemps.is_date ? std::string(icaltime_as_ical_string(ATemps)).substr(0, 8)
                        : std::string(icaltime_as_ical_string(ATemps));
}

// Null when libical refuses the text.
inline std::optional<std::vector<TEvenementLu>> LireCalendrier(const std::string& ATexte) {
  icalcomponent* calendrier = icalparser_parse_string(ATexte.c_str());
  if (calendrier == nullptr) return std::nullopt;
  std::vector<TEvenementLu> evenements;
  for (icalcomponent* evenement =
           icalcomponent_get_first_component(calendrier, ICAL_VEVENT_COMPONENT);
       evenement != nullptr;
       evenement = icalcomponent_get_next_component(calendrier, ICAL_VEVENT_COMPONENT)) {
    TEvenementLu lu;
    // An absent property comes back as a null pointer, from which a std::string must not be built;
    // it reads as empty text.
    const auto texte = [](const char* AValeur) {
      return AValeur ? std::string(AValeur) : std::string();
    };
    lu.Uid = texte(icalcomponent_get_uid(evenement));
    lu.Resume = texte(icalcomponent_get_summary(evenement));
    lu.Lieu = texte(icalcomponent_get_location(evenement));
    lu.Description = texte(icalcomponent_get_description(evenement));
    const icaltimetype debut = icalcomponent_get_dtstart(evenement);
    lu.JourEntier = debut.is_date;
    lu.Debut = HeureIcal(debut);
    lu.Fin = HeureIcal(icalcomponent_get_dtend(evenement));
    evenements.push_back(lu);
  }
  // The getters return pointers into this tree, so the fields had to be copied before it is freed.
  icalcomponent_free(calendrier);
  return evenements;
}

}  // namespace calvane
