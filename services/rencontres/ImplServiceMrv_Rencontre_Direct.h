/*
 * Declares the service through which meetings are created, placed, edited and deleted by number,
 * behind IServiceRencontreDirect. Many edits come in two forms: one for a single meeting, and one
 * ending in Tableau that takes a list with an option and returns an IResultat. Wishes and their
 * validation have separate methods for the pupil and the teacher, while the private helpers tell
 * the two sides apart with a flag. The session service deletes a session's meetings through
 * SupprimerTableau. The class adds two fields of its own, the evaluator and the clock.
 */
#pragma once

// The record-level service of parent-teacher meetings. Placing a meeting checks only the
// session's bounds, the locks and the collisions with the meetings sharing its teacher or a
// guardian; the constraints are the client's concern. Its evaluator is made at the first need.
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "services/interfaces/rencontres/ServiceRencontreDirect.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TEvaluateurRencontre;
// Only references to this table appear here, so the forward declaration is enough; code that calls
// into the table needs its full definition.
class TXiRencontre;

// The interface is a virtual base, so the object holds a single IServiceRencontreDirect even if
// another base brings it in too. The price is that static_cast cannot go from the interface back
// to this class.
class TServiceRencontreDirect : public TServiceMorvex, public virtual IServiceRencontreDirect {
  CALVANE_CLASSE(TServiceRencontreDirect, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRencontreDirect)

 public:
  // Kept out of the header for the same reason as the destructor: a constructor must be able to
  // destroy the members already built if a later step throws, and that includes FEvaluateur.
  TServiceRencontreDirect(TListeProxiesServicesInvocables& AListe, TRuzBase& ARuzBase,
                          TBaseXi& ABase);
  // FEvaluateur is a unique_ptr to a type that is only forward-declared here, and destroying it
  // needs the complete type. The body must therefore stay where TEvaluateurRencontre is defined;
  // defaulting it in this header would not compile.
  ~TServiceRencontreDirect() override;

  void CreerSurModele(TypeRencontre& ARencontre, uint32_t& ANumeroCree) override;
  // The order is session, pupil, teacher. All three are plain uint32_t, so swapped arguments still
  // compile. No place or duration is taken: positioning a meeting is a separate call to Placer.
  void Creer(uint32_t ANumeroSessionRencontre, uint32_t ANumeroEleve, uint32_t ANumeroProfesseur,
             uint32_t& ANumeroCree) override;
  void Dupliquer(uint32_t ANumeroRencontreSrc, uint32_t& ANumeroCree) override;
  void ModifierMatiere(uint32_t ANumeroRencontre, uint32_t ANumeroMatiere) override;
  TRef<IResultat> ModifierMatiereTableau(const std::vector<uint32_t>& ATableauRencontres,
                                         uint32_t ANumeroMatiere,
                                         TypeOptionOperationTableau AOption) override;
  void Verrouiller(const std::vector<uint32_t>& ARencontres) override;
  void Deverrouiller(const std::vector<uint32_t>& ARencontres) override;
  // Returns no IResultat and takes no option: the refused meetings come back through ARefusees,
  // which the caller has to read to know that some durations were not changed.
  void ModifierDurees(const std::vector<uint32_t>& ARencontres, uint32_t ADuree,
                      std::vector<uint32_t>& ARefusees) override;
  // The outcome is the returned bool, so a caller that ignores it cannot tell a placed meeting
  // from a refused one.
  bool Placer(uint32_t ANumeroRencontre, TypeEtatCours AEtat, uint32_t APlace, uint32_t ADuree,
              const TypeOptionsPoseRencontre& AOptions) override;
  bool FairePlace(uint32_t ANumeroRencontre, uint32_t APlace, uint32_t ADuree,
                  bool AForcerVerrous) override;
  void ModifierVoeuEleveEtValidation(uint32_t ANumeroRencontre,
                                     TypeVoeuRencontre AVoeuEleve) override;
  void ModifierVoeuEleve(uint32_t ANumeroRencontre, TypeVoeuRencontre AVoeuEleve) override;
  TRef<IResultat> ModifierVoeuEleveEtValidationTableau(
      const std::vector<uint32_t>& ATableauRencontres, TypeVoeuRencontre AVoeuEleve,
      uint32_t ANumeroSessionRencontre, TypeOptionOperationTableau AOption) override;
  void ModifierVoeuProfesseurEtValidation(uint32_t ANumeroRencontre,
                                          TypeVoeuRencontre AVoeuProfesseur) override;
  void ModifierVoeuProfesseur(uint32_t ANumeroRencontre,
                              TypeVoeuRencontre AVoeuProfesseur) override;
  TRef<IResultat> ModifierVoeuProfesseurEtValidationTableau(
      const std::vector<uint32_t>& ATableauRencontres, TypeVoeuRencontre AVoeuProfesseur,
      uint32_t ANumeroSessionRencontre, TypeOptionOperationTableau AOption) override;
  void ModifierValidationVoeuEleve(uint32_t ANumeroRencontre, bool AEstDefinitif) override;
  TRef<IResultat> ModifierValidationVoeuEleveTableau(
      const std::vector<uint32_t>& ATableauRencontres, bool AEstDefinitif,
      TypeOptionOperationTableau AOption) override;
  void ModifierValidationVoeuProf(uint32_t ANumeroRencontre, bool AEstDefinitif) override;
  TRef<IResultat> ModifierValidationVoeuProfTableau(const std::vector<uint32_t>& ATableauRencontres,
                                                    bool AEstDefinitif,
                                                    TypeOptionOperationTableau AOption) override;
  void ModifierEstIndispensable(uint32_t ANumeroRencontre, bool AEstIndispensable) override;
  void ModifierCreationManuelle(uint32_t ANumeroRencontre, bool ACreationManuelle) override;
  void ModifierMatiereUtilisateur(uint32_t ANumeroRencontre,
                                  uint32_t ANumeroMatiereUtilisateur) override;
  TRef<IResultat> ModifierMatiereUtilisateurTableau(const std::vector<uint32_t>& ATableauRencontres,
                                                    uint32_t ANumeroMatiereUtilisateur,
                                                    TypeOptionOperationTableau AOption) override;
  void ModifierMatieresUtilisateur(
      uint32_t ANumeroRencontre, const std::vector<uint32_t>& AMatieresUtilisateurs,
      const std::vector<uint32_t>& AMatieresUtilisateursAConserver) override;
  TRef<IResultat> ModifierMatieresUtilisateurTableau(
      const std::vector<uint32_t>& ATableauRencontres,
      const std::vector<uint32_t>& AMatieresUtilisateur,
      const std::vector<uint32_t>& AMatieresUtilisateursAConserver,
      TypeOptionOperationTableau AOption) override;
  void RemplacerResponsableAVenirDEleve(uint32_t ANumeroEleve, uint32_t ANumeroAncienResponsable,
                                        uint32_t ANumeroNouveauResponsable) override;
  void MAJDElevePourSession(uint32_t ANumeroEleve, uint32_t ANumeroSession,
                            uint32_t AChoixResponsable) override;
  void ActualiserDeClassePourSession(uint32_t ANumeroClasse, uint32_t ANumeroSession) override;
  void SeparerResponsablesDElevePourSession(uint32_t ANumeroEleve,
                                            uint32_t ANumeroSession) override;
  void ReunirResponsablesDElevePourSession(uint32_t ANumeroEleve, uint32_t ANumeroSession) override;
  void ActualiserDeSession(uint32_t ANumeroSession) override;
  void DepositionnerHorsSession(uint32_t ANumeroSession) override;
  void DepositionnerSession(uint32_t ANumeroSession) override;
  // ModifierDebut of the session service writes only the session's own start and does not call
  // this, so realigning the meetings takes a second call.
  void RecalerPlaceApresModifDebutSession(uint32_t ANumeroSession, uint32_t ADebut) override;
  void Supprimer(uint32_t ANumeroRencontre) override;
  void SupprimerOuDetacherResponsable(uint32_t ANumeroRencontre,
                                      uint32_t ANumeroResponsable) override;
  // The session service calls this with OOT_AnnulerSiErreur from inside its own transaction, so it
  // has to work when one is already open.
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRencontres,
                                   TypeOptionOperationTableau AOption) override;
  TRef<IResultat> SupprimerOuDetacherResponsableTableau(
      const std::vector<uint32_t>& ATableauRencontre, uint32_t ANumeroResponsable,
      TypeOptionOperationTableau AOption) override;

  // Made at the first need.
  TEvaluateurRencontre& Evaluateur();
  // Now, for the meetings still to come (the machine's clock by default).
  void SetMaintenant(std::function<TDateTime()> AMaintenant) {
    // Replaces the clock for the whole service, which lets a caller fix the present instant and
    // get repeatable results. Pass a callable: invoking an empty std::function throws
    // std::bad_function_call.
    FMaintenant = std::move(AMaintenant);
  }

 protected:
  void DeclarerProxies() override;

 private:
  // Gives that class the private helpers and both fields, so renaming or changing them affects it
  // as well.
  friend class TInternesServiceRencontre;

  TXiRencontre& Rencontres() const;
  // Placer within the meeting's session shifted by ADecalageSession minutes.
  bool PlacerDansSession(uint32_t ANumeroRencontre, TypeEtatCours AEtat, uint32_t APlace,
                         uint32_t ADuree, const TypeOptionsPoseRencontre& AOptions,
                         int64_t ADecalageSession);
  void Deplacer(uint32_t ANumeroRencontre);
  // One helper signature covers the four single-meeting wish methods: pupil or teacher, with or
  // without validation. The two flags are adjacent bools, so a swap compiles silently; AProfesseur
  // comes first.
  void ModifierVoeu(uint32_t ANumeroRencontre, TypeVoeuRencontre AVoeu, bool AProfesseur,
                    bool AValidation);
  // Has no AValidation flag, since the public list forms exist only in their EtValidation
  // variants.
  TRef<IResultat> ModifierVoeuTableau(const std::vector<uint32_t>& ATableauRencontres,
                                      TypeVoeuRencontre AVoeu, bool AProfesseur,
                                      TypeOptionOperationTableau AOption);
  void SuiteVoeu(uint32_t ANumeroRencontre);
  // Here AProfesseur is the last flag, after AEstDefinitif, whereas in ModifierVoeu it is the
  // first of the two.
  void ModifierValidation(uint32_t ANumeroRencontre, bool AEstDefinitif, bool AProfesseur);
  // A class no longer in the session: its pupils' meetings there go, and so do their legal
  // guardians' hours unless another of their children meets a teacher in it.
  void RetirerClasseDeSession(uint32_t ANumeroClasse, uint32_t ANumeroSession);
  // The placed meetings of the existing session.
  std::vector<uint32_t> PlaceesDeSession(uint32_t ANumeroSession);

  // Null until Evaluateur() is first called, so reach it through that method and not directly. The
  // service owns it and destroys it with itself.
  std::unique_ptr<TEvaluateurRencontre> FEvaluateur;
  // Declared after FEvaluateur and hence destroyed before it: the evaluator's destructor must not
  // ask this service for the time.
  std::function<TDateTime()> FMaintenant;
};

}  // namespace calvane
