/*
 * Creates, edits and deletes meeting sessions in their table, and describes the service's
 * parameters to the invocation layer. Creer fills a fresh record and derives its publication dates
 * through DebutPublicationSession; each later single-session edit hands ModifierChampService a
 * lambda that assigns one field. Deletion is the path that also removes rows of other tables: it
 * clears what hangs on the session, then the session itself, in one transaction. The list variants
 * call the single-session methods for their elements. Tables are looked up from Base() when
 * needed, not kept.
 */
#include "services/rencontres/ImplServiceMrv_SessionRencontre.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/rencontres/TableMrv_DisponibiliteRencontre.h"
#include "schooldata/rencontres/TableMrv_RelationClasseSessionRencontre.h"
#include "schooldata/rencontres/TableMrv_RelationSessionRencontreProfSalle.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/rencontres/ServiceDisponibiliteRencontre.h"
#include "services/interfaces/rencontres/ServiceRencontreDirect.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

// Steps back one calendar month, keeping the time of day, and the day number when the target month
// has it. For 31 March 2024 at 10:00 the month becomes 2, which has 29 days, so the result before
// the bounds is 29 February 2024 at 10:00.
TDateTime DebutPublicationSession(TDateTime ADate, TDateTime APremiere, TDateTime ADerniere) {
  int32_t annee = 0;
  int32_t mois = 0;
  int32_t jour = 0;
  DecoderDate(ADate, annee, mois, jour);
  // A TDateTime counts days and carries the time as its fraction, 0.25 being 06:00. The fraction
  // is set aside because EncoderDate is given only year, month and day.
  const double heure = ADate - std::floor(ADate);
  // A date in January goes back to December of the year before: 15 January 2025 gives mois 0, then
  // 12, with annee 2024.
  if (--mois == 0) {
    mois = 12;
    --annee;
  }
  const TDateTime premierDuMois = EncoderDate(annee, mois, 1);
  // There is no month 13, so the month after December is January of the next year. This branch is
  // taken when ADate falls in January.
  const TDateTime premierDuSuivant =
      mois == 12 ? EncoderDate(annee + 1, 1, 1) : EncoderDate(annee, mois + 1, 1);
  // The month's length is the distance between two firsts of the month, so leap years need no rule
  // of their own: 1 March 2024 minus 1 February 2024 is 29.
  const auto joursDuMois = static_cast<int32_t>(premierDuSuivant - premierDuMois);
  TDateTime debut = EncoderDate(annee, mois, std::min(jour, joursDuMois)) + heure;
  // The bounds are compared with the time of day included. With a year starting on 1 September, a
  // session on 15 September gives 15 August, which is raised to 1 September. The upper bound is
  // applied last, so it wins if the two ever cross.
  if (debut < APremiere) debut = APremiere;
  if (debut > ADerniere) debut = ADerniere;
  return debut;
}

// Looks the table up on each call instead of caching it, and gives a modifiable reference even
// though the method is const.
TXiSessionRencontre& TServiceSessionRencontre::Sessions() const {
  return TableDeBase<TXiSessionRencontre>(Base());
}

// Stores the caller's record without the defaults that Creer applies: publication flags and dates
// must already be set in the model.
void TServiceSessionRencontre::CreerSurModele(TypeSessionRencontre& ASessionRencontre,
                                              uint32_t& ANumeroCree) {
  ANumeroCree = Sessions().Creer(ASessionRencontre);
}

void TServiceSessionRencontre::Creer(
    const std::string& ALibelle, TDateTime AJour, uint32_t ADebutSession, uint32_t ADuree,
    uint32_t ADureeRencontre, uint32_t ANumeroPeriodeCalendrier, bool AAvecCoursExceptionnels,
    bool AAvecCoursGAEV, bool ASansProfesseurAbsent, bool ADoublerDureeRencontreParDefaut,
    TypeGenreChoixMatiereRencontre AChoixMatiereRencontre,
    TypeGenreChoixClasseRencontre AChoixClasseRencontre, uint32_t& ANumeroCree) {
  // Fields that are not assigned below, such as the two gaps between meetings, keep the values
  // given by NouvelArticle.
  TypeSessionRencontre session = Sessions().NouvelArticle();
  session.Libelle = ALibelle;
  session.Jour = AJour;
  session.DebutSession = ADebutSession;
  session.Duree = ADuree;
  session.DureeRencontreParDefaut = ADureeRencontre;
  session.NumeroPeriodeCalendrier = ANumeroPeriodeCalendrier;
  session.AvecCoursExceptionnels = AAvecCoursExceptionnels;
  session.AvecCoursGAEV = AAvecCoursGAEV;
  session.SansProfesseurAbsent = ASansProfesseurAbsent;
  session.DoublerDureeRencontreParDefaut = ADoublerDureeRencontreParDefaut;
  session.ChoixMatiereRencontre = AChoixMatiereRencontre;
  session.ChoixClasseRencontre = AChoixClasseRencontre;
  // Both publications start switched off, although their dates are filled in below;
  // ModifierPublicationDesiderata and ModifierPublicationPlanning switch them on.
  session.PublicationDesiderata = false;
  session.PublicationPlanning = false;
  const IParametresAnnee* annee = Sessions().ParametresAnnee();
  // Without year parameters the bounds are the extreme doubles, so neither limit can take effect.
  // The low one is lowest(), because min() for a double is the smallest positive normal value, not
  // the most negative one.
  const TDateTime debut =
      annee ? DebutPublicationSession(AJour, annee->GetPremiereDate(), annee->GetDerniereDate())
            : DebutPublicationSession(AJour, std::numeric_limits<double>::lowest(),
                                      std::numeric_limits<double>::max());
  // Wishes and planning share the same start. A session on 20 November, inside the school year,
  // takes wishes from 20 October until 20 November and has its planning start on 20 October; no
  // end is set for the planning.
  session.DebutPublicationDesiderata = debut;
  session.FinPublicationDesiderata = AJour;
  session.DebutPublicationPlanning = debut;
  ANumeroCree = Sessions().Creer(session);
}

void TServiceSessionRencontre::ModifierLibelle(uint32_t ANumeroSessionRencontre,
                                               const std::string& ALibelle) {
  // The pattern shared by the setters below: the helper receives the table and the number, and the
  // lambda makes the one change to the record. It captures the parameters by reference, so it must
  // run before the method returns and must not be stored.
  ModifierChampService(*this, Sessions(), ANumeroSessionRencontre,
                       [&](TypeSessionRencontre& ASession) { ASession.Libelle = ALibelle; });
}

void TServiceSessionRencontre::ModifierJour(uint32_t ANumeroSessionRencontre, TDateTime AJour) {
  // Only the day changes. The publication dates that Creer derived from the earlier day are not
  // computed again; they have their own setters.
  ModifierChampService(*this, Sessions(), ANumeroSessionRencontre,
                       [&](TypeSessionRencontre& ASession) { ASession.Jour = AJour; });
}

void TServiceSessionRencontre::ModifierDebut(uint32_t ANumeroSessionRencontre,
                                             uint32_t ADebutSession) {
  // Writes the session's start alone. RecalerPlaceApresModifDebutSession of the meeting service is
  // not called from here, so a caller who wants the places realigned has to do it.
  ModifierChampService(
      *this, Sessions(), ANumeroSessionRencontre,
      [&](TypeSessionRencontre& ASession) { ASession.DebutSession = ADebutSession; });
}

void TServiceSessionRencontre::ModifierDuree(uint32_t ANumeroSessionRencontre, uint32_t ADuree) {
  // ADuree is the length of the whole session here; in ModifierDureeRencontre the same parameter
  // name is the default length of one meeting.
  ModifierChampService(*this, Sessions(), ANumeroSessionRencontre,
                       [&](TypeSessionRencontre& ASession) { ASession.Duree = ADuree; });
}

void TServiceSessionRencontre::ModifierDureeRencontre(uint32_t ANumeroSessionRencontre,
                                                      uint32_t ADuree) {
  // Changes the default held by the session; meetings that already exist have their own durations,
  // changed through ModifierDurees of the meeting service.
  ModifierChampService(
      *this, Sessions(), ANumeroSessionRencontre,
      [&](TypeSessionRencontre& ASession) { ASession.DureeRencontreParDefaut = ADuree; });
}

void TServiceSessionRencontre::ModifierDureeInterRencontresProfesseurs(
    uint32_t ANumeroSessionRencontre, uint32_t ADureeInterRencontresProfesseurs) {
  // This gap is not a parameter of Creer, so a session made there has NouvelArticle's value until
  // this call. The same holds for the guardians' gap below.
  ModifierChampService(
      *this, Sessions(), ANumeroSessionRencontre, [&](TypeSessionRencontre& ASession) {
        ASession.DureeInterRencontresProfesseurs = ADureeInterRencontresProfesseurs;
      });
}

void TServiceSessionRencontre::ModifierDureeInterRencontresResponsables(
    uint32_t ANumeroSessionRencontre, uint32_t ADureeInterRencontresResponsables) {
  ModifierChampService(
      *this, Sessions(), ANumeroSessionRencontre, [&](TypeSessionRencontre& ASession) {
        ASession.DureeInterRencontresResponsables = ADureeInterRencontresResponsables;
      });
}

void TServiceSessionRencontre::ModifierDoublerDureeRencontreParDefaut(
    uint32_t ANumeroSessionRencontre, bool ADoublerDureeRencontreParDefaut) {
  ModifierChampService(*this, Sessions(), ANumeroSessionRencontre,
                       [&](TypeSessionRencontre& ASession) {
                         ASession.DoublerDureeRencontreParDefaut = ADoublerDureeRencontreParDefaut;
                       });
}

void TServiceSessionRencontre::ModifierAvecCoursExceptionnels(uint32_t ANumeroSessionRencontre,
                                                              bool AAvecCoursExceptionnels) {
  ModifierChampService(*this, Sessions(), ANumeroSessionRencontre,
                       [&](TypeSessionRencontre& ASession) {
                         ASession.AvecCoursExceptionnels = AAvecCoursExceptionnels;
                       });
}

void TServiceSessionRencontre::ModifierAvecCoursGAEV(uint32_t ANumeroSessionRencontre,
                                                     bool AAvecCoursGAEV) {
  ModifierChampService(
      *this, Sessions(), ANumeroSessionRencontre,
      [&](TypeSessionRencontre& ASession) { ASession.AvecCoursGAEV = AAvecCoursGAEV; });
}

void TServiceSessionRencontre::ModifierSansProfesseurAbsent(uint32_t ANumeroSessionRencontre,
                                                            bool ASansProfesseurAbsent) {
  ModifierChampService(*this, Sessions(), ANumeroSessionRencontre,
                       [&](TypeSessionRencontre& ASession) {
                         ASession.SansProfesseurAbsent = ASansProfesseurAbsent;
                       });
}

void TServiceSessionRencontre::ModifierChoixMatiereRencontre(
    uint32_t ANumeroSessionRencontre, TypeGenreChoixMatiereRencontre AChoixMatiereRencontre) {
  ModifierChampService(*this, Sessions(), ANumeroSessionRencontre,
                       [&](TypeSessionRencontre& ASession) {
                         ASession.ChoixMatiereRencontre = AChoixMatiereRencontre;
                       });
}

void TServiceSessionRencontre::ModifierChoixClasseRencontre(
    uint32_t ANumeroSessionRencontre, TypeGenreChoixClasseRencontre AChoixClasseRencontre) {
  ModifierChampService(*this, Sessions(), ANumeroSessionRencontre,
                       [&](TypeSessionRencontre& ASession) {
                         ASession.ChoixClasseRencontre = AChoixClasseRencontre;
                       });
}

void TServiceSessionRencontre::ModifierPublicationDesiderata(uint32_t ANumeroSessionRencontre,
                                                             bool APublicationDesiderata) {
  // Only the flag moves: the window's start and end stay as they are, so switching publication off
  // and on again does not lose them.
  ModifierChampService(*this, Sessions(), ANumeroSessionRencontre,
                       [&](TypeSessionRencontre& ASession) {
                         ASession.PublicationDesiderata = APublicationDesiderata;
                       });
}

void TServiceSessionRencontre::ModifierDebutPublicationDesiderata(
    uint32_t ANumeroSessionRencontre, TDateTime ADebutPublicationDesiderata) {
  // The date is stored as given: the limits of the school year that DebutPublicationSession
  // applies at creation are not applied here.
  ModifierChampService(*this, Sessions(), ANumeroSessionRencontre,
                       [&](TypeSessionRencontre& ASession) {
                         ASession.DebutPublicationDesiderata = ADebutPublicationDesiderata;
                       });
}

void TServiceSessionRencontre::ModifierFinPublicationDesiderata(
    uint32_t ANumeroSessionRencontre, TDateTime AFinPublicationDesiderata) {
  ModifierChampService(*this, Sessions(), ANumeroSessionRencontre,
                       [&](TypeSessionRencontre& ASession) {
                         ASession.FinPublicationDesiderata = AFinPublicationDesiderata;
                       });
}

void TServiceSessionRencontre::ModifierPublicationPlanning(uint32_t ANumeroSessionRencontre,
                                                           bool APublicationPlanning) {
  ModifierChampService(
      *this, Sessions(), ANumeroSessionRencontre,
      [&](TypeSessionRencontre& ASession) { ASession.PublicationPlanning = APublicationPlanning; });
}

void TServiceSessionRencontre::ModifierDebutPublicationPlanning(
    uint32_t ANumeroSessionRencontre, TDateTime ADebutPublicationPlanning) {
  ModifierChampService(*this, Sessions(), ANumeroSessionRencontre,
                       [&](TypeSessionRencontre& ASession) {
                         ASession.DebutPublicationPlanning = ADebutPublicationPlanning;
                       });
}

void TServiceSessionRencontre::ModifierPeriodeCalendrier(uint32_t ANumeroSessionRencontre,
                                                         uint32_t ANumeroPeriodeCalendrier) {
  // The period is checked before the session is touched. The call's result is not read, so a
  // refusal has to come as an exception, which then skips the write.
  TableDeBase<TXiPeriodeCalendrier>(Base()).VerifierArticleExiste(ANumeroPeriodeCalendrier, false);
  ModifierChampService(*this, Sessions(), ANumeroSessionRencontre,
                       [&](TypeSessionRencontre& ASession) {
                         ASession.NumeroPeriodeCalendrier = ANumeroPeriodeCalendrier;
                       });
}

TRef<IResultat> TServiceSessionRencontre::ModifierPeriodeCalendrierTableau(
    const std::vector<uint32_t>& ATableauSessionsRencontre, uint32_t ANumeroPeriodeCalendrier,
    TypeOptionOperationTableau AOption) {
  // Goes through the single setter, so the period's check is repeated for each session handled,
  // and AOption is left to the helper to apply.
  return ModifierTableauService(
      ATableauSessionsRencontre, AOption, Sessions(),
      [&](uint32_t ASession) { ModifierPeriodeCalendrier(ASession, ANumeroPeriodeCalendrier); });
}

// Removes the dependants first and the session last, so that the lookups by session number still
// have their session and no link is left pointing to a deleted one.
void TServiceSessionRencontre::Supprimer(uint32_t ANumeroSessionRencontre) {
  // Done ahead of the transaction, so an unknown number is refused before any row is removed.
  Sessions().VerifierArticleExiste(ANumeroSessionRencontre, false);
  // The return type is spelled out because the closing return {} gives the compiler nothing to
  // deduce it from.
  EnTransaction([&]() -> TRef<IResultat> {
    auto& disponibilites = TableDeBase<TXiDisponibiliteRencontre>(Base());
    const TRef<IServiceDisponibiliteRencontre> serviceDisponibilites =
        ServiceDe<IServiceDisponibiliteRencontre>(*this);
    // Availabilities and meetings are deleted through their services, while the link rows further
    // down are removed straight from their tables.
    serviceDisponibilites->SupprimerTableau(
        disponibilites.DisponibilitesDeSession(ANumeroSessionRencontre), OOT_AnnulerSiErreur);
    // A second set of availabilities: those whose element is the session itself, found under
    // GR_Session. The same row may be in both sets, so the list is read after the first deletion
    // and rows that no longer exist are dropped; otherwise the second call could be given a number
    // already deleted.
    std::vector<uint32_t> propres;
    for (uint32_t ligne :
         disponibilites.DisponibilitesDElement(GR_Session, ANumeroSessionRencontre))
      if (disponibilites.ArticleExiste(ligne)) propres.push_back(ligne);
    serviceDisponibilites->SupprimerTableau(propres, OOT_AnnulerSiErreur);
    ServiceDe<IServiceRencontreDirect>(*this)->SupprimerTableau(
        TableDeBase<TXiRencontre>(Base()).RencontresDeSession(ANumeroSessionRencontre),
        OOT_AnnulerSiErreur);
    // Only the links go: the classes here, and the teachers and rooms below, are not deleted.
    auto& classes = TableDeBase<TXiRelationClasseSessionRencontre>(Base());
    for (uint32_t lien : classes.RelationsDeSession(ANumeroSessionRencontre))
      classes.Supprimer(lien);
    auto& salles = TableDeBase<TXiRelationSessionRencontreProfSalle>(Base());
    for (uint32_t lien : salles.NumerosDeSessionRencontre(ANumeroSessionRencontre))
      salles.Supprimer(lien);
    // Must stay last: the steps above find their rows by this session's number.
    Sessions().Supprimer(ANumeroSessionRencontre);
    // An empty reference: this deletion has no result to report to the caller.
    return {};
  });
}

TRef<IResultat> TServiceSessionRencontre::SupprimerTableau(
    const std::vector<uint32_t>& ATableauSessionsRencontre, TypeOptionOperationTableau AOption) {
  // Supprimer opens a transaction of its own for each session, inside whatever this wrapper opens
  // for AOption, so the two levels must be able to nest. The same option goes to the wrapper and
  // to the list helper; they must agree on it.
  return EnTransactionSiAnnulation(*this, AOption, [&] {
    return SupprimerTableauService(ATableauSessionsRencontre, AOption, Sessions(),
                                   [&](uint32_t ASession) { Supprimer(ASession); });
  });
}

// Tells the invocation layer which parameters hold a record or a record's number, and from which
// table. The matching is done on parameter names, so renaming one in the interface silently drops
// its declaration unless the strings here follow.
void TServiceSessionRencontre::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceSessionRencontre>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // Plain pointers to the tables are handed to the description, so the tables must remain alive as
  // long as it uses them.
  const TXiClientServeur_* sessions = &Sessions();
  const TXiClientServeur_* periodes = &TableDeBase<TXiPeriodeCalendrier>(Base());
  // The one parameter declared as a whole record instead of a number, hence its separate call
  // outside the loop.
  DeclarerArticleService(description, "CreerSurModele", "ASessionRencontre", RuzBase(), sessions);
  // Walking the interface's own method table means that a new method is covered without a change
  // here, provided it reuses the parameter names below. For ModifierPeriodeCalendrierTableau, the
  // list is tied to sessions and ANumeroPeriodeCalendrier to periods, while AOption matches
  // nothing and is left alone.
  for (const TMethodeTable& methode : IServiceSessionRencontre::Table().Methodes)
    for (const TParametreTable& parametre : methode.Parametres) {
      // ANumeroCree is an output, yet it is declared like the input numbers because it too
      // designates a session.
      if (parametre.Nom == "ANumeroCree" || parametre.Nom == "ANumeroSessionRencontre")
        DeclarerNumeroArticleService(description, methode.Nom, parametre.Nom, RuzBase(), sessions);
      else if (parametre.Nom == "ATableauSessionsRencontre")
        DeclarerNumeroArticleService(description, methode.Nom, "ATableauSessionsRencontre.Elements",
                                     RuzBase(), sessions);
      else if (parametre.Nom == "ANumeroPeriodeCalendrier")
        DeclarerNumeroArticleService(description, methode.Nom, parametre.Nom, RuzBase(), periodes);
    }
}

}  // namespace calvane
