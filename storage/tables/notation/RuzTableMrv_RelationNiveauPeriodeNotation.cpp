/*
 * Gives an empty table of level-to-period links its two system rows, and sets up the stored table
 * along with the manager that does so. InstancierTableStockee adds the table and declares the
 * manager; when InitialiserArticlesParDefaut is called, it finds each level and period by origin
 * and passes their numbers to AssurerLien, which takes 0 as not found.
 */
#include "storage/tables/notation/RuzTableMrv_RelationNiveauPeriodeNotation.h"

#include <exception>

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TGestionnaireArticlesInitiauxRelationNiveauPeriodeNotation::InitialiserArticlesParDefaut(
    uint32_t ANombreArticlesAvant) {
  // A single earlier row is enough to skip both links, so a system link that was deleted does not
  // return while other rows remain.
  if (ANombreArticlesAvant != 0) return;
  AssurerLien(OCRNPN_Expl_3iemeBrevetBlanc, FNiveaux.NiveauDOrigine(OCN_Pre_3EME),
              FPeriodes.ChercherParOrigine(OCPN_Expl_BrevetBlanc));
  AssurerLien(OCRNPN_Expl_TerminaleBacBlanc, FNiveaux.NiveauDOrigine(OCN_Pre_TERMINALE),
              FPeriodes.ChercherParOrigine(OCPN_Expl_BacBlanc));
}

void TGestionnaireArticlesInitiauxRelationNiveauPeriodeNotation::AssurerLien(
    TypeOrigineCreationRelationNiveauperiodeNotation AOrigine, uint32_t ANiveau,
    uint32_t APeriode) {
  if (ANiveau == 0 || APeriode == 0) return;
  // The period comes first here, the reverse of AssurerLien's own order. Both are uint32_t, so a
  // swap would compile and search for the wrong pair.
  uint32_t lien = FTable.ChercherRelation(APeriode, ANiveau);
  if (lien == 0) {
    try {
      TypeRelationNiveauPeriodeNotation nouveau = FTable.NouvelArticle();
      nouveau.NumeroNiveau = ANiveau;
      nouveau.NumeroPeriodeNotation = APeriode;
      lien = FTable.Creer(nouveau);
    } catch (const std::exception&) {
      return;  // the link stays missing
    }
  }
  if (lien == 0) return;
  // Found and newly created links both pass here, which is why the creation above leaves the
  // origin alone. The local copy reaches the table through Modifier.
  TypeRelationNiveauPeriodeNotation article = FTable.Donnees(lien);
  article.OrigineCreation = AOrigine;
  FTable.Modifier(lien, article);
}

TRuzXi* InstancierTableStockee(const TXiRelationNiveauPeriodeNotation*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiRelationNiveauPeriodeNotation;
  TRuzXi* table =
      ARuzBase.AjouterTable<TRuzRelationNiveauPeriodeNotation, X>(APremiereVersion, ANom);
  TBaseXi& base = ARuzBase.BaseXi();
  auto* liens = dynamic_cast<X*>(base.GetTableFromType(X::ClasseStatique()));
  auto* niveaux = dynamic_cast<TXiNiveau*>(base.GetTableFromType(TXiNiveau::ClasseStatique()));
  auto* periodes = dynamic_cast<TXiPeriodeNotation*>(
      base.GetTableFromType(TXiPeriodeNotation::ClasseStatique()));
  // dynamic_cast yields null for an absent table or one of another class. The manager holds
  // references, so all three pointers are tested before being dereferenced; without them the
  // stored table is still returned, just with no default rows.
  if (liens && niveaux && periodes)
    base.DeclarerGestionnaireArticlesInitiaux(
        X::ClasseStatique(), Creer<TGestionnaireArticlesInitiauxRelationNiveauPeriodeNotation>(
                                 *liens, *niveaux, *periodes));
  return table;
}

}  // namespace calvane
