/*
 * Counts grades into the classes of a distribution graph, holds the series and classes of such
 * graphs, and walks a set of graphs while noting the page of each. For the walk, SetGraphes stores
 * the graphs, RemplirSourcesGraphes counts them and steps onto the first, and Avancer moves on
 * until exhaustion. The current position is 1-based and is also the key under which pages are
 * recorded.
 */
#include "printing/rapports/ImpressionContenuGraphe.h"

#include <algorithm>

namespace calvane {

namespace {

// From this value up, a grade cell holds a code (absent, exempted, ...), not a grade.
constexpr uint16_t KPremierCodeNote = 0xFFF3;

// A grade of 12.50 is stored as 12 × 256 + 50 = 3122, and the shift gives back 12.
int32_t Unites(uint16_t ANote) {
  return ANote >> 8;
}
bool AvecCentiemes(uint16_t ANote) {
  return (ANote & 0xFF) != 0;
}

}  // namespace

void RepartirNotes(TypeDistributionNotes& ADistribution, const std::vector<uint16_t>& ANotes,
                   uint16_t ABareme, uint16_t AMoyenne) {
  ADistribution.Moyenne = AMoyenne;
  ADistribution.Effectifs.assign(Unites(ABareme), 0);
  ADistribution.EffectifMax = 0;
  std::vector<uint16_t> notes;
  for (uint16_t note : ANotes)
    if (note < KPremierCodeNote) notes.push_back(note);
  // Without grades the counts stay at zero and the bounds keep the values they came in with.
  if (notes.empty()) return;
  const uint16_t plusHaute = *std::max_element(notes.begin(), notes.end());
  const uint16_t plusBasse = *std::min_element(notes.begin(), notes.end());
  ADistribution.BorneSup =
      static_cast<uint16_t>(Unites(plusHaute) + (AvecCentiemes(plusHaute) ? 1 : 0));
  ADistribution.BorneInf = static_cast<uint16_t>(Unites(plusBasse));
  // A scale under one point has no class, and the clamp below needs a last index of at least 0.
  if (ADistribution.Effectifs.empty()) return;
  const int32_t derniere = static_cast<int32_t>(ADistribution.Effectifs.size()) - 1;
  for (uint16_t note : notes) {
    int32_t classe = Unites(note);
    // On a scale of 20, the grades 8.00, 12.50 and 15.00 go to classes 8, 12 and 14. If the
    // highest were 15.50, it would stay in class 15.
    if (note == plusHaute && !AvecCentiemes(note)) --classe;
    // A highest grade of 0 gives class -1, brought back to 0 here.
    classe = std::clamp(classe, 0, derniere);
    const int32_t effectif = ++ADistribution.Effectifs[classe];
    ADistribution.EffectifMax = std::max(ADistribution.EffectifMax, effectif);
  }
}

int32_t TGrapheRepartition::AjouterSerie(const std::string& ATitre) {
  FListeSeries.push_back(std::make_unique<TSerieRepartition>(ATitre));
  return GetNombreSeries() - 1;
}

bool TGrapheRepartition::AjouterClasseDansSerieNumero(int32_t ANumeroSerie,
                                                      const TypeClasseRepartition& AClasse) {
  if (ANumeroSerie < 0 || ANumeroSerie >= GetNombreSeries()) return false;
  FListeSeries[ANumeroSerie]->AjouterClasse(AClasse);
  return true;
}

int32_t TGrapheRepartition::GetNombreClasses() const {
  int32_t nombre = 0;
  for (const auto& serie : FListeSeries) nombre += serie->GetNombreClasses();
  return nombre;
}

// With series of 3, 2 and 4 classes, series number 2 gives 5, or 9 when it is included.
int32_t TGrapheRepartition::SommeClassesJusqueSerieNumero(int32_t ANumeroSerie,
                                                          bool AIncluse) const {
  if (ANumeroSerie < 0 || ANumeroSerie >= GetNombreSeries()) return 0;
  int32_t somme = 0;
  for (int32_t serie = 0; serie < ANumeroSerie; ++serie)
    somme += FListeSeries[serie]->GetNombreClasses();
  if (AIncluse) somme += FListeSeries[ANumeroSerie]->GetNombreClasses();
  return somme;
}

void TSourcesGraphes::SetGraphes(std::vector<std::unique_ptr<TGraphe>> AGraphes) {
  // Emptying comes first, since it would otherwise clear the new list and its flag.
  Vider();
  FListeGraphes = std::move(AGraphes);
  FAvecListe = true;
}

void TSourcesGraphes::Vider() {
  FListeGraphes.clear();
  FAvecListe = false;
  FNombreGraphes = 0;
  FIndiceGrapheCourant = 0;
  FAssociationNumeroGraphePage.Vider();
}

// This goes before the first graph, not onto it: Avancer must follow, and it is what finds an
// empty set exhausted.
void TSourcesGraphes::InitialiserParcours() {
  FIndiceGrapheCourant = 0;
  FEstEpuise = FNombreGraphes < 0;
}

int32_t TSourcesGraphes::RemplirSourcesGraphes(const TOptionsImprimableGraphe& /*AOptions*/) {
  if (!FAvecListe) return 0;
  FNombreGraphes = static_cast<int32_t>(FListeGraphes.size());
  FEstEpuise = false;
  // The position must be 0 here for the walk to start on graph 1.
  Avancer();
  return FNombreGraphes;
}

void TSourcesGraphes::Avancer() {
  if (FNombreGraphes <= 0) {
    FEstEpuise = true;
  } else {
    ++FIndiceGrapheCourant;
    // With two graphs the position goes 1, 2, then 3, which is past the end and returns to 0.
    FEstEpuise = FNombreGraphes < FIndiceGrapheCourant;
  }
  if (FEstEpuise) FIndiceGrapheCourant = 0;
}

TGraphe* TSourcesGraphes::GetObjetGrapheCourant() const {
  // Position 0 means that no graph has been reached, even when the walk is not marked exhausted.
  if (FEstEpuise || FIndiceGrapheCourant < 1) return nullptr;
  return FListeGraphes[FIndiceGrapheCourant - 1].get();
}

int32_t TSourcesGraphes::AjouterPageDeGrapheCourant(int32_t ANumeroPage) {
  // The page goes to the current position, so this must be called before Avancer leaves the graph.
  FAssociationNumeroGraphePage.SetValeur(FIndiceGrapheCourant, ANumeroPage);
  return FIndiceGrapheCourant;
}

int32_t TSourcesGraphes::PageDuGraphe(int32_t APosition) const {
  return FAssociationNumeroGraphePage.Valeur(APosition);
}

}  // namespace calvane
