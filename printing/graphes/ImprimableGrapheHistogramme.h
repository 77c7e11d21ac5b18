#pragma once

// The histogram of results: groups of bars, each in its colour, on the scale drawn at the left
// with its graduations: for each meta-subject one bar a period for the evolution of a pupil's
// averages, or for each subject its averages or their deviations from the class's, on option a
// red line at the class average over them. A bar is filled with a lightening gradient from the zero
// line, upwards or downwards; its value at its far end and its label under the plot; a value
// without a grade is a white bar of no height marked "Pas de note".

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "printing/graphes/ImprimableGrapheResultat.h"

namespace calvane {

struct TypeBarreHistogramme {
  std::string Libelle;
  // Below the scale's lowest value: no grade.
  double Valeur = -1;
};

// The averages of a subject by whole grade: how many averages lie on each grade, drawn beside
// its bars under a title of its own.
struct TypeRepartitionNotes {
  std::string titre;
  TColor couleur = clBlack;
  // Made on the first count.
  std::unique_ptr<std::map<uint32_t, uint32_t>> notes;

  void Init(const std::string& ATitreLibelle, TColor ATitreCouleur);
};

struct TSerieMatiere {
  TSerieMatiere() = default;
  TSerieMatiere(std::string ALibelle, TColor ACouleur,
                std::vector<TypeBarreHistogramme> ABarres = {}, double AMoyClasse = -1)
      : Libelle(std::move(ALibelle)),
        Couleur(ACouleur),
        Barres(std::move(ABarres)),
        MoyClasse(AMoyClasse) {}

  std::string Libelle;
  TColor Couleur = clBlack;
  std::vector<TypeBarreHistogramme> Barres;
  // The class average of the group's subject, a red line over its bars when the options ask;
  // below the scale: none.
  double MoyClasse = -1;
  TypeRepartitionNotes FRepartitionNotes;
  // The footer cell of the subject.
  TColor FCouleurMatiere = clWhite;

  void AjouterUneRepartitionDeNotes(uint32_t ANote, uint32_t ANbreNotes);
  uint32_t GetValeurMaxRepartitionNotes() const;
  bool AvecRepartitionNotes() const;
};

// The graph of one meta-subject, walked page by page: a block prints the bars from the first
// one not yet printed, as many as fit.
class TGrapheHistoMetaMatiere : public TGrapheResultat {
 public:
  TGrapheHistoMetaMatiere() = default;
  TGrapheHistoMetaMatiere(const std::string& AStrMeta, TColor ACouleurMeta,
                          const std::string& AStrNiveau, double AMoyNiveau, bool AForcerSdP);

  std::vector<TSerieMatiere> FGroupes;
  // The scale's lowest value: 0, or below for deviations, which run from -M to M.
  int32_t FBaremeMin = 0;
  std::string FStrMeta;
  TColor FCouleurMeta = clWhite;
  std::string FStrNiveau;
  double FMoyNiveau = 0;
  bool FForcerSautDePage = false;
  // The first bar not yet printed, counted over all series.
  int32_t FClasseCourante = 0;

  // The new series' position.
  int32_t AjouterSerie(const std::string& ATitreSerie);
  // Whether some bar has a value within the scale.
  bool AvecMoyenne() const;
  bool SansNote(double AValeur) const { return AValeur < FBaremeMin; }
  // The bars of all groups.
  int32_t NombreBarres() const;
  // The group that holds bar ANumero (bars counted from 0 over the groups in order); the last
  // group for the count of bars itself; -1 beyond, for a negative number, or without bars.
  int32_t GetSerieDeClasseNumero(int32_t ANumero) const;
  // Past the last bar the graph is exhausted and its walk starts over.
  void Avancer(int32_t ANombreClasses);
  bool EstEpuise() const { return FEstEpuise; }
  bool CourantDemandeSautDePage() const { return FForcerSautDePage; }

 private:
  bool FEstEpuise = true;
};

// A series shown in a block: its extra columns, then APrises of its bars from APremiere.
struct TypeSeriePage {
  int32_t Serie = 0;
  int32_t Supplementaires = 0;
  int32_t Premiere = 0;
  int32_t Prises = 0;
};

class TImprimableGrapheHistogramme : public TImprimableGrapheResultat {
 public:
  TImprimableGrapheHistogramme(TRapport& ARapport, std::unique_ptr<TSourcesGraphes> ASources);

  std::unique_ptr<TOptionsImprimableGraphe> CreerOptionsGraphe() const override;
  TOptionsGrapheHistogramme& OptionsHisto() const;

  // The graphs with some average.
  void SetGraphes(std::vector<std::unique_ptr<TGrapheHistoMetaMatiere>> AGraphes);
  void InitialiserImpression() override;
  // A block is as wide as the columns it shows, a page high; the scale only on a page's first.
  void CalculerTailleBloc(bool APageVierge, bool AModeRenvois, TSize& ATailleBloc,
                          TypePositionnementBloc& APositionnementBloc) override;
  // The next graph once the current one has printed all its bars.
  void AvancerBloc() override;
  void DessinerGraphe(TBlocImpression& ABloc) override;

  // The level column before a page's first series, two distribution columns before each.
  int32_t ColonnesSupplementaires(bool APremiere) const;
  // The series a block shows from the graph's first unprinted bar, in AColonnes columns.
  std::vector<TypeSeriePage> ParcoursPage(const TGrapheHistoMetaMatiere& AGraphe,
                                          int32_t AColonnes) const;
  int32_t NombreBarresPage(const TGrapheHistoMetaMatiere& AGraphe) const;
  int32_t NombreColonnesPage(const TGrapheHistoMetaMatiere& AGraphe) const;
  int32_t NombreColonnesParPage() const { return FNombreColonnesParPage; }
  int32_t LargeurColonneUnitaire() const { return FLargeurColonneUnitaire; }
  // A bar column's width: 8 mm, 15 for deviations.
  double FTailleColonneMM = 8;

  // A bar's height in pixels for a plot AHauteur pixels high: 0 without a grade, the value
  // kept within the scale.
  static int32_t HauteurBarre(double AValeur, int32_t ABareme, int32_t AHauteur);
  // The lighter end of a bar's gradient: the colour with its lightness (0 to 240) raised by
  // two thirds of what it lacks; white is drawn as silver first.
  static TColor CouleurEclaircie(TColor ACouleur);
  // The value written above a bar: none for 0, and "Pas de note" without a grade.
  static std::string TexteValeur(double AValeur);

 private:
  TGrapheHistoMetaMatiere* GrapheCourant() const;

  int32_t FLargeurColonneUnitaire = 0;
  int32_t FNombreColonnesParPage = 0;
  // The scale is drawn in the first block of a page only.
  bool FBaremeDansBloc = true;
};

}  // namespace calvane
