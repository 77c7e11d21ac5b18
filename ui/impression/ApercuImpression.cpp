/*
 * Holds the print preview's state and turns typed text into bounded values. Typed zooms and pages
 * go through Entier, then through the same bounds as the buttons' actions, and a message comes
 * back only when the text is no integer. The configuration class keeps a separate document in
 * which the page range is checked against the report and against its other bound.
 */
#include "ui/impression/ApercuImpression.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

namespace calvane {

namespace {

// The result is a view into the caller's text, which must outlive it. The casts to unsigned char
// are needed because std::isspace is undefined for negative values, which accented bytes can give.
std::string_view SansEspaces(std::string_view ATexte) {
  while (!ATexte.empty() && std::isspace(static_cast<unsigned char>(ATexte.front())))
    ATexte.remove_prefix(1);
  while (!ATexte.empty() && std::isspace(static_cast<unsigned char>(ATexte.back())))
    ATexte.remove_suffix(1);
  return ATexte;
}

// A signed decimal integer and nothing else; none for an empty text or one out of range.
std::optional<int32_t> Entier(std::string_view ATexte) {
  ATexte = SansEspaces(ATexte);
  if (ATexte.empty()) return std::nullopt;
  size_t debut = ATexte.front() == '-' || ATexte.front() == '+' ? 1 : 0;
  // Refuses a lone sign, and more than 10 digits so that the int64_t sum cannot overflow. Leading
  // zeros count: 1 written with 11 digits is refused. 2147483648 passes here and is refused by the
  // range test below.
  if (debut == ATexte.size() || ATexte.size() - debut > 10) return std::nullopt;
  int64_t valeur = 0;
  for (size_t i = debut; i < ATexte.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(ATexte[i]))) return std::nullopt;
    valeur = valeur * 10 + (ATexte[i] - '0');
  }
  if (ATexte.front() == '-') valeur = -valeur;
  if (valeur < INT32_MIN || valeur > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(valeur);
}

}  // namespace

// An empty or negative count gives 0 pages but a last page of 1. FNombrePages is declared first,
// so it is ready when FDernierePage reads it.
TApercuImpression::TApercuImpression(int32_t ANombrePages)
    : FNombrePages(std::max(0, ANombrePages)), FDernierePage(std::max(1, FNombrePages)) {}

void TApercuImpression::SetPages(int32_t APremiere, int32_t ADerniere) {
  FPremierePage = APremiere;
  FDernierePage = ADerniere;
}

int32_t TApercuImpression::BornerZoom(int32_t AZoom) {
  if (AZoom < KZoomMin + 1) return KZoomMin;
  return std::min(AZoom, KZoomMax);
}

// Multiplying millimetres by 100 matches the page's unit, so rapport is a plain ratio and the
// second factor of 100 makes it a percentage. A usable width of 190 on a page of 21000 gives
// 0.9047, then 90 once floored, then 89.
int32_t TApercuImpression::ZoomAjuste(double ALargeurUtile, double AHauteurUtile,
                                      double ALargeurPage, double AHauteurPage, bool AAvecHauteur) {
  if (ALargeurPage <= 0 || (AAvecHauteur && AHauteurPage <= 0)) return KZoomMin;
  double rapport = ALargeurUtile * 100 / ALargeurPage;
  if (AAvecHauteur) rapport = std::min(rapport, AHauteurUtile * 100 / AHauteurPage);
  const double zoom = std::floor(rapport * 100) - 1;
  // The negated test also catches a NaN, which, like a value too large, must not reach the
  // conversion to int32_t.
  if (!(zoom < KZoomMax)) return KZoomMax;
  return BornerZoom(static_cast<int32_t>(zoom));
}

// A result above 220 jumps to the maximum: 200 gives 220, but 205 gives 225 and so 240.
void TApercuImpression::ZoomPlus() {
  FZoom += KPasZoom;
  if (FZoom > 220) FZoom = KZoomMax;
}

// The mirror case: 60 gives 40, but 55 gives 35 and so 20.
void TApercuImpression::ZoomMoins() {
  FZoom -= KPasZoom;
  if (FZoom < 40) FZoom = KZoomMin;
}

void TApercuImpression::AllerPage(int32_t APage) {
  // std::clamp needs its upper bound not to be below the lower one, hence the inner max: an empty
  // report stays on page 1.
  FPageCourante = std::clamp(APage, 1, std::max(1, FNombrePages));
}

std::optional<std::string> TApercuImpression::SaisirZoom(const std::string& ATexte) {
  std::string_view texte = ATexte;
  // Whatever follows the first "%" is ignored, so "150% x" reads as 150. An out-of-range integer
  // is no error: "500%" sets 240.
  if (const size_t pourcent = texte.find('%'); pourcent != std::string_view::npos)
    texte = texte.substr(0, pourcent);
  const std::optional<int32_t> zoom = Entier(texte);
  if (!zoom) return KMessageEntierAttendu;
  SetZoom(*zoom);
  return std::nullopt;
}

std::optional<std::string> TApercuImpression::SaisirPage(const std::string& ATexte) {
  std::string_view texte = SansEspaces(ATexte);
  // The prefix is case-sensitive, so "page 3" brings the message, as does "Page 3 sur 5" because
  // of the text after the number.
  if (texte.starts_with("Page")) texte.remove_prefix(4);
  // Trimming again before the cut keeps the space after "Page" from using up one of the 9
  // characters. A longer number is shortened, not refused, then bounded to the last page.
  texte = SansEspaces(texte).substr(0, 9);
  const std::optional<int32_t> page = Entier(texte);
  if (!page) return KMessageEntierAttendu;
  AllerPage(*page);
  return std::nullopt;
}

std::string TApercuImpression::TexteCompteurPages() const {
  return " Page " + std::to_string(FPageCourante) + " sur " + std::to_string(FNombrePages) + " ";
}

std::string TApercuImpression::TexteSaisieInvalide(const std::string& ATexte,
                                                   const std::string& AMessage) {
  return ATexte + " : " + AMessage;
}

TConfigurationApercuImpression::TConfigurationApercuImpression(int32_t ANombrePages,
                                                               int32_t APageCourante,
                                                               int32_t ACopies) {
  FDocument.FNombrePage = std::max(0, ANombrePages);
  FDocument.FPageCourante = APageCourante;
  FDocument.FNombreCopie = std::max(1, ACopies);
  // Must follow the page count, from which it takes the range.
  Toutes();
}

// An empty report gets the range 0 to 0.
void TConfigurationApercuImpression::Toutes() {
  FDocument.FPremierePage = FDocument.FNombrePage > 0 ? 1 : 0;
  FDocument.FDernierePage = FDocument.FNombrePage;
}

void TConfigurationApercuImpression::PageEnCours() {
  FDocument.FPremierePage = FDocument.FDernierePage = FDocument.FPageCourante;
}

// Checked against the current last page, so the order of calls matters: to go from 1–3 to 5–8, set
// the last page first, since 5 is refused while the last is 3.
bool TConfigurationApercuImpression::SetPremierePage(int32_t APage) {
  if (APage < 1 || APage > FDocument.FDernierePage) return false;
  FDocument.FPremierePage = APage;
  return true;
}

bool TConfigurationApercuImpression::SetDernierePage(int32_t APage) {
  if (APage < FDocument.FPremierePage || APage > FDocument.FNombrePage) return false;
  FDocument.FDernierePage = APage;
  return true;
}

void TConfigurationApercuImpression::SetCopies(const std::string& ATexte) {
  const std::string_view texte = SansEspaces(ATexte);
  if (texte.empty() || texte == "0") {
    FDocument.FNombreCopie = 1;
    return;
  }
  // Zero written otherwise, such as "00", and negative numbers leave the copies unchanged, as a
  // text that is no integer does.
  if (const std::optional<int32_t> copies = Entier(texte); copies && *copies > 0)
    FDocument.FNombreCopie = *copies;
}

std::string TConfigurationApercuImpression::TextePageCourante() const {
  return "Page courante (n°" + std::to_string(FDocument.FPageCourante) + ")";
}

}  // namespace calvane
