/*
 * Aligns a pupil's booklet rows with the track he moves to. Inside one transaction,
 * correspondences that have no teaching in that track are deleted, correspondences are requested
 * for the track's meta-subjects, and evaluations are then moved to equivalent items. The tables
 * are read directly, while the writes go through the services. Equivalence is decided in two
 * steps: the same meta-subject and kind of teaching first, then the same item label.
 */
#include "services/eleves/ImplServiceMrv_Eleve.h"

// The pupil's school booklet carried to a new track.

#include <string>
#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/texte/Chaine.h"
#include "platform/texte/ComparaisonLocale.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/notation/TableMrv_CorrespondanceLivretScolaire.h"
#include "schooldata/notation/TableMrv_ItemLivretScolaire.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/notation/ServiceEvaluationLivretScolaire.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/notation/ServiceCorrespondanceLivretScolaire.h"

namespace calvane {

namespace {

// The item of AEnseignement, by rank from 1, whose label is ALibelle but for case; 0 for none.
uint32_t ItemDeMemeLibelle(TXiItemLivretScolaire& AItems, uint32_t AEnseignement,
                           const std::string& ALibelle) {
  // Ranks run from 1 to the number of items, so three items mean lookups at 1, 2 and 3. A rank
  // without an item yields 0 and is passed over. When two items share the label, the lower rank
  // wins.
  const size_t nombre = AItems.ListerItemsDeLEnseignement(AEnseignement).size();
  for (size_t rang = 1; rang <= nombre; ++rang) {
    const uint32_t item = AItems.ChercherItem(AEnseignement, static_cast<int32_t>(rang));
    if (item != 0 &&
        ComparerChainesSelon(AItems.Donnees(item).Libelle, ALibelle, kComparaisonIgnorerCasse) == 0)
      return item;
  }
  return 0;
}

}  // namespace

void TServiceEleve::ReporterLivretScolaireSurFiliere(uint32_t ANumeroEleve, uint32_t AFiliere,
                                                     uint32_t AAncienne) {
  // An unchanged track or an unknown pupil is a silent no-op. AAncienne serves only this test: the
  // former teaching is later found through each evaluation's own item.
  if (AFiliere == AAncienne || !Eleves(Base()).ArticleExiste(ANumeroEleve)) return;
  auto* correspondances = TableDeBaseSiPresente<TXiCorrespondanceLivretScolaire>(Base());
  auto* enseignements = TableDeBaseSiPresente<TXiEnseignementLivretScolaire>(Base());
  auto* items = TableDeBaseSiPresente<TXiItemLivretScolaire>(Base());
  auto* evaluations = TableDeBaseSiPresente<TXiEvaluationLivretScolaire>(Base());
  if (correspondances == nullptr || enseignements == nullptr || items == nullptr ||
      evaluations == nullptr)
    return;
  EnTransaction([&]() -> TRef<IResultat> {
    std::vector<uint32_t> sansEnseignement;
    // Numbers are gathered first and deleted together after the loop, so the table is not altered
    // while its rows are being read.
    for (const uint32_t correspondance : correspondances->ListerParEleve(ANumeroEleve)) {
      const TypeCorrespondanceLivretScolaire& ligne = correspondances->Donnees(correspondance);
      if (enseignements->ChercherEnseignement(AFiliere, ligne.NumeroMetaMatiere,
                                              ligne.GenreEnseignement) == 0)
        sansEnseignement.push_back(correspondance);
    }
    // The services are asked only for what there is to do: a track without teachings leaves a
    // booklet without correspondences as it is.
    if (!sansEnseignement.empty())
      ServiceDe<IServiceCorrespondanceLivretScolaire>(*this)->SupprimerTableau(sansEnseignement,
                                                                               OOT_AnnulerSiErreur);
    const TypeEnsembleCardinal metas = enseignements->MetaMatieresDeFiliere(AFiliere);
    if (metas.Count() > 0) {
      // The class falls back to 0 when the base is not a TBaseXiMrv or has no pupil queries; the
      // creation is requested all the same.
      auto* base = dynamic_cast<TBaseXiMrv*>(&Base());
      TRequetesEleve* requetes = base != nullptr ? base->RequetesEleve() : nullptr;
      const uint32_t classe =
          requetes != nullptr ? requetes->ClasseDEleveSurAnnee(ANumeroEleve) : 0;
      ServiceDe<IServiceCorrespondanceLivretScolaire>(*this)
          ->CreerPourFiliereNumeroEleveNumeroClasseNumeroPourTableauMetaMatiere(
              AFiliere, ANumeroEleve, classe, {metas.begin(), metas.end()});
    }

    // This list is fixed before the loop, so evaluations created along the way are not visited in
    // turn.
    const std::vector<uint32_t> aReporter = evaluations->ListerParEleve(ANumeroEleve);
    for (const uint32_t evaluation : aReporter) {
      // A copy, not a reference: its values are handed to a service that writes while they are
      // still in use.
      const TypeEvaluationLivretScolaire ligne = evaluations->Donnees(evaluation);
      if (!items->ArticleExiste(ligne.NumeroItemLivretScolaire)) continue;
      const TypeItemLivretScolaire& item = items->Donnees(ligne.NumeroItemLivretScolaire);
      if (!enseignements->ArticleExiste(item.NumeroEnseignementLivretScolaire)) continue;
      const TypeEnseignementLivretScolaire& ancien =
          enseignements->Donnees(item.NumeroEnseignementLivretScolaire);
      const uint32_t nouveau = enseignements->ChercherEnseignement(
          AFiliere, ancien.NumeroMetaMatiere, ancien.GenreEnseignement);
      // Without an equivalent teaching, the evaluation stays on its old item instead of being
      // lost.
      if (nouveau == 0) continue;
      const uint32_t cible = ItemDeMemeLibelle(*items, nouveau, item.Libelle);
      // The same holds when no label matches. An evaluation already on the target item is also
      // left alone, otherwise it would be recreated and deleted for nothing.
      if (cible == 0 || cible == ligne.NumeroItemLivretScolaire) continue;
      const TRef<IServiceEvaluationLivretScolaire> evaluationsDuLivret =
          ServiceDe<IServiceEvaluationLivretScolaire>(*this);
      uint32_t creee = 0;
      // The move is a creation followed by a deletion. An evaluation on "Oral" goes to the new
      // teaching's "ORAL" with the same pupil and value, then the old one is removed.
      evaluationsDuLivret->Creer(ligne.NumeroEleve, cible, ligne.Evaluation, creee);
      evaluationsDuLivret->Supprimer(evaluation);
    }
    return {};
  });
}

}  // namespace calvane
