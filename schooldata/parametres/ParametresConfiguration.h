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

class TParametresAnnee;

class TParametresConfiguration : public TParametresMrv {
  CALVANE_CLASSE(TParametresConfiguration, TParametresMrv)

 public:
  explicit TParametresConfiguration(const TParametresAnnee& AAnnee) : FAnnee(AAnnee) {}

  bool GetAfficherSequences() const { return FAfficherSequences; }
  bool GetDisciplineProfesseurAffichee() const { return FDisciplineProfesseurAffichee; }
  const std::string& GetCommentaireBase() const { return FCommentaireBase; }
  const std::string& GetFichierRacineHTML() const { return FFichierRacineHTML; }
  const TypeDomaine& GetDomaineVerrouSemaines() const { return FDomaineVerrouSemaines; }
  bool GetClotureAutomatiqueVerrouSemaines() const { return FClotureAutomatiqueVerrouSemaines; }
  bool GetNomFichierDOS() const { return FNomFichierDOS; }
  bool GetCompresserFichierDeNotes() const { return FCompresserFichierDeNotes; }
  bool GetGestionFilieres() const { return FGestionFilieres; }
  int32_t GetTailleMaxDocJointEtablissement() const { return FTailleMaxDocJointEtablissement; }
  uint32_t GetNumeroCourrier() const { return FNumeroCourrier; }
  bool GetGestionEntrepriseActive() const { return FGestionEntrepriseActive; }
  bool GetGestionENTActive() const { return FGestionENTActive; }
  bool GetGestionAppelsNonFaits() const { return FGestionAppelsNonFaits; }
  bool GetActivationGestionDemiPension(int32_t AGenreRepas) const {
    return ElementVerifie(FActivationGestionDemiPension, AGenreRepas);
  }
  bool GetParametresServiceParDefaut(int32_t AGenre) const {
    return ElementVerifie(FParametresServiceParDefaut, AGenre);
  }
  bool GetVerrouillerCDTVises() const { return FVerrouillerCDTVises; }
  bool GetSemainesCalendaires() const { return FSemainesCalendaires; }
  bool GetGestionB2I() const { return FGestionB2I; }
  bool GetGestionECTS() const { return FGestionECTS; }
  bool GetMiseAJourBrevet() const { return FMiseAJourBrevet; }
  int32_t GetTailleMinMotDePasse() const { return FTailleMinMotDePasse; }
  bool GetGestionGAEVDansCalvane() const { return FGestionGAEVDansCalvane; }
  bool GetGestionAffectationRessourcesDansZAV() const {
    return FGestionAffectationRessourcesDansZAV;
  }
  TDateTime GetDateEffetMinimum() const { return FDateEffetMinimum; }
  TypeModeCalculECTS GetModeCalculECTS() const { return FModeCalculECTS; }
  const TypeOptionsGenerationMotDePasse& GetOptionsGenerationMotDePasse() const {
    return FOptionsGenerationMotDePasse;
  }
  const TypeOptionsMaquetteLivretScolaireStandard& GetOptionsMaquetteLivretScolaireStandard()
      const {
    return FOptionsMaquetteLivretScolaireStandard;
  }
  const TypeOptionsMaquetteLivretScolaireOfficiel& GetOptionsMaquetteLivretScolaireOfficiel()
      const {
    return FOptionsMaquetteLivretScolaireOfficiel;
  }

  void SetAfficherSequences(bool AAfficherSequences);
  void SetDisciplineProfesseurAffichee(bool ADisciplineProfesseurAffichee);
  void SetCommentaireBase(const std::string& ACommentaireBase);
  void SetFichierRacineHTML(const std::string& AFichierRacineHTML);
  void SetDomaineVerrouSemaines(const TypeDomaine& ADomaineVerrouSemaines);
  void SetClotureAutomatiqueVerrouSemaines(bool AClotureAutomatiqueVerrouSemaines);
  void SetNomFichierDOS(bool ANomFichierDOS);
  void SetCompresserFichierDeNotes(bool ACompresserFichierDeNotes);
  void SetGestionFilieres(bool AGestionFilieres);
  void SetTailleMaxDocJointEtablissement(int32_t ATailleMaxDocJointEtablissement);
  void SetNumeroCourrier(uint32_t ANumeroCourrier);
  void SetGestionEntrepriseActive(bool AGestionEntrepriseActive);
  void SetGestionENTActive(bool AGestionENTActive);
  void SetGestionAppelsNonFaits(bool AGestionAppelsNonFaits);
  void SetActivationGestionDemiPension(int32_t AGenreRepas, bool AActivationGestionDemiPension);
  void SetParametresServiceParDefaut(int32_t AGenre, bool AParametresServiceParDefaut);
  void SetVerrouillerCDTVises(bool AVerrouillerCDTVises);
  void SetSemainesCalendaires(bool ASemainesCalendaires);
  void SetGestionB2I(bool AGestionB2I);
  void SetGestionECTS(bool AGestionECTS);
  void SetMiseAJourBrevet(bool AMiseAJourBrevet);
  void SetTailleMinMotDePasse(int32_t ATailleMinMotDePasse);
  void SetGestionGAEVDansCalvane(bool AGestionGAEVDansCalvane);
  void SetGestionAffectationRessourcesDansZAV(bool AGestionAffectationRessourcesDansZAV);
  void SetDateEffetMinimum(TDateTime ADateEffetMinimum);
  void SetModeCalculECTS(TypeModeCalculECTS AModeCalculECTS);
  void SetOptionsGenerationMotDePasse(
      const TypeOptionsGenerationMotDePasse& AOptionsGenerationMotDePasse);
  void SetOptionsMaquetteLivretScolaireStandard(
      const TypeOptionsMaquetteLivretScolaireStandard& AOptionsMaquetteLivretScolaireStandard);
  void SetOptionsMaquetteLivretScolaireOfficiel(
      const TypeOptionsMaquetteLivretScolaireOfficiel& AOptionsMaquetteLivretScolaireOfficiel);

  // The elapsed weeks of the year before the week of AAujourdhui (0: today),
  // counted from the year's first week; empty before the year's first date.
  TypeDomaine SemainesEcoulees(TDateTime AAujourdhui = 0) const;
  // With automatic locking on, adds the elapsed weeks to the locked ones.
  void VerrouillerSemainesEcoulees(TDateTime AAujourdhui = 0);

  void InitialiserValeursParDefaut() override;
  void AppliquerModification(int32_t AIndice, const TDictionnaireParametres& AParametres) override;

 protected:
  void Champs(TFluxChamps& AFlux) override;

 private:
  bool FAfficherSequences{};
  bool FDisciplineProfesseurAffichee{};
  std::string FCommentaireBase{};
  std::string FFichierRacineHTML{};
  TypeDomaine FDomaineVerrouSemaines{};
  bool FClotureAutomatiqueVerrouSemaines{};
  bool FNomFichierDOS{};
  bool FCompresserFichierDeNotes{};
  bool FGestionFilieres{};
  int32_t FTailleMaxDocJointEtablissement{};
  uint32_t FNumeroCourrier{};
  bool FGestionEntrepriseActive{};
  bool FGestionENTActive{};
  bool FGestionAppelsNonFaits{};
  std::array<bool, 2> FActivationGestionDemiPension{};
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
  const TParametresAnnee& FAnnee;
};

// Declares the default comment.
void EnregistrerParametresConfiguration();

}  // namespace calvane
