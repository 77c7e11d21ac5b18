/*
 * Maintains two linked tables: elements, each tied to a pillar and a stage, and competences, each
 * tied to an element. A look-up fills the key fields of a blank record and hands it to an index,
 * with the number of leading fields that count. A competence row stores neither pillar nor stage,
 * so those questions pass to its element; whether it may be changed or deleted goes one step
 * further, to the pillar table. The competence table holds a reference to the element table, which
 * must therefore be built first and outlive it.
 */
#include "schooldata/competences/TableMrv_Competence.h"

#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiElementPilierDeCompetence::TXiElementPilierDeCompetence(TXiPilierDeCompetence& APiliers,
                                                           TXiPalier& APaliers)
    : FPiliers(APiliers), FPaliers(APaliers) {
  // The field order matters: it keeps the rows of one pillar and stage side by side, sorted by
  // Ordre, which ListerElementsDuPilierEtDuPalier relies on when it walks the ranks.
  FIndexPilierPalierOrdre = CreerIndex(true, {"NumeroPilierDeCompetence", "NumeroPalier", "Ordre"});
  FIndexPilier = CreerIndex(false, {"NumeroPilierDeCompetence"});
  FIndexPalier = CreerIndex(false, {"NumeroPalier"});
}

void TXiElementPilierDeCompetence::DeclarerReferencements() {
  DeclarerReferencement("NumeroPalier", &FPaliers, false);
  DeclarerReferencement("NumeroPilierDeCompetence", &FPiliers, false);
}

bool TXiElementPilierDeCompetence::ArticleModifiable(uint32_t AElement) {
  // There is no existence test here: for a missing element GetPilier yields 0, and the pillar
  // table's answer for number 0 is the result.
  return FPiliers.ArticleModifiable(GetPilier(AElement));
}

bool TXiElementPilierDeCompetence::ArticleSupprimable(uint32_t AElement) {
  return FPiliers.ArticleSupprimable(GetPilier(AElement));
}

std::vector<uint32_t> TXiElementPilierDeCompetence::ListerElementsDuPilier(uint32_t APilier) {
  TypeElementPilierDeCompetence cle;
  cle.NumeroPilierDeCompetence = APilier;
  // The 1 limits the comparison to the pillar, so the fields of cle left at their defaults play no
  // part.
  return FIndexPilier->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiElementPilierDeCompetence::ListerElementsDuPalier(uint32_t APalier) {
  TypeElementPilierDeCompetence cle;
  cle.NumeroPalier = APalier;
  return FIndexPalier->NumerosPourCle(cle, 1);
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
  // The walk starts at the first rank not below (pillar, stage, 0), whether or not such a row
  // exists, which is why trouve is not read. With orders 1, 2 and 5 under the pair, it starts at
  // order 1, collects three elements and stops at the next pair.
  for (int32_t rang = FIndexPilierPalierOrdre->RangPourCle(cle, 3, trouve);; ++rang) {
    const uint32_t element = FIndexPilierPalierOrdre->NumeroParRang(rang);
    // Number 0 means the rank is past the end of the index; without this test the last pair in the
    // index would have no stop.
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
  FIndexIdCompetence = CreerIndex(true, {"IdCompetence"});
  // The predicate keeps rows with an empty IdLPC out of this index, so many competences may lack
  // one without clashing, while two rows sharing the same non-empty value would.
  FIndexIdLPC = CreerIndexFiltre({"IdLPC"}, &TXiCompetence::PredicatIndexIdLPC);
}

void TXiCompetence::DeclarerReferencements() {
  DeclarerReferencement("NumeroElementPilierDeCompetence", &FElements, false);
}

bool TXiCompetence::ArticleModifiable(uint32_t ACompetence) {
  if (!ArticleExiste(ACompetence)) return false;
  // The request takes two hops, competence to element and element to pillar, so a rule changed in
  // the pillar table reaches the competences too.
  return FElements.ArticleModifiable(Donnees(ACompetence).NumeroElementPilierDeCompetence);
}

bool TXiCompetence::ArticleSupprimable(uint32_t ACompetence) {
  if (!ArticleExiste(ACompetence)) return false;
  return FElements.ArticleSupprimable(Donnees(ACompetence).NumeroElementPilierDeCompetence);
}

uint32_t TXiCompetence::ChercherParIdCompetence(const std::string& AId) {
  TypeCompetence cle;
  cle.IdCompetence = AId;
  return FIndexIdCompetence->ChercherNumero(cle);
}

uint32_t TXiCompetence::ChercherParIdLPC(const std::string& AIdLPC) {
  if (AIdLPC.empty()) return 0;
  TypeCompetence cle;
  cle.IdLPC = AIdLPC;
  return FIndexIdLPC->ChercherNumero(cle);
}

uint32_t TXiCompetence::GetPilier(uint32_t ACompetence) const {
  if (!ArticleExiste(ACompetence)) return 0;
  // As the pillar is read through the element, moving an element to another pillar moves its
  // competences without writing any of their rows.
  return FElements.GetPilier(Donnees(ACompetence).NumeroElementPilierDeCompetence);
}

uint32_t TXiCompetence::GetPalier(uint32_t ACompetence) const {
  if (!ArticleExiste(ACompetence)) return 0;
  return FElements.GetPalier(Donnees(ACompetence).NumeroElementPilierDeCompetence);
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
  // No sort or duplicate check is needed, since both lists come in order and a competence has a
  // single element. An element that the first list leaves out takes its competences with it.
  for (uint32_t element : FElements.ListerElementsDuPilierEtDuPalier(APilier, APalier))
    for (uint32_t competence : ListerCompetencesDeLElement(element))
      competences.push_back(competence);
  return competences;
}

std::unique_ptr<TXiElementPilierDeCompetence> TXiElementPilierDeCompetence::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiElementPilierDeCompetence>(TableDeBase<TXiPilierDeCompetence>(ABase),
                                                    TableDeBase<TXiPalier>(ABase));
}

std::unique_ptr<TXiCompetence> TXiCompetence::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiCompetence>(TableDeBase<TXiElementPilierDeCompetence>(ABase));
}

}  // namespace calvane
