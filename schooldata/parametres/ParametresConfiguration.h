/*
 * Declares the general settings of a school base behind a read interface and a writable one, and
 * the class that stores them. Most settings are single values; two are small arrays of flags
 * reached by an index. Setters and AppliquerModification are the two ways to change a setting,
 * InitialiserValeursParDefaut resets them and Champs streams them. The class also refers to the
 * school year, whose dates SemainesEcoulees turns into a set of past weeks;
 * VerrouillerSemainesEcoulees adds that set to the locked weeks when automatic locking is on.
 */
#pragma once

// The general configuration of a school base.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/parametres/IndicesBlocs.h"
#include "schooldata/parametres/ParametresMrv.h"
#include "schooldata/parametres/TypesParametres.h"

namespace calvane {

// A forward declaration is enough here, since the header only binds and keeps a reference; the
// source file includes the full type to call its date getters.
class TParametresAnnee;

// The setters are kept out of this interface, so code that receives it can consult the
// configuration without being able to change it by this route.
struct IParametresConfiguration : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{64490817-97EF-4B02-B69E-8CEC3571C89D}");
  virtual bool GetAfficherSequences() const = 0;
  virtual bool GetDisciplineProfesseurAffichee() const = 0;
  virtual const std::string& GetCommentaireBase() const = 0;
  virtual const std::string& GetFichierRacineHTML() const = 0;
  // Returned by reference, like the strings and option sets: the result follows later changes and
  // lasts no longer than the object behind it. Copy it to compare a state before and after a
  // change.
  virtual const TypeDomaine& GetDomaineVerrouSemaines() const = 0;
  virtual bool GetClotureAutomatiqueVerrouSemaines() const = 0;
  virtual bool GetNomFichierDOS() const = 0;
  virtual bool GetCompresserFichierDeNotes() const = 0;
  virtual bool GetGestionFilieres() const = 0;
  virtual int32_t GetTailleMaxDocJointEtablissement() const = 0;
  virtual uint32_t GetNumeroCourrier() const = 0;
  virtual bool GetGestionEntrepriseActive() const = 0;
  virtual bool GetGestionENTActive() const = 0;
  virtual bool GetGestionAppelsNonFaits() const = 0;
  // This getter and the next take an index because each covers a whole array: AGenreRepas runs
  // from 0 to 1, AGenre from 0 to 10 in TParametresConfiguration.
  virtual bool GetActivationGestionDemiPension(int32_t AGenreRepas) const = 0;
  virtual bool GetParametresServiceParDefaut(int32_t AGenre) const = 0;
  virtual bool GetVerrouillerCDTVises() const = 0;
  virtual bool GetSemainesCalendaires() const = 0;
  virtual bool GetGestionB2I() const = 0;
  virtual bool GetGestionECTS() const = 0;
  virtual bool GetMiseAJourBrevet() const = 0;
  virtual int32_t GetTailleMinMotDePasse() const = 0;
  virtual bool GetGestionGAEVDansCalvane() const = 0;
  virtual bool GetGestionAffectationRessourcesDansZAV() const = 0;
  virtual TDateTime GetDateEffetMinimum() const = 0;
  virtual TypeModeCalculECTS GetModeCalculECTS() const = 0;
  virtual const TypeOptionsGenerationMotDePasse& GetOptionsGenerationMotDePasse() const = 0;
  virtual const TypeOptionsMaquetteLivretScolaireStandard&
  GetOptionsMaquetteLivretScolaireStandard() const = 0;
  virtual const TypeOptionsMaquetteLivretScolaireOfficiel&
  GetOptionsMaquetteLivretScolaireOfficiel() const = 0;
};

// Includes the read interface, so one pointer serves to read and write. Its own IID hides the
// inherited one, and the virtual derivation leaves a single read interface in the implementing
// object.
struct IParametresConfigurationRW : virtual IParametresConfiguration {
  static constexpr TGUID IID = TGUID::Depuis("{97FBD38F-62B3-48A8-AEFA-7DAE024E4265}");
  virtual void SetAfficherSequences(bool AAfficherSequences) = 0;
  virtual void SetDisciplineProfesseurAffichee(bool ADisciplineProfesseurAffichee) = 0;
  virtual void SetCommentaireBase(const std::string& ACommentaireBase) = 0;
  virtual void SetFichierRacineHTML(const std::string& AFichierRacineHTML) = 0;
  virtual void SetDomaineVerrouSemaines(const TypeDomaine& ADomaineVerrouSemaines) = 0;
  virtual void SetClotureAutomatiqueVerrouSemaines(bool AClotureAutomatiqueVerrouSemaines) = 0;
  virtual void SetNomFichierDOS(bool ANomFichierDOS) = 0;
  virtual void SetCompresserFichierDeNotes(bool ACompresserFichierDeNotes) = 0;
  virtual void SetGestionFilieres(bool AGestionFilieres) = 0;
  virtual void SetTailleMaxDocJointEtablissement(int32_t ATailleMaxDocJointEtablissement) = 0;
  virtual void SetNumeroCourrier(uint32_t ANumeroCourrier) = 0;
  virtual void SetGestionEntrepriseActive(bool AGestionEntrepriseActive) = 0;
  virtual void SetGestionENTActive(bool AGestionENTActive) = 0;
  virtual void SetGestionAppelsNonFaits(bool AGestionAppelsNonFaits) = 0;
  // The index comes first, then the value; as bool and int32_t convert into each other, swapped
  // arguments would still compile.
  virtual void SetActivationGestionDemiPension(int32_t AGenreRepas,
                                               bool AActivationGestionDemiPension) = 0;
  virtual void SetParametresServiceParDefaut(int32_t AGenre, bool AParametresServiceParDefaut) = 0;
  virtual void SetVerrouillerCDTVises(bool AVerrouillerCDTVises) = 0;
  virtual void SetSemainesCalendaires(bool ASemainesCalendaires) = 0;
  virtual void SetGestionB2I(bool AGestionB2I) = 0;
  virtual void SetGestionECTS(bool AGestionECTS) = 0;
  virtual void SetMiseAJourBrevet(bool AMiseAJourBrevet) = 0;
  virtual void SetTailleMinMotDePasse(int32_t ATailleMinMotDePasse) = 0;
  virtual void SetGestionGAEVDansCalvane(bool AGestionGAEVDansCalvane) = 0;
  virtual void SetGestionAffectationRessourcesDansZAV(
      bool AGestionAffectationRessourcesDansZAV) = 0;
  virtual void SetDateEffetMinimum(TDateTime ADateEffetMinimum) = 0;
  virtual void SetModeCalculECTS(TypeModeCalculECTS AModeCalculECTS) = 0;
  virtual void SetOptionsGenerationMotDePasse(
      const TypeOptionsGenerationMotDePasse& AOptionsGenerationMotDePasse) = 0;
  virtual void SetOptionsMaquetteLivretScolaireStandard(
      const TypeOptionsMaquetteLivretScolaireStandard& AOptionsMaquetteLivretScolaireStandard) = 0;
  virtual void SetOptionsMaquetteLivretScolaireOfficiel(
      const TypeOptionsMaquetteLivretScolaireOfficiel& AOptionsMaquetteLivretScolaireOfficiel) = 0;
};

// A new setting touches several places that have to agree: both interfaces, the accessors and the
// field here, then the numbered table, the setter, the defaults and the stream in the source file.
// The interface being a virtual base, a pointer to it cannot be brought back to this class with
// static_cast.
class TParametresConfiguration : public TParametresMrv, public virtual IParametresConfigurationRW {
  CALVANE_CLASSE(TParametresConfiguration, TParametresMrv)
  CALVANE_INTERFACES(TParametresMrv, IParametresConfiguration, IParametresConfigurationRW)

 public:
  // Keeps a reference, not a copy, so the year object must outlive this one. Dates changed there
  // later are seen by the next SemainesEcoulees call. The settings stay zeroed until defaults or
  // data are loaded.
  explicit TParametresConfiguration(const TParametresAnnee& AAnnee) : FAnnee(AAnnee) {}

  bool GetAfficherSequences() const override { return FAfficherSequences; }
  bool GetDisciplineProfesseurAffichee() const override { return FDisciplineProfesseurAffichee; }
  const std::string& GetCommentaireBase() const override { return FCommentaireBase; }
  const std::string& GetFichierRacineHTML() const override { return FFichierRacineHTML; }
  const TypeDomaine& GetDomaineVerrouSemaines() const override { return FDomaineVerrouSemaines; }
  bool GetClotureAutomatiqueVerrouSemaines() const override {
    return FClotureAutomatiqueVerrouSemaines;
  }
  bool GetNomFichierDOS() const override { return FNomFichierDOS; }
  bool GetCompresserFichierDeNotes() const override { return FCompresserFichierDeNotes; }
  bool GetGestionFilieres() const override { return FGestionFilieres; }
  int32_t GetTailleMaxDocJointEtablissement() const override {
    return FTailleMaxDocJointEtablissement;
  }
  uint32_t GetNumeroCourrier() const override { return FNumeroCourrier; }
  bool GetGestionEntrepriseActive() const override { return FGestionEntrepriseActive; }
  bool GetGestionENTActive() const override { return FGestionENTActive; }
  bool GetGestionAppelsNonFaits() const override { return FGestionAppelsNonFaits; }
  // Reads through ElementVerifie, as the matching setter does, so that reading and writing treat
  // an index in the same way.
  bool GetActivationGestionDemiPension(int32_t AGenreRepas) const override {
    return ElementVerifie(FActivationGestionDemiPension, AGenreRepas);
  }
  // AGenre is the position in the array: with the default values, 2 gives true and 3 gives false.
  bool GetParametresServiceParDefaut(int32_t AGenre) const override {
    return ElementVerifie(FParametresServiceParDefaut, AGenre);
  }
  bool GetVerrouillerCDTVises() const override { return FVerrouillerCDTVises; }
  bool GetSemainesCalendaires() const override { return FSemainesCalendaires; }
  bool GetGestionB2I() const override { return FGestionB2I; }
  bool GetGestionECTS() const override { return FGestionECTS; }
  bool GetMiseAJourBrevet() const override { return FMiseAJourBrevet; }
  int32_t GetTailleMinMotDePasse() const override { return FTailleMinMotDePasse; }
  bool GetGestionGAEVDansCalvane() const override { return FGestionGAEVDansCalvane; }
  bool GetGestionAffectationRessourcesDansZAV() const override {
    return FGestionAffectationRessourcesDansZAV;
  }
  TDateTime GetDateEffetMinimum() const override { return FDateEffetMinimum; }
  TypeModeCalculECTS GetModeCalculECTS() const override { return FModeCalculECTS; }
  const TypeOptionsGenerationMotDePasse& GetOptionsGenerationMotDePasse() const override {
    return FOptionsGenerationMotDePasse;
  }
  const TypeOptionsMaquetteLivretScolaireStandard& GetOptionsMaquetteLivretScolaireStandard()
      const override {
    return FOptionsMaquetteLivretScolaireStandard;
  }
  const TypeOptionsMaquetteLivretScolaireOfficiel& GetOptionsMaquetteLivretScolaireOfficiel()
      const override {
    return FOptionsMaquetteLivretScolaireOfficiel;
  }

  void SetAfficherSequences(bool AAfficherSequences) override;
  void SetDisciplineProfesseurAffichee(bool ADisciplineProfesseurAffichee) override;
  void SetCommentaireBase(const std::string& ACommentaireBase) override;
  void SetFichierRacineHTML(const std::string& AFichierRacineHTML) override;
  // Replaces the whole set of locked weeks. VerrouillerSemainesEcoulees also ends here, so a
  // manual and an automatic lock take the same path.
  void SetDomaineVerrouSemaines(const TypeDomaine& ADomaineVerrouSemaines) override;
  void SetClotureAutomatiqueVerrouSemaines(bool AClotureAutomatiqueVerrouSemaines) override;
  void SetNomFichierDOS(bool ANomFichierDOS) override;
  void SetCompresserFichierDeNotes(bool ACompresserFichierDeNotes) override;
  void SetGestionFilieres(bool AGestionFilieres) override;
  void SetTailleMaxDocJointEtablissement(int32_t ATailleMaxDocJointEtablissement) override;
  void SetNumeroCourrier(uint32_t ANumeroCourrier) override;
  void SetGestionEntrepriseActive(bool AGestionEntrepriseActive) override;
  void SetGestionENTActive(bool AGestionENTActive) override;
  void SetGestionAppelsNonFaits(bool AGestionAppelsNonFaits) override;
  // Changes one flag of the array and leaves the other as it is; the index is recorded with the
  // change.
  void SetActivationGestionDemiPension(int32_t AGenreRepas,
                                       bool AActivationGestionDemiPension) override;
  void SetParametresServiceParDefaut(int32_t AGenre, bool AParametresServiceParDefaut) override;
  void SetVerrouillerCDTVises(bool AVerrouillerCDTVises) override;
  void SetSemainesCalendaires(bool ASemainesCalendaires) override;
  void SetGestionB2I(bool AGestionB2I) override;
  void SetGestionECTS(bool AGestionECTS) override;
  void SetMiseAJourBrevet(bool AMiseAJourBrevet) override;
  void SetTailleMinMotDePasse(int32_t ATailleMinMotDePasse) override;
  void SetGestionGAEVDansCalvane(bool AGestionGAEVDansCalvane) override;
  void SetGestionAffectationRessourcesDansZAV(bool AGestionAffectationRessourcesDansZAV) override;
  void SetDateEffetMinimum(TDateTime ADateEffetMinimum) override;
  void SetModeCalculECTS(TypeModeCalculECTS AModeCalculECTS) override;
  void SetOptionsGenerationMotDePasse(
      const TypeOptionsGenerationMotDePasse& AOptionsGenerationMotDePasse) override;
  void SetOptionsMaquetteLivretScolaireStandard(
      const TypeOptionsMaquetteLivretScolaireStandard& AOptionsMaquetteLivretScolaireStandard)
      override;
  void SetOptionsMaquetteLivretScolaireOfficiel(
      const TypeOptionsMaquetteLivretScolaireOfficiel& AOptionsMaquetteLivretScolaireOfficiel)
      override;

  // The elapsed weeks of the year before the week of AAujourdhui (0: today),
  // counted from the year's first week; empty before the year's first date.
  TypeDomaine SemainesEcoulees(TDateTime AAujourdhui = 0) const;
  // With automatic locking on, adds the elapsed weeks to the locked ones.
  void VerrouillerSemainesEcoulees(TDateTime AAujourdhui = 0);

  // Gives each setting a value and leaves FAnnee alone. An earlier comment, lock or option is
  // overwritten.
  void InitialiserValeursParDefaut() override;
  // AIndice is the number of a setting in the table of the source file, not the position of a
  // field in this class; AParametres carries the arguments by name.
  void AppliquerModification(int32_t AIndice, const TDictionnaireParametres& AParametres) override;

 protected:
  // The calls follow the order of the fields below. Moving a declaration has no effect on the
  // stream by itself, but keeping both lists alike makes a forgotten field easy to spot.
  void Champs(TFluxChamps& AFlux) override;

 private:
  // The empty braces below give false, zero or empty values, which differ from the defaults:
  // FCompresserFichierDeNotes begins as false and becomes true, FTailleMinMotDePasse begins at 0
  // and becomes 8, once InitialiserValeursParDefaut has run.
  bool FAfficherSequences{};
  bool FDisciplineProfesseurAffichee{};
  std::string FCommentaireBase{};
  std::string FFichierRacineHTML{};
  // Holds week numbers. The automatic part adds numbers from 1 to 52, counted from the first week
  // of the school year and not from January.
  TypeDomaine FDomaineVerrouSemaines{};
  // Read by VerrouillerSemainesEcoulees, which returns at once when it is false. Turning it off
  // stops further locking but does not release weeks already locked.
  bool FClotureAutomatiqueVerrouSemaines{};
  bool FNomFichierDOS{};
  bool FCompresserFichierDeNotes{};
  bool FGestionFilieres{};
  int32_t FTailleMaxDocJointEtablissement{};
  uint32_t FNumeroCourrier{};
  bool FGestionEntrepriseActive{};
  bool FGestionENTActive{};
  bool FGestionAppelsNonFaits{};
  // By default index 0 is on and index 1 off.
  std::array<bool, 2> FActivationGestionDemiPension{};
  // Its length is repeated by the list of defaults, and it sets how many flags Champs passes to
  // the stream, so a change of size concerns all three.
  std::array<bool, 11> FParametresServiceParDefaut{};
  bool FVerrouillerCDTVises{};
  bool FSemainesCalendaires{};
  bool FGestionB2I{};
  bool FGestionECTS{};
  bool FMiseAJourBrevet{};
  int32_t FTailleMinMotDePasse{};
  bool FGestionGAEVDansCalvane{};
  bool FGestionAffectationRessourcesDansZAV{};
  TDateTime FDateEffetMinimum{};
  TypeModeCalculECTS FModeCalculECTS{};
  TypeOptionsGenerationMotDePasse FOptionsGenerationMotDePasse{};
  TypeOptionsMaquetteLivretScolaireStandard FOptionsMaquetteLivretScolaireStandard{};
  TypeOptionsMaquetteLivretScolaireOfficiel FOptionsMaquetteLivretScolaireOfficiel{};
  // A reference member cannot be rebound, so C++ gives this class no default assignment operator:
  // to work with another year, construct another object.
  const TParametresAnnee& FAnnee;
};

// Declares the default comment.
void EnregistrerParametresConfiguration();

}  // namespace calvane
