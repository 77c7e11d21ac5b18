#pragma once

// The base service that changes the base configuration. Most operations hand
// their value to the block; closing the past weeks, the minimum effect date
// and a few settings with consequences elsewhere in the base are told at
// their operations. The consequences that belong to other services (report
// cards, teaching services, booklet correspondences, subscribers of the
// effect date) are given at creation, so that the service stays on its block.
// A client reaches it through the base's list of services, locally or across
// the link, by the method numbers of its list below.

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/parametres/TransactionParametres.h"
#include "schooldata/valeurs/TypeGenreRepasEleve.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

class TParametresAnnee;

// A minimum effect date outside the school year.
class EErreurDateEffetMinHorsAnneeScolaire : public EExceptionSerialisable {
  CALVANE_EXCEPTION_SERIALISABLE(EErreurDateEffetMinHorsAnneeScolaire, EExceptionSerialisable)
 public:
  EErreurDateEffetMinHorsAnneeScolaire()
      : EExceptionSerialisable("Date d'effet minimum hors année scolaire") {}
  using EExceptionSerialisable::EExceptionSerialisable;
};

#define CALVANE_METHODES_IServiceParametresConfiguration(M)                                      \
  M(void, ModifierAfficherSequences, (bool, AAfficherSequences))                                 \
  M(void, ModifierDisciplineProfesseurAffichee, (bool, ADisciplineProfesseurAffichee))           \
  M(void, ModifierCommentaireBase, (const std::string&, ACommentaireBase))                       \
  M(void, ModifierFichierRacineHTML, (const std::string&, AFichierRacineHTML))                   \
  M(void, ModifierClotureAutomatiqueSemaines, (bool, AClotureAutomatique))                       \
  M(void, ModifierDomaineVerrouillageSemaines, (const TypeDomaine&, ADomaineVerrouillage))       \
  M(void, MAJSemainesClotureesSiClotureAutomatique)                                              \
  M(void, ModifierNomFichierDOS, (bool, ANomFichierDOS))                                         \
  M(void, ModifierCompresserFichierDeNotes, (bool, ACompresserFichierDeNotes))                   \
  M(void, ModifierTailleMaxDocJointEtablissement, (int32_t, ATailleMaxDocJointEtablissement))    \
  M(void, IncrementerNumeroCourrier)                                                             \
  M(void, ModifierGestionEntrepriseActive, (bool, AGestionEntrepriseActive))                     \
  M(void, ModifierGestionENTActive, (bool, AGestionENTActive))                                   \
  M(void, ModifierGestionAppelsNonFaits, (bool, AGestionAppelsNonFaits))                         \
  M(void, ModifierActivationParGenreRepas, (bool, AActivation),                                  \
    (TypeGenreRepasEleve, AGenreRepasEleve))                                                     \
  M(void, ModifierParametresServiceParDefaut, (bool, AAvecSousServices),                         \
    (bool, AAvecMoyennesSousServices), (bool, AAvecMoyenneMatiere),                              \
    (bool, AAppreciationParSousService), (bool, AProfResponsable),                               \
    (bool, AAfficherProfServiceSansSousServices), (bool, AAfficherProfServiceMonoEnseignant),    \
    (bool, AToutProfSurLigneResponsable), (bool, AProfSousMatiere), (bool, AMatiereSousService), \
    (bool, AMatiereProfSurMemeLigne))                                                            \
  M(void, ModifierVerrouillerCDTVises, (bool, AVerrouillerCDTVises))                             \
  M(void, ModifierSemainesCalendaires, (bool, ASemainesCalendaires))                             \
  M(void, ModifierGestionB2I, (bool, AGestionB2I))                                               \
  M(void, ModifierGestionECTS, (bool, AGestionECTS))                                             \
  M(void, ModifierModeCalculECTS, (TypeModeCalculECTS, AModeCalculECTS))                         \
  M(void, ModifierMiseAJourBrevet, (bool, AMiseAJourBrevet))                                     \
  M(void, ModifierTailleMinMotDePasse, (int32_t, ATailleMini))                                   \
  M(void, ModifierGestionGAEVDansCalvane, (bool, AValeur))                                       \
  M(void, ModifierGestionAffectationRessourcesDansZAV, (bool, AValeur))                          \
  M(void, ModifierDateEffetMinimum, (double, ADate))                                             \
  M(void, ModifierOptionsGenerationMotDePasse,                                                   \
    (TypeOptionsGenerationMotDePasse, AOptionsGenerationMotDePasse))                             \
  M(void, ModifierOptionsMaquetteLivretScolaireStandard,                                         \
    (TypeOptionsMaquetteLivretScolaireStandard, AOptionsMaquetteLivretScolaireStandard))         \
  M(void, ModifierOptionsMaquetteLivretScolaireOfficiel,                                         \
    (TypeOptionsMaquetteLivretScolaireOfficiel, AOptionsMaquetteLivretScolaireOfficiel))
CALVANE_INTERFACE_INVOCABLE(IServiceParametresConfiguration, ::calvane::IInterface,
                            "{6863822B-4D95-4C01-A239-280E8EFEE3B2}",
                            CALVANE_METHODES_IServiceParametresConfiguration);

// What the configuration's changes cause elsewhere in the base; an empty one does nothing.
struct TConsequencesParametresConfiguration {
  // Today, for closing the past weeks.
  std::function<TDateTime()> Aujourdhui;
  // ECTS turned off: the report-card templates showing them stop showing them.
  std::function<void()> RetirerECTSDesBulletins;
  // The default service settings changed: carried to the services not personalised.
  std::function<void()> ParametrageParDefautDesNonPersonnalises;
  // The official booklet template without other disciplines: their correspondences go.
  std::function<void()> SupprimerCorrespondancesAutresDisciplines;
  // Told after the minimum effect date changed.
  std::function<void()> ApresModificationDateDEffet;
};

class TServiceParametresConfiguration : public TObjetInterfacable,
                                        public virtual IServiceParametresConfiguration {
  CALVANE_CLASSE(TServiceParametresConfiguration, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceParametresConfiguration)

 public:
  TServiceParametresConfiguration(IParametresConfigurationRW& ABloc, const TParametresAnnee& AAnnee,
                                  TConsequencesParametresConfiguration AConsequences,
                                  TTransactionParametres ATransaction = {});

  void ModifierAfficherSequences(bool AAfficherSequences) override;
  void ModifierDisciplineProfesseurAffichee(bool ADisciplineProfesseurAffichee) override;
  void ModifierCommentaireBase(const std::string& ACommentaireBase) override;
  void ModifierFichierRacineHTML(const std::string& AFichierRacineHTML) override;
  void ModifierClotureAutomatiqueSemaines(bool AClotureAutomatique) override;
  void ModifierDomaineVerrouillageSemaines(const TypeDomaine& ADomaineVerrouillage) override;
  void MAJSemainesClotureesSiClotureAutomatique() override;
  void ModifierNomFichierDOS(bool ANomFichierDOS) override;
  void ModifierCompresserFichierDeNotes(bool ACompresserFichierDeNotes) override;
  void ModifierTailleMaxDocJointEtablissement(int32_t ATailleMaxDocJointEtablissement) override;
  void IncrementerNumeroCourrier() override;
  void ModifierGestionEntrepriseActive(bool AGestionEntrepriseActive) override;
  void ModifierGestionENTActive(bool AGestionENTActive) override;
  void ModifierGestionAppelsNonFaits(bool AGestionAppelsNonFaits) override;
  void ModifierActivationParGenreRepas(bool AActivation,
                                       TypeGenreRepasEleve AGenreRepasEleve) override;
  void ModifierParametresServiceParDefaut(bool AAvecSousServices, bool AAvecMoyennesSousServices,
                                          bool AAvecMoyenneMatiere,
                                          bool AAppreciationParSousService, bool AProfResponsable,
                                          bool AAfficherProfServiceSansSousServices,
                                          bool AAfficherProfServiceMonoEnseignant,
                                          bool AToutProfSurLigneResponsable, bool AProfSousMatiere,
                                          bool AMatiereSousService,
                                          bool AMatiereProfSurMemeLigne) override;
  void ModifierVerrouillerCDTVises(bool AVerrouillerCDTVises) override;
  void ModifierSemainesCalendaires(bool ASemainesCalendaires) override;
  void ModifierGestionB2I(bool AGestionB2I) override;
  void ModifierGestionECTS(bool AGestionECTS) override;
  void ModifierModeCalculECTS(TypeModeCalculECTS AModeCalculECTS) override;
  void ModifierMiseAJourBrevet(bool AMiseAJourBrevet) override;
  void ModifierTailleMinMotDePasse(int32_t ATailleMini) override;
  void ModifierGestionGAEVDansCalvane(bool AValeur) override;
  void ModifierGestionAffectationRessourcesDansZAV(bool AValeur) override;
  void ModifierDateEffetMinimum(double ADate) override;
  void ModifierOptionsGenerationMotDePasse(
      TypeOptionsGenerationMotDePasse AOptionsGenerationMotDePasse) override;
  void ModifierOptionsMaquetteLivretScolaireStandard(
      TypeOptionsMaquetteLivretScolaireStandard AOptionsMaquetteLivretScolaireStandard) override;
  void ModifierOptionsMaquetteLivretScolaireOfficiel(
      TypeOptionsMaquetteLivretScolaireOfficiel AOptionsMaquetteLivretScolaireOfficiel) override;

 private:
  IParametresConfigurationRW& FBloc;
  const TParametresAnnee& FAnnee;
  TConsequencesParametresConfiguration FConsequences;
  TTransactionParametres FTransaction;
};

// Declares the interface's description, which proxies and skeletons of the
// service are made from, and its exception.
void EnregistrerServiceParametresConfiguration();

}  // namespace calvane
