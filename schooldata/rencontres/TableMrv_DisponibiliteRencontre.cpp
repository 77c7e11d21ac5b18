/*
 * Stores, for an element of a session, the minutes when it is unavailable, packed one bit per
 * minute. Two indexes hold the same three fields in different orders. A lookup fills the leading
 * fields of a key and tells the index how many of them count, so the field order set in the
 * constructor decides which searches are possible.
 */
#include "schooldata/rencontres/TableMrv_DisponibiliteRencontre.h"

#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

bool EstMinuteIndisponible(const TypeIndisponibiliteRencontre& AIndisponibilites,
                           uint32_t AMinute) {
  // Minute 70 falls in word 2, bit 6. The size test must come before the read: a minute past the
  // last word counts as available.
  const uint32_t mot = AMinute / 32;
  return mot < AIndisponibilites.size() && ((AIndisponibilites[mot] >> (AMinute % 32)) & 1u) != 0;
}

TXiDisponibiliteRencontre::TXiDisponibiliteRencontre(TXiSessionRencontre& ASessions)
    : FSessions(ASessions) {
  // With the session first, this index serves both the exact search and the list of a whole
  // session.
  FIndexSession = CreerIndex(true, {"NumeroSessionRencontre", "GenreElement", "NumeroElement"});
  // With the element first, its rows can be listed across all sessions.
  FIndexElement = CreerIndex(false, {"GenreElement", "NumeroElement", "NumeroSessionRencontre"});
}

void TXiDisponibiliteRencontre::DeclarerReferencements() {
  DeclarerReferencement("NumeroSessionRencontre", &FSessions, false);
  DeclarerReferencementParGenre<TypeGenreRencontre>(false, false, "GenreElement", "NumeroElement");
}

uint32_t TXiDisponibiliteRencontre::ChercherDisponibilite(uint32_t ASession,
                                                          TypeGenreRencontre AGenre,
                                                          uint32_t AElement) {
  TypeDisponibiliteRencontre cle;
  cle.NumeroSessionRencontre = ASession;
  cle.GenreElement = AGenre;
  cle.NumeroElement = AElement;
  return FIndexSession->ChercherNumero(cle, 3);
}

bool TXiDisponibiliteRencontre::LireIndisponibilites(
    uint32_t ASession, TypeGenreRencontre AGenre, uint32_t AElement,
    TypeIndisponibiliteRencontre& AIndisponibilites) {
  const uint32_t numero = ChercherDisponibilite(ASession, AGenre, AElement);
  if (numero == 0 || !ArticleExiste(numero)) {
    // Clearing the output keeps bits from an earlier call from showing through. The false result
    // tells a missing row from a row with no unavailable minute.
    AIndisponibilites.fill(0);
    return false;
  }
  AIndisponibilites = Donnees(numero).Indisponibilites;
  return true;
}

std::vector<uint32_t> TXiDisponibiliteRencontre::DisponibilitesDeSession(uint32_t ASession) {
  TypeDisponibiliteRencontre cle;
  cle.NumeroSessionRencontre = ASession;
  // Only the first field counts, so the kind and element left at their defaults in the key do not
  // narrow the search.
  return FIndexSession->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiDisponibiliteRencontre::DisponibilitesDElement(TypeGenreRencontre AGenre,
                                                                        uint32_t AElement) {
  TypeDisponibiliteRencontre cle;
  cle.GenreElement = AGenre;
  cle.NumeroElement = AElement;
  // Two fields count here; the session, third in this index, is left open.
  return FIndexElement->NumerosPourCle(cle, 2);
}

std::unique_ptr<TXiDisponibiliteRencontre> TXiDisponibiliteRencontre::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiDisponibiliteRencontre>(TableDeBase<TXiSessionRencontre>(ABase));
}

}  // namespace calvane
