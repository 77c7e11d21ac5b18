/*
 * Holds the settings that a print run reads: fonts, margins, titles, page header and footer, image
 * size and the options of each kind of target. Nearly all of it is public data with defaults set
 * in the declarations, so a freshly built object is already usable. The margin types share one
 * base that stores four numbers and a single unit; the derived types only name the positions they
 * use. The target options form a chain from the general to the PDF one, where constructors adjust
 * inherited defaults. LireProps and EcrireProps pair up to load and save the settings through a
 * TProprietes.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/serialisation/InfoType.h"
#include "printing/moteur/ImpressionDessin.h"

namespace calvane {

// A forward declaration is enough, since the set of properties is used only by reference here.
class TProprietes;

enum class TypeGestionRenvoisImp : uint8_t {
  impRenvoisAucun,
  impRenvoisSousBloc,
  impRenvoisApresPage,
  impRenvoisCumulesALaFin
};

enum class TypeCibleRapport : uint8_t {
  impCibleAucune,
  impCibleImprimante,
  impCibleMail,
  impCiblePDF,
  impCibleICAL,
  impCiblePublication,
  impCibleMaileva
};

enum class TypeFormatDocument : uint8_t { impA5, impA4, impA3, impPersonnalise };
enum class TypeUniteImageImp : uint8_t { imgMillimetre, imgPixel };
enum class TPrinterOrientation : uint8_t { poPortrait, poLandscape };

// A font given in points with the smallest size a fitted text may shrink to.
class TPoliceImpression {
 public:
  TPoliceImpression() = default;
  TPoliceImpression(std::string ANom, TypePica ATailleSouhaitee, TypePica ATailleMin)
      : FTailleSouhaitee(ATailleSouhaitee), FTailleMin(ATailleMin), FNom(std::move(ANom)) {}
  virtual ~TPoliceImpression() = default;

  // These values serve the default constructor alone; the three-argument one replaces all of them,
  // for example with 12 and 5 for the title font of TRenduTitre.
  TypePica FTailleSouhaitee = 8;
  TypePica FTailleMin = 5;
  std::string FNom = "Arial";

  int32_t TailleSouhaiteeEnPixels(int32_t ADelta = 0) const;
  int32_t TailleMinEnPixels() const;
  virtual void Assign(const TPoliceImpression& ASource);
  virtual void LireProps(const TProprietes& AProps);
  virtual void EcrireProps(TProprietes& AProps) const;
};

// The server's font with a style.
class TPoliceImpressionComplete : public TPoliceImpression {
 public:
  using TPoliceImpression::TPoliceImpression;
  // The inherited constructors take no style, so a font built with them starts at 0 and the style
  // has to be set afterwards.
  TFontStyles FStyle = 0;
  void Assign(const TPoliceImpression& ASource) override;
  void LireProps(const TProprietes& AProps) override;
  void EcrireProps(TProprietes& AProps) const override;
};

// Four lengths (0 left or horizontal, 1 top or vertical, 2 right, 3 bottom) in one unit.
class TMargesBase {
 public:
  // FUnite applies to all four values together: changing it without converting them gives each a
  // new meaning. Positions that a derived type does not name stay at 0.
  std::array<Extended, 4> FValeurs{};
  TypeUniteImp FUnite = TypeUniteImp::impCentimetre;

  int32_t EnPixels(int32_t APosition) const;
  // Stores a pixel value and turns the whole set to pixels.
  void SetEnPixels(int32_t APosition, int32_t AValeur);
  void Assign(const TMargesBase& ASource);
};

class TMargeVerticale : public TMargesBase {
 public:
  // The value goes to position 1, the vertical one, which VerticalEnPixels reads back. Being
  // explicit, the constructor keeps a bare number from turning into a margin unnoticed.
  explicit TMargeVerticale(Extended AVertical = 0) { FValeurs[1] = AVertical; }
  Extended Vertical() const { return FValeurs[1]; }
  int32_t VerticalEnPixels() const { return EnPixels(1); }
};

class TGouttieres : public TMargesBase {
 public:
  // With one argument the vertical gutter is 0: TGouttieres(1.0) is 1 across and 0 down. Both have
  // to be given for equal gutters.
  TGouttieres(Extended AHorizontal = 0, Extended AVertical = 0) {
    FValeurs[0] = AHorizontal;
    FValeurs[1] = AVertical;
  }
  int32_t HorizontalEnPixels() const { return EnPixels(0); }
  int32_t VerticalEnPixels() const { return EnPixels(1); }
};

class TMarges : public TMargesBase {
 public:
  // The arguments follow the storage order, left, top, right, bottom, which differs from the
  // clockwise order from the top that CSS uses.
  TMarges(Extended AGauche = 0, Extended AHaut = 0, Extended ADroite = 0, Extended ABas = 0) {
    FValeurs = {AGauche, AHaut, ADroite, ABas};
  }
  int32_t GaucheEnPixels() const { return EnPixels(0); }
  int32_t HautEnPixels() const { return EnPixels(1); }
  int32_t DroiteEnPixels() const { return EnPixels(2); }
  int32_t BasEnPixels() const { return EnPixels(3); }
  // Millimetres of one value; AEstHorizontale chooses the axis of a pixel value.
  double EnMillimetres(int32_t APosition, bool AEstHorizontale) const;
};

class TMargesHautEtBas : public TMargesBase {
 public:
  // Positions 1 and 3 are the same ones that TMarges uses for top and bottom; left and right
  // remain 0.
  TMargesHautEtBas(Extended AHaut = 0, Extended ABas = 0) {
    FValeurs[1] = AHaut;
    FValeurs[3] = ABas;
  }
  int32_t HautEnPixels() const { return EnPixels(1); }
  int32_t BasEnPixels() const { return EnPixels(3); }
};

class TRenduTitre {
 public:
  TPoliceImpression FPolice{"Arial", 12, 5};
  TFontStyles FStylePolice = fsBold;
  TAlignment FAlignement = taCenter;
  TMargeVerticale FMargeTitre{0.1};
  TMargeVerticale FMargeSousTitre{0.1};
};

// The options of every printable.
class TOptionsImprimable {
 public:
  virtual ~TOptionsImprimable() = default;

  bool FRenvoisSontDelegues = false;
  TRenduTitre FRenduTitre;
  std::string FTitre = "Titre non précisé";
  // No unit is given, so the centimetres of TMargesBase apply: 1.0 is 10 mm here, and the 0.05 of
  // the text margins below is half a millimetre.
  TGouttieres FGouttieresBlocs{1.0, 1.0};
  TMarges FMargesTexte{0.04, 0.05, 0.04, 0.05};
  TPoliceImpression FPolice{"Arial", 8, 3};
  bool FEstRenvoisParBloc = false;
  TypeGestionRenvoisImp FGestionRenvois = TypeGestionRenvoisImp::impRenvoisAucun;
  TPoliceImpression FPoliceCommentaire{"Arial", 8, 3};
  TMargeVerticale FMargeCommentaire{0.05};

  int32_t HauteurLigneStd(int32_t ADeltaTaillePolice = 0) const;
  int32_t HauteurLigneCommentaireStd(int32_t ADeltaTaillePolice = 0) const;
  int32_t MiniMargeTexteEnPixels() const;
  virtual void LireProps(const TProprietes& AProps);
  virtual void EcrireProps(TProprietes& AProps) const;
};

// The options of a report: orientation, page header and footer, margins, cut-sheet copies.
class TOptionsRapport {
 public:
  bool FDebugTrace = false;
  TPrinterOrientation FOrientation = TPrinterOrientation::poLandscape;
  std::string FNomDuJob;
  bool FAvecDate = true;
  bool FAvecPage = true;
  bool FAvecBase = false;
  bool FAvecLogo = false;
  uint32_t FLogoIdent = 0;
  bool FAvecEtablissement = true;
  std::string FEnteteGauche;
  bool FAvecPied = true;
  std::vector<std::string> FPied;
  TMarges FMargesPage{1.0, 1.0, 1.0, 1.0};
  TMargesHautEtBas FTaillesEnteteEtPied{0.5, 0.5};
  TPoliceImpression FPoliceEntete{"Arial", 8, 5};
  TPoliceImpression FPolicePied{"Arial", 8, 5};
  TMargeVerticale FMargePiedPage{0.3};
  std::string FNomBase;
  std::string FNomProduit;
  int32_t FNbRepetitionsPourMassicotage = 1;
  TGouttieres FGouttieresMassicotage{1.0, 1.0};
  bool FAvecCopyright = true;
  bool FIgnorerQSMessages = false;
  bool FGraphicModeAdvanced = false;

  bool EnTetePagePresente() const;
  void LireProps(const TProprietes& AProps);
  void EcrireProps(TProprietes& AProps) const;
};

// The size of an image or PDF page.
class TRenduImage {
 public:
  TypeFormatDocument FFormatDocument = TypeFormatDocument::impA4;
  // The numbers mean nothing without FUniteDocumentPersonnalise, so both have to be changed
  // together. The field is public, and writing it directly bypasses the limits that the two
  // setters apply.
  TSize FTailleDocumentPersonnalise{1024, 768};
  TypeUniteImageImp FUniteDocumentPersonnalise = TypeUniteImageImp::imgPixel;
  int32_t FTailleMaxDocPerso = 3000;
  int32_t FTailleMinDocPerso = 300;

  // The width is capped at the maximum, the height raised to the minimum.
  void SetTailleDocumentPersonnaliseX(int32_t AValeur);
  void SetTailleDocumentPersonnaliseY(int32_t AValeur);
  // Screen pixels (portrait for the fixed formats).
  TSize TailleDocumentPixel() const;
  // Tenths of a millimetre.
  TSize TailleDocumentMM() const;
  void Assign(const TRenduImage& ASource);
  // Millimetres of a fixed format, portrait.
  static TSize TailleFormatMM(TypeFormatDocument AFormat);
};

// The options of every target.
class TOptionsCible {
 public:
  // Virtual so that a PDF or image target can be destroyed through a pointer to this base.
  virtual ~TOptionsCible() = default;
  TMarges FMargesNonImprimable;
  bool FUnDocumentParRessource = false;
  bool FDeclencherAlerteCible = false;
  int32_t FLimiteAlerteCible = 0;

  virtual void LireProps(const TProprietes& AProps);
  virtual void EcrireProps(TProprietes& AProps) const;
  virtual void Assign(const TOptionsCible& ASource);
};

class TOptionsCibleImage : public TOptionsCible {
 public:
  // TRenduImage starts in A4; an image target starts with the custom size instead, 1024 by 768
  // pixels.
  TOptionsCibleImage() { FRenduImage.FFormatDocument = TypeFormatDocument::impPersonnalise; }
  TRenduImage FRenduImage;
  void LireProps(const TProprietes& AProps) override;
  void EcrireProps(TProprietes& AProps) const override;
};

class TOptionsCibleAvecProtectionPDF : public TOptionsCibleImage {
 public:
  bool FPDFModifiable = false;
  bool FPDFImprimable = true;
  bool FPDFProtegeParMdp = false;
  bool FAutorisePDFImprimable = true;
  std::string FPDFMdp;
  void LireProps(const TProprietes& AProps) override;
  void EcrireProps(TProprietes& AProps) const override;
};

class TOptionsCiblePDF : public TOptionsCibleAvecProtectionPDF {
 public:
  // Runs after the TOptionsCibleImage constructor, so the A4 set here replaces the impPersonnalise
  // set there. A default changed in the base constructor therefore does not reach this type for
  // these two fields.
  TOptionsCiblePDF() {
    FRenduImage.FFormatDocument = TypeFormatDocument::impA4;
    FRenduImage.FUniteDocumentPersonnalise = TypeUniteImageImp::imgMillimetre;
  }
  std::string FRepertoire;
  bool FOuvertureDossier = false;
  bool FConfirmationRepertoire = true;
  void LireProps(const TProprietes& AProps) override;
  void EcrireProps(TProprietes& AProps) const override;
  // The parameter stays the base type, as an override needs the same signature.
  void Assign(const TOptionsCible& ASource) override;
};

}  // namespace calvane
