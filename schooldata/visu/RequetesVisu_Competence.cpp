/*
 * Builds labels, codes and titles for the competence framework from rows that point upwards: a
 * sub-item names its competence, a competence its pillar element, an element its pillar. The code
 * methods climb that chain to collect the orders and the pillar's letter, while the label methods
 * read a single row. A stage is passed separately, because the same pillar or sub-item can read
 * differently from one stage to another. PalierDeCode settles those cases, and TitrePilierAuPalier
 * combines the pillar, subject and stage texts.
 */
#include "schooldata/visu/RequetesVisu_Competence.h"

#include <array>

#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"
#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_SousItem.h"
#include "schooldata/visu/RequetesVisu_ServiceNotation.h"
#include "schooldata/visu/TextesVisu.h"

namespace calvane {

namespace {

// The methods pick these texts by position (0 no evaluation, 1 the mathematics title, 2 the
// linking word), so a new entry belongs at the end unless the indexes are changed too.
constexpr std::array kTextesCompetenceVisu{
    TChaineRessource{"RequetesVisu_Competence_AucuneEvaluation", 99610, "Aucune évaluation"},
    TChaineRessource{"RequetesVisu_Competence_PrincipauxElementsMath", 99611,
                     "Les principaux éléments de mathématiques"},
    TChaineRessource{"RequetesVisu_Competence_Au", 99612, "au"}};

}  // namespace

void EnregistrerRequetesVisu_Competence() {
  DeclarerChainesRessources(kTextesCompetenceVisu);
}

// Compares the stage's stored code, not its number, with the list. A missing stage matches
// nothing, which sends the callers to their general wording.
bool TRequetesVisuCompetence::PalierDeCode(uint32_t APalier,
                                           std::initializer_list<std::string_view> ACodes) const {
  const TypePalier* palier = LigneVisu(FSources.Paliers, APalier);
  if (!palier) return false;
  for (std::string_view code : ACodes)
    if (palier->Code == code) return true;
  return false;
}

std::string TRequetesVisuCompetence::NiveauAcquisition(uint32_t ANumero,
                                                       bool AAucuneEvaluation) const {
  // Zero means that no level was given and is handled before the table is read; a non-zero number
  // whose row is missing gives an empty text whatever the flag says.
  if (ANumero == 0)
    return AAucuneEvaluation ? ChaineRessource(kTextesCompetenceVisu[0]) : std::string();
  const TypeNiveauDAcquisition* niveau = LigneVisu(FSources.Niveaux, ANumero);
  return niveau ? niveau->Libelle : std::string();
}

std::string TRequetesVisuCompetence::EquivalenceCadreEuropeen(uint32_t APalier) const {
  const TypePalier* palier = LigneVisu(FSources.Paliers, APalier);
  return palier ? palier->EquivalenceCadreEuropeen : std::string();
}

std::string TRequetesVisuCompetence::LibellePalier(uint32_t APalier, bool AEquivalence) const {
  const TypePalier* palier = LigneVisu(FSources.Paliers, APalier);
  if (!palier) return {};
  // A stage without an equivalence falls back to its own label, so asking for the equivalence does
  // not blank the text of a stage that has a label.
  if (AEquivalence && !palier->EquivalenceCadreEuropeen.empty())
    return palier->EquivalenceCadreEuropeen;
  return palier->Libelle;
}

std::string TRequetesVisuCompetence::LibellePilier(uint32_t APilier) const {
  const TypePilierDeCompetence* pilier = LigneVisu(FSources.Piliers, APilier);
  return pilier ? pilier->Libelle : std::string();
}

std::string TRequetesVisuCompetence::LibellePilierAuPalier(uint32_t APilier,
                                                           uint32_t APalier) const {
  // Both conditions must hold: the mathematics pillar at a stage coded other than P1 or P2, or at
  // a missing stage, keeps its stored label.
  if (APilier != 0 && FSources.Piliers.EstPilierMATH(APilier) &&
      PalierDeCode(APalier, {"P1", "P2"}))
    return ChaineRessource(kTextesCompetenceVisu[1]);
  return LibellePilier(APilier);
}

std::string TRequetesVisuCompetence::LibelleElementPilier(uint32_t ANumero) const {
  const TypeElementPilierDeCompetence* element = LigneVisu(FSources.Elements, ANumero);
  return element ? element->Libelle : std::string();
}

std::string TRequetesVisuCompetence::CodeCompetence(uint32_t ANumero) const {
  const TypeCompetence* competence = LigneVisu(FSources.Competences, ANumero);
  if (!competence) return {};
  TypeElementPilierDeCompetence element;
  // The element is read into a local copy by a call that raises on a missing row, unlike the
  // LigneVisu lookup above, which is tested for null.
  FSources.Elements.LireArticle(competence->NumeroElementPilierDeCompetence, element);
  // With pillar letter "C", element order 2 and competence order 3 the code is "C2.3"; no dot
  // separates the letter from the first order.
  return FSources.Piliers.LettreDePilier(element.NumeroPilierDeCompetence) +
         Formater("%d.%d", {element.Ordre, competence->Ordre});
}

std::string TRequetesVisuCompetence::LibelleCompetence(uint32_t ANumero) const {
  const TypeCompetence* competence = LigneVisu(FSources.Competences, ANumero);
  return competence ? competence->Libelle : std::string();
}

std::string TRequetesVisuCompetence::CodeEtLibelleCompetence(uint32_t ANumero) const {
  // Without this test a missing competence would come out as a lone space, the separator between
  // two empty texts.
  if (!LigneVisu(FSources.Competences, ANumero)) return {};
  return CodeCompetence(ANumero) + " " + LibelleCompetence(ANumero);
}

std::string TRequetesVisuCompetence::CodeSousItem(uint32_t APalier, uint32_t ASousItem) const {
  const TypeSousItem* sousItem = LigneVisu(FSources.SousItems, ASousItem);
  if (!sousItem) return {};
  // A sub-item holds only its competence's number, so the element and the pillar have to be
  // reached through the competence.
  const TypeCompetence* competence = LigneVisu(FSources.Competences, sousItem->NumeroCompetence);
  if (!competence) return {};
  TypeElementPilierDeCompetence element;
  FSources.Elements.LireArticle(competence->NumeroElementPilierDeCompetence, element);
  const uint32_t pilier = element.NumeroPilierDeCompetence;
  // The stage matters only for the INFCOM pillar; at any stage but P2, P3 and P4 its sub-items get
  // the computed code like those of other pillars.
  if (pilier != 0 && FSources.Piliers.EstPilierINFCOM(pilier) &&
      PalierDeCode(APalier, {"P2", "P3", "P4"}))
    return sousItem->Code;
  // Letter "C" with orders 2, 3 and 1 gives "C2.3.1", the competence's code followed by the
  // sub-item's order.
  return FSources.Piliers.LettreDePilier(pilier) +
         Formater("%d.%d.%d", {element.Ordre, competence->Ordre, sousItem->Ordre});
}

std::string TRequetesVisuCompetence::LibelleSousItem(uint32_t ANumero) const {
  const TypeSousItem* sousItem = LigneVisu(FSources.SousItems, ANumero);
  return sousItem ? sousItem->Libelle : std::string();
}

std::string TRequetesVisuCompetence::CodeEtLibelleSousItem(uint32_t APalier,
                                                           uint32_t ASousItem) const {
  if (!LigneVisu(FSources.SousItems, ASousItem)) return {};
  return CodeSousItem(APalier, ASousItem) + " " + LibelleSousItem(ASousItem);
}

std::string TRequetesVisuCompetence::ObservationPilier(uint32_t ARelation,
                                                       bool ASurUneLigne) const {
  const TypeRelationElevePilierDeCompetence* relation =
      LigneVisu(FSources.RelationsEleves, ARelation);
  if (!relation) return {};
  return ASurUneLigne ? SurUneLigneVisu(relation->Observation) : relation->Observation;
}

// For an LVEA2 pillar labelled "Langue", a service whose subject is "Espagnol" and a stage with
// equivalence "A2", the title is "Langue (Espagnol) au A2". For another pillar the subject is left
// out and the stage shows its own label.
std::string TRequetesVisuCompetence::TitrePilierAuPalier(uint32_t APilier, uint32_t APalier,
                                                         uint32_t AService) const {
  if (APilier == 0 || APalier == 0) return {};
  // One flag drives two choices: whether the service's subject is added, and whether the stage is
  // shown by its European equivalence.
  const bool lvea2 = FSources.Piliers.EstPilierLVEA2(APilier);
  std::string texte = LibellePilierAuPalier(APilier, APalier);
  if (lvea2 && AService != 0)
    texte += " (" + FSources.VisuServices.LibelleMatiereService(AService) + ")";
  return texte + " " + ChaineRessource(kTextesCompetenceVisu[2]) + " " +
         LibellePalier(APalier, lvea2);
}

}  // namespace calvane
