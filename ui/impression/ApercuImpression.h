#pragma once

// The rules of the administration program's print preview, apart from any window: the zoom and
// its steps, the page shown and the entries typed for them, and the choice of the pages and
// copies to print. The windows draw what these say and pass on what the user types.

#include <cstdint>
#include <optional>
#include <string>

namespace calvane {

// The message of an entry that is not an integer, and its box's title.
inline constexpr const char* KMessageEntierAttendu = "Nombre entier attendu !";
inline constexpr const char* KTitreSaisieInvalide = "Saisie invalide";

// The choice made in the configuration window.
struct TDocumentImprime {
  int32_t FNombrePage = 0;
  int32_t FPremierePage = 0;
  int32_t FDernierePage = 0;
  int32_t FPageCourante = 0;
  int32_t FNombreCopie = 1;
};

class TApercuImpression {
 public:
  static constexpr int32_t KZoomMin = 20;
  static constexpr int32_t KZoomMax = 240;
  static constexpr int32_t KPasZoom = 20;

  // The whole report to print, its first page shown at 100 %.
  explicit TApercuImpression(int32_t ANombrePages);

  int32_t NombrePages() const { return FNombrePages; }
  int32_t PageCourante() const { return FPageCourante; }
  int32_t Zoom() const { return FZoom; }
  int32_t PremierePage() const { return FPremierePage; }
  int32_t DernierePage() const { return FDernierePage; }
  void SetPages(int32_t APremiere, int32_t ADerniere);

  // A zoom within 20..240; below 21 it is 20.
  static int32_t BornerZoom(int32_t AZoom);
  // The zoom at which a page of that size (hundredths of a millimetre) fits the usable area
  // (millimetres): the smaller of the two ratios in percent, less 1, bounded. AVecHauteur false:
  // the width alone.
  static int32_t ZoomAjuste(double ALargeurUtile, double AHauteurUtile, double ALargeurPage,
                            double AHauteurPage, bool AAvecHauteur = true);
  void SetZoom(int32_t AZoom) { FZoom = BornerZoom(AZoom); }
  void ZoomPlus();
  void ZoomMoins();
  bool ZoomPlusActif() const { return FZoom <= 220; }
  bool ZoomMoinsActif() const { return FZoom >= 40; }

  void AllerPage(int32_t APage);
  void PremierePageAffichee() { AllerPage(1); }
  void PagePrecedente() { AllerPage(FPageCourante - 1); }
  void PageSuivante() { AllerPage(FPageCourante + 1); }
  void DernierePageAffichee() { AllerPage(FNombrePages); }
  bool PrecedentesActives() const { return FPageCourante > 1; }
  bool SuivantesActives() const { return FPageCourante < FNombrePages; }

  // The zoom edit's text: what comes before "%", trimmed, as an integer, bounded. The message
  // for a text that is no integer; the zoom then stays.
  std::optional<std::string> SaisirZoom(const std::string& ATexte);
  // The page edit's text: a leading "Page" left out, at most 9 characters read as an integer,
  // bounded to the report. The message for a text that is no integer; the page then stays.
  std::optional<std::string> SaisirPage(const std::string& ATexte);
  std::string TexteZoom() const { return std::to_string(FZoom) + "%"; }
  std::string TextePage() const { return "Page " + std::to_string(FPageCourante); }
  std::string TexteCompteurPages() const;
  // The invalid-entry box's text: the edit's text, " : " and the message.
  static std::string TexteSaisieInvalide(const std::string& ATexte, const std::string& AMessage);

 private:
  int32_t FNombrePages;
  int32_t FPageCourante = 1;
  int32_t FZoom = 100;
  int32_t FPremierePage = 1;
  int32_t FDernierePage = 1;
};

// The configuration window's rules over its document: all pages, the page shown, or a range
// whose bounds are refused outside the report or across each other; the copies.
class TConfigurationApercuImpression {
 public:
  TConfigurationApercuImpression(int32_t ANombrePages, int32_t APageCourante, int32_t ACopies);

  const TDocumentImprime& Document() const { return FDocument; }
  // "Page en cours" and the range are offered only with more than one page.
  bool ChoixPagesActifs() const { return FDocument.FNombrePage > 1; }
  void Toutes();
  void PageEnCours();
  // False when refused, the bound unchanged.
  bool SetPremierePage(int32_t APage);
  bool SetDernierePage(int32_t APage);
  // An empty text or "0" is one copy; another text that is no integer leaves the copies.
  void SetCopies(const std::string& ATexte);
  std::string TextePageCourante() const;

 private:
  TDocumentImprime FDocument;
};

}  // namespace calvane
