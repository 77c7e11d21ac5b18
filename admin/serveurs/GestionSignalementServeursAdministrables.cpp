#include "admin/serveurs/GestionSignalementServeursAdministrables.h"

#include "admin/serveurs/I_NotifieurSignalementServeurAdministrable.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/invocation/ServiceInvocable.h"
#include "platform/tubes/PointDAttacheTubes.h"
#include "shared/administration/I_ServiceSignalerServeurAdministrable.h"
#include "shared/communication/RuzInvocateurService.h"

namespace calvane {

namespace {

using TGestion = TGestionSignalementServeursAdministrables;

class TServiceSignalerServeurAdministrable : public TServiceInvocable,
                                             public virtual IServiceSignalerServeurAdministrable {
  CALVANE_CLASSE(TServiceSignalerServeurAdministrable, TServiceInvocable)
  CALVANE_INTERFACES(TServiceInvocable, IServiceSignalerServeurAdministrable)

 public:
  TServiceSignalerServeurAdministrable(TListeProxiesServicesInvocables& AListe, TGestion& AGestion)
      : TServiceInvocable(AListe), FGestion(AGestion) {}
  void SignalerDemarrageServeur() override { FGestion.SurSignalementServeur(); }

 protected:
  void DeclarerProxies() override {
    RecenserInterface<IServiceSignalerServeurAdministrable>(false, KTypeClientServeurs);
  }

 private:
  TGestion& FGestion;
};

// The listener's end: the signals passed on and the end of the connection.
class TAbonneInterlocuteurRoleClient : public TObjetInterfacable,
                                       public virtual INotifieurSignalementServeurAdministrable,
                                       public virtual IAbonneInterlocuteurServiceCommunication {
  CALVANE_CLASSE(TAbonneInterlocuteurRoleClient, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, INotifieurSignalementServeurAdministrable,
                     IAbonneInterlocuteurServiceCommunication)

 public:
  explicit TAbonneInterlocuteurRoleClient(std::shared_ptr<TGestion*> AVivant)
      : FVivant(std::move(AVivant)) {}
  void SignalerDemarrageServeur() override {
    if (*FVivant) (*FVivant)->SurSignalementDiffuse();
  }
  void SurConnexion(TRef<IInterlocuteur>) override {}
  void SurDeconnexion(TRef<IInterlocuteur>) override {
    if (*FVivant) (*FVivant)->SurPerteEcoute();
  }
  void SurTrace(const std::string&) override {}
  void SurErreur(TRef<IInterlocuteur> AInterlocuteur, const std::string&) override {
    if (!AInterlocuteur && *FVivant) (*FVivant)->SurPerteEcoute();
  }
  void SurDebutAttenteAppelSynchrone(TRef<IInterlocuteur>, int32_t) override {}
  void SurFinAttenteAppelSynchrone(TRef<IInterlocuteur>, int32_t) override {}

 private:
  std::shared_ptr<TGestion*> FVivant;
};

class TServicePassageSignalement : public TServiceQuelmNonReentrant {
  CALVANE_CLASSE(TServicePassageSignalement, TServiceQuelmNonReentrant)

 public:
  explicit TServicePassageSignalement(TGestion& AGestion) : FGestion(AGestion) {}
  ~TServicePassageSignalement() override { TServicesApplication::SignalerDestruction(this); }
  bool Executer() override {
    FGestion.SurPassage();
    return true;
  }

 private:
  TGestion& FGestion;
};

void Arreter(TRef<IInterlocuteurLocalServiceCommunication>& AInterlocuteur) {
  if (!AInterlocuteur) return;
  try {
    AInterlocuteur->SetActif(false);
  } catch (const std::exception&) {
  }
  AInterlocuteur->GestionnaireInvocateursMultiplesCS()->ViderListeProxies();
  AInterlocuteur->ListeProxies()->Vider();
  AInterlocuteur = nullptr;
}

}  // namespace

TGestion::TGestionSignalementServeursAdministrables(const std::string& ANomTube,
                                                    std::function<void()> ARecharger,
                                                    TRef<IGestionTraitementDiffere> ADifferes,
                                                    TypeHorlogeAdmin AHorloge)
    : FNomTubeDeclaration(ANomTube + "\\Declaration"),
      FNomTubeDiffusion(ANomTube + "\\Diffusion"),
      FRecharger(std::move(ARecharger)),
      FDifferes(std::move(ADifferes)),
      FHorloge(AHorloge ? std::move(AHorloge) : TypeHorlogeAdmin(&HorlogeSystemeAdmin)),
      FVivant(std::make_shared<TGestion*>(this)) {
  FServicePassage = Creer<TServicePassageSignalement>(*this);
  TServicesApplication::Ajouter(FServicePassage.get(), dsiIdle, psiIndifferent, true);
  DemanderServir();
}

TGestion::~TGestionSignalementServeursAdministrables() {
  *FVivant = nullptr;
  TServicesApplication::Enlever(FServicePassage.get());
  LibererServeur();
  LibererEcoute();
}

void TGestion::DemanderServir() {
  FTentativeDemandee = true;
  SurPassage();
}

void TGestion::SurPassage() {
  if (!FTentativeDemandee) return;
  // A failed role must not retry at once: two programs would take turns without a pause.
  if (FTentativeFaite && FHorloge() - FDerniereTentative < KDelaiEntreTentativesMs) return;
  FTentativeDemandee = false;
  std::weak_ptr<TGestion*> vivant = FVivant;
  FDifferes->AjouterCallback([vivant] {
    if (const auto gestion = vivant.lock(); gestion && *gestion) (*gestion)->Servir();
  });
}

void TGestion::Servir() {
  FTentativeFaite = true;
  FDerniereTentative = FHorloge();
  LibererEcoute();
  try {
    FDeclaration = CreerInterlocuteurLocalServiceCommunication(
        0, CreerPointDAttacheServeurTubes(FNomTubeDeclaration), KTypeClientSignalementServeur);
    FServiceDeclaration =
        TRef<IInterface>(TServiceInvocable::CreerService<TServiceSignalerServeurAdministrable>(
                             *FDeclaration->ListeProxies(), *this)
                             .get());
    FDeclaration->SetActif(true);
    FDiffusion = CreerInterlocuteurLocalServiceCommunication(
        0, CreerPointDAttacheServeurTubes(FNomTubeDiffusion), KTypeClientSignalementServeur);
    TRef<TRuzInvocateurService> invocateur = Creer<TRuzInvocateurService>(
        *FDiffusion, KTypeClientSignalementEcoute, kCleListeInvocateursMultiples);
    invocateur->SetAutorisationsSupplementaires(kFlagCleFixe);
    TRef<TProxyGeneriqueServiceInvocable> proxy =
        TProxyGeneriqueServiceInvocable::De<INotifieurSignalementServeurAdministrable>(
            true, KTypeClientSignalementEcoute);
    proxy->SetInvocateur(TRef<IInvocateurService>(invocateur.get()));
    FDiffusion->GestionnaireInvocateursMultiplesCS()->AjouterProxy(
        TRef<IProxyServiceInvocable>(proxy.get()), apiInvocateurDelencheProxy);
    FDiffusion->SetActif(true);
  } catch (const std::exception&) {
    // Another program serves: listen to it.
    LibererServeur();
    std::weak_ptr<TGestion*> vivant = FVivant;
    FDifferes->AjouterCallback([vivant] {
      if (const auto gestion = vivant.lock(); gestion && *gestion) (*gestion)->Ecouter();
    });
  }
}

void TGestion::Ecouter() {
  try {
    FEcoute = CreerInterlocuteurLocalServiceCommunication(
        0, CreerPointDAttacheClientTube(FNomTubeDiffusion), KTypeClientSignalementEcoute);
    FAbonneEcoute = Creer<TAbonneInterlocuteurRoleClient>(FVivant);
    FEcoute->Abonnes()->Abonner(FAbonneEcoute);
    FEcoute->GestionnaireInvocateursMultiplesCS()
        ->InvocateurDe<INotifieurSignalementServeurAdministrable>()
        ->Abonner(FAbonneEcoute);
    FEcoute->SetActif(true);
  } catch (const std::exception&) {
    // The serving program went between the two attempts: serve again.
    LibererEcoute();
    DemanderServir();
  }
}

void TGestion::SurSignalementServeur() {
  FRecharger();
  if (FDiffusion)
    FDiffusion->GestionnaireInvocateursMultiplesCS()
        ->InvocateurDe<INotifieurSignalementServeurAdministrable>()
        ->Invocateur<INotifieurSignalementServeurAdministrable>()
        ->SignalerDemarrageServeur();
}

void TGestion::SurSignalementDiffuse() {
  FRecharger();
}

void TGestion::SurPerteEcoute() {
  // Inside the connection's event: the listener goes on a later pass.
  std::weak_ptr<TGestion*> vivant = FVivant;
  FDifferes->AjouterCallback([vivant] {
    // A listener already given up (its start failed) has queued its own attempt.
    if (const auto gestion = vivant.lock(); gestion && *gestion && (*gestion)->Ecoute()) {
      (*gestion)->LibererEcoute();
      (*gestion)->DemanderServir();
    }
  });
}

void TGestion::LibererServeur() {
  Arreter(FDeclaration);
  FServiceDeclaration = nullptr;
  Arreter(FDiffusion);
}

void TGestion::LibererEcoute() {
  if (!FEcoute) return;
  FEcoute->Abonnes()->Desabonner(FAbonneEcoute);
  FEcoute->GestionnaireInvocateursMultiplesCS()
      ->InvocateurDe<INotifieurSignalementServeurAdministrable>()
      ->Desabonner(FAbonneEcoute);
  Arreter(FEcoute);
  FAbonneEcoute = nullptr;
}

}  // namespace calvane
