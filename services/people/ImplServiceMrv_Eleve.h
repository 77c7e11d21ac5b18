/*
 * Declares the service that changes pupils' records, either for one pupil number or with one
 * shared value over a list of them, and that reads and deletes their photos. Single forms return
 * nothing, while list forms take an option and hand back a result object. Operations not
 * overridden here fall through to the refusing base class. Meal changes have private helpers that
 * rewrite one day's meals and then clear forecast canteen absences against a replaceable clock. A
 * separate table names the parameters that hold row numbers, and must stay in step with the
 * signatures.
 */
#pragma once

#include <functional>

// The pupils' service of a school base: a pupil's schooling, certificates and track. Its other
// operations wait for the pupils' own rules: until then each refuses as not applicable, so
// that the base's loading keeps doing its own change.
// It registers both of its interfaces with the row numbers and rows they carry. Main thread
// only.

#include <string_view>
#include <vector>

#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

// Removing one of the overrides below still compiles as long as TServiceEleveNonApplicable defines
// the method: the call then goes back to being refused instead of doing its work. The photo
// interface is inherited virtually so that another base inheriting it the same way shares one
// subobject, which keeps conversions to it unambiguous.
class TServiceEleve : public TServiceMorvex,
                      public TServiceEleveNonApplicable,
                      public virtual IServicePhotoEleve {
  // The macros restate the base list for the class description, so a change of parent or interface
  // has to be made in both places. IServiceEleve is not a direct base above; it reaches this class
  // through one of the other bases.
  CALVANE_CLASSE(TServiceEleve, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceEleve, IServicePhotoEleve)

 public:
  using TServiceMorvex::TServiceMorvex;

  // The value is a Type3Etats and not a yes or no as in ModifierRedoublant. No date travels with
  // it: a caller holding both the state and its date makes a second call to ModifierDateAPER.
  void ModifierAPER(uint32_t ANumeroEleve, Type3Etats AAPER) override;
  // The list form carries a single value, so pupils needing different values need separate calls.
  // The list is taken by const reference and is never altered; what happened is reported through
  // the returned object, which the single form has no way to give.
  TRef<IResultat> ModifierAPERTableau(const std::vector<uint32_t>& ATableauEleves, Type3Etats AAPER,
                                      TypeOptionOperationTableau AOption) override;
  void ModifierDateAPER(uint32_t ANumeroEleve, TDateTime ADateAPER) override;
  TRef<IResultat> ModifierDateAPERTableau(const std::vector<uint32_t>& ATableauEleves,
                                          TDateTime ADateAPER,
                                          TypeOptionOperationTableau AOption) override;
  void ModifierAPS(uint32_t ANumeroEleve, Type3Etats AAPS) override;
  TRef<IResultat> ModifierAPSTableau(const std::vector<uint32_t>& ATableauEleves, Type3Etats AAPS,
                                     TypeOptionOperationTableau AOption) override;
  void ModifierDateAPS(uint32_t ANumeroEleve, TDateTime ADateAPS) override;
  TRef<IResultat> ModifierDateAPSTableau(const std::vector<uint32_t>& ATableauEleves,
                                         TDateTime ADateAPS,
                                         TypeOptionOperationTableau AOption) override;
  void ModifierASSR1(uint32_t ANumeroEleve, Type3Etats AASSR1) override;
  TRef<IResultat> ModifierASSR1Tableau(const std::vector<uint32_t>& ATableauEleves,
                                       Type3Etats AASSR1,
                                       TypeOptionOperationTableau AOption) override;
  void ModifierASSR2(uint32_t ANumeroEleve, Type3Etats AASSR2) override;
  TRef<IResultat> ModifierASSR2Tableau(const std::vector<uint32_t>& ATableauEleves,
                                       Type3Etats AASSR2,
                                       TypeOptionOperationTableau AOption) override;
  void ModifierPSC1(uint32_t ANumeroEleve, Type3Etats APSC1) override;
  TRef<IResultat> ModifierPSC1Tableau(const std::vector<uint32_t>& ATableauEleves, Type3Etats APSC1,
                                      TypeOptionOperationTableau AOption) override;
  void ModifierDateASSR1(uint32_t ANumeroEleve, TDateTime ADateASSR1) override;
  TRef<IResultat> ModifierDateASSR1Tableau(const std::vector<uint32_t>& ATableauEleves,
                                           TDateTime ADateASSR1,
                                           TypeOptionOperationTableau AOption) override;
  void ModifierDateASSR2(uint32_t ANumeroEleve, TDateTime ADateASSR2) override;
  TRef<IResultat> ModifierDateASSR2Tableau(const std::vector<uint32_t>& ATableauEleves,
                                           TDateTime ADateASSR2,
                                           TypeOptionOperationTableau AOption) override;
  void ModifierDatePSC1(uint32_t ANumeroEleve, TDateTime ADatePSC1) override;
  TRef<IResultat> ModifierDatePSC1Tableau(const std::vector<uint32_t>& ATableauEleves,
                                          TDateTime ADatePSC1,
                                          TypeOptionOperationTableau AOption) override;
  void ModifierRedoublant(uint32_t ANumeroEleve, bool ARedoublant) override;
  TRef<IResultat> ModifierRedoublantTableau(const std::vector<uint32_t>& ATableauEleves,
                                            bool ARedoublant,
                                            TypeOptionOperationTableau AOption) override;
  void ModifierNiveauASSR(uint32_t ANumeroEleve, TypeNiveauASSR ANiveauASSR) override;
  TRef<IResultat> ModifierNiveauASSRTableau(const std::vector<uint32_t>& ATableauEleves,
                                            TypeNiveauASSR ANiveauASSR,
                                            TypeOptionOperationTableau AOption) override;
  // Pupil number first, then the row number of the MEF. Both are plain uint32_t, so swapping them
  // compiles without a warning; the same care applies to the other setters here that take two
  // numbers.
  void ModifierMEFScolariteActive(uint32_t ANumeroEleve, uint32_t ANumeroMEF) override;
  TRef<IResultat> ModifierMEFScolariteActiveTableau(const std::vector<uint32_t>& ATableauEleves,
                                                    uint32_t ANumeroMEF,
                                                    TypeOptionOperationTableau AOption) override;
  // Same parameters as ModifierMEFScolariteActive but aimed at the previous schooling. Only the
  // method name tells the two apart, so a wrong choice is not caught by the compiler.
  void ModifierMEFScolaritePrecedente(uint32_t ANumeroEleve, uint32_t ANumeroMEF) override;
  void ModifierVilleNaissance(uint32_t ANumeroEleve, uint32_t ANumeroVille) override;
  TRef<IResultat> ModifierVilleNaissanceTableau(const std::vector<uint32_t>& ATableauEleves,
                                                uint32_t ANumeroVille,
                                                TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierMEFScolaritePrecedenteTableau(
      const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroMEF,
      TypeOptionOperationTableau AOption) override;
  void ModifierStatutEleveScolariteActive(uint32_t ANumeroEleve,
                                          uint32_t ANumeroStatutEleve) override;
  TRef<IResultat> ModifierStatutEleveScolariteActiveTableau(
      const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroStatutEleve,
      TypeOptionOperationTableau AOption) override;
  void ModifierStatutEleveScolaritePrecedente(uint32_t ANumeroEleve,
                                              uint32_t ANumeroStatutEleve) override;
  TRef<IResultat> ModifierStatutEleveScolaritePrecedenteTableau(
      const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroStatutEleve,
      TypeOptionOperationTableau AOption) override;
  // Start and end are set by separate calls, so the order matters when a period moves. Taking days
  // 10 to 20 to days 30 to 40, setting the start first leaves 30 to 20 between the calls; setting
  // the end first passes through 10 to 40.
  void ModifierDateDebutScolariteActive(uint32_t ANumeroEleve,
                                        TDateTime ADateDebutScolarite) override;
  TRef<IResultat> ModifierDateDebutScolariteActiveTableau(
      const std::vector<uint32_t>& ATableauEleves, TDateTime ADateDebutScolarite,
      TypeOptionOperationTableau AOption) override;
  void ModifierDateFinScolariteActive(uint32_t ANumeroEleve, TDateTime ADateFinScolarite) override;
  TRef<IResultat> ModifierDateFinScolariteActiveTableau(
      const std::vector<uint32_t>& ATableauEleves, TDateTime ADateFinScolarite,
      TypeOptionOperationTableau AOption) override;
  void ModifierDateDebutScolaritePrecedente(uint32_t ANumeroEleve,
                                            TDateTime ADateDebutScolarite) override;
  TRef<IResultat> ModifierDateDebutScolaritePrecedenteTableau(
      const std::vector<uint32_t>& ATableauEleves, TDateTime ADateDebutScolarite,
      TypeOptionOperationTableau AOption) override;
  void ModifierDateFinScolaritePrecedente(uint32_t ANumeroEleve,
                                          TDateTime ADateFinScolarite) override;
  TRef<IResultat> ModifierDateFinScolaritePrecedenteTableau(
      const std::vector<uint32_t>& ATableauEleves, TDateTime ADateFinScolarite,
      TypeOptionOperationTableau AOption) override;
  // The previous year's class is given as text and not as a row number, so unlike the neighbouring
  // setters this value has no table to be matched against.
  void ModifierNomClasseScolaritePrecedente(uint32_t ANumeroEleve,
                                            const std::string& ANomClasse) override;
  TRef<IResultat> ModifierNomClasseScolaritePrecedenteTableau(
      const std::vector<uint32_t>& ATableauEleves, const std::string& ANomClasse,
      TypeOptionOperationTableau AOption) override;
  void ModifierEtablissementAnneePrecedente(uint32_t ANumeroEleve,
                                            uint32_t ANumeroEtablissement) override;
  TRef<IResultat> ModifierEtablissementAnneePrecedenteTableau(
      const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroEtablissement,
      TypeOptionOperationTableau AOption) override;
  void ModifierDernierEtablissement(uint32_t ANumeroEleve, uint32_t ANumeroEtablissement) override;
  TRef<IResultat> ModifierDernierEtablissementTableau(const std::vector<uint32_t>& ATableauEleves,
                                                      uint32_t ANumeroEtablissement,
                                                      TypeOptionOperationTableau AOption) override;
  void ModifierProvenance(uint32_t ANumeroEleve, uint32_t ANumeroProvenance) override;
  TRef<IResultat> ModifierProvenanceTableau(const std::vector<uint32_t>& ATableauEleves,
                                            uint32_t ANumeroProvenance,
                                            TypeOptionOperationTableau AOption) override;
  void ModifierMotifDeSortie(uint32_t ANumeroEleve, uint32_t ANumeroMotifDeSortie) override;
  TRef<IResultat> ModifierMotifDeSortieTableau(const std::vector<uint32_t>& ATableauEleves,
                                               uint32_t ANumeroMotifDeSortie,
                                               TypeOptionOperationTableau AOption) override;
  void ModifierCivilite(uint32_t ANumeroEleve, uint32_t ANumeroCivilite) override;
  TRef<IResultat> ModifierCiviliteTableau(const std::vector<uint32_t>& ATableauEleves,
                                          uint32_t ANumeroCivilite,
                                          TypeOptionOperationTableau AOption) override;
  // Declared without a list form, unlike the setters around it: giving medical files to several
  // pupils takes one call per pupil, with its own number.
  void ModifierDossierMedical(uint32_t ANumeroEleve, uint32_t ANumeroDossierMedical) override;
  void ModifierMutuelle(uint32_t ANumeroEleve, uint32_t ANumeroMutuelle) override;
  TRef<IResultat> ModifierMutuelleTableau(const std::vector<uint32_t>& ATableauEleves,
                                          uint32_t ANumeroMutuelle,
                                          TypeOptionOperationTableau AOption) override;
  void ModifierRaisonNonCotisationMutuelle(uint32_t ANumeroEleve,
                                           uint32_t ANumeroRaisonNonCotisationMutuelle) override;
  TRef<IResultat> ModifierRaisonNonCotisationMutuelleTableau(
      const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroRaisonNonCotisationMutuelle,
      TypeOptionOperationTableau AOption) override;
  void ModifierOptionHistoireDesArts(uint32_t ANumeroEleve, bool AOptionHistoireDesArts) override;
  TRef<IResultat> ModifierOptionHistoireDesArtsTableau(const std::vector<uint32_t>& ATableauEleves,
                                                       bool AOptionHistoireDesArts,
                                                       TypeOptionOperationTableau AOption) override;
  void ModifierNumeroFiliere(uint32_t ANumeroEleve, uint32_t ANumeroFiliere) override;
  TRef<IResultat> ModifierNumeroFiliereTableau(const std::vector<uint32_t>& ATableauEleves,
                                               uint32_t ANumeroFiliere,
                                               TypeOptionOperationTableau AOption) override;

  // Gives the whole meal set of one weekday. With the last flag false, forecast absences are left
  // as they are; with it true, those of that weekday which the new set no longer covers go. If a
  // meal is dropped on day 2, its forecast absences on day 2 are removed and those on day 3 stay.
  void ModifierRegimeQuotidien(uint32_t ANumeroEleve, TypeRepasEleve ARegimeQuotidien,
                               uint32_t ANumeroJour,
                               bool ASupprimerPrevisionnelAbsenceRepas) override;
  TRef<IResultat> ModifierRegimeQuotidienTableau(const std::vector<uint32_t>& ATableauEleves,
                                                 TypeRepasEleve ARegimeQuotidien,
                                                 uint32_t ANumeroJour,
                                                 bool ASupprimerPrevisionnelAbsenceRepas,
                                                 TypeOptionOperationTableau AOption) override;
  // Names one kind of meal and whether it is taken, where ModifierRegimeQuotidien gives the
  // complete set. The day comes before the meal here but after it there, so arguments cannot be
  // copied from one call to the other.
  void ModifierRepasDuJour(uint32_t ANumeroEleve, uint32_t ANumeroJour, TypeGenreRepasEleve ARepas,
                           bool APris, bool ASupprimerPrevisionnelAbsenceRepas) override;
  TRef<IResultat> ModifierRepasDuJourTableau(const std::vector<uint32_t>& ATableauEleves,
                                             uint32_t ANumeroJour, TypeGenreRepasEleve ARepas,
                                             bool APris, bool ASupprimerPrevisionnelAbsenceRepas,
                                             TypeOptionOperationTableau AOption) override;
  // The last flag has the same name as the one TtSurEntreeEtablissement takes, and decides whether
  // an earlier entry also pulls the pupil's first class back.
  void ModifierDateEntreeEtablissement(uint32_t ANumeroEleve, TDateTime ADateEntreeEtablissement,
                                       bool ARepercuterAuxRessourcesDeLEleve) override;
  TRef<IResultat> ModifierDateEntreeEtablissementTableau(
      const std::vector<uint32_t>& ATableauEleves, TDateTime ADateEntreeEtablissement,
      bool ARepercuterAuxRessourcesDeLEleve, TypeOptionOperationTableau AOption) override;
  // The memberships follow the entry: the first class reaches back to an earlier entry when
  // asked, and nothing stays before a later one.
  void TtSurEntreeEtablissement(uint32_t ANumeroEleve, TDateTime AAncienneDateEntree,
                                TDateTime ADateEntree,
                                bool ARepercuterAuxRessourcesDeLEleve) override;
  void SupprimerPhoto(uint32_t ANumeroEleve) override;
  TRef<IResultat> SupprimerPhotoPourTableau(const std::vector<uint32_t>& ATableauEleves,
                                            TypeOptionOperationTableau AOption) override;
  // The bytes come back through the caller's vector, as the method returns nothing.
  void LirePhoto(uint32_t ANumeroEleve, std::vector<uint8_t>& AStreamPhoto) override;
  // Photos of several pupils share one vector and no lengths or offsets are returned beside it, so
  // whatever separates one photo from the next has to be within the bytes themselves.
  void LirePhotos(const std::vector<uint32_t>& ANumerosEleves,
                  std::vector<uint8_t>& AStreamPhotos) override;

  // Row numbers and rows of the interfaces that travel as Idents or as whole rows of the
  // base's stored tables, declared on their descriptions.
  void DeclarerSerialisateurs(IInfoServiceInvocable& AEleve, IInfoServiceInvocable& APhoto) const;

 protected:
  // Protected because it is a hook reached through the base class, not an operation for users of
  // the service. DeclarerSerialisateurs is public and const, so its declarations can be applied to
  // descriptions without changing the service.
  void DeclarerProxies() override;

 public:
  // Today's date for the forecast canteen absences; the clock unless set.
  void SetMaintenant(std::function<TDateTime()> AMaintenant) {
    // Taken by value and moved in, so the service keeps its own copy. Anything the function
    // captures by reference must live as long as the service can call it. Passing an empty
    // function brings back the clock.
    FMaintenant = std::move(AMaintenant);
  }

 private:
  // One day's meals set, then, when asked, the pupil's forecast canteen absences of that
  // weekday that the set no longer covers removed.
  void ModifierRepasJour(uint32_t ANumeroEleve, uint32_t ANumeroJour,
                         const std::function<TypeRepasEleve(TypeRepasEleve)>& ARepas,
                         bool ASupprimerPrevisionnelAbsenceRepas);
  // An entry later than the pupil's first grade of the year moves back to that grade.
  void AjusterDateEntreeSelonNotes(uint32_t ANumeroEleve, TDateTime& ADate);
  // ARepas is the set that remains after the change, not the meals being withdrawn: passing the
  // old set would keep the very absences that should go.
  void SupprimerAbsencesRepasPrevues(uint32_t ANumeroEleve, uint32_t ANumeroJour,
                                     TypeRepasEleve ARepas);

  // Empty after construction, since the inherited constructors do not set it. Calling an empty
  // std::function throws std::bad_function_call, so test it before use and take the clock when it
  // is empty.
  std::function<TDateTime()> FMaintenant;
};

// The parameters of the pupils' service that carry row numbers: method, parameter path and
// table name, in method order.
struct TParametreNumeroEleve {
  // A view, like Table: the text must outlive the entry, as a string literal does. Building either
  // from a temporary string would leave it dangling.
  std::string_view Methode;
  // Owned text, unlike the two views, so a path can be put together at run time and still be valid
  // once the vector is returned.
  std::string Parametre;
  std::string_view Table;
};
// The type alone does not show which parameters belong here: ANumeroJour is a uint32_t like
// ANumeroMEF, yet it is a weekday and not a row number. When a method gains a row number
// parameter, add its entry at the place that keeps method order.
std::vector<TParametreNumeroEleve> NumerosArticlesServiceEleve();

}  // namespace calvane
