#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/serialisation/InfoType.h"
#include "printing/moteur/ImpressionBloc.h"
#include "printing/moteur/ImpressionCible.h"
#include "printing/moteur/ImpressionOptions.h"
#include "printing/moteur/ImpressionProgression.h"
#include "printing/moteur/InfosCours.h"

namespace calvane {

class TRapport;
class TProprietes;
struct IGestionMessageSimple;

// One thing to print; subclasses say what.
class TSourceImprimable {
 public:
  virtual ~TSourceImprimable() = default;
  bool FSautPageForcer = true;
};

// Bits of the placing of a block.
enum TypeActionPositionnement : uint8_t {
  impActionSautPageForcer = 0x01,
  impActionForcerAGauche = 0x02,
  impActionForcerUtilisationTotalBloc = 0x04,
  impActionSautPageSiBlocCoupe = 0x08,
  impActionSautHorizontalAvantSautVertical = 0x10,
  impActionSautVerticalAvantSautHorizontal = 0x20,
  impIgnorerBloc = 0x40
};
using TypePositionnementBloc = uint8_t;

// The base of everything a report prints: it knows its data, a cursor into it and the room
// its next piece needs; the report owns the page loop.
class TImprimable {
 public:
  // Registers itself in the report, which frees it with itself unless its owner does first.
  explicit TImprimable(TRapport& ARapport);
  virtual ~TImprimable();
  TImprimable(const TImprimable&) = delete;
  TImprimable& operator=(const TImprimable&) = delete;

  virtual bool ImprimerBloc(TBlocImpression& ABloc, bool APageVierge) = 0;
  virtual int32_t PreparerBloc(TBlocImpression&) { return 0; }
  virtual void ImprimerRenvois(TBlocImpression&, bool) {}
  virtual void CalculerTailleBloc(bool APageVierge, bool AModeRenvois, TSize& ATailleBloc,
                                  TypePositionnementBloc& APositionnementBloc);
  virtual void InitialiserImpression();
  virtual void LibererDonnees() {}
  virtual void TerminerImpression() { FSourceImprimable = nullptr; }
  virtual void AvancerBloc() = 0;
  virtual bool DonneesEpuisees() { return true; }
  virtual bool AvecRenvoisEnAttente() { return false; }
  virtual bool DoitImprimerRenvois();
  virtual void ImprimerEntete(TBlocImpression&, TPoint&, TSize&) {}
  virtual void LireOptions(const TProprietes& AProprietes);
  virtual void EcrireOptions(TProprietes& AProprietes) const;
  virtual void NouveauDocument(int32_t ANumeroPage, std::string& ANomDocument);
  virtual std::string CleTriDocument(int32_t) { return {}; }
  virtual TPrinterOrientation GetOrientationCourante();
  // How a content's lines may come closer when they do not fit with the text margins: a grid
  // that allows it packs them; none elsewhere.
  virtual std::optional<int32_t> EspacementSerreContenu() const { return std::nullopt; }
  // What stands in a cell for a content that never fits: a footnote number in a grid that files
  // footnotes (the content filed with it), "..." elsewhere.
  virtual std::string MarqueContenuTropLong(const TypeInfosCoursImp&) { return "..."; }

  bool ContinuerImpression();
  void SetOptions(std::unique_ptr<TOptionsImprimable> AOptions);
  TOptionsImprimable& Options() const { return *FOptions; }
  void SetSourceImprimable(TSourceImprimable* ASource) { FSourceImprimable = ASource; }
  TSourceImprimable* SourceImprimable() const { return FSourceImprimable; }
  TRapport& Rapport() const { return *FRapport; }
  bool GetEstFormatA4() const;
  void AffecterPoliceParDefaut(TBlocImpression& ABloc) const;
  TRect RectReduitDesMarges(const TRect& ARect, bool AReductionHorizontal,
                            bool AReductionVertical) const;
  void ReduireDesMarges(TRect& ARect) const { ARect = RectReduitDesMarges(ARect, true, true); }
  static void ReduireRect(TRect& ARect, double ATauxReduction);
  void EcrireTexteAvecMarges(TCanvas& ACanvas, const TRect& ARect, std::string_view ATexte,
                             int32_t AAlignHoriz, int32_t AAlignVert, bool ACouperSiDepasse,
                             std::string_view ATexteCoupure) const;
  void EcrireTexteAjusteAvecMarges(TCanvas& ACanvas, const TRect& ARect, std::string_view ATexte,
                                   int32_t ATailleMin, int32_t AAlignHoriz, int32_t AAlignVert,
                                   bool ACouperSiDepasse, std::string_view ATexteCoupure) const;
  void EcrireTexteVerticalAjusteAvecMarges(TCanvas& ACanvas, const TRect& ARect,
                                           std::string_view ATexte, int32_t ATailleMin,
                                           int32_t AAlignHoriz, int32_t AAlignVert,
                                           bool ACouperSiDepasse,
                                           std::string_view ATexteCoupure) const;
  void AjusterHauteurCellule(TBlocImpression& ABloc, double AFacteur) const;

 protected:
  friend class TRapport;
  TRapport* FRapport;
  std::unique_ptr<TOptionsImprimable> FOptions;
  TSourceImprimable* FSourceImprimable = nullptr;
};

// The report: its printables, print sources and options, and the pages being generated, each
// a recorded page with its canvas while open. The run's unit converter is one process-wide
// object: the page generation replaces it and the release of the pages frees it. Main thread
// only; two reports must not generate at the same time.
class TRapport {
 public:
  TRapport();
  virtual ~TRapport();
  TRapport(const TRapport&) = delete;
  TRapport& operator=(const TRapport&) = delete;

  virtual void Generer(bool APageEnTeteSeule);
  virtual void GenererPages();
  virtual bool LireOptions(const TProprietes& AProprietes);
  virtual bool EcrireOptions(TProprietes& AProprietes);

  void SetOptions(std::unique_ptr<TOptionsRapport> AOptions);
  TOptionsRapport& Options() const { return *FOptions; }
  void SetRepartiteurBloc(std::unique_ptr<TRepartiteurBloc> ARepartiteur);
  const TRepartiteurBloc& RepartiteurBloc() const { return *FRepartiteurBloc; }
  void SetCibleRapport(TCibleRapport* ACible, TypeCibleRapport ATypeCible);
  TCibleRapport* CibleRapport() const { return FCibleCourante; }
  TypeCibleRapport GetTypeCibleRapport() const { return FTypeCibleCourante; }
  int32_t AjouterSourceImprimable(std::unique_ptr<TSourceImprimable> ASource);
  void ViderSourcesImprimable() { FSourcesImprimable.clear(); }
  void AjouterImprimable(TImprimable* AImprimable);
  void RetirerImprimable(TImprimable* AImprimable);
  void SetProgression(TRef<IProgression> AProgression) { FProgression = std::move(AProgression); }
  // The clock of the page header (days since 30 December 1899).
  void SetHorloge(std::function<TDateTime()> AHorloge) { FHorloge = std::move(AHorloge); }

  void LibererPages();
  void ValiderGenerationPage();
  void LancerApercu();
  void LibererApercu();
  void SetRangePage(int32_t APremierePage, int32_t ADernierePage);
  bool Lancer();

  // Null when a block is already lent: EExceptionImpression.
  TBlocImpression* GetBloc(const TGouttieres* AGouttieres, TSize ATailleBloc, bool AForceAGauche);
  void ReleaseBloc(TBlocImpression*& ABloc, bool AEstResteVierge);
  void AppliquerBlocAdaptatif(const TBlocImpression& ABloc);
  TSize TailleLibrePage() const;
  static TSize DecoupageRegulier(int32_t ANbBlocsX, int32_t ANbBlocsY, TSize ATaille,
                                 const TGouttieres* AGouttieres);
  TSize DecoupageRegulierDeLaPage(int32_t ANbBlocsX, int32_t ANbBlocsY,
                                  const TGouttieres* AGouttieres) const;
  void NouvellePage(bool APremierePage);
  void ConfigurerCible();
  bool EstFormatA4() const;
  bool EstFormatEnveloppeAutorise() const;
  void EffacerPageComplete();
  // The page as a PNG of its size on the screen; false when there is no such page.
  bool AffecterPageDansStreamImage(int32_t ANumeroPage, std::vector<uint8_t>& AFluxImage,
                                   bool AVersionImprimable) const;

  void InitProgression(int32_t AMax);
  // EExceptionImpressionInterruption when the user asked to cancel.
  void Progresser(int32_t AVariation);
  void TextInfoProgression(const std::string& ATextInfo);
  void TitreInfoProgression(const std::string& ATextTitre);
  void MasquerProgression();
  void AfficherProgression();

  TMetafile* PageApercu(int32_t ANumero) const;
  TMetafile* PageApercuParOrdre(int32_t ANumero) const;
  TCanvas* CanvasApercu(int32_t ANumero) const;
  TImprimable* Imprimable(int32_t AIndice) const;
  TImprimable* ImprimableCourant() const { return FImprimableCourant; }
  int32_t NombreImprimables() const { return static_cast<int32_t>(FImprimables.size()); }
  TCanvas* CanevasCourant() const;
  int32_t NumeroDernierePage() const { return static_cast<int32_t>(FListePages.size()); }
  int32_t NombrePagesApercu() const { return NumeroDernierePage(); }
  TSize TaillePage() const { return FTaillePage; }
  void SetTaillePage(TSize ATaille) { FTaillePage = ATaille; }
  TSize TaillePapier() const { return FTaillePapier; }
  void SetTaillePapier(TSize ATaille) { FTaillePapier = ATaille; }
  TPoint OriginePage() const { return FOriginePage; }
  int32_t PosLigneLibreY() const { return FPosLigneLibreY; }
  TReservationRectsNumeroPage& ReservationRectsNumeroPage() const {
    return *FReservationRectsNumeroPage;
  }
  bool EstApercu() const { return FEstApercu; }
  bool GenerationEnCours() const { return FGenerationEnCours; }
  TPrinterOrientation SauvegardeOrientation() const { return FSauvegardeOrientation; }

 private:
  bool ImprimerSource(TSourceImprimable* ASource);
  void CalculerGeometriePage();
  void DebuterPage();
  void TerminerPage();
  void RepeterPourMassicotage();
  void ImprimerNumerosPages();
  void ReinitialiserPositionsLibres();
  void SupprimerDernierePage();
  TBlocImpression* PrendreBloc(TImprimable& AImprimable, TSize ATaille,
                               TypePositionnementBloc APositionnement);
  std::string TexteDate() const;

  std::unique_ptr<TBlocImpression> FBloc;
  bool FBlocEstReserve = false;
  std::unique_ptr<TMetafile> FMetafileTampon;
  std::unique_ptr<TCanvas> FCanvasTampon;
  std::unique_ptr<TReservationRectsNumeroPage> FReservationRectsNumeroPage;
  bool FGenerationEnCours = false;
  TRef<IProgression> FProgression;
  std::vector<TImprimable*> FImprimables;
  std::vector<std::unique_ptr<TSourceImprimable>> FSourcesImprimable;
  std::unique_ptr<TRepartiteurBloc> FRepartiteurBloc;
  TCibleRapport* FCibleCourante = nullptr;
  TypeCibleRapport FTypeCibleCourante = TypeCibleRapport::impCibleAucune;
  std::unique_ptr<TOptionsRapport> FOptions;
  TImprimable* FImprimableCourant = nullptr;
  std::vector<std::unique_ptr<TMetafile>> FListePages;
  std::vector<std::unique_ptr<TCanvas>> FListeCanevasPages;
  TPoint FOriginePage;
  TSize FTaillePage;
  TPoint FOriginePourNouvellePage;
  TSize FTaillePourNouvellePage;
  TSize FTaillePapier;
  int32_t FHauteurReelPiedPage = 0;
  TPoint FPosBlocLibre;
  int32_t FPosLigneLibreY = 0;
  TPoint FAnciennePosBlocLibre;
  int32_t FAnciennePosLigneLibreY = -1;
  TPrinterOrientation FSauvegardeOrientation = TPrinterOrientation::poLandscape;
  bool FEstApercu = false;
  std::function<TDateTime()> FHorloge;

  // State of the page loop of one run.
  bool FDernierBlocImprime = true;
  bool FPageVierge = true;
  bool FModeRenvois = false;
  bool FDernierePageSupprimee = false;
};

// How a caller reports a printing failure to the user.
class TExceptionImpression {
 public:
  TExceptionImpression() = delete;
  // True when handled: an interruption and EExceptionImpressionErreur silently, another
  // announced error shown (through AAffichage, else the registered message service); false
  // for anything else, which the caller passes on.
  static bool Traiter(const std::exception& AErreur, IGestionMessageSimple* AAffichage = nullptr);
};

}  // namespace calvane
