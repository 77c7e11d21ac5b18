/*
 * Converts an unavailability between its stored row and its in-memory article. The two place
 * bounds and the identifier are copied as they are, while the session and the participant are
 * translated between a stored Ident and an in-memory Numero through the tables of the base. The
 * participant's translation also takes its kind, so the kind travels with the reference in both
 * directions. Errors from either translation go to the same AErreur.
 */
#include "storage/tables/viescolaire/RuzTableMrv_IndisponibiliteParticipantConseil.h"

#include <span>

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSParticipantInexistantIndisponibilite{
    "RuzTableMrv_IndisponibiliteParticipantConseil_SParticipantInexistant", 93000,
    "Participant conseil inexistant"};

// Asks the base at each conversion and keeps no pointer, so reading and writing look the session
// up in the same table.
TXiClientServeur_* SessionsIndisponibiliteParticipant(const TRuzBaseMrv& ABase) {
  return ABase.BaseXi().GetTableFromType(TXiSessionConseil::ClasseStatique());
}

}  // namespace

void TRuzIndisponibiliteParticipantConseil::RuzVersArticle(
    const TypeRuzIndisponibiliteParticipantConseil& ARuz,
    TypeIndisponibiliteParticipantConseil& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroSession = IdentVersNumero(SessionsIndisponibiliteParticipant(RuzBaseMrv()),
                                           ARuz.IdentSession, true, AErreur);
  AArticle.PlaceDebut = ARuz.PlaceDebut;
  AArticle.PlaceFin = ARuz.PlaceFin;
  AArticle.GenreParticipant = static_cast<TypeParticipantConseil>(ARuz.GenreParticipant);
  // Receives the raw stored byte, not the enum value cast above.
  AArticle.NumeroParticipant = IdentVersNumeroSelonGenre(
      &InfoType<TypeParticipantConseil>(), ARuz.GenreParticipant, PC_Personnel,
      ARuz.IdentParticipant, ChaineRessource(kSParticipantInexistantIndisponibilite), AErreur);
}

void TRuzIndisponibiliteParticipantConseil::ArticleVersRuz(
    const TypeIndisponibiliteParticipantConseil& AArticle,
    TypeRuzIndisponibiliteParticipantConseil& ARuz, uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentSession = NumeroVersIdent(SessionsIndisponibiliteParticipant(RuzBaseMrv()),
                                      AArticle.NumeroSession, true, AErreur);
  ARuz.PlaceDebut = AArticle.PlaceDebut;
  ARuz.PlaceFin = AArticle.PlaceFin;
  ARuz.GenreParticipant = static_cast<uint8_t>(AArticle.GenreParticipant);
  // Reads the kind back from ARuz, so the line that sets ARuz.GenreParticipant must stay before
  // this call; otherwise the lookup would use whatever kind the row held before.
  ARuz.IdentParticipant = NumeroVersIdentSelonGenre(
      &InfoType<TypeParticipantConseil>(), ARuz.GenreParticipant, PC_Personnel,
      AArticle.NumeroParticipant, ChaineRessource(kSParticipantInexistantIndisponibilite), AErreur);
}

void EnregistrerRuzTableMrv_IndisponibiliteParticipantConseil() {
  // The text is a single object, so it is presented as a span of one element.
  DeclarerChainesRessources(std::span(&kSParticipantInexistantIndisponibilite, 1));
}

}  // namespace calvane
