/*
 * Links the entries of the homework book to their elements, each known by a kind and a number, and
 * optionally to the progression link it is related to. The lists of an entry come in rank order
 * from one index, and the way back from an element to its entries goes through another. Methods
 * that need more than the link numbers read the link rows found this way.
 */
#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"

#include <algorithm>

#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgressionElement.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationCahierDeTexteElement::TXiRelationCahierDeTexteElement(
    TXiCahierDeTexte& ACahiers, TXiRelationDossierProgressionElement& AProgressions)
    : FCahiers(ACahiers), FProgressions(AProgressions) {
  // An entry holds an element once.
  FIndexLien = CreerIndex(true, {"NumeroCahierDeTexte", "GenreElementCDT", "NumeroElementCDT"});
  // Ordre comes third so that the links of one entry and kind come out by rank;
  // ElementsDeCahierDeTexte and OrdreMaximum count on it.
  FIndexCahier = CreerIndex(false, {"NumeroCahierDeTexte", "GenreElementCDT", "Ordre"});
  // The kind leads because a number alone does not identify an element: number 5 may exist in more
  // than one kind.
  FIndexElement = CreerIndex(false, {"GenreElementCDT", "NumeroElementCDT"});
  FIndexProgression = CreerIndex(false, {"NumeroRelationDossierProgressionElement"});
}

std::vector<uint32_t> TXiRelationCahierDeTexteElement::RelationsDeRelationDossierProgressionElement(
    uint32_t ARelation) {
  // Links with no progression hold 0 in this field, so a key of 0 would return all of them.
  if (ARelation == 0) return {};
  TypeRelationCahierDeTexteElement cle;
  cle.NumeroRelationDossierProgressionElement = ARelation;
  return FIndexProgression->NumerosPourCle(cle, 1);
}

void TXiRelationCahierDeTexteElement::DeclarerReferencements() {
  DeclarerReferencement("NumeroCahierDeTexte", &FCahiers, false);
  // The table NumeroElementCDT points into depends on the kind stored in the same row, so the two
  // fields must be set together.
  DeclarerReferencementParGenre<TypeGenreElementCDT>(false, false, "GenreElementCDT",
                                                     "NumeroElementCDT");
  // Unlike the entry, the progression link may be 0.
  DeclarerReferencement("NumeroRelationDossierProgressionElement", &FProgressions, true);
}

std::vector<uint32_t> TXiRelationCahierDeTexteElement::ElementsDeCahierDeTexte(
    uint32_t ANumeroCahierDeTexte, TypeGenreElementCDT AGenre) {
  std::vector<uint32_t> elements;
  // The elements keep the rank order of their links.
  for (uint32_t numero : RelationsDeCahierDeTexte(ANumeroCahierDeTexte, AGenre))
    elements.push_back(Donnees(numero).NumeroElementCDT);
  return elements;
}

std::vector<uint32_t> TXiRelationCahierDeTexteElement::RelationsDeCahierDeTexte(
    uint32_t ANumeroCahierDeTexte, TypeGenreElementCDT AGenre) {
  TypeRelationCahierDeTexteElement cle;
  cle.NumeroCahierDeTexte = ANumeroCahierDeTexte;
  cle.GenreElementCDT = AGenre;
  return FIndexCahier->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiRelationCahierDeTexteElement::RelationsDElement(TypeGenreElementCDT AGenre,
                                                                         uint32_t ANumeroElement) {
  TypeRelationCahierDeTexteElement cle;
  cle.GenreElementCDT = AGenre;
  cle.NumeroElementCDT = ANumeroElement;
  return FIndexElement->NumerosPourCle(cle, 2);
}

uint32_t TXiRelationCahierDeTexteElement::CahierDeTexteDElement(TypeGenreElementCDT AGenre,
                                                                uint32_t ANumeroElement) {
  TypeRelationCahierDeTexteElement cle;
  cle.GenreElementCDT = AGenre;
  cle.NumeroElementCDT = ANumeroElement;
  // The index is not unique, so an element may be linked to several entries and only one is
  // answered here; RelationsDElement gives all the links.
  const uint32_t numero = FIndexElement->ChercherNumero(cle, 2);
  // 0 means no link was found and must not be used to read a row.
  return numero == 0 ? 0 : Donnees(numero).NumeroCahierDeTexte;
}

int32_t TXiRelationCahierDeTexteElement::OrdreMaximum(uint32_t ANumeroCahierDeTexte,
                                                      TypeGenreElementCDT AGenre) {
  // The list is sorted by rank, so its last link holds the maximum: ranks 0, 1, 2 give 2, and the
  // next element takes 3.
  const std::vector<uint32_t> liens = RelationsDeCahierDeTexte(ANumeroCahierDeTexte, AGenre);
  // An entry without element of the kind answers below every rank, so that the next one is 0.
  return liens.empty() ? -1 : Donnees(liens.back()).Ordre;
}

std::unique_ptr<TXiRelationCahierDeTexteElement> TXiRelationCahierDeTexteElement::CreerDansBase(
    TBaseXi& ABase) {
  // Both tables are taken from the base and kept by reference, so they must outlive the table
  // returned to the caller, who owns it.
  return CreerPossede<TXiRelationCahierDeTexteElement>(
      TableDeBase<TXiCahierDeTexte>(ABase),
      TableDeBase<TXiRelationDossierProgressionElement>(ABase));
}

}  // namespace calvane
