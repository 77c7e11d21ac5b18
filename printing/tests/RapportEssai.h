#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "printing/moteur/ImpressionMecanisme.h"

namespace calvane::essai {

// The drawing calls of one recorded page, in order: "Texte x,y texte", "Trait x1,y1 x2,y2 ...",
// "Remplir l,t,r,b", "Cadre l,t,r,b", "Rejoue #n x,y".
using TypeJournal = std::vector<std::string>;

// A page of the fixed-metrics canvas: its number of creation and its journal.
class TMetafileEssai : public TMetafile {
 public:
  TMetafileEssai(int32_t ANumero, TSize ATaille)
      : FNumero(ANumero), FTaille(ATaille), FJournal(std::make_shared<TypeJournal>()) {}
  TSize Taille() const override { return FTaille; }
  TSize Cadre() const override { return FTaille; }
  int32_t Numero() const { return FNumero; }
  std::shared_ptr<TypeJournal> Journal() const { return FJournal; }

 private:
  int32_t FNumero;
  TSize FTaille;
  std::shared_ptr<TypeJournal> FJournal;
};

// A canvas of fixed metrics (a character is half its height wide, a line its height high) that
// records every drawing call in its page's journal.
class TCanvasEssai : public TCanvas {
 public:
  explicit TCanvasEssai(std::shared_ptr<TypeJournal> AJournal) : FJournal(std::move(AJournal)) {}
  TSize TextExtent(std::string_view ATexte) override;
  void TextOut(int32_t AX, int32_t AY, std::string_view ATexte) override;
  void Polyline(const std::vector<TPoint>& APoints) override;
  void FillRect(const TRect& ARect) override;
  void Rectangle(const TRect& ARect) override;
  void Ellipse(const TRect& ARect) override;
  void DessinerMetafile(const TMetafile& AMetafile, int32_t AX, int32_t AY) override;
  void DessinerJpeg(const std::vector<uint8_t>&, const TRect& ARect) override;
  void DessinerPng(const std::vector<uint8_t>&, const TRect& ARect, bool ANiveauDeGris,
                   TColor AFond) override;
  void SupprimerDecoupage() override {}
  const TypeJournal& Journal() const { return *FJournal; }

 private:
  std::shared_ptr<TypeJournal> FJournal;
};

// A target of an A4 sheet at 600 dots per inch (4963 x 7019 pixels in portrait), whose pages
// are recorded by the fixed-metrics canvas.
class TCibleEssai : public TCibleRapport {
 public:
  explicit TCibleEssai(TRapport& ARapport)
      : TCibleRapport(ARapport, std::make_unique<TOptionsCible>()) {}
  void GetTaillePapier(TSize& ATaille) override;
  void GetTailleZoneImprimable(TSize& ATaille) override;
  std::unique_ptr<TConvertisseurUnitesImp> CreerConvertisseur() override;
  void CreerMetafileEtCanvas(std::unique_ptr<TMetafile>& AMetafile,
                             std::unique_ptr<TCanvas>& ACanvas) override;
  bool Lancer() override { return false; }
  // Every page made, buffers of the cut-sheet copies included, in order of creation.
  std::vector<std::shared_ptr<TypeJournal>> FJournaux;
};

struct TypeBlocEssai {
  // Written as {"text", height, "document", prints}.
  TypeBlocEssai(std::string ATexte, int32_t AHauteur = 200, std::string ADocument = {},
                bool AImprime = true)
      : Texte(std::move(ATexte)),
        Hauteur(AHauteur),
        Document(std::move(ADocument)),
        Imprime(AImprime) {}
  std::string Texte;
  int32_t Hauteur = 200;
  std::string Document;
  bool Imprime = true;
  bool Erreur = false;
  bool AbandonSource = false;
  bool DemandeBloc = false;
  bool ReserverNumero = false;
  // Leaves a footnote waiting.
  bool Renvoi = false;
};

class TSourceEssai : public TSourceImprimable {
 public:
  explicit TSourceEssai(std::string ANom) : FNom(std::move(ANom)) {}
  std::string FNom;
};

// A printable of blocks the width of the page, one under the other, each of its height; it
// writes "text h=<block height>" at the block's corner. The blocks come per print source
// (the source's name; "" without source).
class TImprimableEssai : public TImprimable {
 public:
  TImprimableEssai(TRapport& ARapport, std::map<std::string, std::vector<TypeBlocEssai>> ABlocs);
  bool ImprimerBloc(TBlocImpression& ABloc, bool APageVierge) override;
  void CalculerTailleBloc(bool APageVierge, bool AModeRenvois, TSize& ATailleBloc,
                          TypePositionnementBloc& APositionnementBloc) override;
  void InitialiserImpression() override;
  void AvancerBloc() override { ++FCourant; }
  bool DonneesEpuisees() override { return FCourant >= FBlocsCourants.size(); }
  bool AvecRenvoisEnAttente() override { return FRenvois > 0; }
  void ImprimerRenvois(TBlocImpression& ABloc, bool APurgerTousLesRenvoisEnAttente) override;
  void NouveauDocument(int32_t ANumeroPage, std::string& ANomDocument) override;
  TPrinterOrientation GetOrientationCourante() override;

  std::optional<TPrinterOrientation> FOrientation;

 private:
  std::map<std::string, std::vector<TypeBlocEssai>> FBlocs;
  std::vector<TypeBlocEssai> FBlocsCourants;
  size_t FCourant = 0;
  int32_t FRenvois = 0;
  std::map<int32_t, std::string> FDocuments;
};

// The texts written on a page ("Texte" calls only), without their position.
std::vector<std::string> TextesPage(const TRapport& ARapport, int32_t ANumeroPage);
// The journal of a page of the report.
const TypeJournal& JournalPage(const TRapport& ARapport, int32_t ANumeroPage);

}  // namespace calvane::essai
