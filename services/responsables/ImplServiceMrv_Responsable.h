/*
 * Declares the service through which the rest of the program creates, edits and deletes
 * responsible persons, who are designated by a uint32_t number. Creation hands that number back
 * through a reference parameter, and the later calls take it as their way to reach the person.
 * Many setters come in two forms: one person with no return value, or a vector of numbers with an
 * option and a returned IResultat. The private helpers hold the steps behind these calls: the
 * identity check, the row, the accounts, the SMS recipients and the meetings. The clock is a
 * public, replaceable function, so the time used for past councils can be set from outside.
 */
#pragma once

// The responsible persons of a school base: creation with the identity check, the contact row
// and the default login accounts; identity and contact setters; delegates and their council
// convocations; the private identifier; the SMS recipients; deletion with the links, the
// convocations, the contact row and the accounts; the logins, passwords and whole accounts and
// the contact-row replacement through the accounts' and contacts' services. Main thread only.

#include "services/responsables/ComptesServicePersonne.h"
#include "storage/tables/responsables/ServiceResponsable.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

// Two bases are combined: TServiceMorvex, whose constructors are taken over as they are, and
// TServiceResponsableNonApplicable. A method of either base that is not overridden here keeps its
// inherited behaviour. The override keyword on the methods makes a signature that drifts from the
// bases a compile error instead of a silent new overload.
class TServiceResponsable : public TServiceMorvex, public TServiceResponsableNonApplicable {
  // The macros repeat the class, its first base and the interface by name, so a change to the base
  // list or a renaming has to be carried over here as well.
  CALVANE_CLASSE(TServiceResponsable, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceResponsable)

 public:
  using TServiceMorvex::TServiceMorvex;

  // Takes just the values that VerifierIdentite compares: the names, the first address line and
  // the civility. The new number comes back in ANumeroCree, so the caller must pass a variable for
  // it.
  void Creer(const std::string& ANom, const std::string& APrenoms, const std::string& AAdresse1,
             uint32_t ANumeroCivilite, uint32_t& ANumeroCree) override;
  // No login account is passed in, which is the difference from CreerAvecInfosComplet. Situation,
  // civility, profession and AIdPrv are four uint32_t in a row: swapping two of them still
  // compiles, so check the order at each call. ACoordonnees is a non-const reference, so it needs
  // a named object and may come back changed.
  void CreerAvecInfosCompletAuthDefaut(const std::string& ANom, const std::string& APrenoms,
                                       uint32_t ANumeroSituation, uint32_t ANumeroCivilite,
                                       uint32_t ANumeroProfession, uint32_t AIdPrv,
                                       bool AEstDelegue, bool ADestinataireInfosGenerales,
                                       uint32_t ANbEnfantsACharge, uint32_t ANbEnfantsSecondDegre,
                                       uint32_t ANbEnfantsEtablissement, uint32_t AIdentSconet,
                                       TypeCoordonnees& ACoordonnees,
                                       uint32_t& ANumeroCree) override;
  // The caller supplies both accounts here. AAuthentifiant and AAuthentifiantENT are neighbours of
  // the same type, so exchanging them goes unnoticed by the compiler.
  void CreerAvecInfosComplet(const std::string& ANom, const std::string& APrenoms,
                             uint32_t ANumeroSituation, uint32_t ANumeroCivilite,
                             uint32_t ANumeroProfession, uint32_t AIdPrv, bool AEstDelegue,
                             bool ADestinataireInfosGenerales, uint32_t ANbEnfantsACharge,
                             uint32_t ANbEnfantsSecondDegre, uint32_t ANbEnfantsEtablissement,
                             uint32_t AIdentSconet, TypeCoordonnees& ACoordonnees,
                             TypeAuthentifiant& AAuthentifiant,
                             TypeAuthentifiant& AAuthentifiantENT, uint32_t& ANumeroCree) override;
  // The person is designated by ANumeroResponsable, passed apart from the model. The model is a
  // non-const reference: do not count on it being unchanged after the call.
  void ModifierSurModele(uint32_t ANumeroResponsable, TypeResponsable& AResponsable) override;
  void ModifierSurModeleAvecCoordonnees(uint32_t ANumeroResponsable, TypeResponsable& AResponsable,
                                        TypeCoordonnees& ACoordonnees) override;
  // The names are among the values compared by VerifierIdentite, which takes a number to leave out
  // so that a person being edited is not matched against himself.
  void ModifierNom(uint32_t ANumeroResponsable, const std::string& ANom) override;
  void ModifierPrenoms(uint32_t ANumeroResponsable, const std::string& APrenoms) override;
  void ModifierCivilite(uint32_t ANumeroResponsable, uint32_t ANumeroCivilite) override;
  // One civility is given for the whole list. Unlike the single form, this one returns a result,
  // which the caller should keep if it needs the outcome.
  TRef<IResultat> ModifierCiviliteTableau(const std::vector<uint32_t>& ATableauResponsables,
                                          uint32_t ANumeroCivilite,
                                          TypeOptionOperationTableau AOption) override;
  void ModifierAdresse1(uint32_t ANumeroResponsable, const std::string& AAdresse1) override;
  void ModifierAdresse2(uint32_t ANumeroResponsable, const std::string& AAdresse2) override;
  void ModifierAdresse3(uint32_t ANumeroResponsable, const std::string& AAdresse3) override;
  void ModifierAdresse4(uint32_t ANumeroResponsable, const std::string& AAdresse4) override;
  void ModifierCodePostal(uint32_t ANumeroResponsable, const std::string& ACodePostal) override;
  // The city is given by number and the signature carries no postcode; that one is text and has
  // its own setter.
  void ModifierVille(uint32_t ANumeroResponsable, uint32_t ANumeroVille) override;
  void ModifierPays(uint32_t ANumeroResponsable, uint32_t ANumeroPays) override;
  void ModifierEmail(uint32_t ANumeroResponsable, const std::string& AEmail,
                     bool ACorrDefautEmailAutorise) override;
  void ModifierTelephoneFixe(uint32_t ANumeroResponsable,
                             const std::string& ATelephoneFixe) override;
  void ModifierTelephonePortable(uint32_t ANumeroResponsable,
                                 const std::string& ATelephonePortable) override;
  void ModifierIndicatif(uint32_t ANumeroResponsable, const std::string& AAIndicatif) override;
  void ModifierTelephoneBureau(uint32_t ANumeroResponsable,
                               const std::string& ATelephoneBureau) override;
  // Returns a result even for one person, unlike setters such as ModifierNom, so a call that drops
  // the return value loses the outcome.
  TRef<IResultat> ModifierLogin(uint32_t ANumeroResponsable,
                                const TypeLoginChiffre& ALogin) override;
  // No login is passed, just a mode: the login of each person has to be worked out by the service.
  TRef<IResultat> ModifierLoginSelonModeTableau(const std::vector<uint32_t>& ATableauResponsables,
                                                TypeModeCalculLogin AMode,
                                                TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierMotDePasse(uint32_t ANumeroResponsable,
                                     const TypeMotDePasseChiffre& AMotDePasse,
                                     bool AMasquerMotDePasse) override;
  // The parameters are all inputs, so none of them can carry the generated passwords back to the
  // caller.
  TRef<IResultat> ModifierMotDePasseAleatoireTableau(
      const std::vector<uint32_t>& ATableauResponsables,
      TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierLoginENT(uint32_t ANumeroResponsable,
                                   const TypeLoginChiffre& ALoginENT) override;
  TRef<IResultat> ModifierLoginCAS(uint32_t ANumeroResponsable,
                                   const TypeLoginChiffre& ALoginCAS) override;
  TRef<IResultat> ModifierLoginENTTableau(const std::vector<uint32_t>& ATableauResponsables,
                                          TypeOptionOperationTableau AOption) override;
  void AffecterAuthentifiantInitialDeGenre(uint32_t ANumeroResponsable,
                                           TypeGenreAuthentifiant AGenreAuthentifiant) override;
  void AffecterAuthentifiantParDefaut(uint32_t ANumeroResponsable) override;
  void AffecterAuthentifiantENTParDefaut(uint32_t ANumeroResponsable) override;
  void AffecterAuthentifiantCASParDefaut(uint32_t ANumeroResponsable) override;
  // This method and its ENT, import and CAS counterparts take the same parameter types. Calling
  // one with the record meant for another compiles, so the method name alone decides which account
  // is written.
  void ModifierAuthentifiant(uint32_t ANumeroResponsable, TypeAuthentifiant& AAuthentifiant,
                             bool AActualiserDate) override;
  void ModifierAuthentifiantENT(uint32_t ANumeroResponsable, TypeAuthentifiant& AAuthentifiantENT,
                                bool AActualiserDate) override;
  void ModifierAuthentifiantImportENT(uint32_t ANumeroResponsable,
                                      TypeAuthentifiant& AAuthentifiantImportENT,
                                      bool AActualiserDate) override;
  void ModifierAuthentifiantCAS(uint32_t ANumeroResponsable, TypeAuthentifiant& AAuthentifiantCAS,
                                bool AActualiserDate) override;
  // Takes the number of a contact row, not its content as ModifierSurModeleAvecCoordonnees does.
  // Both numbers are uint32_t and the order matters: (12, 40, false) means person 12 and row 40.
  // The flag has no default, so each caller has to choose.
  void ModifierCoordonnees(uint32_t ANumeroResponsable, uint32_t ANumeroCoordonnees,
                           bool AAvecSuppression) override;
  void ModifierSituation(uint32_t ANumeroResponsable, uint32_t ANumeroSituation) override;
  TRef<IResultat> ModifierSituationTableau(const std::vector<uint32_t>& ATableauResponsables,
                                           uint32_t ANumeroSituation,
                                           TypeOptionOperationTableau AOption) override;
  void ModifierProfession(uint32_t ANumeroResponsable, uint32_t ANumeroProfession) override;
  TRef<IResultat> ModifierProfessionTableau(const std::vector<uint32_t>& ATableauResponsables,
                                            uint32_t ANumeroProfession,
                                            TypeOptionOperationTableau AOption) override;
  void ModifierAutorisationEmail(uint32_t ANumeroResponsable, bool AAutorisationEmail) override;
  TRef<IResultat> ModifierAutorisationEmailTableau(
      const std::vector<uint32_t>& ATableauResponsables, bool AAutorisationEmail,
      TypeOptionOperationTableau AOption) override;
  void ModifierAutorisationSMS(uint32_t ANumeroResponsable, bool AAutorisationSMS) override;
  TRef<IResultat> ModifierAutorisationSMSTableau(const std::vector<uint32_t>& ATableauResponsables,
                                                 bool AAutorisationSMS,
                                                 TypeOptionOperationTableau AOption) override;
  void ModifierAutorisationCourrierPapier(uint32_t ANumeroResponsable,
                                          bool AAutorisationCourrierPapier) override;
  TRef<IResultat> ModifierAutorisationCourrierPapierTableau(
      const std::vector<uint32_t>& ATableauResponsables, bool AAutorisationCourrierPapier,
      TypeOptionOperationTableau AOption) override;
  void ModifierIdPrv(uint32_t ANumeroResponsable, uint32_t AIdPrv) override;
  void ModifierAdressePrivee(uint32_t ANumeroResponsable, bool AAdressePrivee) override;
  // The count is unsigned: passing -1 would arrive as 4294967295, so a caller must rule out
  // negative values before the call.
  void ModifierNbEnfantsACharge(uint32_t ANumeroResponsable, uint32_t ANbEnfantsACharge) override;
  void ModifierNbEnfantsSecondDegre(uint32_t ANumeroResponsable,
                                    uint32_t ANbEnfantsSecondDegre) override;
  void ModifierNbEnfantsEtablissement(uint32_t ANumeroResponsable,
                                      uint32_t ANbEnfantsEtablissement) override;
  // Carries no choice about past councils. ChangerStatutDelegue takes both the status and that
  // choice, and EnleverContraintesDelegue takes the choice alone.
  void ModifierEstDelegue(uint32_t ANumeroResponsable, bool AEstDelegue) override;
  TRef<IResultat> ModifierEstDelegueTableau(const std::vector<uint32_t>& ATableauResponsables,
                                            bool AEstDelegue,
                                            TypeOptionOperationTableau AOption) override;
  void ModifierDestinataireInfosGenerales(uint32_t ANumeroResponsable,
                                          bool ADestinataireInfosGenerales) override;
  TRef<IResultat> ModifierDestinataireInfosGeneralesTableau(
      const std::vector<uint32_t>& ATableauResponsables, bool ADestinataireInfosGenerales,
      TypeOptionOperationTableau AOption) override;
  // Horloge supplies the current time for telling which councils are over. A replacement must be
  // callable, since calling an empty std::function throws std::bad_function_call.
  void EnleverContraintesDelegue(uint32_t ANumeroResponsable,
                                 bool ALaisserDansAnciensConseils) override;
  void ChangerStatutDelegue(uint32_t ANumeroResponsable, bool AEstDelegue,
                            bool ALaisserDansAnciensConseils) override;
  TRef<IResultat> ChangerStatutDelegueTableau(const std::vector<uint32_t>& ATableauResponsables,
                                              bool AEstDelegue, bool ALaisserDansAnciensConseils,
                                              TypeOptionOperationTableau AOption) override;
  // The identifier comes back through AIdPrvTrouve, whereas ModifierIdPrv receives it from the
  // caller.
  void ReserverIdPrvSiNonAttribue(uint32_t ANumeroResponsable, uint32_t& AIdPrvTrouve) override;
  TRef<IResultat> ModifierPaysTableau(const std::vector<uint32_t>& ATableauResponsables,
                                      uint32_t ANumeroPays,
                                      TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierVilleTableau(const std::vector<uint32_t>& ATableauResponsables,
                                       uint32_t ANumeroVille,
                                       TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierIndicatifTableau(const std::vector<uint32_t>& ATableauResponsables,
                                           const std::string& AAIndicatif,
                                           TypeOptionOperationTableau AOption) override;
  void ReinitialiserDestinatairesSMS() override;
  // Expects pupil numbers, while the next method expects responsible numbers. Both are vectors of
  // uint32_t, so the wrong list compiles and would designate other people.
  void ReinitialiserDestinatairesSMSPourResponsablesDEleves(
      const std::vector<uint32_t>& ATableauEleves) override;
  void ReinitialiserDestinatairesSMSPourResponsables(
      const std::vector<uint32_t>& ATableauResponsables) override;
  // No list is passed: the service itself picks the persons to delete, so the caller cannot tell
  // from its own arguments who will go.
  TRef<IResultat> SupprimerNonDeleguesSansEleve(TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroResponsable) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauResponsables,
                                   TypeOptionOperationTableau AOption) override;
  void ModifierIdentSconet(uint32_t ANumeroResponsable, uint32_t AIdentSconet) override;

  // The current date and time, for the councils that are over; the machine's clock by default.
  std::function<TDateTime()> Horloge;

 protected:
  // Protected, so it is reached through the class hierarchy and not by users of the service.
  void DeclarerProxies() override;

 private:
  // "Modification impossible" when another responsible has the same names, civility and first
  // address line (case aside).
  void VerifierIdentite(const TypeResponsable& AResponsable, const std::string& AAdresse1,
                        uint32_t AExclu);
  // The record is a non-const reference and may be written to, so carry on with it after the call
  // and not with an earlier copy.
  void CreerComptesManquants(TypeResponsable& AResponsable);
  uint32_t CreerLigne(TypeResponsable& AResponsable);
  // A pointer, so that no restriction (null) stays distinct from an empty list. With three persons
  // on file, null leaves all three in scope while an empty vector names none. The vector is
  // borrowed and must outlive the call.
  void ReinitialiserSMS(const std::vector<uint32_t>* ARestriction);
  // His availabilities for parent-teacher meetings, then the meetings he takes part in.
  void SupprimerRencontres(uint32_t ANumeroResponsable);
  using TComptes =
      TComptesServicePersonne<TRequetesAuthentifiantResponsable, TXiResponsable, TypeResponsable>;
  // Returns the helper by value, so no account helper is kept as a member and each call gives its
  // own object. The alias above binds the shared template to the three types specific to
  // responsible persons.
  TComptes Comptes();
};

}  // namespace calvane
