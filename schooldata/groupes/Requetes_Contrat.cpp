/*
 * Goes from a group to its classes, their divisions and the contracts of these, then compares the
 * one contract found with the group's own. The contract found is handed back even when the answer
 * is false.
 */
#include "schooldata/groupes/Requetes_Contrat.h"

namespace calvane {

TRequetesContrat::TRequetesContrat(TXiClasse& AClasses, TLiensTablesExterieures ALiens,
                                   TXiDivisionGEP& ADivisions, TXiGroupe& AGroupes,
                                   TXiRelationGroupeComposante& AComposantes)
    : FClasses(AClasses),
      FLiens(std::move(ALiens)),
      FDivisions(ADivisions),
      FGroupes(AGroupes),
      FComposantes(AComposantes) {}

bool TRequetesContrat::ContratDeGroupeValide(uint32_t ANumeroGroupe, uint32_t& ANumeroContrat) {
  TypeGroupe groupe;
  if (!FGroupes.LireArticleSiExistant(ANumeroGroupe, groupe)) return false;
  const uint32_t vide = FLiens.LireContratVide();
  const uint32_t contratGroupe = groupe.NumeroContrat;
  uint32_t contrat = vide;
  bool valide = contratGroupe != vide;
  for (uint32_t numeroClasse : FComposantes.ClassesDeGroupe(ANumeroGroupe).Items()) {
    TypeClasse classe;
    FClasses.LireArticle(numeroClasse, classe);
    // One class without a division settles the answer; clearing contrat also rules out the code
    // "3" exception below.
    if (classe.NumeroDivisionGEP == 0) {
      valide = false;
      contrat = vide;
      break;
    }
    TypeDivisionGEP division;
    // A division number without a row is passed over and does not count against the group.
    if (!FDivisions.LireArticleSiExistant(classe.NumeroDivisionGEP, division)) continue;
    if (contrat != vide && contrat != division.NumeroContrat) {
      valide = false;
      contrat = vide;
      break;
    }
    if (contrat == vide) contrat = division.NumeroContrat;
  }
  ANumeroContrat = contrat;
  if (valide) valide = contrat == contratGroupe;
  // Reached with a contract when the divisions agree but the group differs: if they all carry row
  // 7 and code "3" is row 7, a group on row 4 is still valid.
  if (!valide && contrat != vide && contratGroupe != vide)
    if (const uint32_t code3 = FLiens.LireContratDeCode("3"); code3 != 0) valide = code3 == contrat;
  return valide;
}

}  // namespace calvane
