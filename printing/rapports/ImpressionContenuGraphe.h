#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/collections/AssociationIntegerInteger.h"
#include "platform/dessin/Canvas.h"

namespace calvane {

class TOptionsImprimableGraphe;

// One bar of a distribution.
struct TypeClasseRepartition {
  std::string libelle;
  int32_t etendue = 0;
  double frequence = 0;
  TColor couleur = clBlack;
};

class TSerieRepartition {
 public:
  explicit TSerieRepartition(std::string ATitre) : FTitre(std::move(ATitre)) {}
  void AjouterClasse(const TypeClasseRepartition& AClasse) { FTabClasses.push_back(AClasse); }
  int32_t GetNombreClasses() const { return static_cast<int32_t>(FTabClasses.size()); }

  std::string FTitre;
  std::vector<TypeClasseRepartition> FTabClasses;
};

// One graph of a printable.
class TGraphe {
 public:
  virtual ~TGraphe() = default;
};

// A distribution graph: series of bars under a title.
class TGrapheRepartition : public TGraphe {
 public:
  // The new series' position.
  virtual int32_t AjouterSerie(const std::string& ATitre);
  // False when there is no such series.
  bool AjouterClasseDansSerieNumero(int32_t ANumeroSerie, const TypeClasseRepartition& AClasse);
  int32_t GetNombreSeries() const { return static_cast<int32_t>(FListeSeries.size()); }
  // Over all series.
  int32_t GetNombreClasses() const;
  // The classes of the series before ANumeroSerie, and of that one with AIncluse; 0 when it is
  // not a series.
  int32_t SommeClassesJusqueSerieNumero(int32_t ANumeroSerie, bool AIncluse) const;

  std::vector<std::unique_ptr<TSerieRepartition>> FListeSeries;
  std::string FTitre;
};

// The grades of a distribution graph by whole point of the scale. Grades are units × 256 +
// hundredths.
struct TypeDistributionNotes {
  // Units of the lowest grade; of the highest, plus one when it has hundredths.
  uint16_t BorneInf = 0;
  uint16_t BorneSup = 0;
  int32_t EffectifMax = 0;
  uint16_t Moyenne = 0;
  // One count per whole point of the scale.
  std::vector<uint16_t> Effectifs;
};

// Fills the distribution with the grades on the scale ABareme, whose average the caller has
// computed. Codes from 0xFFF3 up are not grades and are skipped; a grade equal to the highest
// and without hundredths falls in the class below, so that the top value closes the last class;
// a grade above the scale counts in the last class.
void RepartirNotes(TypeDistributionNotes& ADistribution, const std::vector<uint16_t>& ANotes,
                   uint16_t ABareme, uint16_t AMoyenne);

// The graphs of one printable, walked one per block, with the page each was printed on.
class TSourcesGraphes {
 public:
  virtual ~TSourcesGraphes() = default;

  void SetGraphes(std::vector<std::unique_ptr<TGraphe>> AGraphes);
  virtual void Vider();
  void InitialiserParcours();
  // The number of graphs.
  int32_t RemplirSourcesGraphes(const TOptionsImprimableGraphe& AOptions);
  void Avancer();
  bool EstEpuise() const { return FEstEpuise; }
  // Null when exhausted.
  TGraphe* GetObjetGrapheCourant() const;
  // The current graph's position.
  int32_t AjouterPageDeGrapheCourant(int32_t ANumeroPage);
  // 0 for a graph not printed.
  int32_t PageDuGraphe(int32_t APosition) const;

 private:
  std::vector<std::unique_ptr<TGraphe>> FListeGraphes;
  bool FAvecListe = false;
  bool FEstEpuise = true;
  int32_t FNombreGraphes = 0;
  // 1-based; 0 before the first.
  int32_t FIndiceGrapheCourant = 0;
  // 0, a page no graph is printed on, stands for "not printed".
  TAssociationIntegerInteger FAssociationNumeroGraphePage{0, false};
};

}  // namespace calvane
