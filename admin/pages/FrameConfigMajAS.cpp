/*
 * Reaches an administered server's update service through the proxy FGestion hands out, fetched
 * anew for each operation. Settings, connected flag and best version are answered from fields that
 * Actualiser fills, so reading them costs no call. The remaining questions and orders go through
 * Service(), which aborts without a connection. The frame registers the client for refreshes,
 * fills its fields once, then builds the graphical client on top and binds to it.
 */
#include "admin/pages/FrameConfigMajAS.h"

#include <QGuiApplication>

#include "admin/serveurs/GestionServeurAdministre.h"
#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane {

TRef<IServiceASConfigMaj> TClientBasNiveauSvcMajAS::Service() {
  TRef<IServiceASConfigMaj> service = FGestion.Proxy<IServiceASConfigMaj>();
  if (!service) throw EAbort("La connexion avec le service de mise à jour n'est pas établie.");
  return service;
}

// The answer lands in locals and reaches the fields once the call has returned, so a call failing
// halfway cannot mix new settings with an old version.
void TClientBasNiveauSvcMajAS::Actualiser() {
  const TRef<IServiceASConfigMaj> service = FGestion.Proxy<IServiceASConfigMaj>();
  if (!service) return;
  TypeParamClientSvcMaj parametres;
  bool connecte = false;
  TypeVersion meilleure;
  try {
    service->GetInformations(parametres, connecte, meilleure);
  } catch (const std::exception&) {
    // The caches keep the last values; the next refresh tries again.
    return;
  }
  FParam = parametres;
  FConnecte = connecte;
  FMeilleureVersion = meilleure;
}

TRef<IInformationApplication> TClientBasNiveauSvcMajAS::GetInformationApplication() {
  return FGestion.InformationApplication();
}

// The server comes first: if the call throws, the exception reaches the caller and FParam still
// holds the previous settings. Without a connection the new settings are dropped and GetParam goes
// on returning the old ones. SetMeilleureVersion follows the same order.
void TClientBasNiveauSvcMajAS::SetParam(const TypeParamClientSvcMaj& AParam) {
  const TRef<IServiceASConfigMaj> service = FGestion.Proxy<IServiceASConfigMaj>();
  if (!service) return;
  service->SetParam(AParam);
  FParam = AParam;
}

void TClientBasNiveauSvcMajAS::SetMeilleureVersion(const TypeVersion& AVersion) {
  const TRef<IServiceASConfigMaj> service = FGestion.Proxy<IServiceASConfigMaj>();
  if (!service) return;
  service->SetMeilleureVersion(AVersion);
  FMeilleureVersion = AVersion;
}

TypeVersion TClientBasNiveauSvcMajAS::ChercherDerniereVersion(bool AForcerInterrogation) {
  TypeVersion version;
  Service()->ChercherDerniereVersionEx(AForcerInterrogation, version);
  return version;
}

bool TClientBasNiveauSvcMajAS::VersionDisponible(const TypeVersion& AVersion) {
  return Service()->VersionDisponible(AVersion);
}

void TClientBasNiveauSvcMajAS::TelechargerVersion(const TypeVersion& AVersion) {
  Service()->TelechargerVersion(AVersion);
}

int32_t TClientBasNiveauSvcMajAS::NombreAutresClientsDeMemeExecutable() {
  return Service()->NombreAutresClientsDeMemeExecutable();
}

void TClientBasNiveauSvcMajAS::InstallerVersion(const TypeVersion& AVersion) {
  Service()->InstallerVersion(AVersion);
}

bool TClientBasNiveauSvcMajAS::ServiceTelechargementAccessible() {
  return Service()->ServiceTelechargementAccessible();
}

bool TClientBasNiveauSvcMajAS::DroitDEcrireDans(const std::string& ACheminUnc) {
  return Service()->DroitDEcrireDans(ACheminUnc);
}

std::string TClientBasNiveauSvcMajAS::GetJournal(const std::string& ACategories,
                                                 int32_t AIndiceJournal) {
  return Service()->GetJournal(ACategories, AIndiceJournal);
}

// Unlike the operations using Service(), a missing connection makes this return at once instead of
// raising EAbort.
void TClientBasNiveauSvcMajAS::AttendreConnexionServiceMaj() {
  if (const TRef<IServiceASConfigMaj> service = FGestion.Proxy<IServiceASConfigMaj>())
    service->AttendreConnexionServiceMaj();
}

TFrameConfigMajAS::TFrameConfigMajAS(QWidget* AOwner, TGestionServeurAdministre& AGestion,
                                     Qt::KeyboardModifiers ATouches)
    : TFrameConfigMaj(AOwner, ATouches),
      FGestion(AGestion),
      FClientBasNiveau(::calvane::Creer<TClientBasNiveauSvcMajAS>(AGestion)) {
  setObjectName(QStringLiteral("FrameConfigMajAS"));
  FGestion.AjouterActualisable(TRef<IActualisable>(FClientBasNiveau.get()), false);
  // Filled before the graphical client exists, so its first reads find the server's values rather
  // than the defaults, provided the server answered.
  FClientBasNiveau->Actualiser();
  FClientGraphique = ::calvane::Creer<TClientSvcMajGraphique>(
      TRef<IClientBasNiveauSvcMaj>(FClientBasNiveau.get()), false);
  Lier(FClientGraphique);
}

TFrameConfigMajAS::~TFrameConfigMajAS() {
  // Members are destroyed after this body, so the client is still alive while it is taken off the
  // list.
  FGestion.EnleverActualisable(TRef<IActualisable>(FClientBasNiveau.get()), false);
}

QWidget* TInstanciateurConfigMajAS::CreerFrame(QWidget* AOwner) {
  if (Gestion == nullptr) return nullptr;
  // Asks for the keys held at this very moment, not those recorded with the last event processed.
  return TQSSkinFrame::Creer<TFrameConfigMajAS>(AOwner, *Gestion,
                                                QGuiApplication::queryKeyboardModifiers());
}

}  // namespace calvane
