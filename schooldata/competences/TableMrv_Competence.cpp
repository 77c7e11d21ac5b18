#include "schooldata/competences/TableMrv_Competence.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiElementPilierDeCompetence::TXiElementPilierDeCompetence() {
  FIndexPilierPalierOrdre = CreerIndex(true, {"NumeroPilierDeCompetence", "NumeroPalier", "Ordre"});
  CreerIndex(false, {"NumeroPilierDeCompetence"});
  CreerIndex(false, {"NumeroPalier"});
}

uint32_t TXiElementPilierDeCompetence::ChercherElement(uint32_t APilier, uint32_t APalier,
                                                       int32_t AOrdre) {
  TypeElementPilierDeCompetence cle;
  cle.NumeroPilierDeCompetence = APilier;
  cle.NumeroPalier = APalier;
  cle.Ordre = AOrdre;
  return FIndexPilierPalierOrdre->ChercherNumero(cle);
}

std::vector<uint32_t> TXiElementPilierDeCompetence::ListerElementsDuPilierEtDuPalier(
    uint32_t APilier, uint32_t APalier) {
  std::vector<uint32_t> elements;
  TypeElementPilierDeCompetence cle;
  cle.NumeroPilierDeCompetence = APilier;
  cle.NumeroPalier = APalier;
  cle.Ordre = 0;
  bool trouve = false;
  for (int32_t rang = FIndexPilierPalierOrdre->RangPourCle(cle, 3, trouve);; ++rang) {
    const uint32_t element = FIndexPilierPalierOrdre->NumeroParRang(rang);
    if (element == 0) break;
    const TypeElementPilierDeCompetence& ligne = Donnees(element);
    if (ligne.NumeroPilierDeCompetence != APilier || ligne.NumeroPalier != APalier) break;
    elements.push_back(element);
  }
  return elements;
}

TXiCompetence::TXiCompetence(TXiElementPilierDeCompetence& AElements) : FElements(AElements) {
  FIndexElementOrdre = CreerIndex(true, {"NumeroElementPilierDeCompetence", "Ordre"});
  CreerIndex(false, {"NumeroElementPilierDeCompetence", "CodeReference"});
  CreerIndex(true, {"IdCompetence"});
  CreerIndexFiltre({"IdLPC"}, &TXiCompetence::PredicatIndexIdLPC);
}

uint32_t TXiCompetence::ChercherCompetence(uint32_t AElement, int32_t AOrdre) {
  TypeCompetence cle;
  cle.NumeroElementPilierDeCompetence = AElement;
  cle.Ordre = AOrdre;
  return FIndexElementOrdre->ChercherNumero(cle);
}

std::vector<uint32_t> TXiCompetence::ListerCompetencesDeLElement(uint32_t AElement) {
  TypeCompetence cle;
  cle.NumeroElementPilierDeCompetence = AElement;
  return FIndexElementOrdre->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiCompetence::ListerCompetencesDuPilierEtDuPalier(uint32_t APilier,
                                                                         uint32_t APalier) {
  std::vector<uint32_t> competences;
  for (uint32_t element : FElements.ListerElementsDuPilierEtDuPalier(APilier, APalier))
    for (uint32_t competence : ListerCompetencesDeLElement(element))
      competences.push_back(competence);
  return competences;
}

void EnregistrerTableMrv_Competence(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiElementPilierDeCompetence>();
  ACatalogue.Enregistrer<TXiCompetence>([](TBaseXi& ABase) {
    return CreerPossede<TXiCompetence>(TableDeBase<TXiElementPilierDeCompetence>(ABase));
  });
}

}  // namespace calvane
