/*
 * Adds the stored link table to a base and supplies the manager that fills it with the diploma's
 * tests. InstancierTableStockee binds that manager to the live tables of links, exams and
 * meta-subjects; when run, it walks a grid of meta-subjects by exam series and creates the links
 * not yet there.
 */
#include "storage/tables/niveaux/RuzTableMrv_RelationExamenScolaireMetaMatiere.h"

#include <exception>
#include <set>
#include <utility>

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_ExamenScolaire.h"
#include "schooldata/niveaux/UtilitaireMrv_DefinitionBrevet.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TGestionnaireArticlesInitiauxRelationExamenScolaireMetaMatiere::
    InitialiserArticlesObligatoires(bool ACreationInterdite) {
  if (ACreationInterdite) return;
  TypeTableauEpreuveBrevet epreuves;
  TUtilitaireDefinitionBrevet::InitialiserEpreuvesBrevets(epreuves);
  // Pairs of exam number and meta-subject number, taken from the table first and then extended by
  // the loop below.
  std::set<std::pair<uint32_t, uint32_t>> existants;
  for (const uint32_t numero : FTable.ListeNumeros()) {
    const TypeRelationExamenScolaireMetaMatiere& lien = FTable.Donnees(numero);
    existants.emplace(lien.NumeroExamenScolaire, lien.NumeroMetaMatiere);
  }
  for (int matiere = 0; matiere < kNombreMetaMatieresBrevet; ++matiere) {
    const uint32_t metaMatiere = FMetaMatieres.MetaMatiereDOrigine(
        static_cast<TypeOrigineCreationMetaMatiere>(TUtilitaireDefinitionBrevet::OrigineMetaMatiere(
            static_cast<TypeEnumereMetaMatiereBrevet>(matiere))));
    // The series value serves both as column of the grid and as origin of the exam, so the enum
    // values in this range must stay consecutive and in step with the columns.
    for (int serie = OCES_Pre_SerieGenerale; serie <= OCES_Pre_SerieProfessionnelleOptionAgricole;
         ++serie) {
      const TypeDonneesEpreuve& epreuve = epreuves[matiere][serie];
      const uint32_t examen =
          FExamens.ExamenDOrigine(static_cast<TypeOrigineCreationExamenScolaire>(serie));
      // A number of 0 means that the base has no row of that origin; an empty code means that the
      // grid holds no test for this pair.
      if (examen == 0 || metaMatiere == 0 || epreuve.Code.empty()) continue;
      // emplace both tests and records: with (3, 7) present, another (3, 7) is skipped while (3,
      // 8) goes on to be created. The pair is recorded before Creer, so a refused one is not tried
      // again in this run.
      if (!existants.emplace(examen, metaMatiere).second) continue;
      try {
        TypeRelationExamenScolaireMetaMatiere lien = FTable.NouvelArticle();
        lien.NumeroExamenScolaire = examen;
        lien.NumeroMetaMatiere = metaMatiere;
        lien.Ordre = epreuve.Ordre;
        lien.CodeEpreuve = epreuve.Code;
        lien.Coefficient = epreuve.Coefficient;
        lien.NonCalculee = epreuve.NonCalculee;
        // A test marked DansSocle is stored as optional even when its own Facultatif is false; the
        // link does not keep which of the two applied.
        lien.Facultatif = epreuve.Facultatif || epreuve.DansSocle;
        FTable.Creer(lien);
      } catch (const std::exception&) {
        // The test stays missing; the next one is processed.
      }
    }
  }
}

TRuzXi* InstancierTableStockee(const TXiRelationExamenScolaireMetaMatiere*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiRelationExamenScolaireMetaMatiere;
  TRuzXi* table =
      ARuzBase.AjouterTable<TRuzRelationExamenScolaireMetaMatiere, X>(APremiereVersion, ANom);
  TBaseXi& base = ARuzBase.BaseXi();
  auto* liens = dynamic_cast<X*>(base.GetTableFromType(X::ClasseStatique()));
  auto* examens =
      dynamic_cast<TXiExamenScolaire*>(base.GetTableFromType(TXiExamenScolaire::ClasseStatique()));
  auto* metaMatieres =
      dynamic_cast<TXiMetaMatiere*>(base.GetTableFromType(TXiMetaMatiere::ClasseStatique()));
  // The manager keeps references, so all three tables must exist. If one is missing, the stored
  // table is still returned, but without a manager to fill it.
  if (liens && examens && metaMatieres)
    base.DeclarerGestionnaireArticlesInitiaux(
        X::ClasseStatique(), Creer<TGestionnaireArticlesInitiauxRelationExamenScolaireMetaMatiere>(
                                 *liens, *examens, *metaMatieres));
  return table;
}

}  // namespace calvane
