#pragma once

// The class councils of a school base: creation in a session with its course, agenda event
// and session unavailabilities; participants drawn from the teaching teams; obligatory flags
// checked against the council card; places following the session's dates; duplication into
// another session; deletion with everything that hangs on the council. Writes courses and
// their resource links through the course writer. Main thread only.

#include <functional>
#include <vector>

#include "services/conseils/ServiceMrv_ConseilDeClasse.h"
#include "services/cours/ImplServiceMrv_AccesCours_Direct.h"

namespace calvane {

class TServiceConseilDeClasse : public TServiceAccesCoursDirect,
                                public virtual IServiceConseilDeClasse {
  CALVANE_CLASSE(TServiceConseilDeClasse, TServiceAccesCoursDirect)
  CALVANE_INTERFACES(TServiceAccesCoursDirect, IServiceConseilDeClasse)

 public:
  using TServiceAccesCoursDirect::TServiceAccesCoursDirect;

  // The colour of a council that has no class, or classes of different colours.
  static constexpr TColor kCouleurConseilParDefaut = 10092543;

  void CreerSurModele(TypeConseilDeClasse& AConseilDeClasse, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroSession, uint32_t ANumeroCours, uint32_t& ANumeroCree) override;
  TRef<IResultat> NouveauxParClasseTableau(
      uint32_t ANumeroSession, const std::vector<uint32_t>& ATableauClasses,
      const std::vector<uint32_t>& ATableauPeriodesCalendrier, uint32_t ANumeroSessionPourPresence,
      bool AAvecTouteLEquipe, bool AConserverCritereObligatoire,
      std::vector<uint32_t>& AConseilsCrees, TypeOptionOperationTableau AOption) override;
  void NouveauAvecClasses(uint32_t ANumeroSession, const std::vector<uint32_t>& ATableauClasses,
                          const std::vector<uint32_t>& ATableauPeriodesCalendrier,
                          uint32_t ANumeroSessionPourPresence, bool AAvecTouteLEquipe,
                          bool AConserverCritereObligatoire, uint32_t& ANumeroConseilCree) override;
  void AjouterClasses(uint32_t ANumeroConseilDeClasse, const std::vector<uint32_t>& ATableauClasses,
                      const std::vector<uint32_t>& ATableauPeriodesCalendrier,
                      uint32_t ANumeroSessionPourPresence, bool AAvecTouteLEquipe,
                      bool AConserverCritereObligatoire) override;
  void ModifierClotureNotes(uint32_t ANumeroConseilDeClasse, TDateTime AClotureNotes) override;
  void ModifierCouleurConseil(uint32_t ANumeroConseilDeClasse, TColor ACouleurConseil) override;
  void TraiterSurModificationPlageDates(uint32_t ANumeroConseilDeClasse, TDateTime ADateDebut,
                                        TDateTime ADateFin, int32_t AOffSetDateDebut,
                                        int32_t AOffSetDateFin) override;
  void TraiterSurChangementAnneeScolaire(uint32_t ANumeroConseilDeClasse, bool ADepositionner,
                                         uint32_t APlacesDansSession) override;
  void EnleverRessourceDuGenre(uint32_t ANumeroConseilDeClasse, uint32_t ANumeroRessource,
                               TypeGenreRessource AGenreRessource) override;
  void DupliquerDansSession(uint32_t ANumeroConseilDeClasse, uint32_t ANumeroSessionCible,
                            bool ADepositionnerConseils, bool ADupliquerIndispos,
                            uint32_t& ANumeroConseilCree) override;
  TRef<IResultat> SetObligatoireTableauPersonnelsDansTableau(
      const std::vector<uint32_t>& ATableauPersonnels,
      const std::vector<uint32_t>& ATableauConseilsDeClasse, bool AObligatoire,
      TypeDiagnosticsConseil AContraintesAPrendreEnCompte, bool ADepositionnerConseil,
      std::vector<uint32_t>& AConseilsDepositionnes, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> SetObligatoireTableauProfsDansTableau(
      const std::vector<uint32_t>& ATableauProfesseurs,
      const std::vector<uint32_t>& ATableauConseils, bool AObligatoire,
      TypeDiagnosticsConseil AContraintesAPrendreEnCompte, bool ADepositionnerConseil,
      std::vector<uint32_t>& AConseilsDepositionnes, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> RendreObligatoireEnLAjoutantSiNecessaireProfesseurDansTableau(
      const std::vector<uint32_t>& ATableauConseilsDeClasse, uint32_t ANumeroProfesseur,
      bool AAjouterRessourceDansConseil, TypeDiagnosticsConseil AContraintesAPrendreEnCompte,
      std::vector<uint32_t>& AConseilsDepositionnes, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> TraiterTableauSurModificationPlageDates(
      const std::vector<uint32_t>& ATableauConseilsDeClasse, TDateTime ADateDebut,
      TDateTime ADateFin, int32_t AOffSetDateDebut, int32_t AOffSetDateFin,
      TypeOptionOperationTableau AOption) override;
  TRef<IResultat> TraiterTableauSurChangementAnneeScolaire(
      const std::vector<uint32_t>& ATableauConseilsDeClasse, bool ADepositionner,
      uint32_t APlacesDansSession, TypeOptionOperationTableau AOption) override;
  void EnleverProfesseur(uint32_t ANumeroProfesseur, uint32_t ANumeroSession) override;
  void Supprimer(uint32_t ANumeroConseilDeClasse) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauConseilsDeClasse,
                                   TypeOptionOperationTableau AOption) override;
  TRef<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) override;
  TRef<IResultat> EnleverProfesseurDesConseilsDeLaClasseAVenir(
      uint32_t ANumeroProfesseur, uint32_t ANumeroClasse,
      TypeOptionOperationTableau AOption) override;
  void DepositionnerSession(uint32_t ANumeroSession) override;
  void SupprimerMaintiensDeCoursSousConseil(uint32_t ANumeroConseil) override;
  void SupprimerMaintiensDeCoursSousConseilPourRessource(
      uint32_t ANumeroConseil, uint32_t ANumeroRessource,
      TypeGenreRessource AGenreRessource) override;
  void CreerConseilMinimal(uint32_t ANumeroSession, uint32_t ANumeroClasse, uint32_t ADuree,
                           uint32_t& ANumeroCree) override;
  void AjouterRessourceEx(uint32_t ANumeroConseil, TypeGenreRessourceEx AGenreRessourceEx,
                          uint32_t ANumeroRessource, bool AObligatoire) override;
  void AjouterPresident(uint32_t ANumeroConseil, uint32_t ANumeroPersonnel) override;

  // A link of the course to the resource over every week; "Modification impossible" when the
  // course writer makes none.
  uint32_t AjouterRessourceAuCours(TypeGenreRessource AGenre, uint32_t ARessource,
                                   bool AObligatoire, uint32_t ACours);
  // The course, the council row and the session's unavailabilities of a new council.
  uint32_t CreerConseilDansSession(uint32_t ASession);
  void CreerIndisponibilitesDeSession(uint32_t AConseil, uint32_t ASession);
  void AjouterClassesAuConseil(uint32_t AConseil, const std::vector<uint32_t>& AClasses,
                               const std::vector<uint32_t>& APeriodes, uint32_t APresence,
                               bool AAvecTouteLEquipe, bool AConserverCritereObligatoire);

 protected:
  void DeclarerProxies() override;

 private:
  TDateTime Maintenant() const;
  // One teacher made obligatory or not in one council; true when the council was unplaced.
  bool SetObligatoireProfesseur(uint32_t AProfesseur, uint32_t AConseil, bool AObligatoire,
                                TypeDiagnosticsConseil AContraintes, bool ADepositionner);
  void DepositionnerConseil(uint32_t AConseil, bool AForcer);
  // The courses the council disturbs, noted before it changes.
  std::vector<uint32_t> CoursGenes(uint32_t AConseil);
  void NettoyerCoursGenes(const std::vector<uint32_t>& ACours, uint32_t ASession);
  // The courses kept on under the council that ARetenu accepts lose their substitution.
  void LibererCoursMaintenus(uint32_t AConseil, const std::function<bool(uint32_t)>& ARetenu);
};

}  // namespace calvane
