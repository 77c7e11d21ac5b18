/*
 * Keeps and forgets the past of a course. Historiser splits the weeks before a change in two:
 * those on which the course was placed are copied into a history substitute, and the rest of the
 * school year's past weeks are marked by a cancellation of cause cacHistorique. Supprimer and
 * SupprimerHistorisationsDeCours hand such weeks back to the normal course, and
 * SupprimerLesHistorisations does so across the base. RendreHistorique instead turns the course
 * itself into a history course. The operations that chain several writes run inside
 * EnTransactionCours and call one another there. On week domains, * is intersection, + union and -
 * difference.
 */
#include "services/substituts/ImplServiceMrv_CoursHistorique_Direct.h"

#include "foundation/base/BaseXi.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/cours/Requetes_Substituts.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/parametres/ServiceParametresConfiguration.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/ServiceDirectFacade.h"
#include "services/cours/ServiceMrv_AnnulationCours.h"
#include "services/cours/ServiceMrv_AnnulationCours_Direct.h"
#include "services/cours/ServiceMrv_Substitut_Direct.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceCours.h"
#include "storage/tables/cours/ServiceRelationCoursSubstitut.h"

namespace calvane {

TXiAnnulationCours& TServiceCoursHistoriqueDirect::Annulations() const {
  return TableDeBase<TXiAnnulationCours>(Base());
}

// A link counts only when its substitute row exists and has the status EnseignementHistorique, so
// ordinary replacements are passed over. With ADomaine on weeks 1 to 5, a history cancellation on
// week 2 and a history link on weeks 4 to 7, the result is weeks 2, 4 and 5.
TypeDomaine TServiceCoursHistoriqueDirect::DomaineDejaHistorise(uint32_t ACours,
                                                                const TypeDomaine& ADomaine) {
  auto& liens = TableDeBase<TXiRelationCoursSubstitut>(Base());
  TypeDomaine historise =
      Annulations().DomaineAnnulationDeCoursEtCause(ACours, cacHistorique, 0) * ADomaine;
  for (uint32_t lien : liens.RelationsDeCoursNormal(ACours)) {
    const TypeRelationCoursSubstitut& ligne = liens.Donnees(lien);
    if (Cours().ArticleExiste(ligne.NumeroCoursSubstitut) &&
        Cours().Donnees(ligne.NumeroCoursSubstitut).StatutCours == EnseignementHistorique)
      historise = historise + ligne.Domaine * ADomaine;
  }
  return historise;
}

// Works on one cacHistorique cancellation per course: an existing one is extended and its number
// returned, otherwise one is created. The result is 0 when there is none yet and no week is asked
// for.
uint32_t TServiceCoursHistoriqueDirect::AnnulerPourHistorique(
    uint32_t ANumeroCoursNormal, const TypeDomaine& ADomaineAnnulation) {
  TypeCours cours;
  LireCours(ANumeroCoursNormal, cours);
  if (cours.StatutCours != EnseignementNormal)
    throw EArgumentInvalide("Annulations spéciales cacHistorique seulement sur cours normaux");
  const TRef<IServiceAnnulationCoursDirect> direct =
      ServiceDirectDeFacade<IServiceAnnulationCoursDirect>(ListeProxies());
  if (const uint32_t annulation =
          Annulations().AnnulationDeCoursEtCause(ANumeroCoursNormal, cacHistorique, 0)) {
    // The second argument holds the weeks to take off and the third those to add, so the existing
    // cancellation keeps its earlier weeks.
    direct->ModifierDomaine(annulation, TypeDomaine(), ADomaineAnnulation);
    return annulation;
  }
  if (ADomaineAnnulation.EstVide()) return 0;
  uint32_t cree = 0;
  direct->Creer(ANumeroCoursNormal, cacHistorique, 0, ADomaineAnnulation, cree);
  return cree;
}

std::vector<uint32_t> TServiceCoursHistoriqueDirect::Historiser(
    uint32_t ANumeroCoursModele, const TypeDomaine& ADomaineEffet,
    const TypeOptionsHistorisation& AOptions) {
  if (!CoursExiste(ANumeroCoursModele))
    throw EReferenceInvalide("TXiCours", "passage en argument", ANumeroCoursModele);
  return EnTransactionCours([&] {
    // The past kept on the weeks of the change is forgotten before the past is kept again.
    if (AOptions.Contient(cHistoAvecOubli))
      SupprimerHistorisationsDeCours(ANumeroCoursModele, ADomaineEffet);
    // Read after the forgetting above, which gives the course its place back on those weeks and so
    // can change its row.
    TypeCours modele;
    LireCours(ANumeroCoursModele, modele);
    if (modele.StatutCours != EnseignementNormal)
      throw EArgumentInvalide("Un cours historique doit provenir d'un cours annuel");
    const bool place = modele.EstPlace();
    // A father course is not copied itself, its children are. An unplaced course without
    // cHistoMemeSiNonPlace leaves this list empty, and the method then returns no number.
    std::vector<uint32_t> aHistoriser;
    if (place || AOptions.Contient(cHistoMemeSiNonPlace)) {
      if (modele.Parente == CoursPere)
        aHistoriser = Cours().NumerosCoursFils(ANumeroCoursModele);
      else
        aHistoriser.push_back(ANumeroCoursModele);
    }
    // Without year parameters the clipping below lets every week through. Without the request
    // objects the closed-day and re-cancellation steps are skipped.
    const auto* annee = ParametresDeBaseSiPresent<TParametresAnnee>(Base());
    const TypeDomaine anneeScolaire =
        annee ? annee->GetDomaineAnneeScolaire() : TypeDomaine::Plein();
    auto* requetes = BaseMrv() ? BaseMrv()->Requetes<TRequetesSubstituts>() : nullptr;
    auto* places = BaseMrv() ? BaseMrv()->Requetes<TRequetesPlaces>() : nullptr;
    const TRef<IServiceSubstitutDirect> substituts =
        ServiceDirectDeFacade<IServiceSubstitutDirect>(ListeProxies());
    std::vector<uint32_t> crees;
    for (uint32_t cours : aHistoriser) {
      // For example, potential weeks 1 to 10 and a change on weeks 6 to 10 give passees 1 to 5. If
      // the course is placed on weeks 1 to 4, nothing is kept yet and week 3 is closed, copiees
      // ends as 1, 2 and 4, and annulees as 3 and 5.
      const TypeCours ligne = Cours().Donnees(cours);
      const TypeDomaine passees = ligne.DomainePotentiel - ADomaineEffet;
      // Weeks already kept are left out of both the copy and the new cancellation, so a second run
      // over the same past does not copy it twice.
      const TypeDomaine deja = DomaineDejaHistorise(cours, passees);
      TypeDomaine copiees;
      if (place) {
        copiees = (ligne.DomaineCours - ADomaineEffet) - deja;
        // A week whose day is closed at the course's place had no lesson to keep: it is
        // marked by the history cancellation instead.
        if (places) {
          TypeDomaine fermees;
          places->DomaineFermeDePlace(Cours().PlaceReelleDeCours(cours), copiees, fermees);
          copiees = copiees - fermees;
        }
      }
      const TypeDomaine annulees = ((passees - copiees) - deja) * anneeScolaire;
      if (!annulees.EstVide()) AnnulerPourHistorique(cours, annulees);
      // An unplaced course stops here: copiees stayed empty, so it gets only its cancelled weeks
      // and adds no number to the result.
      if (copiees.EstVide()) continue;
      // The weeks of the copy on which the lesson was cancelled for one of these causes are passed
      // to the creation, so that the history course is cancelled there too.
      const TypeDomaine reannulees =
          requetes ? requetes->DomaineAnnuleCours(
                         cours, copiees,
                         {cacAbsence, cacManuelle, cacPourFairePlace, cacTemporaire, cacHistorique,
                          cacCalvaneSuperposition})
                   : TypeDomaine();
      const uint32_t historique = substituts->CreerSubstitutPlace(
          cours, copiees, copiees, Cours().PlaceReelleDeCours(cours), ligne.Duree,
          cForcerSemainesMemeVerrouillees, reannulees, cRolePourHistorique, false);
      if (historique == 0)
        throw EOperationNonApplicable("Anormal ? substitut pour historique non créable");
      substituts->TransfererAmenagementsCours(cours, historique, copiees, cTransfertHistorisation);
      crees.push_back(historique);
    }
    return crees;
  });
}

void TServiceCoursHistoriqueDirect::RendreHistorique(uint32_t ANumeroCoursNormal,
                                                     const TypeDomaine& ADomaineValide) {
  TypeCours cours;
  LireCours(ANumeroCoursNormal, cours);
  if (cours.StatutCours != EnseignementNormal || !cours.EstPlace())
    throw EArgumentInvalide("Seul un cours normal placé peut devenir historique");
  // Weeks already held by a history course or by the history cancellation are taken out, so that
  // turning the course itself into history does not keep the same week twice.
  const TypeDomaine valides = (ADomaineValide * cours.DomaineCours) -
                              DomaineDejaHistorise(ANumeroCoursNormal, ADomaineValide);
  EnTransactionCours([&] {
    const TypeOptionsSuppressionCours suppression{cAutoriserSuppressionVerrouilles,
                                                  cSupprimerAussiSurDomaineCloture};
    const TRef<IServiceCours> facade = ServiceDirectDeFacade<IServiceCours>(ListeProxies());
    // The whole year: what is worth keeping of the course is kept here, not by the deletion.
    TypeDateEffet standard;
    standard.InitAnnuel(true);
    if (valides.EstVide()) {
      facade->Supprimer(standard, ANumeroCoursNormal, suppression);
      return;
    }
    // The children are dealt with before their father: conversion clears their link to it, so no
    // converted child still refers to the father when it is deleted. A child that is not placed
    // raises.
    if (cours.Parente == CoursPere) {
      for (uint32_t fils : Cours().NumerosCoursFils(ANumeroCoursNormal))
        RendreHistorique(fils, ADomaineValide);
      facade->Supprimer(standard, ANumeroCoursNormal, suppression);
      return;
    }
    // The real place is computed while the row still has its own period, calendar and alternation,
    // which the next lines replace.
    cours.Place = Cours().PlaceReelle(cours);
    cours.StatutCours = EnseignementHistorique;
    cours.Periode = SemaineAB;
    cours.NumeroCalendrier = 0;
    cours.ChoixSemaine = {S1, S2};
    cours.DomainePotentiel = cours.DomaineCours;
    cours.Etat = Pose;
    if (const auto* alternances = TableDeBaseSiPresente<TXiAlternance>(Base()))
      cours.NumeroAlternance = alternances->AlternancePredefinie(OCA_Vide);
    cours.Parente = CoursSimple;
    cours.NumeroCoursPere = 0;
    cours.ModeRepartition = TypeModeRepartition::Aucun;
    cours.ModeRepartitionReel = TypeModeRepartition::Aucun;
    DoModifierCours(ANumeroCoursNormal, cours);
    const TRef<IServiceSubstitutDirect> substituts =
        ServiceDirectDeFacade<IServiceSubstitutDirect>(ListeProxies());
    // The row is saved first with its new status and its full DomaineCours; the substitute service
    // then narrows it to the weeks worth keeping.
    substituts->ModifierDomaineSubstitut(ANumeroCoursNormal, valides);
    // The course is itself history from here on, so the history cancellation it may carry is
    // emptied over all weeks.
    if (const uint32_t annulation =
            Annulations().AnnulationDeCoursEtCause(ANumeroCoursNormal, cacHistorique, 0))
      ServiceDirectDeFacade<IServiceAnnulationCoursDirect>(ListeProxies())
          ->ModifierDomaine(annulation, TypeDomaine::Plein(), TypeDomaine());
    substituts->CompacterSubstitut(ANumeroCoursNormal);
  });
}

void TServiceCoursHistoriqueDirect::Supprimer(uint32_t ANumeroCoursHisto,
                                              const TypeDomaine& ASurDomaine,
                                              uint32_t ANumeroDeposant, bool AConserverAnnulation) {
  EnTransactionCours([&] {
    TypeCours historique;
    LireCours(ANumeroCoursHisto, historique);
    // The substitutes standing for the history course go with it.
    if (ListeProxies().ProxyRecense(IServiceRelationCoursSubstitut::IID))
      ListeProxies().GetProxyParInterface<IServiceRelationCoursSubstitut>()->EnleverSubstituts(
          ANumeroCoursHisto, ASurDomaine, ANumeroDeposant);
    // Taken from the row as read before any removal, because the steps below still need the weeks
    // that the history course held.
    const TypeDomaine semaines = ASurDomaine * historique.DomaineCours;
    const TRef<IServiceSubstitutDirect> substituts =
        ServiceDirectDeFacade<IServiceSubstitutDirect>(ListeProxies());
    substituts->VerrouillerMajAnnulationsPourFairePlace();
    // The destructor lifts the lock however the block is left, so an exception cannot keep the
    // place-making updates locked.
    struct TDeverrouillage {
      IServiceSubstitutDirect& Substituts;
      ~TDeverrouillage() { Substituts.DeverrouillerMajAnnulationsPourFairePlace(); }
    } deverrouillage{*substituts};
    // Read before EnleverDomaineSubstitut, since removing the weeks can take away the links that
    // lead back to the normal courses.
    const std::vector<uint32_t> normaux =
        TableDeBase<TXiRelationCoursSubstitut>(Base()).CoursNormauxDeSubstitut(ANumeroCoursHisto);
    // The memos and homework-book entries of those weeks go back to the course it kept; the
    // entries once that course is taught again on them.
    std::vector<uint32_t> cahiers;
    if (!normaux.empty()) {
      TransfererMemosDeCours(ANumeroCoursHisto, normaux.front(), ASurDomaine);
      cahiers = DetacherCahiersDeTexte(ANumeroCoursHisto, ASurDomaine);
    }
    // With AConserverAnnulation the freed weeks stay cancelled as history on the normal courses.
    // Without it they are put under cacPourFairePlace, and the update after the removal recomputes
    // that cause.
    for (uint32_t normal : normaux) {
      if (AConserverAnnulation) {
        AnnulerPourHistorique(normal, semaines);
      } else if (!semaines.EstVide()) {
        ServiceDirectDeFacade<IServiceAnnulationCours>(ListeProxies())
            ->AjouterPourLeCours(normal, cacPourFairePlace, 0, semaines);
      }
    }
    substituts->EnleverDomaineSubstitut(ANumeroCoursHisto, ASurDomaine, ANumeroDeposant,
                                        cForcerSemainesMemeVerrouillees);
    if (!AConserverAnnulation) substituts->MettreAJourAnnulationsPourFairePlace(semaines);
    if (!normaux.empty()) RattacherCahiersDeTexte(cahiers, normaux.front());
  });
}

void TServiceCoursHistoriqueDirect::SupprimerHistorisationsDeCours(uint32_t ACours,
                                                                   const TypeDomaine& ADomaine) {
  TypeCours cours;
  // A course that does not exist and one that is not normal are refused with the same error.
  if (!Cours().LireArticleSiExistant(ACours, cours) || cours.StatutCours != EnseignementNormal)
    throw EArgumentInvalide("Réservé à un cours normal");
  EnTransactionCours([&] {
    auto& liens = TableDeBase<TXiRelationCoursSubstitut>(Base());
    // The numbers are gathered before any deletion, because Supprimer changes the links being
    // walked. A history course may be listed twice through two links, hence the second existence
    // test before each deletion.
    std::vector<uint32_t> historiques;
    for (uint32_t lien : liens.RelationsDeCoursNormal(ACours)) {
      const TypeRelationCoursSubstitut& ligne = liens.Donnees(lien);
      if (!ligne.Domaine.EstDisjoint(ADomaine) &&
          Cours().ArticleExiste(ligne.NumeroCoursSubstitut) &&
          Cours().Donnees(ligne.NumeroCoursSubstitut).StatutCours == EnseignementHistorique)
        historiques.push_back(ligne.NumeroCoursSubstitut);
    }
    for (uint32_t historique : historiques)
      if (Cours().ArticleExiste(historique)) Supprimer(historique, ADomaine, ACours, false);
    TypeDomaine rendues;
    if (const uint32_t annulation =
            Annulations().AnnulationDeCoursEtCause(ACours, cacHistorique, 0)) {
      const TypeDomaine semaines =
          Annulations().DomaineAnnulationDeCoursEtCause(ACours, cacHistorique, 0) * ADomaine;
      // The weeks are put under cacPourFairePlace before they leave the history cancellation, so
      // the course stays cancelled on them until the update at the end recomputes that cause.
      if (!semaines.EstVide()) {
        ServiceDirectDeFacade<IServiceAnnulationCours>(ListeProxies())
            ->AjouterPourLeCours(ACours, cacPourFairePlace, 0, semaines);
        rendues = semaines;
        ServiceDirectDeFacade<IServiceAnnulationCoursDirect>(ListeProxies())
            ->ModifierDomaine(annulation, ADomaine, TypeDomaine());
      }
    }
    ServiceDirectDeFacade<IServiceSubstitutDirect>(ListeProxies())
        ->MettreAJourAnnulationsPourFairePlace(rendues);
  });
}

void TServiceCoursHistoriqueDirect::SupprimerLesHistorisations(const TypeDomaine& ASurDomaine) {
  if (ASurDomaine.EstVide()) return;
  EnTransactionCours([&] {
    const TRef<IServiceParametresConfiguration> configuration =
        ServiceDirectDeFacade<IServiceParametresConfiguration>(ListeProxies());
    // The past is forgotten also on the locked weeks; they are locked again whatever happens.
    struct TReverrouillage {
      IServiceParametresConfiguration& Configuration;
      // Held by value and read before the lock is cleared, so that the destructor puts back the
      // locked weeks as they were and not the emptied domain.
      const TypeDomaine Semaines;
      ~TReverrouillage() { Configuration.ModifierDomaineVerrouillageSemaines(Semaines); }
    } reverrouillage{*configuration,
                     ParametresDeBase<TParametresConfiguration>(Base()).GetDomaineVerrouSemaines()};
    configuration->ModifierDomaineVerrouillageSemaines(TypeDomaine());
    const TRef<IServiceSubstitutDirect> substituts =
        ServiceDirectDeFacade<IServiceSubstitutDirect>(ListeProxies());
    substituts->VerrouillerMajAnnulationsPourFairePlace();
    // Declared after reverrouillage and therefore destroyed before it: the updates are released
    // while the weeks are still unlocked.
    struct TDeverrouillage {
      IServiceSubstitutDirect& Substituts;
      ~TDeverrouillage() { Substituts.DeverrouillerMajAnnulationsPourFairePlace(); }
    } deverrouillage{*substituts};
    const auto numeros = Cours().ListeNumeros();
    // Fathers are skipped because their children are listed in their own right.
    // LireArticleSiExistant passes over rows that an earlier turn has deleted since the list was
    // taken.
    for (uint32_t numero : numeros) {
      TypeCours ligne;
      if (Cours().LireArticleSiExistant(numero, ligne) && ligne.StatutCours == EnseignementNormal &&
          ligne.Parente != CoursPere)
        SupprimerHistorisationsDeCours(numero, ASurDomaine);
    }
    // The table is listed again to catch history courses that the first pass did not reach, such
    // as one without a link to a normal course. They have no depositing course to name, hence the
    // 0.
    for (uint32_t numero : Cours().ListeNumeros()) {
      TypeCours ligne;
      if (Cours().LireArticleSiExistant(numero, ligne) &&
          ligne.StatutCours == EnseignementHistorique &&
          !ligne.DomaineCours.EstDisjoint(ASurDomaine))
        Supprimer(numero, ASurDomaine, 0, false);
    }
  });
}

void TServiceCoursHistoriqueDirect::DeclarerProxies() {
  // The interface is registered first, because the article numbers are declared on the information
  // held by the proxy this returns.
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceCoursHistoriqueDirect>(false, -1);
  DeclarerNumerosArticles(*proxy->GetInfoServiceInvocable(),
                          NumerosArticlesServiceCoursHistoriqueDirect(), RuzBase(),
                          {{"Cours", &Cours()}, {"AnnulationCours", &Annulations()}});
}

}  // namespace calvane
