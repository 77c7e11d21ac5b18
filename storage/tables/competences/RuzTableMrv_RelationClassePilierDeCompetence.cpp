/*
 * Adds the stored table of class-pillar links and, for a base before 21, registers a converter
 * that completes the loaded rows. The converter finds two pillars and one stage by their codes,
 * gathers the classes linked to the first pillar at that stage, then creates the same link to the
 * second. It searches the live tables, so they must be filled before it runs.
 */
#include "storage/tables/competences/RuzTableMrv_RelationClassePilierDeCompetence.h"

#include <exception>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TConvertisseurRelationClassePilierDeCompetenceAvant21::Executer(TRef<IErreur>& AErreur) {
  // Nothing below sets AErreur again: a missing table, an unknown code or a refused link ends
  // without a reported error.
  AErreur.Reset();
  TBaseXi& base = FBase.BaseXi();
  auto* liens = dynamic_cast<TXiRelationClassePilierDeCompetence*>(
      base.GetTableFromType(TXiRelationClassePilierDeCompetence::ClasseStatique()));
  auto* piliers = dynamic_cast<TXiPilierDeCompetence*>(
      base.GetTableFromType(TXiPilierDeCompetence::ClasseStatique()));
  auto* paliers = dynamic_cast<TXiPalier*>(base.GetTableFromType(TXiPalier::ClasseStatique()));
  if (!liens || !piliers || !paliers) return;
  const uint32_t math = piliers->PilierDeCode("MATH", true);
  const uint32_t csct = piliers->PilierDeCode("CSCT", true);
  uint32_t p2 = 0;
  // The first stage coded "P2" is taken; p2 stays 0 when there is none, which stops the conversion
  // below.
  for (const uint32_t numero : paliers->ListeNumeros())
    if (paliers->Donnees(numero).Code == "P2") {
      p2 = numero;
      break;
    }
  if (math == 0 || csct == 0 || p2 == 0) return;
  // Classes are gathered first because Creer adds rows to the table this loop reads. Given class 4
  // with MATH at P2 and class 7 with MATH at another stage, the list holds 4 alone.
  std::vector<uint32_t> classes;
  for (const uint32_t numero : liens->ListeNumeros()) {
    const TypeRelationClassePilierDeCompetence& lien = liens->Donnees(numero);
    if (lien.NumeroPilierDeCompetence == math && lien.NumeroPalier == p2)
      classes.push_back(lien.NumeroClasse);
  }
  for (const uint32_t classe : classes) {
    try {
      TypeRelationClassePilierDeCompetence nouveau = liens->NouvelArticle();
      nouveau.NumeroClasse = classe;
      nouveau.NumeroPilierDeCompetence = csct;
      nouveau.NumeroPalier = p2;
      liens->Creer(nouveau);
    } catch (const std::exception&) {
      // This class keeps its links; the next one is processed.
    }
  }
}

TRuzXi* InstancierTableStockee(const TXiRelationClassePilierDeCompetence*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiRelationClassePilierDeCompetence;
  TRuzXi* table =
      ARuzBase.AjouterTable<TRuzRelationClassePilierDeCompetence, X>(APremiereVersion, ANom);
  // A base at 20 gets the converter, one at 21 does not.
  if (TDictionnaireConvertisseurs* convertisseurs = ARuzBase.Convertisseurs();
      table && convertisseurs && VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{21}))
    convertisseurs->AjouterConvertisseur(
        kNomConvertisseurRelationClassePilierDeCompetence,
        CreerPossede<TConvertisseurRelationClassePilierDeCompetenceAvant21>(ARuzBase));
  return table;
}

}  // namespace calvane
