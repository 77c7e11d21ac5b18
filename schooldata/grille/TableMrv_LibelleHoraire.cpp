/*
 * Finds the hour labels of the grid's slots and converts hours between text and time values. The
 * readers go through ArticleDePlace, which searches the index by place and position, and fall back
 * on an empty value when there is no row. The texts for a slot's start and end also need the slots
 * per day, to treat the day's last boundary apart. Text is read by splitting at the "h", trimming
 * and parsing both halves.
 */
#include "schooldata/grille/TableMrv_LibelleHoraire.h"

#include <cmath>
#include <cstdio>

#include "foundation/temps/CustomTime.h"
#include "foundation/texte/TraceSimple.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// The result is a view into the argument's text, valid only as long as that text. Text made of
// blanks alone gives an empty view.
std::string_view Rogner(std::string_view ATexte) {
  constexpr std::string_view blancs = " \t\r\n\v\f";
  const size_t debut = ATexte.find_first_not_of(blancs);
  if (debut == std::string_view::npos) return {};
  const size_t fin = ATexte.find_last_not_of(blancs);
  return ATexte.substr(debut, fin - debut + 1);
}

// A decimal integer, an optional "+" before it; the value saturates so that
// long digit runs cannot overflow.
bool LireEntier(std::string_view ATexte, uint32_t& AValeur) {
  if (!ATexte.empty() && ATexte.front() == '+') ATexte.remove_prefix(1);
  // Tested after the sign is removed, so a lone "+" is refused like an empty text. AValeur is
  // written only on success.
  if (ATexte.empty()) return false;
  uint32_t valeur = 0;
  for (char c : ATexte) {
    if (c < '0' || c > '9') return false;
    // Past 100000 further digits are checked but no longer added: "1234567" gives 123456.
    valeur = valeur > 100000 ? valeur : valeur * 10 + static_cast<uint32_t>(c - '0');
  }
  AValeur = valeur;
  return true;
}

}  // namespace

TXiLibelleHoraire::TXiLibelleHoraire(const IParametresGrille& AParametresGrille)
    : FParametresGrille(AParametresGrille) {
  // ArticleDePlace searches on these two fields, so its key must fill both.
  FIndexPlace = CreerIndex(true, {"PlaceDansJour", "PositionPlage"});
}

uint32_t TXiLibelleHoraire::ArticleDePlace(uint32_t APlace, TypePositionPlage APosition) {
  TypeLibelleHoraire cle;
  cle.PlaceDansJour = APlace;
  cle.PositionPlage = APosition;
  // A result of 0 means no row, and the readers test for it before calling Donnees.
  return FIndexPlace->ChercherNumero(cle, 2);
}

bool TXiLibelleHoraire::LireLibelle(uint32_t APlace, TypePositionPlage APosition,
                                    TypeLibelleHoraire& ALibelle) {
  const uint32_t numero = ArticleDePlace(APlace, APosition);
  if (numero == 0) {
    // Reset on failure, so the caller never keeps the label of an earlier read.
    ALibelle = TypeLibelleHoraire{};
    return false;
  }
  ALibelle = Donnees(numero);
  return true;
}

TDateTime TXiLibelleHoraire::GetHeure(TypePositionPlage APosition, uint32_t APlace) {
  const uint32_t numero = ArticleDePlace(APlace, APosition);
  // A missing label gives 0, the same value as midnight; LireLibelle tells the two apart.
  return numero ? Donnees(numero).Horaire : 0;
}

std::string TXiLibelleHoraire::GetStrHeure(TypePositionPlage APosition, uint32_t APlace) {
  const uint32_t numero = ArticleDePlace(APlace, APosition);
  return numero ? Donnees(numero).StrHoraire : std::string();
}

bool TXiLibelleHoraire::GetAffichageEcran(TypePositionPlage APosition, uint32_t APlace) {
  const uint32_t numero = ArticleDePlace(APlace, APosition);
  return numero && Donnees(numero).AffichageEcran;
}

bool TXiLibelleHoraire::GetAffichageImpression(TypePositionPlage APosition, uint32_t APlace) {
  const uint32_t numero = ArticleDePlace(APlace, APosition);
  return numero && Donnees(numero).AffichageImpression;
}

std::string TXiLibelleHoraire::StrHeureDebutDePlace(uint32_t APlace) {
  const uint32_t places = FParametresGrille.GetPlacesParJour();
  // The place just after the last slot is the day's closing boundary, and shows the last slot's
  // end.
  if (APlace == places && places > 0) return GetStrHeure(TypePositionPlage::H_Fin, places - 1);
  return GetStrHeure(TypePositionPlage::H_Debut, APlace);
}

std::string TXiLibelleHoraire::StrHeureFinDePlace(uint32_t APlace) {
  const uint32_t places = FParametresGrille.GetPlacesParJour();
  // Elsewhere a slot's end is the next one's start. With 10 slots, place 3 shows the start of 4,
  // while 9 and 10 both show the end of 9.
  if (places > 0 && (APlace + 1 == places || APlace == places))
    return GetStrHeure(TypePositionPlage::H_Fin, places - 1);
  return GetStrHeure(TypePositionPlage::H_Debut, APlace + 1);
}

bool TXiLibelleHoraire::DecomposerStrHoraire(std::string_view AStrHoraire, uint32_t& AHeures,
                                             uint32_t& AMinutes) {
  std::string_view heures = AStrHoraire;
  // Minutes are optional: "8" and "8h" both give 8 and 0, and "8h05" gives 8 and 5. Only the first
  // "h" separates, so a second one makes the minutes unreadable.
  std::string_view minutes = "0";
  const size_t h = AStrHoraire.find('h');
  if (h != std::string_view::npos) {
    heures = AStrHoraire.substr(0, h);
    minutes = AStrHoraire.substr(h + 1);
    if (minutes.empty()) minutes = "0";
  }
  if (LireEntier(Rogner(heures), AHeures) && LireEntier(Rogner(minutes), AMinutes)) return true;
  // The hours may already have been written when the minutes fail, so both are cleared.
  AHeures = 0;
  AMinutes = 0;
  return false;
}

TDateTime TXiLibelleHoraire::HeureDeStrHoraire(std::string_view AStrHoraire) {
  if (AStrHoraire.empty()) return 0;
  uint32_t heures = 0;
  uint32_t minutes = 0;
  // The result is not tested because a failed read leaves both figures at 0, so unreadable text is
  // encoded as 0 hours 0 minutes.
  DecomposerStrHoraire(AStrHoraire, heures, minutes);
  // Every hour above 23 is a whole day; minutes above 59 are refused alike.
  return TCustomTime::EncoderHeures(static_cast<uint16_t>(std::min<uint32_t>(heures, 24)),
                                    static_cast<uint16_t>(std::min<uint32_t>(minutes, 60)));
}

std::string TXiLibelleHoraire::StrHoraireDeHeure(TDateTime AHeure) {
  const int32_t minutes = TCustomTime::DateTimeEnMinutes(AHeure);
  char texte[32];
  std::snprintf(texte, sizeof texte, "%02d%s%02d", minutes / 60,
                std::string(kSymboleHeures).c_str(), minutes % 60);
  return texte;
}

std::string TXiLibelleHoraire::HeureEnChaine(TDateTime AHeure) {
  const int32_t minutes = TCustomTime::DateTimeEnMinutes(AHeure);
  char texte[16];
  // The remainder by 100 holds the hours to two digits; 510 minutes give "08:30".
  std::snprintf(texte, sizeof texte, "%02d:%02d", (minutes / 60) % 100, minutes % 60);
  return texte;
}

int32_t TXiLibelleHoraire::TableauxLibelles(std::vector<TypeLibelleHoraire>& ADebuts,
                                            std::vector<TypeLibelleHoraire>& AFins) {
  // One entry more than the slots per day, so that a label placed on the closing boundary has its
  // own.
  const uint32_t taille = FParametresGrille.GetPlacesParJour() + 1;
  ADebuts.assign(taille, TypeLibelleHoraire{});
  AFins.assign(taille, TypeLibelleHoraire{});
  int32_t ignores = 0;
  const int32_t nombre = FIndexPlace->Nombre();
  // Ranks in the index start at 1.
  for (int32_t rang = 1; rang <= nombre; ++rang) {
    const uint32_t numero = FIndexPlace->NumeroParRang(rang);
    const TypeLibelleHoraire& libelle = Donnees(numero);
    // A row beyond the arrays would be written outside them, so it is traced, counted in the
    // result and skipped. Places without a row keep an empty label.
    if (libelle.PlaceDansJour >= taille) {
      ++ignores;
      TTraceSimple::Tracer(
          "Anomalies",
          "Libellé horaire hors de la grille : place " + std::to_string(libelle.PlaceDansJour), 1);
      continue;
    }
    (libelle.PositionPlage == TypePositionPlage::H_Debut ? ADebuts : AFins)[libelle.PlaceDansJour] =
        libelle;
  }
  return ignores;
}

std::unique_ptr<TXiLibelleHoraire> TXiLibelleHoraire::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiLibelleHoraire>(ParametresDeBase<TParametresGrille>(ABase));
}

}  // namespace calvane
