/*
 * Creates, changes and deletes the time rows of sessions, and recomputes a session's times from
 * the grid. The bulk operations go through the single-row ones: SupprimerTableau calls Supprimer,
 * and the recomputation calls ModifierHoraire for each row, so a change to either method also
 * affects them.
 */
#include "services/structure/ImplServiceMrv_HoraireSession.h"

#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesReferentielMrv.h"

namespace calvane {

namespace {

TXiHoraireSession& HorairesSession(TBaseXi& ABase) {
  return TableDeBase<TXiHoraireSession>(ABase);
}

}  // namespace

// Each entry gives a method, a parameter and a table key. The keys must match those that
// DeclarerProxies pairs with tables, "Table" and "Session". The names are plain text, so the
// compiler won't notice one that no longer matches the interface.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceHoraireSession() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "Table"},
      {"Creer", "ANumeroSession", "Session"},
      {"Creer", "ANumeroCree", "Table"},
      {"ModifierHoraire", "ANumeroHoraireSession", "Table"},
      {"Supprimer", "ANumeroHoraireSession", "Table"},
      {"SupprimerTableau", "ATableauHorairesSession.Elements", "Table"},
      {"ReinitialiserHorairesPourUneSession", "ANumeroSession", "Session"},
  };
  return numeros;
}

void TServiceHoraireSession::CreerSurModele(TypeHoraireSession& AHoraireSession,
                                            uint32_t& ANumeroCree) {
  ANumeroCree = HorairesSession(Base()).Creer(AHoraireSession);
}

void TServiceHoraireSession::Creer(uint32_t ANumeroSession, uint32_t APlaceDansJour,
                                   TypePositionPlage APositionPlage, TDateTime AHoraire,
                                   uint32_t& ANumeroCree) {
  ANumeroCree = CreerDepuisDefaut(HorairesSession(Base()), [&](TypeHoraireSession& ALigne) {
    ALigne.NumeroSession = ANumeroSession;
    ALigne.PlaceDansJour = APlaceDansJour;
    ALigne.PositionPlage = APositionPlage;
    ALigne.Horaire = AHoraire;
  });
}

void TServiceHoraireSession::ModifierHoraire(uint32_t ANumeroHoraireSession, TDateTime AHoraire) {
  ModifierChampService(
      *this, HorairesSession(Base()), ANumeroHoraireSession,
      [&](TypeHoraireSession& AHoraireSession) { AHoraireSession.Horaire = AHoraire; });
}

void TServiceHoraireSession::Supprimer(uint32_t ANumeroHoraireSession) {
  TXiHoraireSession& horaires = HorairesSession(Base());
  horaires.VerifierArticleExiste(ANumeroHoraireSession, false);
  horaires.Supprimer(ANumeroHoraireSession);
}

TRef<IResultat> TServiceHoraireSession::SupprimerTableau(
    const std::vector<uint32_t>& ATableauHorairesSession, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(
      ATableauHorairesSession, AOption, HorairesSession(Base()),
      [this](uint32_t AHoraire) { Supprimer(AHoraire); }, false);
}

void TServiceHoraireSession::ReinitialiserHorairesPourUneSession(uint32_t ANumeroSession) {
  auto& sessions = TableDeBase<TXiSessionConseil>(Base());
  // Number 0 or an unknown session leaves the rows as they are, with no error.
  if (ANumeroSession == 0 || !sessions.ArticleExiste(ANumeroSession)) return;
  const TypeSessionConseil& session = sessions.Donnees(ANumeroSession);
  TXiLibelleHoraire& libelles = TableDeBase<TXiLibelleHoraire>(Base());
  const IParametresGrille& grille = libelles.ParametresGrille();
  const uint32_t placesSession = session.PlacesParSequence;
  const uint32_t placesGrille = grille.GetPlacesParSequence();
  // Both counts are divisors below, and the session's count is also used in a modulo.
  if (placesSession == 0 || placesGrille == 0) return;
  const double sequence = static_cast<double>(grille.GetDureeSequence());
  const double placeSession = sequence / placesSession;
  const double placeGrille = sequence / placesGrille;
  const uint32_t places = grille.GetPlacesParJour();
  TXiHoraireSession& horaires = HorairesSession(Base());
  for (const uint32_t numero : horaires.HorairesDeSession(ANumeroSession)) {
    const TypeHoraireSession& ligne = horaires.Donnees(numero);
    const bool fin = ligne.PositionPlage == TypePositionPlage::H_Fin;
    // Converts a session place into a grid place and a rank inside its sequence. With 4 session
    // places and 2 grid places per sequence, and PlaceRelativeAZav at 3, session place 6 has rank
    // 2 in sequence 1, so its grid place is 3 + 2 * 1 = 5. A start row then gets the start label
    // of place 5 plus 2 quarters of a sequence.
    const uint32_t rang = ligne.PlaceDansJour % placesSession;
    const uint32_t place =
        session.PlaceRelativeAZav + placesGrille * (ligne.PlaceDansJour / placesSession);
    // Labels exist only for places within the day. At the first place past it, the end label of
    // the last place serves as the base, and an end row adds one session place. Further on, the
    // time is extrapolated from the start of place 0: for place 12 and rank 1, an end row adds 12
    // grid places and 2 session places.
    TDateTime horaire = 0;
    if (place < places)
      horaire = libelles.GetHeure(ligne.PositionPlage, place) + rang * placeSession;
    else if (place == places)
      horaire = libelles.GetHeure(TypePositionPlage::H_Fin, places - 1) + (fin ? placeSession : 0);
    else
      horaire = libelles.GetHeure(TypePositionPlage::H_Debut, 0) + place * placeGrille +
                (fin ? rang + 1 : rang) * placeSession;
    ModifierHoraire(numero, horaire);
  }
}

void TServiceHoraireSession::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceHoraireSession>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumerosArticles(
      description, NumerosArticlesServiceHoraireSession(), RuzBase(),
      {{"Table", &HorairesSession(Base())}, {"Session", &TableDeBase<TXiSessionConseil>(Base())}});
  // This parameter is a whole row rather than a row number, so it is declared apart from the list
  // above.
  DeclarerArticleService(description, "CreerSurModele", "AHoraireSession", RuzBase(),
                         &HorairesSession(Base()));
}

}  // namespace calvane
