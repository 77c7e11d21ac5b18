/*
 * Runs a report from its printable objects to finished pages: it lays blocks on each page, adds
 * headers, footers and page numbers, and reports errors to the user. GenererPages prepares the
 * target and the unit converter, then Generer runs ImprimerSource for each source, whose loop asks
 * each printable for a block size, reserves the block with GetBloc, prints it and gives it back
 * with ReleaseBloc. A single block object is shared, so each reservation must be released before
 * the next. NouvellePage, CalculerGeometriePage, DebuterPage and TerminerPage share the page
 * origin, page size and free positions, and depend on being called in that order.
 */
#include "printing/moteur/ImpressionMecanisme.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "foundation/temps/CustomTime.h"
#include "platform/dessin/PageEnregistree.h"
#include "printing/moteur/ImpressionExceptions.h"
#include "shared/messages/I_MessageSimple.h"
#include "shared/proprietes/SauvegardeurProprietes.h"

namespace calvane {

namespace {

// Keeps a canvas font and puts it back, also when the drawing fails.
class TFontSauvegarde {
 public:
  // The guard keeps a reference to the canvas and a copy of its font, so the canvas has to outlive
  // the guard.
  explicit TFontSauvegarde(TCanvas& ACanvas) : FCanvas(ACanvas), FFontSauvegarde(ACanvas.Font) {}
  ~TFontSauvegarde() { FCanvas.Font = FFontSauvegarde; }
  // A copied guard would put the font back a second time, at a moment nobody expects, so copying
  // is ruled out.
  TFontSauvegarde(const TFontSauvegarde&) = delete;
  TFontSauvegarde& operator=(const TFontSauvegarde&) = delete;

 private:
  TCanvas& FCanvas;
  TPolice FFontSauvegarde;
};

// "dd/mm/yyyy hh:mm" of a date-time (days since 30 December 1899).
std::string FormaterDateHeure(TDateTime AMoment) {
  // Rounding down rather than towards zero keeps the time part between 0 and 1 for dates before
  // the origin too.
  const double jours = std::floor(static_cast<double>(AMoment));
  int64_t minutes = std::llround((static_cast<double>(AMoment) - jours) * 1440.0);
  int64_t nombre = static_cast<int64_t>(jours);
  // Rounding to the minute can reach a full day: 23:59:40 gives 1439.67 minutes, rounded to 1440,
  // which becomes 00:00 of the next day instead of "24:00".
  if (minutes >= 1440) {
    minutes -= 1440;
    ++nombre;
  }
  // Civil date from the days since 1970-01-01 (25569 days after the origin).
  const int64_t z = nombre - 25569 + 719468;
  // Days are counted from 1 March of year 0 and cut into eras of 400 years, 146097 days each.
  // Taking 146096 off a negative count makes the integer division round down, so the day within
  // the era is never negative.
  const int64_t ere = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t jourEre = z - ere * 146097;
  // The year within the era starts on 1 March, which puts the leap day at its end. For 1 January
  // 1970, z is 719468: era 4, day 135080 of the era, year 369 of the era, day 306 of that year.
  const int64_t anneeEre = (jourEre - jourEre / 1460 + jourEre / 36524 - jourEre / 146096) / 365;
  const int64_t jourAnnee = jourEre - (365 * anneeEre + anneeEre / 4 - anneeEre / 100);
  // Months are numbered from March as 0. Day 306 gives mp 10, day 1 and month 1; as January and
  // February belong to the next civil year, the year is 369 + 1600 + 1 = 1970.
  const int64_t mp = (5 * jourAnnee + 2) / 153;
  const int64_t jour = jourAnnee - (153 * mp + 2) / 5 + 1;
  const int64_t mois = mp < 10 ? mp + 3 : mp - 9;
  const int64_t annee = anneeEre + ere * 400 + (mois <= 2 ? 1 : 0);
  char texte[32];
  std::snprintf(texte, sizeof texte, "%02d/%02d/%04d %02d:%02d", static_cast<int>(jour),
                static_cast<int>(mois), static_cast<int>(annee), static_cast<int>(minutes / 60),
                static_cast<int>(minutes % 60));
  return texte;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TImprimable

TImprimable::TImprimable(TRapport& ARapport)
    : FRapport(&ARapport), FOptions(std::make_unique<TOptionsImprimable>()) {
  // The report keeps the raw pointer and deletes it in its destructor, so a printable still
  // registered there must have been created with new.
  ARapport.AjouterImprimable(this);
}

TImprimable::~TImprimable() {
  LibererDonnees();
  // Leaving the list also clears the report's current printable if it is this one, so no pointer
  // to the destroyed object stays behind in either place.
  if (FRapport != nullptr) FRapport->RetirerImprimable(this);
  FRapport = nullptr;
  FSourceImprimable = nullptr;
}

void TImprimable::CalculerTailleBloc(bool, bool, TSize& ATailleBloc,
                                     TypePositionnementBloc& APositionnementBloc) {
  // By default one block fills the whole page, and the flag makes the page loop keep the block's
  // full height as used instead of pulling the free line up to the end of the drawing.
  APositionnementBloc = impActionForcerUtilisationTotalBloc;
  ATailleBloc = FRapport->DecoupageRegulierDeLaPage(1, 1, &FOptions->FGouttieresBlocs);
}

void TImprimable::InitialiserImpression() {
  FRapport->InitProgression(0);
  LibererDonnees();
}

// Says whether pending carry-overs are to be printed now. Delegated ones are never printed here.
// Under the two modes tested first they may be printed while data remains; under other modes they
// wait until the data is used up, and impRenvoisAucun never prints them.
bool TImprimable::DoitImprimerRenvois() {
  if (!AvecRenvoisEnAttente() || FOptions->FRenvoisSontDelegues) return false;
  const TypeGestionRenvoisImp gestion = FOptions->FGestionRenvois;
  return gestion == TypeGestionRenvoisImp::impRenvoisSousBloc ||
         gestion == TypeGestionRenvoisImp::impRenvoisApresPage ||
         (DonneesEpuisees() && gestion != TypeGestionRenvoisImp::impRenvoisAucun);
}

// This is the condition of the page loop: running out of data does not end it while carry-overs
// are pending that this object has to print itself.
bool TImprimable::ContinuerImpression() {
  return !DonneesEpuisees() || (AvecRenvoisEnAttente() && !FOptions->FRenvoisSontDelegues);
}

void TImprimable::LireOptions(const TProprietes& AProprietes) {
  FOptions->LireProps(*AProprietes.GetAvecException("OptionsImprimable").EnProprietes());
}

void TImprimable::EcrireOptions(TProprietes& AProprietes) const {
  // An empty property set is added first and then fetched back by name, so the options are written
  // into the object that AProprietes holds.
  AProprietes.Ajouter("OptionsImprimable", TypeValeurProp(std::make_unique<TProprietes>()));
  FOptions->EcrireProps(*AProprietes.Get("OptionsImprimable", static_cast<TProprietes*>(nullptr)));
}

void TImprimable::NouveauDocument(int32_t, std::string& ANomDocument) {
  ANomDocument.clear();
}

TPrinterOrientation TImprimable::GetOrientationCourante() {
  // The orientation saved at the start of the run is returned, not the one in the report's
  // options, because NouvellePage overwrites the latter with each printable's own. A printable
  // without a preference thus returns to the report's orientation after one that turned the page.
  return FRapport->SauvegardeOrientation();
}

void TImprimable::SetOptions(std::unique_ptr<TOptionsImprimable> AOptions) {
  // A null argument is ignored, as the other methods dereference FOptions without a test.
  if (AOptions && AOptions != FOptions) FOptions = std::move(AOptions);
}

bool TImprimable::GetEstFormatA4() const {
  return FRapport->EstFormatA4();
}

void TImprimable::AffecterPoliceParDefaut(TBlocImpression& ABloc) const {
  TPolice& police = ABloc.Canvas().Font;
  // A negative font height asks for a character height without the internal leading, as in the
  // Windows font convention. This is why AjusterHauteurCellule takes the absolute value.
  police.Hauteur = -FOptions->FPolice.TailleSouhaiteeEnPixels(0);
  police.Nom = FOptions->FPolice.FNom;
  police.Style = 0;
  police.Couleur = clBlack;
}

TRect TImprimable::RectReduitDesMarges(const TRect& ARect, bool AReductionHorizontal,
                                       bool AReductionVertical) const {
  TRect rect = ARect;
  const TMarges& marges = FOptions->FMargesTexte;
  if (AReductionHorizontal) {
    rect.Right -= marges.DroiteEnPixels();
    rect.Left += marges.GaucheEnPixels();
    // Margins wider than the rectangle give an empty one, never an inverted one: from 0 to 10 with
    // margins of 8 on both sides, Left is 8 and Right goes from 2 back to 8. The text methods test
    // for this and then draw nothing.
    rect.Right = std::max(rect.Right, rect.Left);
  }
  if (AReductionVertical) {
    rect.Top += marges.HautEnPixels();
    rect.Bottom -= marges.BasEnPixels();
    rect.Bottom = std::max(rect.Bottom, rect.Top);
  }
  return rect;
}

void TImprimable::ReduireRect(TRect& ARect, double ATauxReduction) {
  const int32_t dx = ArrondiImp((1 - ATauxReduction) * ARect.Width() / 2);
  ARect.Left += dx;
  ARect.Right -= dx;
  ARect.Right = std::max(ARect.Right, ARect.Left);
  const int32_t dy = ArrondiImp(ARect.Height() * (1 - ATauxReduction) / 2);
  ARect.Top += dy;
  ARect.Bottom -= dy;
  ARect.Bottom = std::max(ARect.Bottom, ARect.Top);
}

void TImprimable::EcrireTexteAvecMarges(TCanvas& ACanvas, const TRect& ARect,
                                        std::string_view ATexte, int32_t AAlignHoriz,
                                        int32_t AAlignVert, bool ACouperSiDepasse,
                                        std::string_view ATexteCoupure) const {
  const TRect rect = RectReduitDesMarges(ARect, true, true);
  if (rect.Top < rect.Bottom && rect.Left < rect.Right)
    TDessinImp::EcrireTexte(ACanvas, rect, ATexte, AAlignHoriz, AAlignVert, ACouperSiDepasse,
                            ATexteCoupure);
}

void TImprimable::EcrireTexteAjusteAvecMarges(TCanvas& ACanvas, const TRect& ARect,
                                              std::string_view ATexte, int32_t ATailleMin,
                                              int32_t AAlignHoriz, int32_t AAlignVert,
                                              bool ACouperSiDepasse,
                                              std::string_view ATexteCoupure) const {
  // A minimum size of 0 stands for the minimum of the printable's own font options.
  const TRect rect = RectReduitDesMarges(ARect, true, true);
  if (rect.Top < rect.Bottom && rect.Left < rect.Right)
    TDessinImp::EcrireTexteAjuste(
        ACanvas, rect, ATexte, ATailleMin == 0 ? FOptions->FPolice.TailleMinEnPixels() : ATailleMin,
        AAlignHoriz, AAlignVert, ACouperSiDepasse, ATexteCoupure);
}

void TImprimable::EcrireTexteVerticalAjusteAvecMarges(TCanvas& ACanvas, const TRect& ARect,
                                                      std::string_view ATexte, int32_t ATailleMin,
                                                      int32_t AAlignHoriz, int32_t AAlignVert,
                                                      bool ACouperSiDepasse,
                                                      std::string_view ATexteCoupure) const {
  const TRect rect = RectReduitDesMarges(ARect, true, true);
  if (rect.Top < rect.Bottom && rect.Left < rect.Right)
    TDessinImp::EcrireTexteVerticalAjuste(
        ACanvas, rect, ATexte, ATailleMin == 0 ? FOptions->FPolice.TailleMinEnPixels() : ATailleMin,
        AAlignHoriz, AAlignVert, ACouperSiDepasse, ATexteCoupure);
}

void TImprimable::AjusterHauteurCellule(TBlocImpression& ABloc, double AFacteur) const {
  const int32_t marges =
      FOptions->FMargesTexte.HautEnPixels() + FOptions->FMargesTexte.BasEnPixels();
  // The factor applies to text and margins together and counts as 1 when it is smaller. With a
  // font height of -20, margins of 4 in all and a factor of 1.2, the cell is 28.8 high, rounded to
  // 29.
  ABloc.SetHauteurCellule(static_cast<int32_t>(std::floor(
      std::max(AFacteur, 1.0) * (std::abs(ABloc.Canvas().Font.Hauteur) + marges) + 0.5)));
}

// ---------------------------------------------------------------------------------------------
// TRapport: objects and properties

TRapport::TRapport()
    : FBloc(std::make_unique<TBlocImpression>()),
      FReservationRectsNumeroPage(std::make_unique<TReservationRectsNumeroPage>()),
      FRepartiteurBloc(std::make_unique<TRepartiteurBloc>()),
      FOptions(std::make_unique<TOptionsRapport>()),
      FHorloge([] { return TUtilitaireDateTime::Maintenant(); }) {
  // GetOrientationCourante can be asked before any run, so the saved orientation starts equal to
  // the one in the options.
  FSauvegardeOrientation = FOptions->FOrientation;
}

TRapport::~TRapport() {
  // Each printable takes itself out of the list as it goes.
  const std::vector<TImprimable*> imprimables = FImprimables;
  // The loop walks a copy because each deletion erases an entry from FImprimables, which would
  // invalidate the iterators of a loop over the list itself.
  for (TImprimable* imprimable : imprimables) delete imprimable;
  FSourcesImprimable.clear();
  FListeCanevasPages.clear();
  FListePages.clear();
  FCanvasTampon.reset();
  FMetafileTampon.reset();
  SetConvertisseurUnites(nullptr);
}

void TRapport::SetOptions(std::unique_ptr<TOptionsRapport> AOptions) {
  if (AOptions && AOptions != FOptions) FOptions = std::move(AOptions);
}

void TRapport::SetRepartiteurBloc(std::unique_ptr<TRepartiteurBloc> ARepartiteur) {
  if (ARepartiteur) FRepartiteurBloc = std::move(ARepartiteur);
}

void TRapport::SetCibleRapport(TCibleRapport* ACible, TypeCibleRapport ATypeCible) {
  // The target is only borrowed: the report does not delete it, so it has to stay alive while the
  // report uses it.
  FCibleCourante = ACible;
  FTypeCibleCourante = ATypeCible;
}

int32_t TRapport::AjouterSourceImprimable(std::unique_ptr<TSourceImprimable> ASource) {
  FSourcesImprimable.push_back(std::move(ASource));
  return static_cast<int32_t>(FSourcesImprimable.size()) - 1;
}

void TRapport::AjouterImprimable(TImprimable* AImprimable) {
  // An object is listed once at most; a duplicate would be printed twice and deleted twice.
  if (std::find(FImprimables.begin(), FImprimables.end(), AImprimable) == FImprimables.end())
    FImprimables.push_back(AImprimable);
}

void TRapport::RetirerImprimable(TImprimable* AImprimable) {
  std::erase(FImprimables, AImprimable);
  if (FImprimableCourant == AImprimable) FImprimableCourant = nullptr;
}

// Page numbers start at 1 while the list starts at 0; a number out of range gives null.
TMetafile* TRapport::PageApercu(int32_t ANumero) const {
  if (ANumero < 1 || ANumero > NumeroDernierePage()) return nullptr;
  return FListePages[ANumero - 1].get();
}

TMetafile* TRapport::PageApercuParOrdre(int32_t ANumero) const {
  if (FCibleCourante == nullptr) return nullptr;
  // Here the number is a rank in the reading order of the documents, not a page number. If the
  // first document holds pages 1 and 3 and the second page 2, the order is 1, 3, 2 and rank 2
  // returns page 3.
  const std::vector<int32_t> pages = FCibleCourante->ListeDocuments().PagesParOrdre();
  if (ANumero < 1 || ANumero > static_cast<int32_t>(pages.size())) return nullptr;
  return PageApercu(pages[ANumero - 1]);
}

// Null can also come back for a valid number: ValiderGenerationPage destroys the canvases but
// keeps their places in the list.
TCanvas* TRapport::CanvasApercu(int32_t ANumero) const {
  if (ANumero < 1 || ANumero > static_cast<int32_t>(FListeCanevasPages.size())) return nullptr;
  return FListeCanevasPages[ANumero - 1].get();
}

TImprimable* TRapport::Imprimable(int32_t AIndice) const {
  if (AIndice < 0 || AIndice >= NombreImprimables()) return nullptr;
  return FImprimables[AIndice];
}

TCanvas* TRapport::CanevasCourant() const {
  // While a page is being composed for several copies, drawing goes to the buffer; only once the
  // buffer is gone does the page's own canvas become current.
  if (FCanvasTampon) return FCanvasTampon.get();
  if (FListeCanevasPages.empty()) return nullptr;
  return FListeCanevasPages.back().get();
}

// ---------------------------------------------------------------------------------------------
// TRapport: progress

void TRapport::InitProgression(int32_t AMax) {
  if (!FProgression) return;
  FProgression->SetValeurMin(0);
  FProgression->SetValeur(0);
  FProgression->SetValeurMax(static_cast<uint32_t>(std::max(AMax, 0)));
}

void TRapport::Progresser(int32_t AVariation) {
  if (!FProgression) return;
  // Cancelling works through this exception: it unwinds the page loop up to GenererPages, which
  // frees the pages, and TExceptionImpression::Traiter then accepts it without a message.
  if (FProgression->GetInterrompu()) throw EExceptionImpressionInterruption();
  // Negative steps become 0, as the cast to unsigned would turn -1 into 4294967295.
  FProgression->Progresser(static_cast<uint32_t>(std::max(AVariation, 0)));
}

void TRapport::TextInfoProgression(const std::string& ATextInfo) {
  if (FProgression) FProgression->SetTexteInfo(ATextInfo);
}

void TRapport::TitreInfoProgression(const std::string& ATextTitre) {
  if (FProgression) FProgression->SetChangeTitre(ATextTitre);
}

void TRapport::MasquerProgression() {
  if (FProgression) FProgression->Masquer();
}

void TRapport::AfficherProgression() {
  if (FProgression) FProgression->Afficher();
}

// ---------------------------------------------------------------------------------------------
// TRapport: options

bool TRapport::LireOptions(const TProprietes& AProprietes) {
  FOptions->LireProps(*AProprietes.GetAvecException("OptionsRapport").EnProprietes());
  // Printables are matched by their rank in the list, starting at "Imprimable1". They have to be
  // registered in the same order when options are read as when they were written.
  for (int32_t indice = 0; indice < NombreImprimables(); ++indice)
    FImprimables[indice]->LireOptions(
        *AProprietes.GetAvecException("Imprimable" + std::to_string(indice + 1)).EnProprietes());
  return true;
}

// A failure is reported by returning false, and entries added before it stay in AProprietes.
// LireOptions, by contrast, lets its exceptions through.
bool TRapport::EcrireOptions(TProprietes& AProprietes) {
  try {
    AProprietes.Ajouter("OptionsRapport", TypeValeurProp(std::make_unique<TProprietes>()));
    FOptions->EcrireProps(*AProprietes.Get("OptionsRapport", static_cast<TProprietes*>(nullptr)));
    for (int32_t indice = 0; indice < NombreImprimables(); ++indice) {
      const std::string nom = "Imprimable" + std::to_string(indice + 1);
      AProprietes.Ajouter(nom, TypeValeurProp(std::make_unique<TProprietes>()));
      FImprimables[indice]->EcrireOptions(
          *AProprietes.Get(nom, static_cast<TProprietes*>(nullptr)));
    }
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// TRapport: lifecycle

void TRapport::GenererPages() {
  if (FCibleCourante == nullptr) throw EExceptionImpression("Aucune cible pour l'impression");
  // The target is configured before it creates the unit converter, and the converter has to be in
  // place before Generer, whose layout converts every margin and font size to pixels.
  ConfigurerCible();
  SetConvertisseurUnites(nullptr);
  SetConvertisseurUnites(FCibleCourante->CreerConvertisseur());
  FGenerationEnCours = true;
  try {
    Generer(false);
    FGenerationEnCours = false;
  } catch (...) {
    // A failed run leaves no partial pages: pages, converter and the target's documents are
    // cleared before the exception goes on. After a successful run the converter is kept, since
    // AffecterPageDansStreamImage still needs it.
    LibererPages();
    SetConvertisseurUnites(nullptr);
    FGenerationEnCours = false;
    throw;
  }
}

void TRapport::LibererPages() {
  FListeCanevasPages.clear();
  FListePages.clear();
  FCanvasTampon.reset();
  FMetafileTampon.reset();
  SetConvertisseurUnites(nullptr);
  if (FCibleCourante != nullptr) {
    FCibleCourante->LibererPagesCible();
    // The documents refer to pages by number, so they are emptied together with the page list;
    // otherwise their numbers would point at pages that are gone.
    FCibleCourante->ListeDocuments().Clear();
  }
  FImprimableCourant = nullptr;
}

void TRapport::ValiderGenerationPage() {
  // Only the canvases are destroyed, not their entries, so ranks still match those of FListePages.
  // Nothing can be drawn on these pages afterwards, which is why the page numbers are printed
  // before, at the end of Generer.
  for (auto& canvas : FListeCanevasPages) canvas.reset();
}

void TRapport::LancerApercu() {
  FEstApercu = true;
  if (FCibleCourante != nullptr) FCibleCourante->LancerApercu();
  ValiderGenerationPage();
}

void TRapport::LibererApercu() {
  FEstApercu = false;
  if (FCibleCourante != nullptr) FCibleCourante->LibererApercu();
}

void TRapport::SetRangePage(int32_t APremierePage, int32_t ADernierePage) {
  if (FCibleCourante == nullptr) return;
  FCibleCourante->ListeDocuments().SetPremierePage(APremierePage);
  FCibleCourante->ListeDocuments().SetDernierePage(ADernierePage);
}

bool TRapport::Lancer() {
  if (FCibleCourante == nullptr) return false;
  return FCibleCourante->Lancer();
}

void TRapport::ConfigurerCible() {
  if (FCibleCourante != nullptr) FCibleCourante->ConfigurerCible();
  const int32_t petit = std::min(FTaillePapier.cx, FTaillePapier.cy);
  const int32_t grand = std::max(FTaillePapier.cx, FTaillePapier.cy);
  // The sides are sorted first, so the result does not depend on how the paper was turned before:
  // 2970 by 2100 becomes 2100 by 2970 in portrait, and an already upright sheet is left as it is.
  FTaillePapier = FOptions->FOrientation == TPrinterOrientation::poPortrait ? TSize{petit, grand}
                                                                            : TSize{grand, petit};
}

bool TRapport::EstFormatA4() const {
  // Sizes are compared in tenths of a millimetre with a tolerance of 10 mm. The width is tested
  // against the short side, so an A4 sheet in landscape does not pass. US Letter, about 2159 by
  // 2794, fails on its height, which is 176 off.
  return std::abs(FTaillePapier.cy - 2970) <= 100 && std::abs(FTaillePapier.cx - 2100) <= 100;
}

bool TRapport::EstFormatEnveloppeAutorise() const {
  return FCibleCourante != nullptr &&
         (FTypeCibleCourante == TypeCibleRapport::impCibleImprimante ||
          FTypeCibleCourante == TypeCibleRapport::impCiblePDF) &&
         FOptions->FOrientation == TPrinterOrientation::poPortrait && EstFormatA4();
}

void TRapport::EffacerPageComplete() {
  TCanvas* canvas = CanevasCourant();
  if (canvas == nullptr) return;
  const TSize resolution = ConvertisseurUnites().PixelsPerInchPrinter();
  // Tenths of a millimetre divided by 100 are centimetres, and the long constant is the number of
  // inches in one. At 600 dots per inch, 2100 gives 21 cm, then 8.27 inches, then 4960 pixels
  // after rounding down.
  const auto pixels = [](int32_t ADixiemes, int32_t AResolution) {
    return static_cast<int32_t>(
        std::floor(ADixiemes / 100.0 * AResolution * 0.39370078740157480316));
  };
  TDessinImp::PeindreRect(
      *canvas,
      {0, 0, pixels(FTaillePapier.cx, resolution.cx), pixels(FTaillePapier.cy, resolution.cy)},
      clWhite);
}

bool TRapport::AffecterPageDansStreamImage(int32_t ANumeroPage, std::vector<uint8_t>& AFluxImage,
                                           bool) const {
  // The cast also yields null for a null pointer, so an unknown page number and a page of another
  // kind are both answered with false, and AFluxImage is left untouched.
  const auto* page = dynamic_cast<const TPageEnregistree*>(PageApercu(ANumeroPage));
  if (page == nullptr) return false;
  const TConvertisseurUnitesImp& convertisseur = ConvertisseurUnites();
  AFluxImage = page->EnPng(convertisseur.PixelsEnPixelsEcranX(page->Taille().cx),
                           convertisseur.PixelsEnPixelsEcranY(page->Taille().cy));
  return true;
}

// ---------------------------------------------------------------------------------------------
// TRapport: blocks

TBlocImpression* TRapport::GetBloc(const TGouttieres* AGouttieres, TSize ATailleBloc,
                                   bool AForceAGauche) {
  // There is one block object for the whole report, so a second request before ReleaseBloc would
  // move the block under its first user.
  if (FBlocEstReserve) throw EExceptionImpression("Bloc verrouillé demandé pour impression");
  // Both positions are kept before they change, so that ReleaseBloc can undo the reservation if
  // nothing gets printed.
  FAnciennePosBlocLibre = FPosBlocLibre;
  FAnciennePosLigneLibreY = FPosLigneLibreY;
  const int32_t goutHorizontale = AGouttieres != nullptr ? AGouttieres->HorizontalEnPixels() : 0;
  const int32_t goutVerticale = AGouttieres != nullptr ? AGouttieres->VerticalEnPixels() : 0;
  const int32_t droite = FOriginePage.X + FTaillePage.cx;
  const int32_t bas = FOriginePage.Y + FTaillePage.cy;
  TRect rect;
  // A gutter is added only between blocks, never against the left or top edge of the page. On a
  // 1000 wide page with origin 0 and gutters of 10, blocks 300 wide start at 0, 310 and 620; a
  // fourth would end at 1230 and goes to the next row.
  rect.Left = FPosBlocLibre.X + (FPosBlocLibre.X > FOriginePage.X ? goutHorizontale : 0);
  rect.Top = FPosBlocLibre.Y + (FPosBlocLibre.Y > FOriginePage.Y ? goutVerticale : 0);
  rect.Right = rect.Left + ATailleBloc.cx;
  rect.Bottom = rect.Top + ATailleBloc.cy;
  if (AForceAGauche || rect.Right > droite || rect.Bottom > bas) {
    rect.Left = FOriginePage.X;
    // The new row starts below the lowest block placed so far. If the block does not fit there
    // either, the page is full for this size: null is returned and the free positions stay
    // unchanged.
    rect.Top = FPosLigneLibreY + (FPosLigneLibreY > FOriginePage.Y ? goutVerticale : 0);
    rect.Right = rect.Left + ATailleBloc.cx;
    rect.Bottom = rect.Top + ATailleBloc.cy;
    if (rect.Right > droite || rect.Bottom > bas) {
      // -1 marks that there is no reservation to undo.
      FAnciennePosLigneLibreY = -1;
      return nullptr;
    }
    // Y takes the old free line, without the gutter, because the next block of the row adds the
    // gutter itself. With the first row ending at 200, this block starts at 210 and so does its
    // right neighbour; storing 210 would push the neighbour down to 220.
    FPosBlocLibre = {rect.Right, FPosLigneLibreY};
    FPosLigneLibreY = rect.Bottom;
  } else {
    FPosBlocLibre.X = rect.Right;
    // A row is as high as its highest block, so a low block after a high one must not pull the
    // free line up.
    FPosLigneLibreY = std::max(FPosLigneLibreY, rect.Bottom);
  }
  TCanvas* canvas = CanevasCourant();
  if (canvas == nullptr) throw EExceptionImpression("Bloc demandé sans page");
  // The canvas is shared by all blocks of the page, so clipping left from an earlier block has to
  // go before this one is drawn.
  canvas->SupprimerDecoupage();
  FBloc->Reset(*canvas, rect);
  FBlocEstReserve = true;
  return FBloc.get();
}

void TRapport::ReleaseBloc(TBlocImpression*& ABloc, bool AEstResteVierge) {
  FBlocEstReserve = false;
  // The caller's pointer is cleared because the block object lives on and will be handed out again
  // elsewhere. Anything needed from the block has to be read before this call.
  ABloc = nullptr;
  // A block left blank gives its place back, so the next one is laid at the same position. The
  // test for -1 stops an undo from bringing back positions saved before the page was reset.
  if (AEstResteVierge && FAnciennePosLigneLibreY != -1) {
    FPosBlocLibre = FAnciennePosBlocLibre;
    FPosLigneLibreY = FAnciennePosLigneLibreY;
  } else {
    FAnciennePosLigneLibreY = -1;
  }
}

void TRapport::AppliquerBlocAdaptatif(const TBlocImpression& ABloc) {
  FPosLigneLibreY = ABloc.PremierPixelYLibre();
}

TSize TRapport::TailleLibrePage() const {
  // The width is that of the whole page, only the height is what remains. With an origin at 50, a
  // height of 900 and a free line at 350, 600 is left.
  return {FTaillePage.cx, FTaillePage.cy + FOriginePage.Y - FPosLigneLibreY};
}

TSize TRapport::DecoupageRegulier(int32_t ANbBlocsX, int32_t ANbBlocsY, TSize ATaille,
                                  const TGouttieres* AGouttieres) {
  const int32_t goutHorizontale = AGouttieres != nullptr ? AGouttieres->HorizontalEnPixels() : 0;
  const int32_t goutVerticale = AGouttieres != nullptr ? AGouttieres->VerticalEnPixels() : 0;
  // Gutters lie between blocks, so there is one fewer than blocks. For a width of 1000, three
  // blocks and a gutter of 10, each gets (1000 - 20) / 3 = 326; rounding down makes sure they all
  // fit, and the lower limit of 1 avoids a division by zero.
  return {(ATaille.cx - goutHorizontale * (ANbBlocsX - 1)) / std::max(1, ANbBlocsX),
          (ATaille.cy - goutVerticale * (ANbBlocsY - 1)) / std::max(1, ANbBlocsY)};
}

TSize TRapport::DecoupageRegulierDeLaPage(int32_t ANbBlocsX, int32_t ANbBlocsY,
                                          const TGouttieres* AGouttieres) const {
  return DecoupageRegulier(ANbBlocsX, ANbBlocsY, FTaillePage, AGouttieres);
}

// ---------------------------------------------------------------------------------------------
// TRapport: pages

void TRapport::NouvellePage(bool APremierePage) {
  // With APremierePage the caller is in charge: the previous page is not closed here and
  // DebuterPage is not called, so it must do both where needed. A target must be set, as it is
  // used without a test.
  if (!FListePages.empty() && !APremierePage) TerminerPage();
  bool changee = false;
  if (FImprimableCourant != nullptr) {
    const TPrinterOrientation orientation = FImprimableCourant->GetOrientationCourante();
    changee = orientation != FOptions->FOrientation;
    FOptions->FOrientation = orientation;
    // The target is turned before the page is created, so that the metafile is made in the
    // printable's orientation.
    FCibleCourante->OrienterCible(orientation);
  }
  std::unique_ptr<TMetafile> page;
  std::unique_ptr<TCanvas> canvas;
  FCibleCourante->CreerMetafileEtCanvas(page, canvas);
  FListePages.push_back(std::move(page));
  FListeCanevasPages.push_back(std::move(canvas));
  // The geometry follows once the page exists, because it measures text on the current canvas, and
  // before DebuterPage, which copies the geometry into the new page.
  if (changee) CalculerGeometriePage();
  if (!APremierePage) DebuterPage();
}

void TRapport::SupprimerDernierePage() {
  if (FListePages.empty()) return;
  FCanvasTampon.reset();
  FMetafileTampon.reset();
  // Both lists lose their last entry together, which keeps page numbers and canvases in step.
  FListeCanevasPages.pop_back();
  FListePages.pop_back();
}

void TRapport::ReinitialiserPositionsLibres() {
  FPosBlocLibre = FOriginePage;
  FPosLigneLibreY = FOriginePage.Y;
  FAnciennePosLigneLibreY = -1;
}

void TRapport::CalculerGeometriePage() {
  const bool entete = FOptions->EnTetePagePresente();
  const int32_t hauteurEntete = entete ? FOptions->FPoliceEntete.TailleSouhaiteeEnPixels() : 0;
  const int32_t hauteurPied = FOptions->FPolicePied.TailleSouhaiteeEnPixels();
  FOptions->FTaillesEnteteEtPied.FUnite = TypeUniteImp::impPixel;
  // The header height is stored as the top value and the footer height as the bottom one, in
  // pixels; TerminerPage reads the header height back through HautEnPixels.
  FOptions->FTaillesEnteteEtPied.FValeurs[1] = hauteurEntete;
  FOptions->FTaillesEnteteEtPied.FValeurs[3] = hauteurPied;

  TSize papier;
  FCibleCourante->GetTaillePapier(papier);
  const TConvertisseurUnitesImp& convertisseur = ConvertisseurUnites();
  FTaillePapier = {static_cast<int32_t>(std::floor(convertisseur.PixelsEnMillimetresX(papier.cx))),
                   static_cast<int32_t>(std::floor(convertisseur.PixelsEnMillimetresY(papier.cy)))};

  const TSize grille = FRepartiteurBloc->RepartirBlocs(FOptions->FNbRepetitionsPourMassicotage,
                                                       FOptions->FOrientation);
  // When several copies are to be cut from one sheet, the page being laid out is a single cell of
  // the grid. The page margins are divided by the grid as well, while the target's unprintable
  // margins are not.
  const TSize cellule{papier.cx / grille.cx, papier.cy / grille.cy};
  const TMarges& marges = FOptions->FMargesPage;
  const int32_t gauche = marges.GaucheEnPixels() / grille.cx;
  const int32_t droite = marges.DroiteEnPixels() / grille.cx;
  const int32_t haut = marges.HautEnPixels() / grille.cy;
  const int32_t bas = marges.BasEnPixels() / grille.cy;
  const TMarges& nonImprimable = FCibleCourante->Options().FMargesNonImprimable;

  int32_t largeur = cellule.cx - std::max(droite, nonImprimable.DroiteEnPixels());
  int32_t hauteur = cellule.cy - std::max(bas, nonImprimable.BasEnPixels());
  // Coordinates start at the edge of the printable area, so only the part of a margin beyond the
  // unprintable strip moves the origin. With a left margin of 200 and a strip of 50 the origin is
  // at 150; with a margin of 30 it is at 0.
  TPoint origine{std::max(0, gauche - nonImprimable.GaucheEnPixels()),
                 std::max(0, haut - nonImprimable.HautEnPixels())};
  // The left strip and the origin come off the width, the right side being already taken off
  // above. A cell of 4960 with margins of 200 and strips of 50 leaves 4960 - 200 - 50 - 150 =
  // 4560.
  largeur -= nonImprimable.GaucheEnPixels() + origine.X;
  hauteur -= nonImprimable.HautEnPixels() + origine.Y;
  FTaillePage = {std::min(FTaillePage.cx, largeur), std::min(FTaillePage.cy, hauteur)};

  FMetafileTampon.reset();
  FCanvasTampon.reset();
  int32_t hauteurCopyright = 0;
  if (TCanvas* canvas = CanevasCourant()) {
    // No copyright text is given: its line keeps its height in the footer, nothing is drawn.
    TFontSauvegarde sauvegarde(*canvas);
    // The font is changed only to measure a line, and the guard puts it back. Below 1, the minimum
    // size is replaced by one pica unit, which avoids measuring with a height of 0.
    canvas->Font.Hauteur =
        -(FOptions->FPolicePied.FTailleMin < 1 ? convertisseur.PicasEnPixelsY(1)
                                               : FOptions->FPolicePied.TailleMinEnPixels());
    hauteurCopyright = canvas->TextHeight("Copyright");
  }
  FHauteurReelPiedPage =
      std::max(hauteurPied, FOptions->FPolicePied.TailleSouhaiteeEnPixels() *
                                    static_cast<int32_t>(FOptions->FPied.size()) *
                                    (FOptions->FAvecPied ? 1 : 0) +
                                hauteurCopyright * (FOptions->FAvecCopyright ? 1 : 0) +
                                FOptions->FMargePiedPage.VerticalEnPixels());
  // The header lies above the origin and the footer below the page height, so blocks cannot run
  // into either of them.
  origine.Y += hauteurEntete;
  FTaillePage.cy = FTaillePage.cy - hauteurEntete - FHauteurReelPiedPage;
  FOriginePage = origine;
  // These copies are the starting point of each page: DebuterPage and TerminerPage go back to
  // them, as the working values change while a page is printed.
  FOriginePourNouvellePage = origine;
  FTaillePourNouvellePage = FTaillePage;
  ReinitialiserPositionsLibres();
}

void TRapport::DebuterPage() {
  // With more than one copy the page is drawn once into a buffer, which CanevasCourant then
  // prefers; RepeterPourMassicotage puts it on the real page when the page ends.
  if (FOptions->FNbRepetitionsPourMassicotage > 1)
    FCibleCourante->CreerMetafileEtCanvas(FMetafileTampon, FCanvasTampon);
  FOriginePage = FOriginePourNouvellePage;
  FTaillePage = FTaillePourNouvellePage;
  ReinitialiserPositionsLibres();
  if (FImprimableCourant == nullptr) return;
  // The block given to the printable for its header covers the whole page. Failure to reserve it
  // simply leaves the page without that header.
  TBlocImpression* bloc = GetBloc(nullptr, FTaillePage, false);
  if (bloc == nullptr) return;
  try {
    FImprimableCourant->ImprimerEntete(*bloc, FOriginePage, FTaillePage);
  } catch (...) {
    // Without this release the block would stay reserved, and the next GetBloc would fail with a
    // misleading error.
    ReleaseBloc(bloc, false);
    throw;
  }
  ReleaseBloc(bloc, false);
  // Reserving the header block moved the free line to the bottom of the page, so the positions are
  // reset for the first real block to start at the origin.
  ReinitialiserPositionsLibres();
}

std::string TRapport::TexteDate() const {
  return FormaterDateHeure(FHorloge());
}

void TRapport::TerminerPage() {
  // The page is registered before the header is written, because the page number in the header is
  // a count read from the target's documents.
  FCibleCourante->AjouterPageAuDocument(NumeroDernierePage());
  TCanvas* canvas = CanevasCourant();
  if (canvas == nullptr) return;
  {
    // The braces matter: the guard must be gone before RepeterPourMassicotage, which destroys the
    // buffer canvas that the guard refers to.
    TFontSauvegarde sauvegarde(*canvas);
    FOriginePage = FOriginePourNouvellePage;
    FTaillePage = FTaillePourNouvellePage;
    if (FOptions->EnTetePagePresente()) {
      const TPoliceImpression& police = FOptions->FPoliceEntete;
      if (!police.FNom.empty()) canvas->Font.Nom = police.FNom;
      if (police.FTailleSouhaitee > 0) canvas->Font.Hauteur = -police.TailleSouhaiteeEnPixels();
      std::vector<std::string> parties;
      if (FOptions->FAvecDate) parties.push_back(TexteDate());
      if (FOptions->FAvecPage) {
        const TListeDocuments& documents = FCibleCourante->ListeDocuments();
        // With one document per resource the count is that of the current document, so numbering
        // starts again with each one; otherwise it is that of the document holding every page.
        const int32_t nombre = FCibleCourante->Options().FUnDocumentParRessource
                                   ? documents.NombrePagesDocumentCourant()
                                   : documents.DocumentUnique().FPages.Count();
        parties.push_back("Page " + std::to_string(nombre));
      }
      if (FOptions->FAvecBase) parties.push_back(FOptions->FNomBase);
      std::string droite;
      for (const std::string& partie : parties) {
        // Empty parts are skipped before the separator is added, so a missing name leaves no stray
        // " - " at the start, end or middle.
        if (partie.empty()) continue;
        if (!droite.empty()) droite += " - ";
        droite += partie;
      }
      const std::string gauche = FOptions->FAvecEtablissement ? FOptions->FEnteteGauche : "";
      const int32_t hauteurEntete = FOptions->FTaillesEnteteEtPied.HautEnPixels();
      const TRect rect{FOriginePage.X, FOriginePage.Y - hauteurEntete,
                       FOriginePage.X + FTaillePage.cx, FOriginePage.Y};
      TDessinImp::EcrireTextesDroiteEtGaucheAjustes(*canvas, rect, droite, gauche,
                                                    police.TailleMinEnPixels(), KAlignHaut);
      if (FOptions->FDebugTrace) TTraceDebug::TraceZone(*canvas, rect, clBlue, "debug entete");
    }
    const TPoliceImpression& pied = FOptions->FPolicePied;
    TDessinImp::FixerPolice(canvas->Font, pied.FNom, std::max(1, pied.FTailleMin));
    canvas->Font.Couleur = clBlack;
    canvas->Font.Style = 0;
    const int32_t y = FOriginePage.Y + FTaillePage.cy + FHauteurReelPiedPage;
    if (FOptions->FAvecPied && !FOptions->FPied.empty()) {
      const int32_t hauteur = pied.TailleSouhaiteeEnPixels();
      canvas->Font.Hauteur = -hauteur;
      const auto nombre = static_cast<int32_t>(FOptions->FPied.size());
      for (int32_t ligne = 0; ligne < nombre; ++ligne) {
        const TRect rect{FOriginePage.X, y - hauteur * (nombre - ligne),
                         FOriginePage.X + FTaillePage.cx, y - hauteur * (nombre - ligne - 1)};
        TDessinImp::EcrireTexte(*canvas, rect, FOptions->FPied[ligne], taLeftJustify, KAlignCentre,
                                true, ".");
      }
    }
  }
  // The copies come last so that each one carries the header and footer just drawn.
  RepeterPourMassicotage();
}

void TRapport::RepeterPourMassicotage() {
  // There is a buffer only when several copies were asked for; otherwise the page was drawn
  // directly and is already complete.
  if (!FMetafileTampon) return;
  TSize zone;
  FCibleCourante->GetTailleZoneImprimable(zone);
  // From here on the whole printable area serves as the page and the copies as its blocks. The
  // changed origin, size and free positions are set again by the next DebuterPage.
  FTaillePage = zone;
  const TSize grille = FRepartiteurBloc->RepartirBlocs(FOptions->FNbRepetitionsPourMassicotage,
                                                       FOptions->FOrientation);
  const TSize copie{FTaillePage.cx / grille.cx, FTaillePage.cy / grille.cy};
  FOriginePage = {0, 0};
  ReinitialiserPositionsLibres();
  // Dropping the buffer canvas makes the page's own canvas current again, so the copies land on
  // the page and not in the buffer they come from.
  FCanvasTampon.reset();
  const std::unique_ptr<TMetafile> tampon = std::move(FMetafileTampon);
  // GetBloc does the tiling without gutters and ends the loop with null once the sheet is full. On
  // an area of 2000 by 1400 with a grid of 2 by 1, copies go to x 0 and 1000; a third would need a
  // second row from 1400 to 2800.
  while (TBlocImpression* bloc = GetBloc(nullptr, copie, false)) {
    bloc->Canvas().DessinerMetafile(*tampon, bloc->FRect.Left, bloc->FRect.Top);
    ReleaseBloc(bloc, false);
  }
}

// Runs after the last page is registered, since a total such as "2/3" is not known earlier, and
// while the page canvases still exist.
void TRapport::ImprimerNumerosPages() {
  if (FReservationRectsNumeroPage->NombreElements() == 0 || FCibleCourante == nullptr) return;
  const TReservationRectsNumeroPage& reservation = *FReservationRectsNumeroPage;
  const TListeDocuments& documents = FCibleCourante->ListeDocuments();
  for (int32_t rang = 0; rang < documents.Count(); ++rang) {
    const TDocument& document = *documents.GetValeur(rang);
    const int32_t nombre = document.FPages.Count();
    int32_t numero = 0;
    for (const TPage& page : document.FPages) {
      // The number is the rank within the document, not the page number: in a document made of
      // pages 2, 4 and 5, page 4 is marked "2/3". It is raised before the tests below, so pages
      // that get no mark still count.
      ++numero;
      const TRect rect = reservation.GetRectPageNumero(page.NumeroPage);
      TCanvas* canvas = CanvasApercu(page.NumeroPage);
      if (!(reservation.FAvecPageDeDocumentUnique || nombre > 1) || canvas == nullptr ||
          rect.EstVide())
        continue;
      TFontSauvegarde sauvegarde(*canvas);
      canvas->Font.Nom = reservation.FPolice.FNom;
      canvas->Font.Hauteur = -reservation.FPolice.TailleSouhaiteeEnPixels();
      canvas->Font.Style = reservation.FStyle;
      std::string texte = reservation.FAvecPageTotale
                              ? std::to_string(numero) + "/" + std::to_string(nombre)
                              : std::to_string(numero);
      if (reservation.FLibellePage) texte = TReservationRectsNumeroPage::StrPage() + " " + texte;
      TDessinImp::EcrireTexteAjuste(*canvas, rect, texte, 1, reservation.FAlignement, KAlignCentre,
                                    false, ".");
      if (FOptions->FDebugTrace) TTraceDebug::TraceZone(*canvas, rect, clGreen, "debug no page");
    }
  }
}

// ---------------------------------------------------------------------------------------------
// TRapport: the page loop

TBlocImpression* TRapport::PrendreBloc(TImprimable& AImprimable, TSize ATaille,
                                       TypePositionnementBloc APositionnement) {
  // The positioning value is a set of flags, so forcing to the left can be combined with others.
  return GetBloc(&AImprimable.Options().FGouttieresBlocs, ATaille,
                 (APositionnement & impActionForcerAGauche) != 0);
}

void TRapport::Generer(bool APageEnTeteSeule) {
  // Used to produce a page with nothing but its header. The page is not closed, so it gets no
  // footer and is not registered in a document.
  if (APageEnTeteSeule) {
    NouvellePage(true);
    CalculerGeometriePage();
    FImprimableCourant = NombreImprimables() > 0 ? FImprimables.front() : nullptr;
    DebuterPage();
    FImprimableCourant = nullptr;
    return;
  }
  FReservationRectsNumeroPage->Vider();
  // NouvellePage writes each printable's orientation into the options, so the report's own is kept
  // here and put back on each way out, including errors.
  FSauvegardeOrientation = FOptions->FOrientation;
  bool imprime = false;
  FDernierBlocImprime = true;
  FPageVierge = true;
  FModeRenvois = false;
  FDernierePageSupprimee = false;
  // An exception can leave the block reserved, and the next GetBloc would then refuse to work.
  // This lets it go before printing continues with another source or ends.
  const auto libererBlocPrete = [this] {
    if (FBlocEstReserve) {
      TBlocImpression* bloc = FBloc.get();
      ReleaseBloc(bloc, false);
    }
  };
  try {
    if (FSourcesImprimable.empty()) {
      // Without a source the printables run once, with a null source.
      imprime = ImprimerSource(nullptr);
    } else {
      for (const auto& source : FSourcesImprimable) {
        try {
          // The call stands to the left of || on purpose: the other way round, every source after
          // the first successful one would be skipped.
          imprime = ImprimerSource(source.get()) || imprime;
        } catch (const EAbortImpressionSource&) {
          libererBlocPrete();
        }
      }
    }
  } catch (...) {
    libererBlocPrete();
    FOptions->FOrientation = FSauvegardeOrientation;
    throw;
  }
  libererBlocPrete();
  if (!imprime) {
    FOptions->FOrientation = FSauvegardeOrientation;
    // Raised after the orientation is put back; GenererPages then frees any page already made.
    throw EExceptionImpressionAucuneDonnee();
  }
  // The last page is registered in its own orientation, before the report's comes back:
  // otherwise a last page of the other orientation would be output turned the wrong way.
  try {
    // A removed last page must not be closed, or the page before it, already closed, would get its
    // header and footer a second time.
    if (!FListePages.empty() && !FDernierePageSupprimee && (!FPageVierge || FDernierBlocImprime))
      TerminerPage();
  } catch (...) {
    FOptions->FOrientation = FSauvegardeOrientation;
    throw;
  }
  FOptions->FOrientation = FSauvegardeOrientation;
  ImprimerNumerosPages();
  FReservationRectsNumeroPage->Vider();
}

bool TRapport::ImprimerSource(TSourceImprimable* ASource) {
  bool imprime = false;
  // Works on a copy, so a printable that registers or leaves during printing does not upset the
  // loop.
  const std::vector<TImprimable*> imprimables = FImprimables;
  for (size_t rang = 0; rang < imprimables.size(); ++rang) {
    TImprimable& imprimable = *imprimables[rang];
    if (!FListePages.empty() && !FDernierePageSupprimee) TerminerPage();
    FImprimableCourant = &imprimable;
    imprimable.SetSourceImprimable(ASource);
    try {
      imprimable.InitialiserImpression();
      if (FListePages.empty()) {
        // The order is fixed: the geometry measures text on the canvas of the page just created,
        // and DebuterPage copies that geometry.
        NouvellePage(true);
        CalculerGeometriePage();
        DebuterPage();
      } else if (ASource == nullptr || (ASource->FSautPageForcer && rang == 0) ||
                 (!FPageVierge && imprimable.GetOrientationCourante() != FOptions->FOrientation)) {
        // NouvellePage and DebuterPage reserve the block for the page header, so one still held
        // has to be released first.
        if (FBlocEstReserve) {
          TBlocImpression* prete = FBloc.get();
          ReleaseBloc(prete, false);
        }
        FDernierBlocImprime = false;
        FPageVierge = true;
        FModeRenvois = false;
        // The page before was closed above; the new one gets its header and its free
        // positions back at the top, or its blocks would go on from where the last page ended.
        NouvellePage(true);
        DebuterPage();
      }
      const TGouttieres* gouttieres = &imprimable.Options().FGouttieresBlocs;
      while (imprimable.ContinuerImpression()) {
        TSize taille;
        TypePositionnementBloc positionnement = 0;
        // The size is asked for again for each block, as it may depend on whether the page is
        // blank and whether carry-overs are being printed.
        imprimable.CalculerTailleBloc(FPageVierge, FModeRenvois, taille, positionnement);
        if ((positionnement & impIgnorerBloc) != 0 && !FModeRenvois &&
            !imprimable.DonneesEpuisees()) {
          FDernierBlocImprime = false;
          // Skipping a block still moves the data forward; without this the loop would meet the
          // same block again and never end.
          imprimable.AvancerBloc();
          continue;
        }
        TBlocImpression* bloc = PrendreBloc(imprimable, taille, positionnement);
        // Moves the pending block to a new page. The block is released first because DebuterPage
        // needs it for the header, and size and flags are recalculated because the page is now
        // blank and the carry-over mode may have changed.
        const auto nouvellePageAvecBloc = [&] {
          if (bloc != nullptr) ReleaseBloc(bloc, true);
          NouvellePage(false);
          FPageVierge = true;
          FModeRenvois = imprimable.DoitImprimerRenvois();
          imprimable.CalculerTailleBloc(FPageVierge, FModeRenvois, taille, positionnement);
          bloc = PrendreBloc(imprimable, taille, positionnement);
        };
        // With no data left and the page still blank, the carry-overs can go on this page. The
        // block is given back as blank and taken again with the size that suits them.
        if (imprimable.DonneesEpuisees() && FPageVierge && imprimable.DoitImprimerRenvois()) {
          if (bloc != nullptr) ReleaseBloc(bloc, true);
          FModeRenvois = true;
          imprimable.CalculerTailleBloc(FPageVierge, FModeRenvois, taille, positionnement);
          bloc = PrendreBloc(imprimable, taille, positionnement);
        } else if (!FPageVierge &&
                   (bloc == nullptr || (positionnement & impActionSautPageForcer) != 0)) {
          nouvellePageAvecBloc();
        }
        // A block larger than the page is cut to the page, on a page of its own.
        if (bloc == nullptr)
          bloc =
              PrendreBloc(imprimable, DecoupageRegulierDeLaPage(1, 1, gouttieres), positionnement);
        if (bloc == nullptr) throw EExceptionImpression("Aucune place pour un bloc sur la page");
        bloc->Canvas().Font.Nom = imprimable.Options().FPolice.FNom;
        // PreparerBloc gives the height the content needs. If the block is too low for it and the
        // page already holds something, it moves to a new page instead of being cut; on a blank
        // page it is printed as it is.
        if (positionnement == impActionSautPageSiBlocCoupe && !FPageVierge &&
            imprimable.PreparerBloc(*bloc) > bloc->FTaille.cy) {
          nouvellePageAvecBloc();
          if (bloc == nullptr)
            bloc = PrendreBloc(imprimable, DecoupageRegulierDeLaPage(1, 1, gouttieres),
                               positionnement);
          if (bloc == nullptr) throw EExceptionImpression("Aucune place pour un bloc sur la page");
        }
        if (FModeRenvois) {
          imprimable.ImprimerRenvois(*bloc, !imprimable.Options().FEstRenvoisParBloc);
          FDernierBlocImprime = true;
        } else if (imprimable.DonneesEpuisees()) {
          FDernierBlocImprime = true;
        } else {
          try {
            FDernierBlocImprime = imprimable.ImprimerBloc(*bloc, FPageVierge);
          } catch (const EExceptionImpressionErreur&) {
            // An error of this kind costs the one block: its place is given back and, since
            // AvancerBloc follows in either case, the loop goes on with the next data.
            FDernierBlocImprime = false;
          }
          imprimable.AvancerBloc();
        }
        if (FDernierBlocImprime) {
          imprime = true;
          FPageVierge = false;
          // Unless the block claims its full height, the next row starts right after what was
          // drawn: a block reserved to 500 but filled to 180 gives back the space between. This
          // has to come before ReleaseBloc, which clears the pointer.
          if ((positionnement & impActionForcerUtilisationTotalBloc) == 0)
            FPosLigneLibreY = bloc->PremierPixelYLibre();
          ReleaseBloc(bloc, false);
        } else {
          // The free positions go back to those before the reservation, so the next block takes
          // this place.
          ReleaseBloc(bloc, true);
        }
      }
      // A page opened for blocks that all turned out empty is removed instead of being output
      // blank.
      if (!FDernierBlocImprime && FPageVierge) {
        SupprimerDernierePage();
        if (FBlocEstReserve) {
          TBlocImpression* prete = FBloc.get();
          ReleaseBloc(prete, false);
        }
        // The flags now describe the remaining pages, whose last one is already closed;
        // FDernierePageSupprimee keeps both the next printable and Generer from closing it again.
        FDernierBlocImprime = true;
        FPageVierge = false;
        FDernierePageSupprimee = true;
      } else {
        FDernierePageSupprimee = false;
      }
    } catch (...) {
      // The printable is told that printing ended on failure as well as on success, before the
      // exception goes on to Generer.
      imprimable.TerminerImpression();
      throw;
    }
    imprimable.TerminerImpression();
  }
  return imprime;
}

// ---------------------------------------------------------------------------------------------

bool TExceptionImpression::Traiter(const std::exception& AErreur,
                                   IGestionMessageSimple* AAffichage) {
  // The result says whether the error is dealt with. A cancellation is accepted silently, since
  // the user asked for it.
  if (dynamic_cast<const EExceptionImpressionInterruption*>(&AErreur) != nullptr) return true;
  // This test must come before the next one: the class derives from EExceptionImpressionAnnoncee,
  // so in the other order a lost block would show a message.
  if (dynamic_cast<const EExceptionImpressionErreur*>(&AErreur) != nullptr) return true;
  const auto* annoncee = dynamic_cast<const EExceptionImpressionAnnoncee*>(&AErreur);
  // False leaves any other error to the caller.
  if (annoncee == nullptr) return false;
  if (AAffichage != nullptr)
    AAffichage->MessageSimple(KGenreMessageInformation, annoncee->Message(), "",
                              KGenreMessageInformation, KBoutonsOK, 0, false, false);
  else
    MessageInformation(annoncee->Message());
  return true;
}

}  // namespace calvane
