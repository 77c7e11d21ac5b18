/*
 * Finds the ranges in which a participant in class councils is unavailable, by session, by
 * participant or by both. A participant is a kind and a number together, since the kind selects
 * the table the number refers to. The search over all sessions is the search within a session
 * called with session 0.
 */
#include "schooldata/viescolaire/TableMrv_IndisponibiliteParticipantConseil.h"

#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"

namespace calvane {

TXiIndisponibiliteParticipantConseil::TXiIndisponibiliteParticipantConseil(
    TXiSessionConseil& ASessions)
    : FSessions(ASessions) {
  FIndexSession =
      CreerIndex(false, {"NumeroSession", "GenreParticipant", "NumeroParticipant", "PlaceFin"});
  // The first index starts with the session, so it cannot serve a search by participant alone;
  // this one does.
  FIndexParticipant = CreerIndex(false, {"GenreParticipant", "NumeroParticipant"});
}

void TXiIndisponibiliteParticipantConseil::DeclarerReferencements() {
  DeclarerReferencement("NumeroSession", &FSessions, false);
  DeclarerReferencementParGenre<TypeParticipantConseil>(false, false, "GenreParticipant",
                                                        "NumeroParticipant");
}

std::vector<uint32_t> TXiIndisponibiliteParticipantConseil::IndisponibilitesDeParticipant(
    uint32_t ANumeroParticipant, TypeParticipantConseil AGenre) {
  // Here 0 stands for no filter on the session, not for a session numbered 0.
  return IndisponibilitesDeParticipantDansSession(ANumeroParticipant, AGenre, 0);
}

std::vector<uint32_t> TXiIndisponibiliteParticipantConseil::IndisponibilitesDeSession(
    uint32_t ANumeroSession) {
  TypeIndisponibiliteParticipantConseil cle;
  cle.NumeroSession = ANumeroSession;
  return FIndexSession->NumerosPourCle(cle, 1);
}

std::vector<uint32_t>
TXiIndisponibiliteParticipantConseil::IndisponibilitesDeParticipantDansSession(
    uint32_t ANumeroParticipant, TypeParticipantConseil AGenre, uint32_t ANumeroSession) {
  TypeIndisponibiliteParticipantConseil cle;
  cle.GenreParticipant = AGenre;
  cle.NumeroParticipant = ANumeroParticipant;
  std::vector<uint32_t> numeros;
  // The index gives the participant's rows in all sessions, then the session filters them. With
  // row 4 in session 2 and row 9 in session 3, asking for 3 gives row 9 and asking for 0 gives
  // both.
  for (uint32_t numero : FIndexParticipant->NumerosPourCle(cle, 2))
    if (ANumeroSession == 0 || Donnees(numero).NumeroSession == ANumeroSession)
      numeros.push_back(numero);
  return numeros;
}

std::unique_ptr<TXiIndisponibiliteParticipantConseil>
TXiIndisponibiliteParticipantConseil::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiIndisponibiliteParticipantConseil>(TableDeBase<TXiSessionConseil>(ABase));
}

}  // namespace calvane
