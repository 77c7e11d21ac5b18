// Deletion of teaching services, handing their assessments and appraisals to a neighbour.

#include <algorithm>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/groupes/ServiceGroupe.h"
#include "schooldata/matieres/TableMrv_RelationNiveauMetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationProfMetaMatiere.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/notation/TableMrv_CorrespondanceLivretScolaire.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/enseignement/ImplServiceMrv_Service.h"
#include "services/interfaces/competences/ServiceEvaluation.h"
#include "services/notation/ServiceMrv_Appreciation.h"
#include "services/notation/ServiceMrv_RelationDevoirService.h"
#include "services/notation/ServiceMrv_RelationProfMetaMatiere.h"
#include "services/relations/UtilitaireMrv_ServicesNotationsInactifs.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/competences/ServiceRelationElevePilierDeCompetence.h"
#include "storage/tables/matieres/ServiceRelationNiveauMetaMatiere.h"
#include "storage/tables/notation/ServiceCorrespondanceLivretScolaire.h"
#include "storage/tables/notation/ServiceDevoir.h"
#include "storage/tables/notation/ServiceRelationPeriodeNotationService.h"

namespace calvane {

// Deletes teaching services with the data that hangs from them, after passing a sub-service's
// assessments and appraisals to a neighbour. Supprimer drives the work in one transaction:
// HeritierDe picks the neighbour, DeplacerDevoirs and CopierAppreciations hand the data over, the
// children and dependent rows go, then the service row itself. Links and co-teaching status are
// revised only after that row is gone, because those checks look at the services that remain.
// SupprimerTableau repeats this for a list and is also how Supprimer removes children.
uint32_t TServiceService::HeritierDe(uint32_t AService) {
  TTermesService termes = Termes();
  const uint32_t sommet = termes.Sommet(AService);
  if (sommet == 0) return 0;
  // Without co-teaching the top service itself inherits. Under co-teaching the data should stay
  // with a comparable sub-service or part, hence the search below.
  if (!termes.Ligne(sommet).EstEnCoEnseignement) return sommet;
  const TypeService& service = termes.Ligne(AService);
  std::vector<uint32_t> proches = termes.SousServices(sommet);
  for (const uint32_t partie : termes.PartiesDeClasse(sommet)) proches.push_back(partie);
  // A fit heir is another service with the same class, group and kind.
  auto semblable = [&](uint32_t ACandidat) {
    const TypeService& candidat = termes.Ligne(ACandidat);
    return ACandidat != AService && candidat.NumeroClasse == service.NumeroClasse &&
           candidat.NumeroGroupe == service.NumeroGroupe &&
           candidat.GenreService == service.GenreService;
  };
  // Two passes give priority to the same teacher. If a sub-service of teacher 5 is deleted and the
  // neighbours belong to 7 and 5, in that order, the first pass skips 7 and takes 5; 7 would be
  // chosen only if 5 had no other.
  for (const uint32_t candidat : proches)
    if (semblable(candidat) && termes.Ligne(candidat).NumeroProfesseur == service.NumeroProfesseur)
      return candidat;
  for (const uint32_t candidat : proches)
    if (semblable(candidat)) return candidat;
  // With 0, Supprimer hands nothing over, and the assessments and appraisals are then deleted with
  // the service.
  return 0;
}

// Removes the school-record correspondences of a service. For a class part it also removes those
// stored on the parent service for the pupils of that class, leaving those of pupils from other
// classes.
void TServiceService::SupprimerCorrespondancesLivret(uint32_t AService) {
  TTermesService termes = Termes();
  auto& table = TableDeBase<TXiCorrespondanceLivretScolaire>(Base());
  std::vector<uint32_t> correspondances = table.ListerParService(AService);
  const uint32_t groupe = termes.Pere(AService);
  if (termes.EstPartieDeClasse(AService) && groupe != 0 && groupe != AService)
    if (TRequetesEleve* requetes = dynamic_cast<TBaseXiMrv&>(Base()).RequetesEleve())
      for (const uint32_t eleve :
           requetes
               ->ElevesDeRessourceSurAnnee(TypeGenreRessource::Classe,
                                           termes.Ligne(AService).NumeroClasse, 0)
               .Items())
        for (const uint32_t correspondance : table.ListerParServiceEtEleve(groupe, eleve))
          correspondances.push_back(correspondance);
  if (!correspondances.empty())
    ServiceDe<IServiceCorrespondanceLivretScolaire>(*this)->SupprimerTableau(correspondances,
                                                                             OOT_ContinuerSiErreur);
}

// Deletes one service and what depends on it, in an order where each step still finds the rows it
// reads. AAutoriserSuppressionGroupe concerns only the group of this service, since the children
// are always deleted with false.
void TServiceService::Supprimer(uint32_t ANumeroService, bool AAutoriserSuppressionGroupe) {
  EnTransaction([&]() -> TRef<IResultat> {
    Services().VerifierArticleExiste(ANumeroService, false);
    TTermesService termes = Termes();
    // Taken as a copy, because its teacher, kind and group are still needed after the row has been
    // deleted.
    const TypeService service = termes.Ligne(ANumeroService);
    const uint32_t sommet = termes.Sommet(ANumeroService);
    const bool partie = termes.EstPartieDeClasse(ANumeroService);
    // Neither the top service nor a class part: only such a service hands its data to an heir, and
    // only its deletion can lead to a review of the parent's co-teaching.
    const bool sousService = sommet != ANumeroService && !partie;
    const uint32_t pere = termes.Pere(ANumeroService);
    // The levels and meta-subject are read before the row goes.
    const std::vector<uint32_t> niveaux = termes.Niveaux(ANumeroService);
    const uint32_t meta = termes.MetaMatiere(ANumeroService);

    if (sousService) {
      const uint32_t heritier = HeritierDe(ANumeroService);
      if (heritier != 0) {
        // The hand-over must come before the deletions below, which remove whatever is still tied
        // to this service. The false arguments include closed periods, so their data is handed
        // over too.
        DeplacerDevoirs(ANumeroService, heritier, false);
        CopierAppreciations(ANumeroService, heritier, false);
      }
    }

    // Children go before the assessments and appraisals of this service are listed. Without
    // co-teaching, a child sub-service hands its own to the top service, so when that is the
    // service being deleted, the later lists also catch what has just arrived.
    const std::vector<uint32_t> enfants = termes.Enfants(ANumeroService);
    if (!enfants.empty()) SupprimerTableau(enfants, false, OOT_AnnulerSiErreur);

    // Services attached to this one are detached, so that none keeps the Ident of a deleted
    // service.
    if (service.GenreService == GS_Matiere && service.NumeroGroupe == 0)
      for (const uint32_t rattache : termes.Services().ListerServicesRattachesA(ANumeroService))
        AffecterRattachement(rattache, 0);

    for (const uint32_t lien :
         TableDeBase<TXiRelationDevoirService>(Base()).ListerRelationsDuService(ANumeroService))
      ServiceDe<IServiceRelationDevoirService>(*this)->Supprimer(lien);

    const std::vector<uint32_t> appreciations =
        TableDeBase<TXiAppreciation>(Base()).ListerAppreciationsDuService(ANumeroService);
    if (!appreciations.empty())
      ServiceDe<IServiceAppreciation>(*this)->SupprimerTableau(appreciations, OOT_AnnulerSiErreur);
    for (const uint32_t annuelle :
         TableDeBase<TXiAppreciationAnnuelle>(Base()).ListerParService(ANumeroService))
      ServiceDe<IServiceAppreciationAnnuelle>(*this)->Supprimer(annuelle);

    SupprimerCorrespondancesLivret(ANumeroService);

    // Deleting a class part removes its links to assessments, done above, but not the assessments
    // themselves.
    if (!partie) {
      const std::vector<uint32_t> devoirs =
          TableDeBase<TXiDevoir>(Base()).ListerDevoirsDuService(ANumeroService);
      if (!devoirs.empty())
        ServiceDe<IServiceDevoir>(*this)->SupprimerTableau(devoirs, OOT_AnnulerSiErreur);
    }

    for (const uint32_t lien :
         TableDeBase<TXiRelationPeriodeNotationService>(Base()).ListerRelationsDuService(
             ANumeroService))
      ServiceDe<IServiceRelationPeriodeNotationService>(*this)->Supprimer(lien);

    const std::vector<uint32_t> evaluations =
        TableDeBase<TXiEvaluation>(Base()).ListerEvaluationsDuService(ANumeroService);
    if (!evaluations.empty())
      ServiceDe<IServiceEvaluation>(*this)->SupprimerTableau(evaluations, OOT_AnnulerSiErreur);
    for (const uint32_t pilier :
         TableDeBase<TXiRelationElevePilierDeCompetence>(Base()).ListerRelationsDuService(
             ANumeroService))
      ServiceDe<IServiceRelationElevePilierDeCompetence>(*this)->Supprimer(pilier, true);

    // The row goes once its dependent rows have been dealt with, and before the queries below,
    // which would otherwise still count this service as a user of the links.
    Services().Supprimer(ANumeroService);

    // The meta-subject links that no service of the level needs any more.
    if (meta != 0)
      for (const uint32_t niveau : niveaux) {
        if (niveau == 0) continue;
        const uint32_t lienProfesseur =
            TableDeBase<TXiRelationProfMetaMatiere>(Base()).ChercherRelation(
                meta, niveau, service.NumeroProfesseur);
        // The teacher's link survives if he still has a service of this meta-subject at the level.
        // This check runs for every kind of service, while the level link below is considered only
        // when a subject service is deleted.
        if (lienProfesseur != 0 && !termes.Notation().ProfesseurEnseigneMetaMatiereAuNiveau(
                                       service.NumeroProfesseur, meta, niveau))
          ServiceDe<IServiceRelationProfMetaMatiere>(*this)->Supprimer(lienProfesseur);
        const uint32_t lienNiveau =
            TableDeBase<TXiRelationNiveauMetaMatiere>(Base()).ChercherParMetaMatiereEtNiveau(
                meta, niveau);
        if (service.GenreService == GS_Matiere && lienNiveau != 0 &&
            termes.Notation().ListerServicesDeMetaMatiereAuNiveau(niveau, meta).empty())
          ServiceDe<IServiceRelationNiveauMetaMatiere>(*this)->Supprimer(lienNiveau);
      }

    // The parent number was read before the deletion. It is tested again here because the parent
    // must still exist for its teachers to be reviewed.
    if (service.GenreService == GS_SousMatiere && sousService && termes.Existe(pere))
      RevoirCoEnseignementApresSuppression(pere, service.NumeroProfesseur);

    // A group made by the distribution goes with its last service when nothing else names it.
    if (AAutoriserSuppressionGroupe &&
        TUtilitaireServicesInactifs::LeGroupeDuServicePeutEtreSupprime(Base(), service, true))
      ServiceDe<IServiceGroupe>(*this)->SupprimerLeNomDuGroupe(service.NumeroGroupe, {});
    return {};
  });
}

// Adjusts the parent once a teacher has lost a sub-service: co-teaching stops when fewer than two
// teachers remain, and a new responsible teacher is named if the former one is no longer among
// several.
void TServiceService::RevoirCoEnseignementApresSuppression(uint32_t APere, uint32_t AProfesseur) {
  TTermesService termes = Termes();
  const TypeService pere = termes.Ligne(APere);
  if (!pere.EstEnCoEnseignement) return;
  std::vector<uint32_t> professeurs;
  for (const uint32_t sousService : termes.SousServices(APere))
    professeurs.push_back(termes.Ligne(sousService).NumeroProfesseur);
  // The teacher still holds another sub-service, so the set of teachers has not changed and there
  // is nothing to adjust.
  if (std::find(professeurs.begin(), professeurs.end(), AProfesseur) != professeurs.end()) return;
  std::sort(professeurs.begin(), professeurs.end());
  professeurs.erase(std::unique(professeurs.begin(), professeurs.end()), professeurs.end());
  const bool plusieurs = professeurs.size() > 1;
  const bool sansResponsable =
      !professeurs.empty() &&
      std::find(professeurs.begin(), professeurs.end(), pere.NumeroProfesseur) == professeurs.end();
  // Example with responsible teacher 5, whose sub-service was deleted. If {7, 9} remain,
  // co-teaching is kept and 7, the lowest number, becomes responsible. If only {7} remains,
  // co-teaching is switched off and the teacher of the parent row is not changed here.
  if (!sansResponsable && plusieurs) return;
  ModifierStatutCoEnseignement(APere, plusieurs);
  // The status is set first because ModifierProfesseurResponsable refuses a service that is not
  // co-taught.
  if (plusieurs)
    ModifierProfesseurResponsable(APere,
                                  sansResponsable ? professeurs.front() : pere.NumeroProfesseur);
}

TRef<IResultat> TServiceService::SupprimerTableau(const std::vector<uint32_t>& ATableauServices,
                                                  bool AAutoriserSuppressionGroupe,
                                                  TypeOptionOperationTableau AOption) {
  return EnTransactionSiAnnulation(*this, AOption, [&]() {
    return SupprimerTableauService(ATableauServices, AOption, Services(), [&](uint32_t AService) {
      Supprimer(AService, AAutoriserSuppressionGroupe);
    });
  });
}

// Moves assessments and their links from one service to another. With ASeulementPeriodesOuvertes,
// links in closed periods stay behind. A class part as target receives nothing, as both loops
// below leave everything in place in that case.
void TServiceService::DeplacerDevoirs(uint32_t ASource, uint32_t ACible,
                                      bool ASeulementPeriodesOuvertes) {
  TTermesService termes = Termes();
  const TypeService cible = termes.Ligne(ACible);
  const bool ciblePartie = termes.EstPartieDeClasse(ACible);
  auto& relations = TableDeBase<TXiRelationDevoirService>(Base());
  const TRef<IServiceDevoir> devoirs = ServiceDe<IServiceDevoir>(*this);
  const TRef<IServiceRelationDevoirService> liens = ServiceDe<IServiceRelationDevoirService>(*this);
  // The links to move are collected before the first change, since moving them alters the very
  // relation that is being listed.
  std::vector<uint32_t> aDeplacer;
  for (const uint32_t lien : relations.ListerRelationsDuService(ASource))
    if (!ASeulementPeriodesOuvertes || !termes.Notation().EstRelationDevoirCloturee(lien))
      aDeplacer.push_back(lien);
  // Assessments of the source without any link move as well: they have no period to close.
  std::vector<uint32_t> sansLien;
  for (const uint32_t devoir : TableDeBase<TXiDevoir>(Base()).ListerDevoirsDuService(ASource))
    if (relations.ListerRelationsDuDevoir(devoir).empty()) sansLien.push_back(devoir);
  if (!ciblePartie)
    for (const uint32_t devoir : sansLien) devoirs->ModifierService(devoir, ACible, false);
  for (const uint32_t lien : aDeplacer) {
    // A copy, so the assessment and the former service of the link stay known while the rows are
    // being changed.
    const TypeRelationDevoirService ligne = relations.Donnees(lien);
    if (ciblePartie) continue;
    devoirs->ModifierService(ligne.NumeroDevoir, ACible, false);
    // A target without a group takes the link itself. For a group service without a class, the
    // link must go to the part of the right class instead.
    if (cible.NumeroGroupe == 0) {
      liens->ModifierService(lien, ACible);
    } else if (cible.NumeroClasse == 0) {
      // The class comes from the service the link pointed to. A link on class 12, moved to a group
      // with parts for classes 11 and 12, goes to the part of class 12 that has the target's kind
      // and subject.
      const uint32_t classe = termes.Ligne(ligne.NumeroService).NumeroClasse;
      for (const uint32_t partie : termes.Enfants(ACible)) {
        const TypeService& candidat = termes.Ligne(partie);
        if (candidat.GenreService == cible.GenreService &&
            candidat.NumeroMatiere == cible.NumeroMatiere &&
            candidat.NumeroGroupe == cible.NumeroGroupe && candidat.NumeroClasse == classe) {
          liens->ModifierService(lien, partie);
          break;
        }
      }
    }
  }
}

// Copies the appraisals of a service to another without removing the originals; Supprimer deletes
// those afterwards. An appraisal already present on the target is never overwritten, so running
// the copy twice adds nothing the second time.
void TServiceService::CopierAppreciations(uint32_t ASource, uint32_t ACible,
                                          bool ASauterCloturees) {
  TTermesService termes = Termes();
  // A group service without a class is replaced by its class parts, on the source side as on the
  // target side; any other service stands for itself.
  auto partiesOuLui = [&](uint32_t AService) {
    const TypeService& ligne = termes.Ligne(AService);
    if (ligne.NumeroClasse == 0 && ligne.NumeroGroupe != 0) return termes.PartiesDeClasse(AService);
    return std::vector<uint32_t>{AService};
  };
  auto& appreciations = TableDeBase<TXiAppreciation>(Base());
  auto& periodes = TableDeBase<TXiPeriodeNotation>(Base());
  auto& periodesClasses = TableDeBase<TXiRelationPeriodeNotationClasse>(Base());
  const TRef<IServiceAppreciation> service = ServiceDe<IServiceAppreciation>(*this);
  for (const uint32_t source : partiesOuLui(ASource))
    for (const uint32_t numero : appreciations.ListerAppreciationsDuService(source)) {
      const TypeAppreciation appreciation = appreciations.Donnees(numero);
      for (const uint32_t cible : partiesOuLui(ACible)) {
        const TypeService& ligne = termes.Ligne(cible);
        if (ASauterCloturees && periodesClasses.EstAppreciationCloturee(
                                    ligne.NumeroClasse, appreciation.NumeroPeriodeNotation))
          continue;
        // The target is searched for the same pupil, class, period and rank. An appraisal found
        // there takes precedence over the one being copied.
        if (appreciations.ChercherAppreciation(appreciation.NumeroEleve, appreciation.NumeroClasse,
                                               cible, appreciation.NumeroPeriodeNotation,
                                               appreciation.Rang) != 0)
          continue;
        // Keeps an appraisal within its class: from a group with classes 11 and 12, one written
        // for class 12 is copied only to a target of class 12.
        if (ligne.NumeroClasse != appreciation.NumeroClasse) continue;
        const TypePeriodeNotation* periode =
            periodes.ArticleExiste(appreciation.NumeroPeriodeNotation)
                ? &periodes.Donnees(appreciation.NumeroPeriodeNotation)
                : nullptr;
        // The pupil must follow the target service during the period. An unknown period, or one
        // without a start date, gives nothing to compare, so the appraisal is copied without this
        // check.
        if (periode && periode->DateDebut != 0 &&
            !termes.Notation().EleveSuitLeServiceEntreDates(
                appreciation.NumeroEleve, cible, periode->DateDebut, periode->DateFin, 0))
          continue;
        uint32_t cree = 0;
        service->Creer(appreciation.NumeroEleve, appreciation.NumeroClasse, cible,
                       appreciation.Rang, appreciation.NumeroPeriodeNotation, appreciation.Intitule,
                       cree);
      }
    }
}

}  // namespace calvane
