// A historical course is first split on the weeks concerned, so that a group or a resource
// changes on those weeks only; the relations changed are the given course's, the split-off
// course keeping the other weeks as they were.

#include <algorithm>
#include <vector>

#include "foundation/transactions/Transaction.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/base/OptionsRequetesMrv.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/cours/ModeAutomatique.h"
#include "schooldata/cours/Requetes_EmploiDuTemps.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/Types_TraitementEmploiDuTemps.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/ServiceMrv_CoursHistorique_Direct.h"
#include "services/structure/AuxServiceMrv_GestionGroupe.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceCours.h"
#include "storage/tables/cours/ServiceCorrectionCoursDirect.h"
#include "storage/tables/eleves/ServiceSubstitut.h"
#include "transport/client/AccesseursServices.h"

namespace calvane {

namespace {

using TComposantes = std::vector<std::pair<TypeGenreRessource, uint32_t>>;

TComposantes ComposantesDuGroupe(TBaseXiMrv& ABase, uint32_t AGroupe) {
  auto& composantes = TableDeBase<TXiRelationGroupeComposante>(ABase);
  TComposantes liste;
  for (const uint32_t relation : composantes.RelationsDeGroupe(AGroupe)) {
    const TypeRelationGroupeComposante& ligne = composantes.Donnees(relation);
    liste.emplace_back(ligne.GenreComposante, ligne.NumeroComposante);
  }
  std::sort(liste.begin(), liste.end());
  return liste;
}

// The weeks in which the course has the resource, whatever its relations.
TypeDomaine SemainesDeRessource(TBaseXiMrv& ABase, uint32_t ACours, TypeGenreRessource AGenre,
                                uint32_t ARessource) {
  auto& relations = TableDeBase<TXiRelationCoursRessource>(ABase);
  TypeDomaine semaines;
  for (const uint32_t relation : relations.NumerosDeCoursEtGenre(ACours, AGenre))
    if (relations.Donnees(relation).NumeroRessource == ARessource)
      semaines = semaines + relations.Donnees(relation).DomaineRelation;
  return semaines;
}

void CreerRelation(TBaseXiMrv& ABase, uint32_t ACours, TypeGenreRessource AGenre,
                   uint32_t ARessource, const TypeDomaine& ASemaines) {
  auto& relations = TableDeBase<TXiRelationCoursRessource>(ABase);
  TypeRelationCoursRessource relation = relations.NouvelArticle();
  relation.NumeroCours = ACours;
  relation.GenreRessource = AGenre;
  relation.NumeroRessource = ARessource;
  relation.DomaineRelation = ASemaines;
  relation.NumeroMatiere = TableDeBase<TXiMatiere>(ABase).MatiereVide();
  relation.NumeroAlternance = TableDeBase<TXiAlternance>(ABase).AlternancePredefinie(OCA_Vide);
  ServiceListeCliente<IServiceCorrectionCoursDirect>(ABase)->DoCreerRelationCoursRessource_Corr(
      relation);
}

// The course's relations that the predicate keeps, deleted.
template <class P>
void SupprimerRelations(TBaseXiMrv& ABase, uint32_t ACours, P APredicat) {
  auto& relations = TableDeBase<TXiRelationCoursRessource>(ABase);
  std::vector<uint32_t> aSupprimer;
  for (const uint32_t relation : relations.NumerosDeCours(ACours))
    if (APredicat(relations.Donnees(relation))) aSupprimer.push_back(relation);
  if (aSupprimer.empty()) return;
  const TRef<IServiceCorrectionCoursDirect> service =
      ServiceListeCliente<IServiceCorrectionCoursDirect>(ABase);
  for (const uint32_t relation : aSupprimer)
    service->DoSupprimerRelationCoursRessource_Corr(relation);
}

// AOperation in a transaction of its own, undone whole by a failure.
template <class F>
uint32_t EnTransaction(TBaseXiMrv& ABase, F&& AOperation) {
  TRef<ITransactionBase> transaction;
  ABase.CreerTransaction(false, transaction);
  try {
    const uint32_t resultat = AOperation();
    if (transaction) transaction->Commit();
    return resultat;
  } catch (...) {
    if (transaction) transaction->Rollback();
    throw;
  }
}

TypeCausesAnnulationCours ToutesCauses() {
  TypeCausesAnnulationCours causes;
  for (int32_t cause = cacAbsence; cause <= cacCalvaneSuperposition; ++cause)
    causes.Inclure(static_cast<TypeCauseAnnulationCours>(cause));
  return causes;
}

}  // namespace

uint32_t FractionnerCoursHistorique(TBaseXiMrv& ABase, uint32_t ACours,
                                    const TypeDomaine& ASemaines) {
  uint32_t fractionne = 0;
  if (!ServiceListeCliente<IServiceCours>(ABase)
           ->Fractionner(ACours, ASemaines, cModeManuel, fractionne)
           .Vide())
    throw EEtapeRefusee("Refus fractionnement historique ???");
  return fractionne;
}

uint32_t ChangerGroupeCoursHistorique(TBaseXiMrv& ABase, uint32_t ACours,
                                      const TypeDomaine& ASemaines, uint32_t AGroupeAjoute,
                                      uint32_t AGroupeRemplace) {
  if (AGroupeAjoute == 0 && AGroupeRemplace == 0) return 0;
  if (AGroupeAjoute != 0 && AGroupeRemplace == 0) {
    for (const auto& [genre, composante] : ComposantesDuGroupe(ABase, AGroupeAjoute))
      if (!(ASemaines - SemainesDeRessource(ABase, ACours, genre, composante)).EstVide())
        throw EOperationNonApplicable(
            "ajout sur historique possible seulement avec groupe dont composantes déjà présentes");
  } else if (AGroupeAjoute != 0 && ComposantesDuGroupe(ABase, AGroupeAjoute) !=
                                       ComposantesDuGroupe(ABase, AGroupeRemplace)) {
    throw EOperationNonApplicable(
        "remplacement sur historique possible seulement avec groupe même composantes");
  }
  const uint32_t fractionne = FractionnerCoursHistorique(ABase, ACours, ASemaines);
  if (AGroupeRemplace != 0)
    SupprimerRelations(ABase, ACours, [&](const TypeRelationCoursRessource& ARelation) {
      return ARelation.GenreRessource == Groupe && ARelation.NumeroRessource == AGroupeRemplace;
    });
  if (AGroupeAjoute != 0) CreerRelation(ABase, ACours, Groupe, AGroupeAjoute, ASemaines);
  return fractionne;
}

uint32_t RetirerRessourceCoursHistorique(TBaseXiMrv& ABase, uint32_t ACours,
                                         const TypeDomaine& ASemaines, uint32_t ARessource,
                                         TypeGenreRessource AGenre) {
  if (AGenre == Groupe)
    throw EArgumentInvalide("Méthode interdite aux groupes, utiliser RemplacerNomGroupeCoursHisto");
  const uint32_t fractionne = FractionnerCoursHistorique(ABase, ACours, ASemaines);
  const std::vector<uint32_t> groupes =
      TableDeBase<TXiRelationGroupeComposante>(ABase).GroupesDeComposante(AGenre, ARessource);
  SupprimerRelations(ABase, ACours, [&](const TypeRelationCoursRessource& ARelation) {
    if (ARelation.DomaineRelation.EstDisjoint(ASemaines)) return false;
    if (ARelation.GenreRessource == AGenre && ARelation.NumeroRessource == ARessource) return true;
    return ARelation.GenreRessource == Groupe &&
           std::find(groupes.begin(), groupes.end(), ARelation.NumeroRessource) != groupes.end();
  });
  auto& relations = TableDeBase<TXiRelationCoursRessource>(ABase);
  const std::vector<uint32_t> restantes = relations.NumerosDeCours(ACours);
  if (std::all_of(restantes.begin(), restantes.end(), [&](uint32_t ARelation) {
        return relations.Donnees(ARelation).DomaineRelation.EstDisjoint(ASemaines);
      }))
    ServiceListeCliente<IServiceCoursHistoriqueDirect>(ABase)->Supprimer(ACours, ASemaines, 0,
                                                                         true);
  return fractionne;
}

uint32_t AjouterRessourceCoursHistorique(TBaseXiMrv& ABase, uint32_t ACours,
                                         const TypeDomaine& ASemaines,
                                         bool AAutoriserSuppressionSubstituts, uint32_t ARessource,
                                         TypeGenreRessource AGenre) {
  if (AGenre == Professeur || AGenre == Salle)
    throw EArgumentInvalide("Méthode pas prévue pour profs ou salles, besoin justifié ???");
  if (AGenre == Groupe)
    throw EArgumentInvalide("Méthode interdite aux groupes, utiliser RemplacerNomGroupeCoursHisto");
  if (!(SemainesDeRessource(ABase, ACours, AGenre, ARessource) * ASemaines).EstVide()) return 0;
  auto& cours = TableDeBase<TXiCours>(ABase);
  return EnTransaction(ABase, [&] {
    const uint32_t fractionne = FractionnerCoursHistorique(ABase, ACours, ASemaines);
    const TypeCours article = cours.Donnees(ACours);
    const TypeDomaine gardees = ASemaines * article.DomaineCours;
    const TypeDomaine libres =
        RequetesExigeesDeBaseMrv<TRequetesEmploiDuTemps>(ABase).DomaineEffectifCours(
            ACours, gardees, ToutesCauses());
    TypeForcageSubstitut forcage = cForcerNon;
    if (AAutoriserSuppressionSubstituts)
      forcage = ABase.OptionsRequetes().ModeVerrouSemaines == cVerrousSemainesSecondaires
                    ? cForcerSemainesMemeVerrouillees
                    : cForcerSemainesSaufVerrouillees;
    ServiceListeCliente<IServiceSubstitut>(ABase)->FairePlaceRessource(
        AGenre, ARessource, libres, article.Place, article.Duree, ACours, forcage);
    CreerRelation(ABase, ACours, AGenre, ARessource, gardees);
    AnnulerCoursPourAbsences(ABase, ACours);
    return fractionne;
  });
}

}  // namespace calvane
