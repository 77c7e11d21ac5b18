/*
 * Declares the service that edits the unavailabilities of council participants by row, by list of
 * rows, or by participant within a session. The participant-wide calls may create and delete rows,
 * so row numbers read earlier should be read again afterwards. The shift methods rewrite the
 * bounds of existing rows and keep their numbers.
 */
#pragma once

// The unavailabilities of council participants: one participant's ranges of places in a session
// stay apart, and a session's new start moves them by whole days. Main thread only.

#include "services/structure/ServiceMrv_IndisponibiliteParticipantConseil.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceIndisponibiliteParticipantConseil
    : public TServiceMorvex,
      public virtual IServiceIndisponibiliteParticipantConseil {
  CALVANE_CLASSE(TServiceIndisponibiliteParticipantConseil, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceIndisponibiliteParticipantConseil)

 public:
  using TServiceMorvex::TServiceMorvex;

  // Adds a row as given, without merging; AjouterAuParticipantConseil is the call that joins it to
  // the ranges already there.
  void Creer(uint32_t ANumeroSession, uint32_t APlaceDebut, uint32_t APlaceFin,
             TypeParticipantConseil AGenreParticipant, uint32_t ANumeroParticipant,
             uint32_t& ANumeroCree) override;
  void ModifierPlaces(uint32_t ANumeroIndisponibiliteParticipantConseil, uint32_t APlaceDebut,
                      uint32_t APlaceFin) override;
  // The offset is a number of days and the second value the places in a day. A positive offset
  // lowers the stored places, a negative one raises them and zero changes nothing.
  void DecalerSurModification(uint32_t ANumeroIndisponibiliteParticipantConseil,
                              int32_t AOffSetDateDebut, int32_t ADureeParJourSession) override;
  TRef<IResultat> DecalerTableauSurModification(
      const std::vector<uint32_t>& ATableauIndisposParticipant, int32_t AOffSetDateDebut,
      int32_t ADureeParJourSession, TypeOptionOperationTableau AOption) override;
  void EnleverAuParticipantConseil(uint32_t ANumeroSession,
                                   TypeParticipantConseil AGenreParticipant,
                                   uint32_t ANumeroParticipant, uint32_t AEffaceDebut,
                                   uint32_t AEffaceFin) override;
  // Kind and number together designate the participant, and the ranges of the same participant in
  // other sessions are left alone.
  void AjouterAuParticipantConseil(uint32_t ANumeroSession,
                                   TypeParticipantConseil AGenreParticipant,
                                   uint32_t ANumeroParticipant, uint32_t AAjoutDebut,
                                   uint32_t AAjoutFin) override;
  // Checks that the row exists, then deletes it in a transaction.
  void Supprimer(uint32_t ANumeroIndisponibiliteParticipantConseil) override;
  TRef<IResultat> SupprimerTableau(
      const std::vector<uint32_t>& ATableauIndisponibilitesParticipantConseil,
      TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;
};

}  // namespace calvane
