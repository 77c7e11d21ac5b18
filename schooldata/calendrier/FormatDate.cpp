/*
 * Expands a display format into a date text by cutting the format into runs of one repeated letter
 * and replacing the d, m and y runs. The length of a run selects between number, short name and
 * long name.
 */
#include "schooldata/calendrier/FormatDate.h"

#include <cstdio>

#include "platform/texte/NomsJours.h"
#include "platform/texte/NomsMois.h"
#include "schooldata/calendrier/MethodesCalendrier.h"

namespace calvane {

namespace {

char EnMinuscule(char ACaractere) {
  return (ACaractere >= 'A' && ACaractere <= 'Z') ? static_cast<char>(ACaractere - 'A' + 'a')
                                                  : ACaractere;
}

std::string Chiffres(int32_t AValeur, int ALargeur) {
  char tampon[16];
  // ALargeur is a minimum width: day 12 at width 1 still gives "12".
  std::snprintf(tampon, sizeof tampon, "%0*d", ALargeur, AValeur);
  return tampon;
}

}  // namespace

std::string FormaterDate(std::string_view AFormat, TDateTime ADate) {
  int32_t annee, mois, jour;
  DecoderDate(ADate, annee, mois, jour);
  std::string texte;
  size_t position = 0;
  while (position < AFormat.size()) {
    const char lettre = EnMinuscule(AFormat[position]);
    size_t longueur = 1;
    while (position + longueur < AFormat.size() &&
           EnMinuscule(AFormat[position + longueur]) == lettre)
      ++longueur;
    switch (lettre) {
      case 'd':
        if (longueur <= 2)
          texte += Chiffres(jour, static_cast<int>(longueur));
        else
          texte += NomJourSemaine(JourDeSemaine(ADate), longueur > 3);
        break;
      case 'm':
        if (longueur <= 2)
          texte += Chiffres(mois, static_cast<int>(longueur));
        else
          texte += NomMois(mois, longueur > 3);
        break;
      case 'y':
        // The second modulo keeps a negative year in 0..99: -5 gives 95. Three letters or more
        // give four digits.
        texte += longueur <= 2 ? Chiffres(((annee % 100) + 100) % 100, 2) : Chiffres(annee, 4);
        break;
      default:
        // Copied from AFormat itself, so the original case survives.
        texte.append(AFormat.substr(position, longueur));
        break;
    }
    position += longueur;
  }
  return texte;
}

}  // namespace calvane
