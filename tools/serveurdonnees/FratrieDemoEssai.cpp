/*
 * Adds a second pupil to an existing responsible person, so that one parent account has two
 * children.
 */
#include "tools/serveurdonnees/FratrieDemoEssai.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "tools/serveurdonnees/DeuxElevesDemoEssai.h"

namespace calvane {

void AjouterDeuxiemeEnfantDemo(TBaseXiMrv& ABase) {
  auto& classes = TableDeBase<TXiClasse>(ABase);
  uint32_t quatriemeA = 0;
  // The whole list is scanned, so the last class of that name wins; the search for the responsible
  // person below works alike.
  for (const uint32_t numero : classes.ListeNumeros().Items())
    if (classes.Donnees(numero).Nom == "4A") quatriemeA = numero;
  auto& responsables = TableDeBase<TXiResponsable>(ABase);
  uint32_t paul = 0;
  for (const uint32_t numero : responsables.ListeNumeros().Items())
    if (responsables.Donnees(numero).Nom == "PETIT") paul = numero;
  // Both rows are required before the first creation, so no pupil is left without a class or a
  // parent.
  if (quatriemeA == 0 || paul == 0) return;

  const uint32_t jules = CreerEleveDemo(ABase, "jules.petit", "Demo9", "PETIT", "Jules");
  InscrireEleveDemo(ABase, jules, quatriemeA);
  NoterPremierDevoirDemo(ABase, jules, 9);
  TypeRelationEleveResponsable relation;
  // The relation needs the new pupil's number, hence its creation comes last.
  relation.NumeroEleve = jules;
  relation.NumeroResponsable = paul;
  relation.AccesEspaceParents = true;
  TableDeBase<TXiRelationEleveResponsable>(ABase).Creer(relation);
}

}  // namespace calvane
