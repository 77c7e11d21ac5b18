#include "admin/instance/FournisseurNomUniqueApplication.h"

#include <cstdlib>
#include <filesystem>

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/ServiceInvocable.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/objet/ServicesApplication.h"
#include "foundation/texte/ChaineRessource.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "platform/tubes/PointDAttacheTubes.h"
#include "shared/messages/I_MessageSimple.h"

namespace calvane {

// What a second copy tells the running one, before any session key.
#define CALVANE_METHODES_IActivationInstance(M) M(void, Activer, (const std::string&, ASession))
CALVANE_INTERFACE_INVOCABLE(IActivationInstance, ::calvane::IInterface,
                            "{91C4E7A2-58D3-4B06-A1F9-3E7D20B6C845}",
                            CALVANE_METHODES_IActivationInstance);
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IActivationInstance, CALVANE_METHODES_IActivationInstance,
                                        (Activer, 256))

namespace {

constexpr TChaineRessource kRSUneSeuleFois{
    "FournisseurNomUniqueApplication_RS_UneSeuleFois", 64952,
    "Cette application ne peut être lancée qu'une seule fois sur ce poste."};
constexpr TChaineRessource kRSPlusieursFois{
    "FournisseurNomUniqueApplication_RS_PlusieursFois", 64953,
    "Cette application ne peut être lancée que %d fois sur ce poste."};

constexpr uint32_t KTypeClientActivation = 4096;
constexpr uint32_t KAttenteActivationMs = 5000;

class TServiceActivationInstance : public TServiceInvocable, public virtual IActivationInstance {
  CALVANE_CLASSE(TServiceActivationInstance, TServiceInvocable)
  CALVANE_INTERFACES(TServiceInvocable, IActivationInstance)

 public:
  TServiceActivationInstance(TListeProxiesServicesInvocables& AListe,
                             TFournisseurNomUniqueApplication& AFournisseur)
      : TServiceInvocable(AListe), FFournisseur(AFournisseur) {}
  void Activer(const std::string& ASession) override { FFournisseur.SurActivation(ASession); }

 protected:
  void DeclarerProxies() override {
    RecenserInterface<IActivationInstance>(false, KTypeClientActivation);
  }

 private:
  TFournisseurNomUniqueApplication& FFournisseur;
};

// The private run folder of this account, created when missing.
std::string DossierExecution() {
  if (PreparerDossierExecution() != 0) throw EErreurPlateforme("Dossier d'exécution inutilisable");
  return std::filesystem::path(CheminSocketTube("instance")).parent_path().string();
}

// Runs the main loop's messages, idle passes included, until the condition holds or the time
// is up; false then.
template <class P>
bool Attendre(P ACondition, std::chrono::steady_clock::time_point ALimite) {
  TBouclePrincipale* boucle = TServicesApplication::Boucle();
  if (!boucle) return ACondition();
  const auto reveil = boucle->DemarrerMinuterie(std::chrono::milliseconds(10), true, [] {});
  while (!ACondition() && std::chrono::steady_clock::now() < ALimite && !boucle->Termine())
    boucle->TraiterUnMessage();
  boucle->ArreterMinuterie(reveil);
  return ACondition();
}

std::string Joindre(const TypeVersion& AVersion, int32_t AParties) {
  return TypeVersion(AVersion, AParties).EnChaine(".");
}

}  // namespace

TFournisseurNomUniqueApplication::TFournisseurNomUniqueApplication(
    IInformationApplication& AInformation, int32_t ANombrePartiesVersion, bool AGlobal)
    : FNomCourt(AInformation.MotProduit() + AInformation.CodeGenre() +
                Joindre(AInformation.Version(), ANombrePartiesVersion) + "FR"),
      FNomComplet((AGlobal ? "Global\\" : "Local\\") + FNomCourt) {}

TFournisseurNomUniqueApplication::~TFournisseurNomUniqueApplication() {
  if (FActivation) {
    try {
      FActivation->SetActif(false);
    } catch (const std::exception&) {
    }
    FActivation->ListeProxies()->Vider();
  }
}

std::string TFournisseurNomUniqueApplication::Session() {
  if (const char* session = std::getenv("XDG_SESSION_ID"); session && *session) return session;
  if (const char* affichage = std::getenv("DISPLAY"); affichage && *affichage) return affichage;
  return {};
}

std::string TFournisseurNomUniqueApplication::NomTubeActivation(int32_t ARang) const {
  std::string nom = NomActivation();
  if (FNomComplet.rfind("Local\\", 0) == 0) nom += "\\" + Session();
  if (ARang > 1) nom += std::to_string(ARang);
  return nom;
}

bool TFournisseurNomUniqueApplication::VerifierInstanceUnique(int32_t AMaximum, bool AMessage,
                                                              bool ADiffusion) {
  if (FRang != 0) return true;
  const std::string dossier = DossierExecution();
  const bool local = FNomComplet.rfind("Local\\", 0) == 0;
  for (int32_t rang = 1; rang <= AMaximum; ++rang) {
    std::string nom = FNomComplet;
    if (local) nom += "\\" + Session();
    if (rang > 1) nom += std::to_string(rang);
    auto verrou = std::make_unique<TVerrouNomme>(dossier, nom);
    try {
      if (!verrou->EssayerAcquerir(std::chrono::milliseconds(0))) continue;
    } catch (const EVerrouNomme&) {
      // Another account's copy holds that name.
      continue;
    }
    FVerrou = std::move(verrou);
    FRang = rang;
    // Only the copy of the first slot is the one that later copies call.
    if (rang == 1) {
      FActivation = CreerInterlocuteurLocalServiceCommunication(
          0, CreerPointDAttacheServeurTubes(NomTubeActivation(1)), KTypeClientActivation);
      FServiceActivation =
          TRef<IInterface>(TServiceInvocable::CreerService<TServiceActivationInstance>(
                               *FActivation->ListeProxies(), *this)
                               .get());
      try {
        FActivation->SetActif(true);
      } catch (const std::exception&) {
        // Later copies end all the same; they only cannot bring this one to the front.
      }
    }
    return true;
  }
  if (AMessage) {
    std::string texte =
        AMaximum == 1 ? ChaineRessource(kRSUneSeuleFois) : ChaineRessource(kRSPlusieursFois);
    if (const size_t place = texte.find("%d"); place != std::string::npos)
      texte.replace(place, 2, std::to_string(AMaximum));
    MessageInformation(texte);
  }
  if (ADiffusion) Diffuser();
  return false;
}

void TFournisseurNomUniqueApplication::Diffuser() {
  // The running copy may be starting still: its pipe is tried again until the wait ends.
  const auto limite =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(KAttenteActivationMs);
  do {
    try {
      TRef<IInterlocuteurLocalServiceCommunication> client =
          CreerInterlocuteurLocalServiceCommunication(
              0, CreerPointDAttacheClientTube(NomTubeActivation(1)), KTypeClientActivation);
      struct TFin {
        TRef<IInterlocuteurLocalServiceCommunication>& FClient;
        ~TFin() {
          try {
            FClient->SetActif(false);
          } catch (const std::exception&) {
          }
          FClient->ListeProxies()->Vider();
        }
      } fin{client};
      client->SetActif(true);
      Attendre([&] { return !client->TableauInterlocuteurs().empty(); }, limite);
      if (client->TableauInterlocuteurs().empty()) return;
      if (const TRef<IActivationInstance> activation =
              client->TableauInterlocuteurs()
                  .front()
                  ->ListeProxies()
                  ->GetProxyParInterface<IActivationInstance>())
        activation->Activer(Session());
      return;
    } catch (const std::exception&) {
      // Not listening yet, or gone: this copy ends silently all the same.
    }
    Attendre([] { return false; },
             std::min(limite, std::chrono::steady_clock::now() + std::chrono::milliseconds(50)));
  } while (std::chrono::steady_clock::now() < limite);
}

void TFournisseurNomUniqueApplication::SurActivation(const std::string& ASession) {
  if (FSurActivation) FSurActivation(ASession);
}

TRef<IFournisseurNomUniqueApplication> FournisseurNomUniqueApplication() {
  return TSingletonDictionnaireExtensions::Extension<IFournisseurNomUniqueApplication>();
}

void EnregistrerFournisseurNomUniqueApplication() {
  TRegistreInterfacesInvocables::Enregistrer(IActivationInstance::Table());
}

}  // namespace calvane
