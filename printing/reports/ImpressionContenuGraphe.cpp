/*
 * Holds the series of a distribution graph and walks through the graphs to be printed. SetGraphes
 * gives the list, RemplirSourcesGraphes counts it and steps onto a graph, and Avancer moves on
 * until the walk is exhausted. Positions in the walk start at 1, with 0 meaning that no graph is
 * current, whereas series numbers start at 0.
 */
#include "printing/reports/ImpressionContenuGraphe.h"

namespace calvane {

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

// Counts the classes that come before a series. With series of 3, 2 and 4 classes, series 1 gives
// 3, or 5 when AIncluse is true. An unknown series number gives 0.
int32_t TGrapheRepartition::SommeClassesJusqueSerieNumero(int32_t ANumeroSerie,
                                                          bool AIncluse) const {
  if (ANumeroSerie < 0 || ANumeroSerie >= GetNombreSeries()) return 0;
  int32_t somme = 0;
  for (int32_t serie = 0; serie < ANumeroSerie; ++serie)
    somme += FListeSeries[serie]->GetNombreClasses();
  if (AIncluse) somme += FListeSeries[ANumeroSerie]->GetNombreClasses();
  return somme;
}

// Takes ownership of the graphs and destroys the former ones, so pointers got from
// GetObjetGrapheCourant no longer hold.
void TSourcesGraphes::SetGraphes(std::vector<std::unique_ptr<TGraphe>> AGraphes) {
  Vider();
  FListeGraphes = std::move(AGraphes);
  FAvecListe = true;
}

void TSourcesGraphes::Vider() {
  FListeGraphes.clear();
  FAvecListe = false;
  FNombreGraphes = 0;
  FIndiceGrapheCourant = 0;
  FAssociationNumeroGraphePage.clear();
}

void TSourcesGraphes::InitialiserParcours() {
  FIndiceGrapheCourant = 0;
  FEstEpuise = FNombreGraphes < 0;
}

int32_t TSourcesGraphes::RemplirSourcesGraphes(const TOptionsImprimableGraphe& /*AOptions*/) {
  if (!FAvecListe) return 0;
  FNombreGraphes = static_cast<int32_t>(FListeGraphes.size());
  FEstEpuise = false;
  // Avancer steps from the current position, so this lands on the first graph only if the position
  // is 0.
  Avancer();
  return FNombreGraphes;
}

void TSourcesGraphes::Avancer() {
  if (FNombreGraphes <= 0) {
    FEstEpuise = true;
  } else {
    ++FIndiceGrapheCourant;
    // With two graphs the position goes 1, 2, then 3, which is past the end: the walk is exhausted
    // and the position returns to 0.
    FEstEpuise = FNombreGraphes < FIndiceGrapheCourant;
  }
  if (FEstEpuise) FIndiceGrapheCourant = 0;
}

TGraphe* TSourcesGraphes::GetObjetGrapheCourant() const {
  if (FEstEpuise || FIndiceGrapheCourant < 1) return nullptr;
  return FListeGraphes[FIndiceGrapheCourant - 1].get();
}

int32_t TSourcesGraphes::AjouterPageDeGrapheCourant(int32_t ANumeroPage) {
  // A graph keeps one page number, and a later call for the same graph replaces it.
  FAssociationNumeroGraphePage[FIndiceGrapheCourant] = ANumeroPage;
  return FIndiceGrapheCourant;
}

int32_t TSourcesGraphes::PageDuGraphe(int32_t APosition) const {
  const auto trouve = FAssociationNumeroGraphePage.find(APosition);
  return trouve == FAssociationNumeroGraphePage.end() ? 0 : trouve->second;
}

}  // namespace calvane
