/*
 * Keeps the council sessions and carries their changes over to what hangs on them: councils,
 * hindering courses, hours and unavailabilities. Places are counted through a session day after
 * day, DureeParJour to a day, so a change of dates shifts them by whole days and a change of hours
 * recomputes them within each day. For both changes the dependants are adjusted while the session
 * row still holds the old values they are computed from; TraiterSurModification chains the two and
 * writes the full row last. Work over several tables runs inside EnTransaction.
 */
#include "services/conseils/ImplServiceMrv_SessionConseil.h"

#include <algorithm>
#include <cmath>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/Requetes_SessionsConseil.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "schooldata/viescolaire/TableMrv_CoursGenantSession.h"
#include "schooldata/viescolaire/TableMrv_HoraireSession.h"
#include "schooldata/viescolaire/TableMrv_IndisponibiliteConseil.h"
#include "schooldata/viescolaire/TableMrv_IndisponibiliteParticipantConseil.h"
#include "services/conseils/ServiceMrv_ConseilDeClasse.h"
#include "services/cours/ServiceMrv_RessourceCours_Direct.h"
#include "services/cours/ServiceMrv_Substitut_Direct.h"
#include "services/interfaces/viescolaire/ServiceCoursGenantSession.h"
#include "services/rencontres/ServiceMrv_CoursConseilDeClasse.h"
#include "services/structure/ServiceMrv_HoraireSession.h"
#include "services/structure/ServiceMrv_IndisponibiliteConseil.h"
#include "services/structure/ServiceMrv_IndisponibiliteParticipantConseil.h"
#include "services/structure/ServiceMrv_RelationCoursEtiquette.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

namespace {

TXiSessionConseil& TableSessions(TBaseXi& ABase) {
  return TableDeBase<TXiSessionConseil>(ABase);
}

// Null when the base is not a TBaseXiMrv; the callers test for it and go without the step that
// needs the queries.
TRequetesSessionsConseil* RequetesSessions(TBaseXi& ABase) {
  auto* mrv = dynamic_cast<TBaseXiMrv*>(&ABase);
  return mrv ? mrv->Requetes<TRequetesSessionsConseil>() : nullptr;
}

TypeDomaine SemainesSession(TBaseXi& ABase, uint32_t ASession) {
  TRequetesSessionsConseil* requetes = RequetesSessions(ABase);
  return requetes ? requetes->GetDomaineSession(ASession) : TypeDomaine::Vide();
}

// To the nearest, halves to the even neighbour.
int32_t Arrondi(double AValeur) {
  // std::nearbyint follows the current rounding mode, to even by default: 2.5 gives 2 and 3.5
  // gives 4.
  return static_cast<int32_t>(std::nearbyint(AValeur));
}

// A run of places within one new day, both ends included, counted from the first place of the
// session.
struct TMorceau {
  uint32_t Debut;
  uint32_t Fin;
};

// The day pieces of [APremiere, ADerniere] (old places, AAncienneDuree a day) on days of
// ANouvelleDuree places, the new place being the old one times ARatio less ADecalage.
std::vector<TMorceau> MorceauxDeJours(int32_t APremiere, int32_t ADerniere, int32_t AAncienneDuree,
                                      int32_t ANouvelleDuree, double ARatio, int32_t ADecalage) {
  // Each day is worked on alone, because a change of day length moves the places of later days
  // further than those of earlier ones. With 10 old places, 20 new ones, a ratio of 2 and no
  // shift, the run 13 to 24 covers days 1 and 2: day 1 gives 6 to 19, stored as 26 to 39, and day
  // 2 gives 0 to 9, stored as 40 to 49.
  std::vector<TMorceau> morceaux;
  const int32_t f = AAncienneDuree, n = ANouvelleDuree;
  if (f <= 0) return morceaux;
  for (int32_t jour = APremiere / f; jour <= ADerniere / f; ++jour) {
    const bool premier = jour == APremiere / f, dernier = jour == ADerniere / f;
    int32_t debut =
        premier ? static_cast<int32_t>(std::floor((APremiere % f) * ARatio)) - ADecalage : 0;
    // The end is taken from the start of the following old place, less one, so that a stretched
    // place keeps its full width: at a ratio of 2, place 4 ends at 5 * 2 - 1 = 9 and not at 8. A
    // run that goes on into the next day, or reaches the last old place, ends with the new day.
    int32_t fin =
        dernier && ADerniere % f < f - 1
            ? std::max(0, static_cast<int32_t>(std::floor(((ADerniere % f) + 1) * ARatio)) - 1) -
                  ADecalage
            : n - 1;
    // A start before the new day is brought to 0 unless the end lies before it too, and a run that
    // began with the old day begins with the new one even if the day now opens earlier. This has
    // to come before the end is cut: with 8 places, -1 to 9 becomes 0 to 9 and then 0 to 7,
    // whereas the cut on the next line does nothing while the start is negative.
    if ((debut < 0 && fin >= 0) || (debut >= 0 && debut < n && APremiere % f == 0)) debut = 0;
    if ((fin >= n && debut >= 0) || (fin >= 0 && fin < n && ADerniere % f == f - 1)) fin = n - 1;
    // Shrinking can round the end below the start: at a ratio of 0.5, place 2 alone gives 1 to 0,
    // and is kept as the single place 1.
    if (debut > fin) fin = debut;
    // A piece wholly outside the new day is dropped: a shift of 2 at a ratio of 1 turns 0 to 1
    // into -2 to -1.
    if (debut >= 0 && debut < n && fin >= 0 && fin < n)
      morceaux.push_back(
          {static_cast<uint32_t>(jour * n + debut), static_cast<uint32_t>(jour * n + fin)});
  }
  return morceaux;
}

}  // namespace

// Places are divided by the day length when the hours change, so zero is refused before a row is
// written. Equal dates are accepted: the session lasts one day.
void TServiceSessionConseil::Valider(const TypeSessionConseil& ASession) {
  if (ASession.DureeParJour == 0) throw EArgumentInvalide("La durée par jour ne peut être nulle.");
  if (ASession.DateDebut > ASession.DateFin)
    throw EArgumentInvalide("La date de fin ne peut être anterieure à la date de début");
}

// The callers count on both bounds being included: a session from Monday to Friday with five
// working days has 5 of them.
int32_t TServiceSessionConseil::JoursOuvres(TDateTime ADebut, TDateTime AFin) {
  return ParametresDeBase<TParametresGrille>(Base()).NombreJoursOuvresEntre(ADebut, AFin);
}

void TServiceSessionConseil::CreerSurModele(TypeSessionConseil& ASessionConseil,
                                            uint32_t& ANumeroCree) {
  Valider(ASessionConseil);
  ANumeroCree = TableSessions(Base()).Creer(ASessionConseil);
}

void TServiceSessionConseil::Creer(const std::string& ALibelle, TDateTime ADateDebut,
                                   TDateTime ADateFin, uint32_t APlaceRelativeAZav,
                                   uint32_t APlacesParSequence, uint32_t ADureeParJour,
                                   uint32_t AJoursDansSession, uint32_t APlacesDansSession,
                                   uint32_t& ANumeroCree) {
  TypeSessionConseil session = TableSessions(Base()).NouvelArticle();
  session.Libelle = ALibelle;
  session.DateDebut = ADateDebut;
  session.DateFin = ADateFin;
  session.PlaceRelativeAZav = APlaceRelativeAZav;
  session.PlacesParSequence = APlacesParSequence;
  session.DureeParJour = ADureeParJour;
  session.JoursDansSession = AJoursDansSession;
  session.PlacesDansSession = APlacesDansSession;
  // Goes through CreerSurModele so that these values meet the same checks as a ready-made row.
  CreerSurModele(session, ANumeroCree);
}

// The shared path for changes that can move the session in the calendar. AChangement edits a copy
// read from the table; Valider then judges the edited copy as a whole, so a refusal comes before
// the write.
template <class F>
void TServiceSessionConseil::ModifierAvecSemaines(uint32_t ANumeroSessionConseil, F&& AChangement) {
  TXiSessionConseil& sessions = TableSessions(Base());
  EnTransaction([&]() -> TRef<IResultat> {
    TypeSessionConseil session;
    sessions.LireArticle(ANumeroSessionConseil, session);
    AChangement(session);
    Valider(session);
    // Read before the write, as the query goes by the session's number and would afterwards give
    // the new weeks. The union matters: for a session moved from week 10 to week 12, the labels of
    // the hindering courses have to be looked at in both, the week it left and the week it
    // entered.
    const TypeDomaine avant = SemainesSession(Base(), ANumeroSessionConseil);
    sessions.Modifier(ANumeroSessionConseil, session);
    const TypeDomaine semaines = avant + SemainesSession(Base(), ANumeroSessionConseil);
    if (!semaines.EstVide()) {
      const std::vector<uint32_t> genants =
          TableDeBase<TXiCoursGenantSession>(Base()).NumerosCoursGenants(ANumeroSessionConseil);
      if (!genants.empty()) {
        const TRef<IServiceRelationCoursEtiquette> etiquettes =
            ServiceDe<IServiceRelationCoursEtiquette>(*this);
        const TypeDomaineHebdomadaire hebdomadaire = HebdomadaireDeDomaine(semaines);
        for (const uint32_t cours : genants)
          etiquettes->SupprimerSiCoursNonAnnule(cours, hebdomadaire);
      }
    }
    return {};
  });
}

void TServiceSessionConseil::ModifierSurModele(uint32_t ANumeroSessionConseil,
                                               TypeSessionConseil& ASessionConseil) {
  ModifierAvecSemaines(ANumeroSessionConseil, [&](TypeSessionConseil& ASession) {
    // The stored number wins over the one in the model, so the row keeps its identity; the
    // caller's model is changed by this.
    ASessionConseil.Ident = ASession.Ident;
    ASession = ASessionConseil;
  });
}

void TServiceSessionConseil::ModifierLibelle(uint32_t ANumeroSessionConseil,
                                             const std::string& ALibelle) {
  // The label does not move the session, so the week clean-up is left out.
  ModifierChampService(*this, TableSessions(Base()), ANumeroSessionConseil,
                       [&](TypeSessionConseil& ASession) { ASession.Libelle = ALibelle; });
}

void TServiceSessionConseil::ModifierDates(uint32_t ANumeroSessionConseil, TDateTime ADateDebut,
                                           TDateTime ADateFin) {
  ModifierAvecSemaines(ANumeroSessionConseil, [&](TypeSessionConseil& ASession) {
    ASession.DateDebut = ADateDebut;
    ASession.DateFin = ADateFin;
  });
}

void TServiceSessionConseil::ModifierJoursEtPlaces(uint32_t ANumeroSessionConseil,
                                                   uint32_t AJoursDansSession,
                                                   uint32_t APlacesDansSession) {
  // The two counts are stored as given and are not derived from the dates; a caller that moves the
  // dates has to pass matching counts.
  ModifierAvecSemaines(ANumeroSessionConseil, [&](TypeSessionConseil& ASession) {
    ASession.JoursDansSession = AJoursDansSession;
    ASession.PlacesDansSession = APlacesDansSession;
  });
}

void TServiceSessionConseil::ModifierPeriodeNotation(uint32_t ANumeroSessionConseil,
                                                     uint32_t ANumeroPeriodeNotation) {
  TableDeBase<TXiPeriodeNotation>(Base()).VerifierArticleExiste(ANumeroPeriodeNotation, true);
  ModifierChampService(*this, TableSessions(Base()), ANumeroSessionConseil,
                       [&](TypeSessionConseil& ASession) {
                         ASession.NumeroPeriodeNotation = ANumeroPeriodeNotation;
                       });
}

TRef<IResultat> TServiceSessionConseil::ModifierPeriodeNotationTableau(
    const std::vector<uint32_t>& ATableauSessionsConseil, uint32_t ANumeroPeriodeNotation,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauSessionsConseil, AOption, TableSessions(Base()),
      [&](uint32_t ASession) { ModifierPeriodeNotation(ASession, ANumeroPeriodeNotation); }, false);
}

// Moves the content of a session to a new date range. Councils outside it are unplaced first, then
// the councils are handed to their service with the shifts, then the unavailabilities are moved.
// The dates are written last, so the queries and services called before still find the old row,
// whose dates are also needed to measure the shifts.
void TServiceSessionConseil::TraiterSurModificationPlageDates(uint32_t ANumeroSessionConseil,
                                                              TDateTime ADateDebut,
                                                              TDateTime ADateFin,
                                                              bool ASansVerificationVerrouillage) {
  TXiSessionConseil& sessions = TableSessions(Base());
  EnTransaction([&]() -> TRef<IResultat> {
    TypeSessionConseil ancienne;
    sessions.LireArticle(ANumeroSessionConseil, ancienne);
    TXiConseilDeClasse& conseils = TableDeBase<TXiConseilDeClasse>(Base());

    if (TRequetesSessionsConseil* requetes = RequetesSessions(Base())) {
      TypeRequeteConseilsHorsDates horsDates;
      horsDates.PremiereDate = ADateDebut;
      horsDates.DerniereDate = ADateFin;
      requetes->ConseilsHorsDates(horsDates, ANumeroSessionConseil, ASansVerificationVerrouillage);
      // The course service works on courses, not councils, hence the translation; a listed council
      // that has no row any more is passed over.
      std::vector<uint32_t> cours;
      for (const uint32_t conseil : horsDates.ListeA)
        if (conseils.ArticleExiste(conseil)) cours.push_back(conseils.Donnees(conseil).NumeroCours);
      if (!cours.empty())
        ServiceDe<IServiceCoursConseilDeClasse>(*this)->DepositionnerTableau(cours, true,
                                                                             OOT_AnnulerSiErreur);
    }

    // Signed number of working days between the old and the new date, positive when it moves
    // later. A start leaves out the later of the two dates, an end the earlier one. If the days
    // are worked, a start moved from Monday to Thursday counts Monday to Wednesday and gives 3,
    // the way back gives -3, and an end moved from Friday to Wednesday counts Thursday and Friday
    // and gives -2.
    const auto decalage = [&](TDateTime AAncienne, TDateTime ANouvelle, bool ADebut) {
      if (std::trunc(AAncienne) == std::trunc(ANouvelle)) return 0;
      if (ANouvelle > AAncienne)
        return ADebut ? JoursOuvres(AAncienne, ANouvelle - 1)
                      : JoursOuvres(AAncienne + 1, ANouvelle);
      return ADebut ? -JoursOuvres(ANouvelle, AAncienne - 1)
                    : -JoursOuvres(ANouvelle + 1, AAncienne);
    };
    const int32_t decalageDebut = decalage(ancienne.DateDebut, ADateDebut, true);
    const int32_t decalageFin = decalage(ancienne.DateFin, ADateFin, false);

    const std::vector<uint32_t> duConseil = conseils.ConseilsDeSession(ANumeroSessionConseil);
    if (!duConseil.empty())
      ServiceDe<IServiceConseilDeClasse>(*this)->TraiterTableauSurModificationPlageDates(
          duConseil, ADateDebut, ADateFin, decalageDebut, decalageFin, OOT_AnnulerSiErreur);

    // Places start again at 0 on the new first day, so the shift of the start alone moves them.
    // With 10 places a day, 3 days and a start one day later, the last place is 29 and places drop
    // by 10: 8 to 15 becomes -2 to 5 and is cut to 0 to 5, 35 to 45 becomes 25 to 35 and is cut to
    // 25 to 29, and 0 to 9 becomes -10 to -1 and is deleted.
    const int32_t jours = JoursOuvres(ADateDebut, ADateFin);
    const int32_t places = jours * static_cast<int32_t>(ancienne.DureeParJour);
    const int32_t derniere = places > 0 ? places - 1 : 0;
    const int32_t decalagePlaces = decalageDebut * static_cast<int32_t>(ancienne.DureeParJour);
    auto& indisponibilites = TableDeBase<TXiIndisponibiliteParticipantConseil>(Base());
    const std::vector<uint32_t> indispos =
        indisponibilites.IndisponibilitesDeSession(ANumeroSessionConseil);
    if (!indispos.empty()) {
      const TRef<IServiceIndisponibiliteParticipantConseil> service =
          ServiceDe<IServiceIndisponibiliteParticipantConseil>(*this);
      for (const uint32_t indispo : indispos) {
        const TypeIndisponibiliteParticipantConseil ligne = indisponibilites.Donnees(indispo);
        const int32_t debut = static_cast<int32_t>(ligne.PlaceDebut) - decalagePlaces;
        const int32_t fin = static_cast<int32_t>(ligne.PlaceFin) - decalagePlaces;
        if (debut > derniere || fin < 0)
          service->Supprimer(indispo);
        else
          service->ModifierPlaces(indispo, static_cast<uint32_t>(std::max(0, debut)),
                                  static_cast<uint32_t>(std::min(fin, derniere)));
      }
    }
    ModifierDates(ANumeroSessionConseil, ADateDebut, ADateFin);
    ModifierJoursEtPlaces(ANumeroSessionConseil, static_cast<uint32_t>(jours),
                          static_cast<uint32_t>(places));
    return {};
  });
}

// Recomputes courses and unavailabilities for new opening hours and a new number of places per
// sequence. The session row is read and not written, and it must still hold the old values when
// this runs; TraiterSurModification writes the new ones afterwards.
void TServiceSessionConseil::TraiterSurModificationPlageHoraire(
    uint32_t ANumeroSessionConseil, uint32_t ANouvellePlaceDebut, uint32_t ANouvellePlaceFin,
    uint32_t ANouvellePlaceParSequence) {
  TXiSessionConseil& sessions = TableSessions(Base());
  EnTransaction([&]() -> TRef<IResultat> {
    TypeSessionConseil session;
    sessions.LireArticle(ANumeroSessionConseil, session);
    const int32_t g =
        static_cast<int32_t>(ParametresDeBase<TParametresGrille>(Base()).GetPlacesParSequence());
    const int32_t p = static_cast<int32_t>(ANouvellePlaceParSequence);
    const int32_t relative = static_cast<int32_t>(session.PlaceRelativeAZav);
    // The old start is expressed in new places so that it can be compared with the new start. With
    // 2 grid places per sequence and 4 new ones, 6 becomes 2 * 6 = 12. When the new number is not
    // a multiple, whole sequences are counted: 4 grid places, 2 new ones and a start of 9 give 2 *
    // (9 / 4) = 4.
    const int32_t ancienDebut =
        g > 0 && p >= g && p % g == 0 ? (p / g) * relative : (g > 0 ? p * (relative / g) : 0);
    // Positive when the day now opens later: a new start of 14 against 12 gives 2, which is taken
    // off the place in the day.
    const int32_t decalage = static_cast<int32_t>(ANouvellePlaceDebut) - ancienDebut;
    // The new end is the place after the last one, so the difference is the new day length.
    const int32_t n =
        static_cast<int32_t>(ANouvellePlaceFin) - static_cast<int32_t>(ANouvellePlaceDebut);
    const double ratio =
        session.PlacesParSequence != 0 ? static_cast<double>(p) / session.PlacesParSequence : 1.0;
    const int32_t f = static_cast<int32_t>(session.DureeParJour);

    TXiConseilDeClasse& conseils = TableDeBase<TXiConseilDeClasse>(Base());
    TXiCours& tableCours = TableDeBase<TXiCours>(Base());
    const std::vector<uint32_t> duConseil = conseils.ConseilsDeSession(ANumeroSessionConseil);
    for (const uint32_t conseil : duConseil) {
      const uint32_t numeroCours = conseils.Donnees(conseil).NumeroCours;
      TypeCours cours;
      tableCours.LireArticle(numeroCours, cours);
      // At least one place: at a ratio of 0.5, a council of 1 place rounds to 0 and is brought
      // back to 1.
      int32_t duree = std::max(1, Arrondi(ratio * cours.Duree));
      TypeEtatCours etat = cours.Etat;
      // Impose and Pose are the states that keep a place here; in the others the council ends up
      // with kSansPlace.
      bool place = etat == Impose || etat == Pose;
      int32_t placeDansJour = 0;
      if (place && f > 0) {
        // With 10 old places a day, 18 new ones, a ratio of 2 and a shift of 2, place 23 is 3 in
        // its day and becomes 3 * 2 - 2 = 4, on day 2, so 2 * 18 + 4 = 40. Place 20 would give -2,
        // before the opening, and the council goes back to APoser.
        placeDansJour = Arrondi((static_cast<int32_t>(cours.Place) % f) * ratio) - decalage;
        if (placeDansJour < 0 || placeDansJour + duree > n) {
          etat = APoser;
          place = false;
        }
      }
      // Cut after the fit was tested with the full duration: a council longer than the new day is
      // unplaced, not shortened where it stands.
      duree = std::min(duree, n);
      const uint32_t nouvellePlace =
          place ? static_cast<uint32_t>(n * (static_cast<int32_t>(cours.Place) / f) + placeDansJour)
                : kSansPlace;
      if (static_cast<uint32_t>(duree) != cours.Duree || nouvellePlace != cours.Place ||
          etat != cours.Etat)
        ServiceDe<IServiceCoursConseilDeClasse>(*this)->ModifieEtatPlaceEtDuree(
            numeroCours, etat, nouvellePlace, static_cast<uint32_t>(std::max(0, duree)));
    }

    // False when the new day lies clear of the old one, for instance opening 20 places earlier
    // with a length of 18. No unavailability can then be carried over, and they are deleted
    // without a replacement.
    const bool recouvrement = (decalage < 0 && -decalage < n) || (decalage >= 0 && decalage < f);
    auto& participants = TableDeBase<TXiIndisponibiliteParticipantConseil>(Base());
    const std::vector<uint32_t> indisposParticipants =
        participants.IndisponibilitesDeSession(ANumeroSessionConseil);
    if (!indisposParticipants.empty()) {
      const TRef<IServiceIndisponibiliteParticipantConseil> service =
          ServiceDe<IServiceIndisponibiliteParticipantConseil>(*this);
      for (const uint32_t indispo : indisposParticipants) {
        // Copied, since the row is deleted before the pieces are created from its data. One row
        // can come back as several, one for each day it still touches.
        const TypeIndisponibiliteParticipantConseil ligne = participants.Donnees(indispo);
        const std::vector<TMorceau> morceaux =
            recouvrement
                ? MorceauxDeJours(static_cast<int32_t>(ligne.PlaceDebut),
                                  static_cast<int32_t>(ligne.PlaceFin), f, n, ratio, decalage)
                : std::vector<TMorceau>{};
        service->Supprimer(indispo);
        for (const TMorceau& morceau : morceaux) {
          uint32_t cree = 0;
          service->Creer(ANumeroSessionConseil, morceau.Debut, morceau.Fin, ligne.GenreParticipant,
                         ligne.NumeroParticipant, cree);
        }
      }
    }
    auto& desConseils = TableDeBase<TXiIndisponibiliteConseil>(Base());
    const std::vector<uint32_t> indisposConseils =
        desConseils.NumerosDeSessionConseil(ANumeroSessionConseil);
    if (!indisposConseils.empty()) {
      const TRef<IServiceIndisponibiliteConseil> service =
          ServiceDe<IServiceIndisponibiliteConseil>(*this);
      for (const uint32_t indispo : indisposConseils) {
        const TypeIndisponibiliteConseil ligne = desConseils.Donnees(indispo);
        const std::vector<TMorceau> morceaux =
            recouvrement
                ? MorceauxDeJours(static_cast<int32_t>(ligne.PlaceDebut),
                                  static_cast<int32_t>(ligne.PlaceFin), f, n, ratio, decalage)
                : std::vector<TMorceau>{};
        service->Supprimer(indispo);
        for (const TMorceau& morceau : morceaux) {
          // The whole row is copied so that what it holds besides the places is kept; Ident goes
          // to 0 because the copy is a new row.
          TypeIndisponibiliteConseil copie = ligne;
          copie.Ident = 0;
          copie.PlaceDebut = morceau.Debut;
          copie.PlaceFin = morceau.Fin;
          uint32_t cree = 0;
          service->CreerSurModele(copie, cree);
        }
      }
    }
    return {};
  });
}

TRef<IResultat> TServiceSessionConseil::TraiterTableauSurModificationPlageHoraire(
    const std::vector<uint32_t>& ATableauSessionConseil, uint32_t ANouvellePlaceDebut,
    uint32_t ANouvellePlaceFin, uint32_t ANouvellePlaceParSequence,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauSessionConseil, AOption, TableSessions(Base()),
      [&](uint32_t ASession) {
        TraiterSurModificationPlageHoraire(ASession, ANouvellePlaceDebut, ANouvellePlaceFin,
                                           ANouvellePlaceParSequence);
      },
      false);
}

// Carries a session into a new school year or deletes it. The year parameters must already be
// those of the new year, as the shift is measured from AAnciennePremiereDate to their first date.
// Here the row is written before the dependants, which are then fitted to its number of places.
void TServiceSessionConseil::TraiterSurChangementAnneeScolaire(uint32_t ANumeroSessionConseil,
                                                               bool AConserverLesConseils,
                                                               bool ADepositionnerLesConseils,
                                                               TDateTime AAnciennePremiereDate) {
  TXiSessionConseil& sessions = TableSessions(Base());
  EnTransaction([&]() -> TRef<IResultat> {
    TypeSessionConseil session;
    sessions.LireArticle(ANumeroSessionConseil, session);
    if (!AConserverLesConseils) {
      Supprimer(ANumeroSessionConseil);
      return {};
    }
    const TParametresAnnee& annee = ParametresDeBase<TParametresAnnee>(Base());
    // Whole calendar days, not working days: a shift of 364 keeps the weekday, one of 365 moves it
    // by one.
    const double decalage = std::trunc(annee.GetPremiereDate()) - std::trunc(AAnciennePremiereDate);
    const TDateTime debut = session.DateDebut + decalage;
    // The end is held within the school year but the start is not, so a session that would open
    // after the year's last date has no range left and is deleted.
    const TDateTime fin = std::min(annee.GetDerniereDate(), session.DateFin + decalage);
    if (!(debut < fin)) {
      Supprimer(ANumeroSessionConseil);
      return {};
    }
    ModifierDates(ANumeroSessionConseil, debut, fin);
    const int32_t jours = JoursOuvres(session.DateDebut, session.DateFin);
    ModifierJoursEtPlaces(ANumeroSessionConseil, static_cast<uint32_t>(jours),
                          static_cast<uint32_t>(jours) * session.DureeParJour);
    // The local copy still holds the old values; it is read again for the number of places used
    // below.
    sessions.LireArticle(ANumeroSessionConseil, session);
    const std::vector<uint32_t> duConseil =
        TableDeBase<TXiConseilDeClasse>(Base()).ConseilsDeSession(ANumeroSessionConseil);
    if (!duConseil.empty())
      ServiceDe<IServiceConseilDeClasse>(*this)->TraiterTableauSurChangementAnneeScolaire(
          duConseil, ADepositionnerLesConseils, session.PlacesDansSession, OOT_AnnulerSiErreur);
    auto& participants = TableDeBase<TXiIndisponibiliteParticipantConseil>(Base());
    const std::vector<uint32_t> indispos =
        participants.IndisponibilitesDeSession(ANumeroSessionConseil);
    if (!indispos.empty()) {
      const TRef<IServiceIndisponibiliteParticipantConseil> service =
          ServiceDe<IServiceIndisponibiliteParticipantConseil>(*this);
      for (const uint32_t indispo : indispos) {
        const TypeIndisponibiliteParticipantConseil ligne = participants.Donnees(indispo);
        // Valid places run from 0 to PlacesDansSession - 1. With 30 of them, 30 to 34 is deleted,
        // and 25 to 34 loses 30 to 34 and keeps 25 to 29.
        if (ligne.PlaceDebut >= session.PlacesDansSession)
          service->Supprimer(indispo);
        else if (ligne.PlaceFin >= session.PlacesDansSession)
          service->EnleverAuParticipantConseil(ANumeroSessionConseil, ligne.GenreParticipant,
                                               ligne.NumeroParticipant, session.PlacesDansSession,
                                               ligne.PlaceFin);
      }
    }
    return {};
  });
}

TRef<IResultat> TServiceSessionConseil::TraiterTableauSurChangementAnneeScolaire(
    const std::vector<uint32_t>& ATableauSessionConseil, bool AConserverLesConseils,
    bool ADepositionnerLesConseils, TDateTime AAnciennePremiereDate,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauSessionConseil, AOption, TableSessions(Base()),
      [&](uint32_t ASession) {
        TraiterSurChangementAnneeScolaire(ASession, AConserverLesConseils,
                                          ADepositionnerLesConseils, AAnciennePremiereDate);
      },
      false);
}

// The order is fixed: the dates step needs the old dates, the hours step needs the old day length
// and places per sequence, and the final write replaces the row by the model, whose counts of days
// and places then take over from those the dates step stored.
void TServiceSessionConseil::TraiterSurModification(uint32_t ANumeroSessionConseil,
                                                    const TypeSessionConseil& ASessionConseil,
                                                    int32_t APlaceDebut, int32_t APlaceFin) {
  EnTransaction([&]() -> TRef<IResultat> {
    TraiterSurModificationPlageDates(ANumeroSessionConseil, ASessionConseil.DateDebut,
                                     ASessionConseil.DateFin, false);
    TraiterSurModificationPlageHoraire(ANumeroSessionConseil, static_cast<uint32_t>(APlaceDebut),
                                       static_cast<uint32_t>(APlaceFin),
                                       ASessionConseil.PlacesParSequence);
    // A copy, because ModifierSurModele writes the stored number into the model it gets and this
    // one is const.
    TypeSessionConseil copie = ASessionConseil;
    ModifierSurModele(ANumeroSessionConseil, copie);
    return {};
  });
}

void TServiceSessionConseil::Dupliquer(uint32_t ANumeroSessionConseil,
                                       const std::string& ANouveauLibelle, TDateTime ANouvelleDate,
                                       bool ASupprimerIndispos, bool ADepositionnerConseils,
                                       uint32_t& ANumeroSessionCree) {
  // Stays 0 unless the transaction goes through: the new number is held in creee and handed out at
  // the end.
  ANumeroSessionCree = 0;
  TXiSessionConseil& sessions = TableSessions(Base());
  TypeSessionConseil copie;
  sessions.LireArticle(ANumeroSessionConseil, copie);
  uint32_t creee = 0;
  EnTransaction([&]() -> TRef<IResultat> {
    const TParametresGrille& grille = ParametresDeBase<TParametresGrille>(Base());
    // Unavailabilities stay on their weekdays only.
    // Whole days counted within the calendar's limits: a peer's date may lie anywhere.
    const bool garderIndispos =
        !ASupprimerIndispos &&
        (JoursEntiers(ANouvelleDate) - JoursEntiers(copie.DateDebut)) % 7 == 0;
    copie.Ident = 0;
    copie.Libelle = ANouveauLibelle;
    copie.DateDebut = ANouvelleDate;
    // The first day counts as one, hence the -1: a 5-day session opening on a Monday closes 4
    // working days later, on Friday if the week is fully worked.
    copie.DateFin =
        grille.AjouterJoursOuvres(static_cast<int32_t>(copie.JoursDansSession) - 1, ANouvelleDate);
    ServiceDe<IServiceSessionConseil>(*this)->CreerSurModele(copie, creee);

    auto& genants = TableDeBase<TXiCoursGenantSession>(Base());
    const std::vector<uint32_t> lignesGenants =
        genants.CoursGenantsDeSession(ANumeroSessionConseil);
    if (!lignesGenants.empty()) {
      const TRef<IServiceCoursGenantSession> service = ServiceDe<IServiceCoursGenantSession>(*this);
      for (const uint32_t genant : lignesGenants) {
        const TypeCoursGenantSession ligne = genants.Donnees(genant);
        uint32_t cree = 0;
        service->Creer(creee, ligne.NumeroCours, ligne.Priorite, cree);
      }
    }
    auto& horaires = TableDeBase<TXiHoraireSession>(Base());
    const std::vector<uint32_t> lignesHoraires = horaires.HorairesDeSession(ANumeroSessionConseil);
    if (!lignesHoraires.empty()) {
      const TRef<IServiceHoraireSession> service = ServiceDe<IServiceHoraireSession>(*this);
      for (const uint32_t horaire : lignesHoraires) {
        TypeHoraireSession ligne = horaires.Donnees(horaire);
        ligne.Ident = 0;
        ligne.NumeroSession = creee;
        uint32_t cree = 0;
        service->CreerSurModele(ligne, cree);
      }
    }
    // A copy moved by 14 days keeps them, one moved by 10 does not, as 10 % 7 is 3. The places are
    // reused unchanged, since the new session has the same number of days and the same day length.
    if (garderIndispos) {
      auto& participants = TableDeBase<TXiIndisponibiliteParticipantConseil>(Base());
      const std::vector<uint32_t> indispos =
          participants.IndisponibilitesDeSession(ANumeroSessionConseil);
      if (!indispos.empty()) {
        const TRef<IServiceIndisponibiliteParticipantConseil> service =
            ServiceDe<IServiceIndisponibiliteParticipantConseil>(*this);
        for (const uint32_t indispo : indispos) {
          const TypeIndisponibiliteParticipantConseil ligne = participants.Donnees(indispo);
          uint32_t cree = 0;
          service->Creer(creee, ligne.PlaceDebut, ligne.PlaceFin, ligne.GenreParticipant,
                         ligne.NumeroParticipant, cree);
        }
      }
    }
    // Councils come last, when the new session already has its hindering courses, hours and
    // unavailabilities. They get the same decision on unavailabilities as the session.
    const std::vector<uint32_t> duConseil =
        TableDeBase<TXiConseilDeClasse>(Base()).ConseilsDeSession(ANumeroSessionConseil);
    if (!duConseil.empty()) {
      const TRef<IServiceConseilDeClasse> service = ServiceDe<IServiceConseilDeClasse>(*this);
      for (const uint32_t conseil : duConseil) {
        uint32_t cree = 0;
        service->DupliquerDansSession(conseil, creee, ADepositionnerConseils, garderIndispos, cree);
      }
    }
    return {};
  });
  ANumeroSessionCree = creee;
}

// Dependants go before the session row, so their services can still find the session. Each array
// is asked to cancel on error, within one transaction, so that a failure does not leave a session
// half emptied.
void TServiceSessionConseil::Supprimer(uint32_t ANumeroSessionConseil) {
  TXiSessionConseil& sessions = TableSessions(Base());
  sessions.VerifierArticleExiste(ANumeroSessionConseil, false);
  EnTransaction([&]() -> TRef<IResultat> {
    const std::vector<uint32_t> duConseil =
        TableDeBase<TXiConseilDeClasse>(Base()).ConseilsDeSession(ANumeroSessionConseil);
    if (!duConseil.empty())
      ServiceDe<IServiceConseilDeClasse>(*this)->SupprimerTableau(duConseil, OOT_AnnulerSiErreur);
    const std::vector<uint32_t> genants =
        TableDeBase<TXiCoursGenantSession>(Base()).CoursGenantsDeSession(ANumeroSessionConseil);
    if (!genants.empty())
      ServiceDe<IServiceCoursGenantSession>(*this)->SupprimerTableau(genants, OOT_AnnulerSiErreur);
    const std::vector<uint32_t> horaires =
        TableDeBase<TXiHoraireSession>(Base()).HorairesDeSession(ANumeroSessionConseil);
    if (!horaires.empty())
      ServiceDe<IServiceHoraireSession>(*this)->SupprimerTableau(horaires, OOT_AnnulerSiErreur);
    const std::vector<uint32_t> indispos =
        TableDeBase<TXiIndisponibiliteParticipantConseil>(Base()).IndisponibilitesDeSession(
            ANumeroSessionConseil);
    if (!indispos.empty())
      ServiceDe<IServiceIndisponibiliteParticipantConseil>(*this)->SupprimerTableau(
          indispos, OOT_AnnulerSiErreur);
    sessions.Supprimer(ANumeroSessionConseil);
    return {};
  });
}

void TServiceSessionConseil::ModifierProfsObligatoiresSurAjoutConseil(
    uint32_t ANumeroSessionConseil, bool AProfsObligatoiresSurAjoutConseil) {
  ModifierChampService(
      *this, TableSessions(Base()), ANumeroSessionConseil,
      [&](TypeSessionConseil& ASession) {
        ASession.ProfsObligatoiresSurAjoutConseil = AProfsObligatoiresSurAjoutConseil;
      },
      true);
}

void TServiceSessionConseil::MaintenirCoursAnnulesPartiels(bool ASupprimerMaintiensExistants,
                                                           uint32_t ANumeroSessionConseil,
                                                           uint32_t ADureeMin,
                                                           std::vector<uint32_t>& ACoursMaintenus) {
  // Emptied at once and filled after the transaction, so a failure leaves an empty list and not
  // numbers of rows that were undone.
  ACoursMaintenus.clear();
  TableSessions(Base()).VerifierArticleExiste(ANumeroSessionConseil, false);
  std::vector<uint32_t> maintenus;
  EnTransaction([&]() -> TRef<IResultat> {
    if (ASupprimerMaintiensExistants) {
      const std::vector<uint32_t> duConseil =
          TableDeBase<TXiConseilDeClasse>(Base()).ConseilsDeSession(ANumeroSessionConseil);
      if (!duConseil.empty()) {
        const TRef<IServiceConseilDeClasse> service = ServiceDe<IServiceConseilDeClasse>(*this);
        for (const uint32_t conseil : duConseil)
          service->SupprimerMaintiensDeCoursSousConseil(conseil);
      }
    }
    const std::vector<uint32_t> genants =
        TableDeBase<TXiCoursGenantSession>(Base()).NumerosCoursGenants(ANumeroSessionConseil);
    TRequetesSessionsConseil* requetes = RequetesSessions(Base());
    if (!genants.empty() && requetes) {
      const TRef<IServiceSubstitutDirect> substituts = ServiceDe<IServiceSubstitutDirect>(*this);
      for (const uint32_t cours : genants) {
        TypeListePlaceEtDuree morceaux;
        // A course that shares no resource with the councils of the session is passed over. For
        // the others, each piece found is handled alone and can yield several numbers, or none.
        if (!requetes->CoursPartageRessourceConseil(cours, ANumeroSessionConseil, morceaux))
          continue;
        for (const TypePlaceEtDuree& morceau : morceaux.Items()) {
          const std::vector<uint32_t> crees = substituts->CreerMaintienDeCoursAnnuleParConseil(
              cours, morceau.Domaine, {ANumeroSessionConseil}, ADureeMin);
          maintenus.insert(maintenus.end(), crees.begin(), crees.end());
        }
      }
    }
    return {};
  });
  ACoursMaintenus = std::move(maintenus);
}

void TServiceSessionConseil::ModifierNbMaxConseilParProfesseur(
    uint32_t ANumeroSessionConseil, uint32_t ANbMaxConseilParProfesseur) {
  ModifierChampService(*this, TableSessions(Base()), ANumeroSessionConseil,
                       [&](TypeSessionConseil& ASession) {
                         ASession.NbMaxConseilParProfesseur = ANbMaxConseilParProfesseur;
                       });
}

void TServiceSessionConseil::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceSessionConseil>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // The PeriodeNotation and Cours entries are null in a base without those tables, whereas the
  // session table is required.
  DeclarerNumerosArticles(description, NumerosArticlesServiceSessionConseil(), RuzBase(),
                          {{"SessionConseil", &TableSessions(Base())},
                           {"PeriodeNotation", TableDeBaseSiPresente<TXiPeriodeNotation>(Base())},
                           {"Cours", TableDeBaseSiPresente<TXiCours>(Base())}});
  DeclarerArticleService(description, "CreerSurModele", "ASessionConseil", RuzBase(),
                         &TableSessions(Base()));
  DeclarerArticleService(description, "ModifierSurModele", "ASessionConseil", RuzBase(),
                         &TableSessions(Base()));
  DeclarerArticleService(description, "TraiterSurModification", "ASessionConseil", RuzBase(),
                         &TableSessions(Base()));
}

}  // namespace calvane
