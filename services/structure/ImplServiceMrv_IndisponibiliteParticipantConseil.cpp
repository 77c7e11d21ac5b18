/*
 * Keeps the places where a council participant is unavailable within one session, one table row
 * per range. A participant is designated by kind and number together, and that pair plus the
 * session selects the rows that the add and remove calls work on. Those calls go through callbacks
 * that end in the service's own Creer and Supprimer. When a session's start moves, the shift
 * methods rewrite the stored bounds through ModifierPlaces.
 */
#include "services/structure/ImplServiceMrv_IndisponibiliteParticipantConseil.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"
#include "services/structure/PlagesDePlaces.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

TXiIndisponibiliteParticipantConseil& IndisponibilitesParticipants(TBaseXi& ABase) {
  return TableDeBase<TXiIndisponibiliteParticipantConseil>(ABase);
}

// One participant's ranges in the session, as rows made and deleted by the service.
TPlagesDePlaces PlagesDuParticipant(TServiceIndisponibiliteParticipantConseil& AService,
                                    uint32_t ASession, TypeParticipantConseil AGenre,
                                    uint32_t AParticipant) {
  // The session is checked while the callbacks are being built, so both the add and the remove
  // call pass this check before any range is read.
  TableDeBase<TXiSessionConseil>(AService.Base()).VerifierArticleExiste(ASession, true);
  return {.Lignes =
              [&AService, ASession, AGenre, AParticipant] {
                // The kind goes into the lookup along with the number; the number alone would not
                // designate a participant.
                return IndisponibilitesParticipants(AService.Base())
                    .IndisponibilitesDeParticipantDansSession(AParticipant, AGenre, ASession);
              },
          .Plage =
              [&AService](uint32_t ALigne) {
                const TypeIndisponibiliteParticipantConseil& ligne =
                    IndisponibilitesParticipants(AService.Base()).Donnees(ALigne);
                return std::pair{ligne.PlaceDebut, ligne.PlaceFin};
              },
          .Creer =
              [&AService, ASession, AGenre, AParticipant](uint32_t ADebut, uint32_t AFin) {
                // The number of the new row is required by Creer but not needed by the range code.
                uint32_t cree = 0;
                AService.Creer(ASession, ADebut, AFin, AGenre, AParticipant, cree);
              },
          .Supprimer = [&AService](uint32_t ALigne) { AService.Supprimer(ALigne); }};
}

}  // namespace

void TServiceIndisponibiliteParticipantConseil::Creer(uint32_t ANumeroSession, uint32_t APlaceDebut,
                                                      uint32_t APlaceFin,
                                                      TypeParticipantConseil AGenreParticipant,
                                                      uint32_t ANumeroParticipant,
                                                      uint32_t& ANumeroCree) {
  TXiIndisponibiliteParticipantConseil& indisponibilites = IndisponibilitesParticipants(Base());
  // Fields not assigned below keep what NouvelArticle puts in a new row.
  TypeIndisponibiliteParticipantConseil indisponibilite = indisponibilites.NouvelArticle();
  indisponibilite.NumeroSession = ANumeroSession;
  indisponibilite.PlaceDebut = APlaceDebut;
  indisponibilite.PlaceFin = APlaceFin;
  indisponibilite.GenreParticipant = AGenreParticipant;
  indisponibilite.NumeroParticipant = ANumeroParticipant;
  ANumeroCree = indisponibilites.Creer(indisponibilite);
}

void TServiceIndisponibiliteParticipantConseil::ModifierPlaces(
    uint32_t ANumeroIndisponibiliteParticipantConseil, uint32_t APlaceDebut, uint32_t APlaceFin) {
  // Writes the given bounds as they are, with no merging against the participant's other ranges.
  ModifierChampService(*this, IndisponibilitesParticipants(Base()),
                       ANumeroIndisponibiliteParticipantConseil,
                       [&](TypeIndisponibiliteParticipantConseil& AIndisponibilite) {
                         AIndisponibilite.PlaceDebut = APlaceDebut;
                         AIndisponibilite.PlaceFin = APlaceFin;
                       });
}

// The shift is relative to what is stored, so calling this twice for the same change of date moves
// the row twice.
void TServiceIndisponibiliteParticipantConseil::DecalerSurModification(
    uint32_t ANumeroIndisponibiliteParticipantConseil, int32_t AOffSetDateDebut,
    int32_t ADureeParJourSession) {
  // With no shift the row is not even read, so in this case an unknown number goes unnoticed.
  if (AOffSetDateDebut == 0) return;
  TypeIndisponibiliteParticipantConseil ligne;
  // The row is read into a local copy, so both new bounds are computed from the old ones.
  IndisponibilitesParticipants(Base()).LireArticle(ANumeroIndisponibiliteParticipantConseil, ligne);
  // Places are counted in the stored width; the shift wraps as the stored Cardinals do.
  const auto decalage =
      static_cast<uint32_t>(int64_t{AOffSetDateDebut} * int64_t{ADureeParJourSession});
  // A later start lowers the places: 2 days of 20 places give 40, and a row 50 to 59 becomes 10 to
  // 19. An earlier start works through the wrap: -1 day gives 4294967276 once unsigned, and 50
  // minus that is 70. The product is made in 64 bits because two 32-bit factors could overflow a
  // signed 32-bit result.
  ModifierPlaces(ANumeroIndisponibiliteParticipantConseil, ligne.PlaceDebut - decalage,
                 ligne.PlaceFin - decalage);
}

TRef<IResultat> TServiceIndisponibiliteParticipantConseil::DecalerTableauSurModification(
    const std::vector<uint32_t>& ATableauIndisposParticipant, int32_t AOffSetDateDebut,
    int32_t ADureeParJourSession, TypeOptionOperationTableau AOption) {
  // The same shift is applied to each row handled, and each row is computed from its own stored
  // bounds.
  return ModifierTableauService(
      ATableauIndisposParticipant, AOption, IndisponibilitesParticipants(Base()),
      [&](uint32_t ALigne) {
        DecalerSurModification(ALigne, AOffSetDateDebut, ADureeParJourSession);
      },
      false);
}

void TServiceIndisponibiliteParticipantConseil::EnleverAuParticipantConseil(
    uint32_t ANumeroSession, TypeParticipantConseil AGenreParticipant, uint32_t ANumeroParticipant,
    uint32_t AEffaceDebut, uint32_t AEffaceFin) {
  // PlagesDuParticipant is evaluated as an argument, so its session check comes before
  // EnleverPlage starts. Removing places from the middle of a range leaves a piece on each side,
  // hence the need for a Creer callback even here.
  EnleverPlage(PlagesDuParticipant(*this, ANumeroSession, AGenreParticipant, ANumeroParticipant),
               AEffaceDebut, AEffaceFin);
}

void TServiceIndisponibiliteParticipantConseil::AjouterAuParticipantConseil(
    uint32_t ANumeroSession, TypeParticipantConseil AGenreParticipant, uint32_t ANumeroParticipant,
    uint32_t AAjoutDebut, uint32_t AAjoutFin) {
  // With 10 to 14 and 18 to 22 stored, adding 12 to 20 must leave only 10 to 22, which is why the
  // callbacks include a deletion.
  AjouterPlage(PlagesDuParticipant(*this, ANumeroSession, AGenreParticipant, ANumeroParticipant),
               AAjoutDebut, AAjoutFin);
}

void TServiceIndisponibiliteParticipantConseil::Supprimer(
    uint32_t ANumeroIndisponibiliteParticipantConseil) {
  TXiIndisponibiliteParticipantConseil& indisponibilites = IndisponibilitesParticipants(Base());
  // The number is checked before the transaction is opened, so the deletion inside it deals with a
  // row already looked up.
  indisponibilites.VerifierArticleExiste(ANumeroIndisponibiliteParticipantConseil, false);
  EnTransaction([&]() -> TRef<IResultat> {
    indisponibilites.Supprimer(ANumeroIndisponibiliteParticipantConseil);
    // The transaction body has to return a result reference; an empty one says there is nothing to
    // report.
    return {};
  });
}

TRef<IResultat> TServiceIndisponibiliteParticipantConseil::SupprimerTableau(
    const std::vector<uint32_t>& ATableauIndisponibilitesParticipantConseil,
    TypeOptionOperationTableau AOption) {
  // Goes through Supprimer for the rows, so each deletion gets the same existence check and
  // transaction as a single one.
  return SupprimerTableauService(
      ATableauIndisponibilitesParticipantConseil, AOption, IndisponibilitesParticipants(Base()),
      [this](uint32_t ALigne) { Supprimer(ALigne); }, false);
}

void TServiceIndisponibiliteParticipantConseil::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceIndisponibiliteParticipantConseil>(false, 10);
  // The names tell the invocation layer which table each kind of number belongs to. The session
  // table may be absent from the base, hence the lookup that accepts this.
  DeclarerNumerosArticles(
      *proxy->GetInfoServiceInvocable(), NumerosArticlesServiceIndisponibiliteParticipantConseil(),
      RuzBase(),
      {{"IndisponibiliteParticipantConseil", &IndisponibilitesParticipants(Base())},
       {"SessionConseil", TableDeBaseSiPresente<TXiSessionConseil>(Base())}});
}

}  // namespace calvane
