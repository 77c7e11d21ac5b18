#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "printing/moteur/ImpressionMecanisme.h"
#include "printing/rapports/ImpressionContenuListe.h"
#include "printing/rapports/ImpressionOptionsListe.h"

namespace calvane {

// The printable of everything that prints as lists. Each block of the page loop gets the
// current list: its title, as many rows as fit, its footer and a reserved zone; each page a
// header of free lines and a page title. Subclasses say what a row is through the hooks; this
// class decides the order, the fitting test, the page break and the recovery from a failing
// row.
class TImprimableListe : public TImprimable {
 public:
  // With AInitOptions the options are list options; a subclass with its own options sets them
  // with SetOptions(CreerOptionsListe()) in its constructor.
  TImprimableListe(TRapport& ARapport, bool AInitOptions);
  ~TImprimableListe() override;

  bool ImprimerBloc(TBlocImpression& ABloc, bool APageVierge) override;
  int32_t PreparerBloc(TBlocImpression& ABloc) override;
  void CalculerTailleBloc(bool APageVierge, bool AModeRenvois, TSize& ATailleBloc,
                          TypePositionnementBloc& APositionnementBloc) override;
  // Restarts the traversal of the lists; subclasses fill the lists first.
  void InitialiserImpression() override;
  void LibererDonnees() override;
  void TerminerImpression() override {}
  void AvancerBloc() override { FSourcesListes.Avancer(); }
  bool DonneesEpuisees() override { return FSourcesListes.EstEpuise(); }
  void ImprimerEntete(TBlocImpression& ABloc, TPoint& AOriginePage, TSize& ATaillePage) override;
  void NouveauDocument(int32_t ANumeroPage, std::string& ANomDocument) override;
  // True where a document begins on that page: the first page of a run, or where the first
  // list printed on it belongs to another document than the one of the page before.
  bool DebuteDocument(int32_t ANumeroPage, std::string& ANomDocument) const;

  virtual void InitialiserColonnes(TBlocImpression& ABloc);
  virtual bool ImprimerListe(TBlocImpression&, bool) { return false; }
  virtual int32_t HauteurLigneCourante(TBlocImpression& ABloc);
  virtual bool ImprimerTitreListe(TBlocImpression&, bool) { return false; }
  virtual int32_t HauteurTitreListe(TBlocImpression&, bool) { return 0; }
  virtual bool ImprimerPiedDeListe(TBlocImpression&, bool) { return false; }
  virtual int32_t HauteurPiedDeListe(TBlocImpression&, bool) { return 0; }
  virtual int32_t GetTailleReserveSousListe(TBlocImpression&, bool) { return 0; }
  virtual bool ImprimerReserveSousListe(TBlocImpression&) { return false; }
  virtual bool ImprimerTitrePage(TBlocImpression& ABloc);
  virtual std::string TexteTitrePage(const std::string& ATitre) { return ATitre; }
  virtual void ApresTitrePage(TBlocImpression&) {}
  virtual std::unique_ptr<TOptionsImprimableListe> CreerOptionsListe() const;
  virtual bool AvecTitrePage() { return !DonneesEpuisees(); }
  // The title, comment, header and footer fonts follow the main font; the text margins follow
  // its height.
  virtual void PropagerPolice();

  // EInvalidCast when the options are not list options.
  TOptionsImprimableListe& OptionsListe() const;
  TListe* GetListeCourante() const { return FSourcesListes.GetListeCourante(); }
  bool EstNoirEtBlanc() const;
  bool PlaceDisponible(const TBlocImpression& ABloc, int32_t AHauteur) const;
  bool LigneCouranteDeborde(TBlocImpression& ABloc) {
    return !PlaceDisponible(ABloc, HauteurLigneCourante(ABloc));
  }

  TSourcesListes& SourcesListes() { return FSourcesListes; }
  std::vector<std::string> FEntetes;

  // Drawing helpers of every list printable.
  static void DessinerImageSurCanvas(TCanvas& ACanvas, const TRect& ARect, TColor AFond,
                                     const std::vector<uint8_t>* AImage);
  // The height used: 0 for an empty text.
  int32_t EcrireTexteMultiLigne(TCanvas& ACanvas, const TRect& ARect, std::string_view ASeparateur,
                                int32_t AInterligne, const TMarges* AMarges, bool ASimulation,
                                int32_t AAlignHoriz, std::string_view ATexte) const;
  // The number of lines, shrinking the font (never below 5 points) until the text fits.
  int32_t EcrireTexteAjusteSurPlusieursLignes(TCanvas& ACanvas, const TRect& ARect,
                                              bool ASimulation, bool AReductionVerticale,
                                              bool AReductionHorizontale,
                                              std::string_view ATexte) const;
  void EcrireTexteAvecIconeAvant(TCanvas& ACanvas, const TRect& ARect,
                                 std::string_view ATexteCoupure, bool ACouper, int32_t AAlignVert,
                                 int32_t AAlignHoriz, const std::vector<uint8_t>* AImage,
                                 std::string_view ATexte) const;
  // The rectangle where a following text may go on.
  static TRect EcrireTexteAvecSuite(TCanvas& ACanvas, const TRect& ARect,
                                    std::string_view ATexteCoupure, bool ACouper,
                                    std::string_view ATexte);
  // The window of a window envelope in page pixels.
  static TRect RectangleAdresseFormatEnveloppe();
  // The address lines in that window, within the block: laid out left-aligned by the content
  // formatter in the window less 1 cm on each side; the window framed when asked.
  void ImprimerAdresseFormatEnveloppe(TBlocImpression& ABloc, const TypeInfosCoursImp& AAdresse,
                                      bool AAvecCadre);
  int32_t EcrireCelluleTitre(TCanvas& ACanvas, const TRect& ARect, bool AEncadrer, TColor ACouleur,
                             std::string_view ATexte) const;

 protected:
  bool ImprimerEntetes(TBlocImpression& ABloc);

  TSourcesListes FSourcesListes;
};

}  // namespace calvane
