// Creating a substitute of a course at a place on some weeks, room made for it first.

#include <exception>

#include "foundation/base/BaseXi.h"
#include "schooldata/absences/Requetes_AbsenceRessource.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/ressources/Requetes_Ressource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/cours/ServiceMemoCours.h"
#include "services/substituts/ImplServiceMrv_Substitut_Direct.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/eleves/ErreursPoseSubstitut.h"
#include "timetable/superposition/UtilitaireMrv_AnalyseSuperposition.h"

namespace calvane {

// Widens AExclues in place in two passes, first through linked classes and parts, then through
// absences at the place. The resources added by the absence pass are not widened in turn. Without
// a TBaseXiMrv the sets stay as they came, and without the absence requests or table only the
// first pass counts.
void TServiceSubstitutDirect::AjouterRessourcesLieesEtAbsentes(uint32_t ACoursTmp,
                                                               const TypePlaceEtDuree& APlace,
                                                               TypeEnsemblesRessources& AExclues) {
  TBaseXiMrv* base = BaseMrv();
  if (!base) return;
  // A class or part in the way takes with it the groups and parts that share its pupils.
  if (auto* ressources = base->Requetes<TRequetesRessource>()) {
    for (TypeGenreRessource genre : {calvane::Classe, PartieDivision}) {
      // The numbers are copied because the inner loop adds to the same sets. Classe goes first, so
      // parts it brings in are widened in the PartieDivision round, while a class brought in by a
      // part is not taken up again.
      const std::vector<uint32_t> exclues = AExclues[genre].Items();
      for (uint32_t numero : exclues) {
        TypeEnsemblesRessources liees;
        ressources->RessourcesLieesParGenre(genre, numero, liees);
        for (size_t autre = 0; autre < liees.size(); ++autre)
          for (uint32_t lie : liees[autre].Items()) AExclues[autre].Add(lie);
      }
    }
  }
  // A resource of the course away at that place would not be there either.
  auto* absences = base->Requetes<TRequetesAbsenceRessource>();
  auto* lignes = TableDeBaseSiPresente<TXiAbsenceRessource>(Base());
  if (!absences || !lignes) return;
  TAssociationCardinalDomaine absentes;
  absences->AbsencesSurCours(ACoursTmp, APlace, &absentes);
  // Numero is the row of an absence, not of a resource: the row gives the genre and number to
  // exclude, and a number whose row is gone is passed over.
  for (const TypeCardinalDomaine& paire : absentes.VersTableau()) {
    if (!lignes->ArticleExiste(paire.Numero)) continue;
    const TypeAbsenceRessource& absence = lignes->Donnees(paire.Numero);
    AExclues[absence.GenreRessource].Add(absence.NumeroRessource);
  }
}

// Checks the arguments first, then does all the writing in one transaction. With cForcerNon the
// room is made through a temporary substitute before the real course exists; with another value it
// is made for the real course once that has its resources and link. Returns the number of the new
// course.
uint32_t TServiceSubstitutDirect::CreerSubstitutPlace(
    uint32_t ANoCoursNormal, const TypeDomaine& ADomaineAnnule,
    const TypeDomaine& ADomaineSubstitue, uint32_t APlace, uint32_t ADuree,
    TypeForcageSubstitut AForcer, const TypeDomaine& AReannulationImmediate,
    TypeRoleSubstitut ARole, bool AEnleverRessourcesGenantes) {
  if (!CoursExiste(ANoCoursNormal))
    throw EReferenceInvalide("TXiCours", "passage en argument", ANoCoursNormal);
  TypeCours normal;
  LireCours(ANoCoursNormal, normal);
  // Places count from zero, so the last one accepted is PlacesParSemaine() - 1. Without grid
  // parameters that count is 0 and any place is refused here.
  if (ADuree == 0 || APlace >= PlacesParSemaine() || ADomaineSubstitue.EstVide() ||
      normal.Parente == CoursPere)
    throw EArgumentInvalide("Erreur Substituts : Création de substitut impossible");
  // Only the cancelled weeks must lie within those of the course: for a course on weeks 1 to 10,
  // cancelling 9 to 11 is refused. An empty set passes and leads to a substitute without a link.
  if (!(ADomaineAnnule <= normal.DomaineCours))
    throw EArgumentInvalide(
        "Erreur Substituts : substitué sur domaine dépassant le domaine normal");
  if (ARole == cRolePourHistorique && normal.StatutCours != EnseignementNormal)
    throw EArgumentInvalide("Erreur Substituts : on ne peut historiser que les cours normaux");
  if (ARole != cRolePourHistorique && !AReannulationImmediate.EstVide())
    throw EArgumentInvalide("Réannulation immédiate : réservée aux créations de cours historiques");

  return EnTransactionCours([&] {
    // Taken before anything else in the lambda, so it is released last: the update of the
    // room-making cancellations comes after compaction, still inside the transaction.
    TVerrouMaj verrou(*this);
    const TRef<IServiceSubstitut> facade = Facade();
    TypeEnsemblesRessources exclues;
    // A working copy, since a supervised study may fall back to a plain substitute below; the
    // later tests of the role must read this one and not ARole.
    TypeRoleSubstitut role = ARole;
    if (AEnleverRessourcesGenantes && BaseMrv()) {
      // Every resource of what is in the way, but the replaced course, is left out.
      const uint32_t essai =
          facade->CreerSubstitutTmp(ANoCoursNormal, ADomaineAnnule, ADomaineSubstitue, ADuree);
      // Frees the temporary course at the end of this block, on an exception too, so it is gone
      // before the second trial is built.
      TSubstitutTmpLibere liberation(*facade, essai);
      TAnalyseurSuperposition analyseur(*BaseMrv(), TypeDateEffet{}, cAnalyseZavSemaine,
                                        cAnnulationsModeNormal);
      analyseur.ChercherGenants(
          essai, CreerPlaceEtDuree(APlace, ADuree, SemaineAB, ADomaineSubstitue), {});
      for (uint32_t genant : analyseur.GetListeGenantsSimples()) {
        if (genant == ANoCoursNormal) continue;
        // Only relations holding on the substituted weeks count: a resource the blocking course
        // uses in other weeks alone stays available.
        for (uint32_t relation : Relations().NumerosDeCoursDansDomaine(genant, ADomaineSubstitue)) {
          const TypeRelationCoursRessource& ligne = Relations().Donnees(relation);
          exclues[ligne.GenreRessource].Add(ligne.NumeroRessource);
        }
      }
      AjouterRessourcesLieesEtAbsentes(
          essai, CreerPlaceEtDuree(APlace, ADuree, SemaineAB, ADomaineSubstitue), exclues);
    }
    if (AForcer == cForcerNon) {
      // A supervised study needs a class or a part to look after. If the course has neither on
      // these weeks, the role drops to cRolePourSubstitut, and a normal course then yields
      // EnseignementRemplacement instead of EnseignementPermanence.
      if (role == cRolePourPermanence &&
          Relations()
                  .RessourcesDeCoursDeGenre(ANoCoursNormal, calvane::Classe, ADomaineSubstitue)
                  .Count() == 0 &&
          Relations()
                  .RessourcesDeCoursDeGenre(ANoCoursNormal, PartieDivision, ADomaineSubstitue)
                  .Count() == 0)
        role = cRolePourSubstitut;
      const uint32_t essai =
          facade->CreerSubstitutTmp(ANoCoursNormal, ADomaineAnnule, ADomaineSubstitue, ADuree);
      TSubstitutTmpLibere liberation(*facade, essai);
      // The teachers join the excluded set, which serves twice: to strip the trial just below and
      // to filter the transfer to the real course.
      if (role == cRolePourPermanence)
        for (uint32_t prof :
             Relations()
                 .RessourcesDeCoursDeGenre(ANoCoursNormal, Professeur, ADomaineSubstitue)
                 .Items())
          exclues[Professeur].Add(prof);
      // Stripping comes before the room is made, so that no room is sought for resources the final
      // course will not receive.
      if (AEnleverRessourcesGenantes || role == cRolePourPermanence)
        for (uint32_t relation : Relations().NumerosDeCoursDansDomaine(essai, ADomaineSubstitue)) {
          // A row gone with the components of one removed before it.
          if (!Relations().ArticleExiste(relation)) continue;
          const TypeRelationCoursRessource& ligne = Relations().Donnees(relation);
          if (!exclues[ligne.GenreRessource].Contains(ligne.NumeroRessource)) continue;
          // The qualified call in the other branch runs the TCustomXi version itself, with no
          // virtual dispatch to a derived table.
          if (TBaseXiMrv* base = BaseMrv())
            SupprimerRelationCoursTmp(*base, relation, false);
          else
            Relations().TCustomXi::Supprimer(relation);
        }
      FairePlaceSubstitut(essai, ADomaineSubstitue, APlace, ADuree, cForcerNon, ANoCoursNormal,
                          ADomaineAnnule, false, role == cRolePourHistorique);
      // The exception leaves before DoCreerCours, so no real course has been created, and the
      // trial is freed on the way out.
      if (AEnleverRessourcesGenantes &&
          Relations().NumerosDeCoursDansDomaine(essai, ADomaineSubstitue).empty())
        throw EErreurPoseSubstitutSansRessource("Substitut non créé car sans ressource");
    }

    TypeCours nouveau = Cours().NouvelArticle();
    // A course that is not normal passes its own status on: replacing a substitute in the plain
    // role gives a course with that substitute's status. The historical role only gets here for
    // EnseignementNormal, as checked above.
    nouveau.StatutCours = role == cRolePourPermanence           ? EnseignementPermanence
                          : role == cRolePourHistorique         ? EnseignementHistorique
                          : EstStatutNormal(normal.StatutCours) ? EnseignementRemplacement
                                                                : normal.StatutCours;
    nouveau.Place = APlace;
    nouveau.Duree = ADuree;
    nouveau.Periode = SemaineAB;
    nouveau.ChoixSemaine = {S1, S2};
    nouveau.DomaineCours = ADomaineSubstitue;
    nouveau.DomainePotentiel = ADomaineSubstitue;
    nouveau.Etat = Pose;
    nouveau.NumeroMatiere = normal.NumeroMatiere;
    nouveau.NumeroPonderation = normal.NumeroPonderation;
    if (const auto* alternances = TableDeBaseSiPresente<TXiAlternance>(Base()))
      nouveau.NumeroAlternance = alternances->AlternancePredefinie(OCA_Vide);
    if (role == cRolePourHistorique) {
      // The product keeps the common weeks: a DomaineAppel of 3 to 8 with substituted weeks 5 and
      // 6 gives 5 and 6.
      nouveau.DomaineAppel = normal.DomaineAppel * ADomaineSubstitue;
      nouveau.DomaineAppelSaisieProf = normal.DomaineAppelSaisieProf * ADomaineSubstitue;
      nouveau.CoEnseignement = normal.CoEnseignement;
      nouveau.NumeroSite = normal.NumeroSite;
    }
    const uint32_t substitut = DoCreerCours(nouveau);
    // With no cancelled weeks nothing is taken from the normal course: no relations, no memos and
    // no link.
    if (!ADomaineAnnule.EstVide()) {
      facade->TransfererRelationsCoursRessourceSauf(ANoCoursNormal, substitut, ADomaineAnnule,
                                                    ADomaineSubstitue, exclues, false);
      // The pupils kept in supervised study still see what was written on their course.
      if (role == cRolePourPermanence && ListeProxies().ProxyRecense(IServiceMemoCours::IID))
        ListeProxies()
            .GetProxyParInterface<IServiceMemoCours>()
            ->CopierDeCoursEtDomaineSurCoursPourDomaineSansVerificationDomaine(
                ANoCoursNormal, ADomaineSubstitue, substitut, ADomaineAnnule);
      // When the replaced course is itself a substitute, the link goes to the normal course behind
      // it, so links do not form a chain. A result of 0 means there is none, and no link is made.
      uint32_t remplace = ANoCoursNormal;
      if (EstStatutSubstitut(normal.StatutCours))
        remplace = LiensSubstitution().CoursNormalDeSubstitut(ANoCoursNormal);
      if (remplace != 0) LierSubstitut(remplace, substitut, ADomaineAnnule);
    }
    // Weeks to be cancelled again at once need no room: with substituted weeks 5 to 8 and week 7
    // in AReannulationImmediate, room is made on 5, 6 and 8.
    if (AForcer != cForcerNon)
      FairePlaceSubstitut(substitut, ADomaineSubstitue - AReannulationImmediate, APlace, ADuree,
                          AForcer, 0, TypeDomaine(), false, role == cRolePourHistorique);
    CompacterSubstitut(substitut);
    return substitut;
  });
}

}  // namespace calvane
