/*
 * Replaces a user's unavailable minutes within one session by the slots received, and keeps the
 * minutes outside it as they were. Slots are the page's unit, whereas the base stores one bit per
 * minute of the day, packed in words of 32. The stored minutes are read, the new ones computed
 * from them, and the result is written in a transaction to the user's row, or to a new one if
 * there is none. All checks on the slots come before the first write.
 */
#include "tools/serveurdonnees/RencontreIndisponibilitesDemoEssai.h"

#include <algorithm>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/rencontres/TableMrv_DisponibiliteRencontre.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/rencontres/ServiceDisponibiliteRencontre.h"
#include "sessions/json/JSONUtilitaire.h"
#include "tools/serveurdonnees/ChangementsLignesDemoEssai.h"
#include "tools/serveurdonnees/EntreeRencontreDemoEssai.h"
#include "tools/serveurdonnees/TransactionDemoEssai.h"
#include "transport/client/AccesseursServices.h"

namespace calvane {

namespace {

// Sets both the minutes one slot marks and the largest list accepted, 1440 / 5 = 288 slots.
constexpr uint32_t KMinutesParPlaceRencontre = 5;
// A day holds no more slots than this.
constexpr size_t KMaxPlacesRencontre = 1440 / KMinutesParPlaceRencontre;

// Whether the user takes part in the session: a teacher with his profile's right and a meeting
// in it, a parent one of whose children has one.
bool SaisitIndisponibilites(const TEntreeRencontreDemo& AEntree) {
  TBaseXiMrv& base = *AEntree.Base;
  auto& rencontres = TableDeBase<TXiRencontre>(base);
  if (AEntree.Genre == GR_Professeur)
    return TableDeBase<TXiProfesseur>(base)
               .AutorisationDeProfesseur(AEntree.Utilisateur)
               .AutInternet.AutRencontres.SaisieIProfMesRencontres &&
           !rencontres.RencontresDeProfesseurDansSession(AEntree.Utilisateur, AEntree.Session)
                .empty();
  const std::vector<uint32_t> enfants =
      TableDeBase<TXiRelationEleveResponsable>(base).ElevesDeResponsable(AEntree.Utilisateur);
  // One child with a meeting in the session is enough; a parent with no children gets false.
  return std::any_of(enfants.begin(), enfants.end(), [&](uint32_t AEleve) {
    return !rencontres.RencontresDEleveDansSession(AEleve, AEntree.Session).empty();
  });
}

// The user's minutes with those of the session replaced by the slots given; nothing when a
// slot is not a number of the session's.
std::optional<TypeIndisponibiliteRencontre> MinutesSaisies(TypeIndisponibiliteRencontre AMinutes,
                                                           const TypeSessionRencontre& ASession,
                                                           const boost::json::array& APlaces) {
  const uint32_t debut = ASession.DebutSession;
  // A session running past midnight is cut at the day's end: from 1410 for 60 minutes it ends at
  // 1440, not 1470. The last minute marked is then 1439, bit 31 of word 44.
  const uint32_t fin = std::min<uint32_t>(debut + ASession.Duree, 1440);
  if (debut >= fin) return std::nullopt;
  auto marquer = [&](uint32_t AMinute, bool AIndisponible) {
    // Minute 1040 is bit 16 of word 32. The constant is unsigned so that bit 31 can be shifted
    // into place.
    const uint32_t bit = 1u << (AMinute % 32);
    if (AIndisponible)
      AMinutes[AMinute / 32] |= bit;
    else
      AMinutes[AMinute / 32] &= ~bit;
  };
  // Clearing the session first makes a slot left out of the list free again, so an empty list
  // frees the whole session.
  for (uint32_t minute = debut; minute < fin; ++minute) marquer(minute, false);
  const uint32_t heure = debut - debut % 60;
  for (const boost::json::value& place : APlaces) {
    // Bounding the number first keeps the cast and the multiplication small: the highest slot,
    // 287, gives 1435.
    if (!place.is_int64() || place.as_int64() < 0 ||
        place.as_int64() >= int64_t{KMaxPlacesRencontre})
      return std::nullopt;
    // For a session starting at minute 1040, counting begins at 1020: slot 4 falls on 1040 and is
    // taken, slot 3 on 1035 and is refused.
    const uint32_t premiere =
        heure + static_cast<uint32_t>(place.as_int64()) * KMinutesParPlaceRencontre;
    if (premiere < debut || premiere >= fin) return std::nullopt;
    // The last slot stops at the session's end when fewer than five minutes remain.
    for (uint32_t minute = premiere; minute < std::min(premiere + KMinutesParPlaceRencontre, fin);
         ++minute)
      marquer(minute, true);
  }
  return AMinutes;
}

}  // namespace

std::optional<std::vector<std::vector<uint8_t>>> AppliquerRencontreIndisponibilitesDemo(
    const boost::json::object& ARacine) {
  const std::optional<TEntreeRencontreDemo> entree = LireEntreeRencontreDemo(ARacine);
  if (!entree || !SaisitIndisponibilites(*entree)) return std::nullopt;
  const boost::json::array* places =
      TJSONUtilitaire::GetTableau(entree->Donnees, "placesIndisponibilites");
  if (!places || places->size() > KMaxPlacesRencontre) return std::nullopt;
  TBaseXiMrv& base = *entree->Base;
  auto& disponibilites = TableDeBase<TXiDisponibiliteRencontre>(base);
  TypeIndisponibiliteRencontre avant;
  disponibilites.LireIndisponibilites(entree->Session, entree->Genre, entree->Utilisateur, avant);
  const std::optional<TypeIndisponibiliteRencontre> minutes = MinutesSaisies(
      avant, TableDeBase<TXiSessionRencontre>(base).Donnees(entree->Session), *places);
  if (!minutes) return std::nullopt;

  const TRef<IServiceDisponibiliteRencontre> service =
      ServiceListeCliente<IServiceDisponibiliteRencontre>(base);
  if (!service) return std::nullopt;
  const TypeDynArrayIndisponibiliteRencontre bits(minutes->begin(), minutes->end());
  TChangementsLignesDemo lignes({&disponibilites});
  DansTransactionDemo(base, [&] {
    // The row is looked up inside the transaction that writes it, and its absence, told by 0,
    // decides between changing and creating.
    const uint32_t ligne =
        disponibilites.ChercherDisponibilite(entree->Session, entree->Genre, entree->Utilisateur);
    if (ligne != 0) {
      service->ModifierIndisponibilite(ligne, bits);
    } else {
      // The service requires a place for the new row's number, which is not needed here since the
      // commands come from the watcher.
      uint32_t cree = 0;
      service->Creer(entree->Session, entree->Genre, entree->Utilisateur, bits, cree);
    }
  });
  return lignes.Commandes();
}

}  // namespace calvane
