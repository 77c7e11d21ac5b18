/*
 * Stores one time for each session, place in the day and slot position, and finds it through a
 * single index on those three fields. Horaire builds on ChercherHoraire, which gives the row
 * number, and then reads the time from the row.
 */
#include "schooldata/viescolaire/TableMrv_HoraireSession.h"

#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"

namespace calvane {

TXiHoraireSession::TXiHoraireSession(TXiSessionConseil& ASessions) : FSessions(ASessions) {
  // The session comes first so that HorairesDeSession can search on it alone; its rows then follow
  // by place and position.
  FIndexCle = CreerIndex(true, {"NumeroSession", "PlaceDansJour", "PositionPlage"});
}

void TXiHoraireSession::DeclarerReferencements() {
  DeclarerReferencement("NumeroSession", &FSessions, false);
}

void TXiHoraireSession::InitialiserNouvelArticle(TypeHoraireSession& AArticle) const {
  TXiMrv<TypeHoraireSession>::InitialiserNouvelArticle(AArticle);
  // Set after the inherited initialisation, so that it cannot undo them: a new time is shown on
  // screen and in print.
  AArticle.AffichageHeure = {true, true};
}

std::vector<uint32_t> TXiHoraireSession::HorairesDeSession(uint32_t ANumeroSession) {
  TypeHoraireSession cle;
  cle.NumeroSession = ANumeroSession;
  return FIndexCle->NumerosPourCle(cle, 1);
}

uint32_t TXiHoraireSession::ChercherHoraire(uint32_t ANumeroSession, uint32_t APlace,
                                            TypePositionPlage APosition) {
  TypeHoraireSession cle;
  cle.NumeroSession = ANumeroSession;
  cle.PlaceDansJour = APlace;
  cle.PositionPlage = APosition;
  return FIndexCle->ChercherNumero(cle);
}

TDateTime TXiHoraireSession::Horaire(uint32_t ANumeroSession, uint32_t APlace,
                                     TypePositionPlage APosition) {
  const uint32_t numero = ChercherHoraire(ANumeroSession, APlace, APosition);
  // A result of 0 can also be a stored time of 0; ChercherHoraire tells the two cases apart.
  return numero != 0 ? Donnees(numero).Horaire : 0;
}

std::unique_ptr<TXiHoraireSession> TXiHoraireSession::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiHoraireSession>(TableDeBase<TXiSessionConseil>(ABase));
}

}  // namespace calvane
