#pragma once

// The class-council sessions of a school base. A change of dates or of the day's places
// carries the councils' courses, the unavailabilities and the hindering courses' labels along
// inside one transaction; the session row itself is written last. Main thread only.

#include "services/conseils/ServiceMrv_SessionConseil.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceSessionConseil : public TServiceMorvex, public virtual IServiceSessionConseil {
  CALVANE_CLASSE(TServiceSessionConseil, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceSessionConseil)

 public:
  using TServiceMorvex::TServiceMorvex;

  static constexpr uint32_t kSansPlace = 65535;

  void CreerSurModele(TypeSessionConseil& ASessionConseil, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelle, TDateTime ADateDebut, TDateTime ADateFin,
             uint32_t APlaceRelativeAZav, uint32_t APlacesParSequence, uint32_t ADureeParJour,
             uint32_t AJoursDansSession, uint32_t APlacesDansSession,
             uint32_t& ANumeroCree) override;
  void ModifierSurModele(uint32_t ANumeroSessionConseil,
                         TypeSessionConseil& ASessionConseil) override;
  void ModifierLibelle(uint32_t ANumeroSessionConseil, const std::string& ALibelle) override;
  void ModifierDates(uint32_t ANumeroSessionConseil, TDateTime ADateDebut,
                     TDateTime ADateFin) override;
  void ModifierJoursEtPlaces(uint32_t ANumeroSessionConseil, uint32_t AJoursDansSession,
                             uint32_t APlacesDansSession) override;
  void ModifierPeriodeNotation(uint32_t ANumeroSessionConseil,
                               uint32_t ANumeroPeriodeNotation) override;
  TRef<IResultat> ModifierPeriodeNotationTableau(
      const std::vector<uint32_t>& ATableauSessionsConseil, uint32_t ANumeroPeriodeNotation,
      TypeOptionOperationTableau AOption) override;
  void TraiterSurModificationPlageDates(uint32_t ANumeroSessionConseil, TDateTime ADateDebut,
                                        TDateTime ADateFin,
                                        bool ASansVerificationVerrouillage) override;
  void TraiterSurModificationPlageHoraire(uint32_t ANumeroSessionConseil,
                                          uint32_t ANouvellePlaceDebut, uint32_t ANouvellePlaceFin,
                                          uint32_t ANouvellePlaceParSequence) override;
  TRef<IResultat> TraiterTableauSurModificationPlageHoraire(
      const std::vector<uint32_t>& ATableauSessionConseil, uint32_t ANouvellePlaceDebut,
      uint32_t ANouvellePlaceFin, uint32_t ANouvellePlaceParSequence,
      TypeOptionOperationTableau AOption) override;
  void TraiterSurChangementAnneeScolaire(uint32_t ANumeroSessionConseil, bool AConserverLesConseils,
                                         bool ADepositionnerLesConseils,
                                         TDateTime AAnciennePremiereDate) override;
  TRef<IResultat> TraiterTableauSurChangementAnneeScolaire(
      const std::vector<uint32_t>& ATableauSessionConseil, bool AConserverLesConseils,
      bool ADepositionnerLesConseils, TDateTime AAnciennePremiereDate,
      TypeOptionOperationTableau AOption) override;
  void TraiterSurModification(uint32_t ANumeroSessionConseil,
                              const TypeSessionConseil& ASessionConseil, int32_t APlaceDebut,
                              int32_t APlaceFin) override;
  void Dupliquer(uint32_t ANumeroSessionConseil, const std::string& ANouveauLibelle,
                 TDateTime ANouvelleDate, bool ASupprimerIndispos, bool ADepositionnerConseils,
                 uint32_t& ANumeroSessionCree) override;
  void Supprimer(uint32_t ANumeroSessionConseil) override;
  void ModifierProfsObligatoiresSurAjoutConseil(uint32_t ANumeroSessionConseil,
                                                bool AProfsObligatoiresSurAjoutConseil) override;
  void MaintenirCoursAnnulesPartiels(bool ASupprimerMaintiensExistants,
                                     uint32_t ANumeroSessionConseil, uint32_t ADureeMin,
                                     std::vector<uint32_t>& ACoursMaintenus) override;
  void ModifierNbMaxConseilParProfesseur(uint32_t ANumeroSessionConseil,
                                         uint32_t ANbMaxConseilParProfesseur) override;

  // "La durée par jour ne peut être nulle." before "La date de fin ne peut être anterieure à
  // la date de début", both EArgumentInvalide.
  static void Valider(const TypeSessionConseil& ASession);

 protected:
  void DeclarerProxies() override;

 private:
  // The stored row, changed by AChangement, validated and written; the labels of the
  // hindering courses are then checked over the former and the new weeks.
  template <class F>
  void ModifierAvecSemaines(uint32_t ANumeroSessionConseil, F&& AChangement);
  // The working days from ADebut to AFin, both counted; 0 when AFin comes first.
  int32_t JoursOuvres(TDateTime ADebut, TDateTime AFin);
};

}  // namespace calvane
