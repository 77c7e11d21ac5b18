/*
 * Gives an empty table of sequence labels its default rows. InstancierTableStockee adds the stored
 * table and declares the manager; the manager checks that the table is empty and calls
 * RemplirSequencesParDefaut, which prefers the base's own service and otherwise fills the table
 * directly.
 */
#include "storage/tables/grille/RuzTableMrv_Sequence.h"

#include "foundation/base/ServiceDeBase.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/PremiereVersionSelonProduit.h"
#include "storage/tables/RuzXiMrvDeLigne.h"
#include "storage/tables/absences/ServiceSequenceHoraire.h"

namespace calvane {

void TServicesSequenceHoraireLocaux::RemplirSequencesParDefaut() {
  // The lookup is made at each call, not when the manager is built, so a service that the base
  // lists later is still found.
  if (const auto service = ServiceDeBase<IServiceSequenceHoraire>(FBase)) {
    service->RemplirSequencesParDefaut();
    FJournal.push_back("IServiceSequenceHoraire.RemplirSequencesParDefaut");
    return;
  }
  for (uint32_t numero : FTable.ListeNumeros()) FTable.Supprimer(numero);
  // Without grid parameters the count is 0, and the table stays empty after the deletions.
  const uint32_t sequences = FGrille ? FGrille->GetSequencesParJour() : 0;
  for (uint32_t sequence = 0; sequence < sequences; ++sequence) {
    TypeSequenceHoraire ligne = FTable.NouvelArticle();
    ligne.Sequence = sequence;
    // Sequence counts from 0 but the code shown counts from 1: sequence 0 is coded "1".
    ligne.Code = std::to_string(sequence + 1);
    ligne.AffichageEcran = true;
    ligne.AffichageImpression = true;
    FTable.Creer(ligne);
  }
  FJournal.push_back("RemplirSequencesParDefaut " + std::to_string(sequences));
}

void TGestionnaireArticlesInitiauxSequenceHoraire::InitialiserArticlesObligatoires(bool) {
  // Needed before the call below, whose direct path starts by deleting every label.
  if (FTable.NombreArticles() != 0) return;
  // A failure does not stop the initialisation. Labels created before it are not removed here, and
  // the journal gets no entry, since it is written last.
  try {
    FServices.RemplirSequencesParDefaut();
  } catch (const std::exception&) {
    // The table stays as it is.
  }
}

TRuzXi* InstancierTableStockee(const TXiSequenceHoraire*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiSequenceHoraire;
  TRuzXi* table = ARuzBase.AjouterTable<TRuzXiMrvDeLigne<X>, X>(APremiereVersion, ANom);
  // The grid parameters may be absent: the manager takes them as a pointer and is declared all the
  // same. It also keeps the address of the base, which must outlive it.
  if (auto* sequences = dynamic_cast<X*>(ARuzBase.BaseXi().GetTableFromType(X::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        X::ClasseStatique(),
        Creer<TGestionnaireArticlesInitiauxSequenceHoraire>(
            *sequences, ParametresDeBaseSiPresent<TParametresGrille>(ARuzBase.BaseXi()),
            &ARuzBase.BaseXi()));
  return table;
}

}  // namespace calvane
