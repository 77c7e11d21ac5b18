#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"

#include <cstring>
#include <typeinfo>

#include "foundation/invocation/InvocateurLocal.h"
#include "foundation/invocation/SerialisateurParametreRaw.h"
#include "foundation/invocation/SerialisateurSelonAppel.h"
#include "foundation/invocation/SerialisateursParametres.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/serialisation/BinaryFormatter.h"

namespace calvane {

namespace {

// Marks a kept resource as in use for the life of a call.
class TOccupation {
 public:
  explicit TOccupation(bool& AOccupe) : FOccupe(AOccupe), FPrise(!AOccupe) { FOccupe = true; }
  ~TOccupation() {
    if (FPrise) FOccupe = false;
  }
  TOccupation(const TOccupation&) = delete;
  TOccupation& operator=(const TOccupation&) = delete;
  // True when the resource was free at the start of the call.
  bool Prise() const { return FPrise; }

 private:
  bool& FOccupe;
  bool FPrise;
};

}  // namespace

// The containers of an incoming call of one method and their values' addresses.
struct TProxyGeneriqueServiceInvocable::TCadreExecution {
  std::vector<std::unique_ptr<TConteneurParametre>> Conteneurs;
  std::vector<void*> Adresses;
};

namespace {

// Gives the values of a call's containers back to their empty state whatever
// happens, and the frame back to its method for the next call (or destroys it
// when the method got another meanwhile).
template <class TCadre>
struct TLiberationCadre {
  TInfoMethodeServiceInvocable& Methode;
  std::unique_ptr<TCadre>& Place;
  std::unique_ptr<TCadre> Cadre;

  ~TLiberationCadre() {
    for (size_t i = 0; i < Cadre->Conteneurs.size(); ++i) {
      TInfoParametreServiceInvocable* p = Methode.GetIEmeInfoParametre(static_cast<int32_t>(i));
      p->ReinitialiserMemoireEx(Cadre->Adresses[i], !p->FNePasLibererLaValeur);
    }
    if (!Place) Place = std::move(Cadre);
  }
};

}  // namespace

TConcentrateurServiceInvocable::TConcentrateurServiceInvocable(
    TProxyGeneriqueServiceInvocable& AProxy)
    : FProxy(AProxy) {
  FRetientSesAppels = true;
  SetEmetteur(&AProxy.FEmetteur);
}

[[gnu::always_inline]] inline const TProxyGeneriqueServiceInvocable::TPlanDirect*
TProxyGeneriqueServiceInvocable::PlanCompileVerifie(int32_t AIndice) const {
  if (!FCible || !FImplementation || FImplementation.get() != FImplementationCible ||
      static_cast<size_t>(AIndice) >= FPlans.size())
    return nullptr;
  const TPlanDirect& plan = FPlans[static_cast<size_t>(AIndice)];
  return plan.VerifieContreTable && plan.Direct && plan.Appel ? &plan : nullptr;
}

[[gnu::always_inline]] inline bool TProxyGeneriqueServiceInvocable::PretPourAppelDirect(
    int32_t AIndice, const TAppelDirectTable& AAppel) const {
  const TPlanDirect* plan = PlanCompileVerifie(AIndice);
  return plan && plan->Appel == &AAppel && AAppel.Relayer && !FAgrege;
}

[[gnu::always_inline]] inline void TProxyGeneriqueServiceInvocable::ExecuterDirectLocal(
    int32_t AIndice, const TCadreAppel& ACadre) {
  // Counted for the call: the call may remove this proxy from its list, or
  // replace its implementation (both kept then until the call returns).
  const TExecutionsChaudes::TEnCours enCours(FExecutionsChaudes);
  const TPlanDirect& plan = FPlans[static_cast<size_t>(AIndice)];
  try {
    plan.Appel->Relayer(FCible, ACadre);
  } catch (const std::exception& e) {
    TInvocateurLocal::RelancerCommeSurUnLien(e);
  }
}

[[gnu::always_inline]] inline bool TProxyGeneriqueServiceInvocable::AppelerLocalDirect(
    int32_t AIndice, const TCadreAppel& ACadre) {
  if (!FInvocateurLocal || static_cast<size_t>(AIndice) >= FPlans.size()) return false;
  const TPlanDirect& plan = FPlans[static_cast<size_t>(AIndice)];
  if (!plan.EnvoiDirect || ACadre.Nombre != plan.Nombre) return false;
  const TInvocateurLocal& invocateur = *FInvocateurLocal;
  if (invocateur.AvecDonneesAnnexes()) return false;
  const TListeProxiesServicesInvocables& liste = invocateur.Cible();
  TProxyGeneriqueServiceInvocable* serveur = FServeurLocal;
  if (!serveur || FVersionServeurLocal != liste.Version()) [[unlikely]] {
    FServeurLocal = nullptr;
    serveur = DeProxy(liste.ProxyTrouve(FGuidService));
    if (!serveur) return false;
    FServeurLocal = serveur;
    FVersionServeurLocal = liste.Version();
  }
  if (!serveur->PretPourAppelDirect(AIndice, *plan.Appel)) return false;
  // The same bytes as the general path, written and read by the code compiled
  // for the method on both sides (the one table of this process).
  serveur->ExecuterDirectLocal(AIndice, ACadre);
  return true;
}

void TConcentrateurServiceInvocable::Invoquer(int32_t AIndice, const TCadreAppel& ACadre) {
  if (FProxy.AppelerLocalDirect(AIndice, ACadre)) return;
  // The concentrator counts through the proxy, which the call may let go. The
  // proxy's class is final: its count is reached without a virtual call.
  const TRef<TProxyGeneriqueServiceInvocable> garde(&FProxy);
  if (FProxy.AppelerDirectChaud(AIndice, ACadre)) [[likely]]
    return;
  FProxy.AppelerADistance(AIndice, ACadre);
}

TProxyGeneriqueServiceInvocable::TProxyGeneriqueServiceInvocable()
    : FConcentrateur(CreerPossede<TConcentrateurServiceInvocable>(*this)) {
  FConcentrateur->SetConteneur(static_cast<IInterface*>(static_cast<IProxyServiceInvocable*>(this)),
                               true);
}

TProxyGeneriqueServiceInvocable::TProxyGeneriqueServiceInvocable(
    TRef<IInfoServiceInvocable> ADescription, bool AAsynchronePossible, int32_t ATypesDeClient)
    : TProxyGeneriqueServiceInvocable() {
  FGuidService = ADescription->GetGuidService();
  FAsynchronePossible = AAsynchronePossible;
  FTypesDeClient = ATypesDeClient;
  Initialiser(std::move(ADescription));
}

TProxyGeneriqueServiceInvocable::~TProxyGeneriqueServiceInvocable() {
  FConcentrateur.reset();
}

void TProxyGeneriqueServiceInvocable::Initialiser(TRef<IInfoServiceInvocable> ADescription) {
  FDescription = std::move(ADescription);
  FInfo = dynamic_cast<TInfoServiceInvocable*>(FDescription.get());
  for (auto& cadre : FCadres) cadre.reset();  // made from the former description
  FPlans.clear();
  FEmetteur.ViderEnvois(0);
  FExecutionsChaudes.Vider();
  if (const TTableServiceInvocable* table = FDescription->GetTable())
    LierTypesNatifs(*FDescription, *table);
  FConcentrateur->Initialiser(FDescription);
}

bool TProxyGeneriqueServiceInvocable::TrouverInterface(const TGUID& AIid, void** AObj) {
  if (TProxyServiceInvocable::TrouverInterface(AIid, AObj)) return true;
  if (AIid == IAvecInfoServiceInvocable::IID) {
    *AObj = static_cast<IAvecInfoServiceInvocable*>(this);
    _AddRef();
    return true;
  }
  if (AIid == FGuidService) {
    if (void* entrees = FConcentrateur->InterfaceConcentreeTypee()) {
      *AObj = entrees;
      _AddRef();
      return true;
    }
  }
  return false;
}

void TProxyGeneriqueServiceInvocable::SetInvocateur(TRef<IInvocateurService> AInvocateur) {
  TProxyServiceInvocable::SetInvocateur(std::move(AInvocateur));
  FInvocateurLocal = TInvocateurLocal::De(FInvocateur.get());
  FServeurLocal = nullptr;
  RecalculerEnvoisParEntrees();
}

void TProxyGeneriqueServiceInvocable::RecalculerEnvoisParEntrees() {
  FEmetteur.FInvocateur = FInvocateur.get();
  FEmetteur.ViderEnvois(FPlans.size());
  for (size_t i = 0; i < FPlans.size(); ++i)
    if (FPlans[i].EnvoiDirect) NoterEnvoiDirect(static_cast<int32_t>(i));
}

void TProxyGeneriqueServiceInvocable::NoterEnvoiDirect(int32_t AIndice) {
  const TPlanDirect& plan = FPlans[static_cast<size_t>(AIndice)];
  FEmetteur.FAsynchrone = FAsynchronePossible;
  FEmetteur.NoterEnvoi(static_cast<size_t>(AIndice), EnvoiParEntrees(), plan.Autorisations);
}

void TProxyGeneriqueServiceInvocable::SetImplementation(TRef<IInterface> AImplementation) {
  if (FExecutionsChaudes.FAppels > 0) {
    // A direct call runs on the former one: held until it returns.
    FImplementationsRetenues.push_back(FImplementation);
    FImplementationsRetenues.push_back(FCibleTenue);
    FExecutionsChaudes.FSuiteDifferee = true;
  }
  TProxyServiceInvocable::SetImplementation(std::move(AImplementation));
  FExecutionsChaudes.Vider();
  FCibleTenue.Reset();
  FImplementationCible = nullptr;
  FCible = nullptr;
}

bool TProxyGeneriqueServiceInvocable::SetConteneur(IInterface* AConteneur,
                                                   bool ADeleguerInterrogation) {
  if (!TProxyServiceInvocable::SetConteneur(AConteneur, ADeleguerInterrogation)) return false;
  FAgrege = true;
  FExecutionsChaudes.Vider();
  RecalculerEnvoisParEntrees();
  return true;
}

[[gnu::noinline, gnu::cold]] int32_t TProxyGeneriqueServiceInvocable::DiffererLiberation() {
  // The last reference, let go by a call of this proxy while it runs: the
  // call keeps it until it returns.
  FLiberationDifferee = true;
  FEmetteur.FSuiteDifferee = true;
  FExecutionsChaudes.FSuiteDifferee = true;
  return 0;
}

[[gnu::noinline, gnu::cold]] void TProxyGeneriqueServiceInvocable::TerminerAppels() {
  // A direct call still runs on the implementations replaced meanwhile.
  if (FExecutionsChaudes.FAppels > 0) return;
  std::vector<TRef<IInterface>> retenues;
  retenues.swap(FImplementationsRetenues);
  // The last release waits for a call sent by the entries as well.
  const bool liberer = FLiberationDifferee && !FEmetteur.FOccupe;
  if (liberer) FLiberationDifferee = false;
  FEmetteur.FSuiteDifferee = FLiberationDifferee;
  FExecutionsChaudes.FSuiteDifferee = FLiberationDifferee;
  if (!liberer) return;  // the implementations go last: this proxy may go with them
  retenues.clear();
  TObjetInterfacable::_Release();
}

void TEmetteurDirect::TerminerAppels() {
  FProxy.TerminerAppels();
}

void TExecutionsChaudes::TerminerAppels() {
  FProxy.TerminerAppels();
}

void* TProxyGeneriqueServiceInvocable::CibleImplementation(const TTableServiceInvocable& ATable) {
  if (FImplementation.get() == FImplementationCible && FCible) return FCible;
  FCibleTenue.Reset();
  FImplementationCible = nullptr;
  FCible = nullptr;
  // Their warm executions ran on the interface pointer let go.
  FExecutionsChaudes.Vider();
  void* cible = nullptr;
  if (FImplementation->QueryInterface(FGuidService, &cible) != S_OK_ || !cible)
    throw EIntfCastError("Interface non supportée");
  // Held as long as it is kept: the interface may be an object of its own.
  FCibleTenue = TRef<IInterface>::Adopter(ATable.VersIInterface(cible));
  FImplementationCible = FImplementation.get();
  FCible = cible;
  return cible;
}

namespace {

[[noreturn, gnu::cold]] void RefuserMethodeNonConforme(const TInfoMethodeServiceInvocable& AMethode,
                                                       const TGUID& AGuidService) {
  throw Exception("La méthode " + AMethode.FNom + " de l'interface " + AGuidService.Texte() +
                  " ne correspond pas à sa déclaration dans ce programme");
}

}  // namespace

TInfoMethodeServiceInvocable& TProxyGeneriqueServiceInvocable::MethodeDecrite(int32_t AIndice) {
  if (!FDescription || AIndice < 3 || AIndice >= NombreMethodesDecrites())
    detail::MethodeInconnue(FGuidService, AIndice);
  if (FInfo) return *FInfo->FMethodes[static_cast<size_t>(AIndice)];
  return *FDescription->GetInfoMethodeDIndice(AIndice);
}

[[gnu::always_inline]] inline TInfoMethodeServiceInvocable&
TProxyGeneriqueServiceInvocable::MethodeConformeDIndice(int32_t AIndice,
                                                        const TTableServiceInvocable* ATable) {
  TInfoMethodeServiceInvocable& methode = Methode(AIndice);
  // A description from a peer whose method differs from the local declaration
  // would read or write outside the call's values: refused before any is touched.
  // With the table at hand the check is made again, not taken from the mark.
  const bool conforme =
      ATable ? static_cast<size_t>(AIndice) < ATable->Methodes.size() &&
                   MethodeConforme(methode, ATable->Methodes[static_cast<size_t>(AIndice)])
             : methode.FConforme;
  if (!conforme) [[unlikely]]
    RefuserMethodeNonConforme(methode, FGuidService);
  return methode;
}

namespace {

// A value of a direct plan at the stream's position; the caller has checked
// that the stream holds it.
// Copies the bytes of a plain value; the common sizes as one move.
inline void CopierValeurDirecte(void* ADestination, const void* ASource, size_t ATaille) {
  switch (ATaille) {
    case 1:
      std::memcpy(ADestination, ASource, 1);
      break;
    case 2:
      std::memcpy(ADestination, ASource, 2);
      break;
    case 4:
      std::memcpy(ADestination, ASource, 4);
      break;
    case 8:
      std::memcpy(ADestination, ASource, 8);
      break;
    case 16:
      std::memcpy(ADestination, ASource, 16);
      break;
    default:
      std::memcpy(ADestination, ASource, ATaille);
  }
}

// A value of a direct plan from its bytes; the caller has checked that they
// are there. Returns the bytes that follow.
template <class TParametre>
const uint8_t* LireValeurDirecte(const uint8_t* AOctets, const TParametre& AParametre,
                                 void* AValeur) {
  if (AParametre.Booleen)
    *static_cast<bool*>(AValeur) = *AOctets != 0;
  else
    CopierValeurDirecte(AValeur, AOctets, AParametre.Taille);
  return AOctets + AParametre.Taille;
}

}  // namespace

TProxyGeneriqueServiceInvocable::TPlanDirect& TProxyGeneriqueServiceInvocable::CalculerPlanDirect(
    int32_t AIndice, const TInfoMethodeServiceInvocable& AMethode) {
  // Sized once for every method (the index is one of the description's), so
  // that a nested call never moves the plans.
  if (static_cast<size_t>(AIndice) >= FPlans.size()) {
    FPlans.resize(static_cast<size_t>(NombreMethodesDecrites()));
    FEmetteur.AgrandirEnvois(FPlans.size());
  }
  TPlanDirect& plan = FPlans[static_cast<size_t>(AIndice)];
  if (plan.Calcule) return plan;
  plan.Calcule = true;
  plan.SelonAppel = MethodeSelonAppel(AMethode);
  const int32_t nombre = AMethode.GetNombreParametres();
  if (nombre < 0 || static_cast<size_t>(nombre) > kParametresDirects) return plan;
  TPlanDirect direct = plan;
  direct.Nombre = static_cast<uint8_t>(nombre);
  for (int32_t i = 0; i < nombre; ++i) {
    const TInfoParametreServiceInvocable& p = *AMethode.GetIEmeInfoParametre(i);
    const auto* brut = dynamic_cast<const TSerialisateurParametreRaw*>(p.FSerialisateur.get());
    if (!brut || typeid(*brut) != typeid(TSerialisateurParametreRaw)) return plan;
    const TTypeParametre* type = brut->TypeNatif();
    if (!type || brut->FTaille <= 0 || static_cast<size_t>(brut->FTaille) > kTailleDirecte ||
        type->TailleNative != static_cast<size_t>(brut->FTaille))
      return plan;
    switch (type->Genre) {
      case TypeGenreParametre::Ordinal:
      case TypeGenreParametre::Flottant:
      case TypeGenreParametre::Int64:
      case TypeGenreParametre::Guid:
        break;
      default:
        return plan;  // sets are padded and checked, records have their own layout
    }
    TParametreDirect& d = direct.Parametres[static_cast<size_t>(i)];
    d.Taille = static_cast<uint8_t>(brut->FTaille);
    d.Entrant = p.FModes.Contient(mpEntrant);
    d.Sortant = p.FModes.Contient(mpSortant);
    d.Booleen = type->Booleen && brut->FTaille == 1;
    if (d.Entrant) direct.TailleEntrante += d.Taille;
    if (d.Sortant) direct.TailleSortante += d.Taille;
  }
  direct.Direct = true;
  direct.Appel = AppelCompile(direct, AIndice);
  plan = direct;
  return plan;
}

const TAppelDirectTable* TProxyGeneriqueServiceInvocable::AppelCompile(const TPlanDirect& APlan,
                                                                       int32_t AIndice) {
  const TTableServiceInvocable* table = FDescription->GetTable();
  if (!table || static_cast<size_t>(AIndice) >= table->Methodes.size()) return nullptr;
  const TAppelDirectTable& appel = table->Methodes[static_cast<size_t>(AIndice)].Direct;
  if (!appel.Emballer || appel.Nombre != APlan.Nombre) return nullptr;
  for (size_t i = 0; i < APlan.Nombre; ++i) {
    const TParametreDirect& d = APlan.Parametres[i];
    const bool resultat = appel.AvecResultat && i == 0;
    if (d.Taille != appel.Tailles[i] || d.Booleen != appel.Booleens[i] || d.Entrant == resultat ||
        d.Sortant != resultat)
      return nullptr;
  }
  return &appel;
}

[[gnu::noinline]] void TProxyGeneriqueServiceInvocable::AppelerADistance(
    int32_t AIndice, const TCadreAppel& ACadre) {
  TInfoMethodeServiceInvocable& methode = MethodeConformeDIndice(AIndice);
  if (ACadre.Nombre != static_cast<size_t>(methode.GetNombreParametres()))
    detail::MethodeInconnue(FGuidService, AIndice);
  TPlanDirect& plan = PlanDirect(AIndice, methode);
  // The method matches its declaration (checked above, against the same
  // description as the plan): its next calls may go straight.
  plan.Autorisations = methode.FAutorisationsSpeciales;
  if (plan.Appel && plan.Nombre == ACadre.Nombre) {
    plan.EnvoiDirect = true;
    NoterEnvoiDirect(AIndice);
  }
  if (plan.Direct) [[likely]] {
    AppelerDirect(AIndice, plan, ACadre);
    return;
  }
  AppelerParSerialisateurs(AIndice, methode, plan, ACadre);
}

[[gnu::noinline]] void TProxyGeneriqueServiceInvocable::AppelerParSerialisateurs(
    int32_t AIndice, TInfoMethodeServiceInvocable& AMethode, const TPlanDirect& APlan,
    const TCadreAppel& ACadre) {
  // The kept stream, unless a nested call holds it.
  TOccupation occupation(FEmetteur.FOccupe);
  TMemoryStream fluxLocal;
  TMemoryStream& flux = occupation.Prise() ? FFluxAppel : fluxLocal;
  flux.Clear();
  const TRef<IContexteSerialisation> contexte =
      FInvocateur ? FInvocateur->GetContexteSerialisation() : nullptr;
  {
    TBinaryFormatter formateur(flux);
    formateur.SetContexte(contexte);
    if (APlan.SelonAppel) PreparerSerialisateursSelonAppel(AMethode, ACadre);
    for (int32_t i = 0; i < AMethode.GetNombreParametres(); ++i) {
      TInfoParametreServiceInvocable* p = AMethode.GetIEmeInfoParametre(i);
      if (p->FModes.Contient(mpEntrant))
        p->FSerialisateur->EcrireValeur(ACadre[static_cast<size_t>(i)], formateur, false);
    }
  }
  // The bytes go with the call and their memory comes back with the result.
  TOctets octets = flux.Extraire();
  Envoyer(AIndice, AMethode.FAutorisationsSpeciales, octets);
  flux.Adopter(std::move(octets));
  if (FAsynchronePossible && flux.Size() == 0) return;
  LireRetour(AMethode, ACadre, flux, contexte);
}

[[gnu::always_inline]] inline void TProxyGeneriqueServiceInvocable::Envoyer(int32_t AIndice,
                                                                            uint32_t AAutorisations,
                                                                            TOctets& AOctets) {
  if (FInvocateurLocal) {
    FInvocateurLocal->InvoquerEnPlace(FGuidService, AIndice, AOctets);
    return;
  }
  if (!FInvocateur) [[unlikely]] {
    AOctets = InvoquerParInvocateur(AIndice, std::move(AOctets), AAutorisations);
    return;
  }
  FInvocateur->InvoquerServiceEnPlace(FGuidService, AIndice, AOctets, FAsynchronePossible,
                                      AAutorisations);
}

[[gnu::always_inline]] inline bool TProxyGeneriqueServiceInvocable::AppelerDirectChaud(
    int32_t AIndice, const TCadreAppel& ACadre) {
  if (static_cast<size_t>(AIndice) >= FPlans.size()) return false;
  const TPlanDirect& plan = FPlans[static_cast<size_t>(AIndice)];
  if (!plan.EnvoiDirect || ACadre.Nombre != plan.Nombre) return false;
  AppelerDirect(AIndice, plan, ACadre);
  return true;
}

[[gnu::always_inline]] inline void TProxyGeneriqueServiceInvocable::AppelerDirect(
    int32_t AIndice, const TPlanDirect& APlan, const TCadreAppel& ACadre) {
  // The kept bytes, unless a nested call holds them.
  if (FEmetteur.FOccupe) [[unlikely]] {
    AppelerDirectImbrique(AIndice, APlan, ACadre);
    return;
  }
  TOccupation occupation(FEmetteur.FOccupe);
  AppelerDirectSur(AIndice, APlan, ACadre, FEmetteur.FOctets);
}

[[gnu::noinline]] void TProxyGeneriqueServiceInvocable::AppelerDirectImbrique(
    int32_t AIndice, const TPlanDirect& APlan, const TCadreAppel& ACadre) {
  TOctets octets;
  AppelerDirectSur(AIndice, APlan, ACadre, octets);
}

[[gnu::always_inline]] inline void TProxyGeneriqueServiceInvocable::AppelerDirectSur(
    int32_t AIndice, const TPlanDirect& APlan, const TCadreAppel& ACadre, TOctets& AOctets) {
  if (APlan.Appel) {
    APlan.Appel->Emballer(ACadre, AOctets);
  } else {
    AOctets.resize(static_cast<size_t>(APlan.TailleEntrante));
    uint8_t* ecrit = AOctets.data();
    for (size_t i = 0; i < APlan.Nombre; ++i) {
      const TParametreDirect& d = APlan.Parametres[i];
      if (!d.Entrant) continue;
      CopierValeurDirecte(ecrit, ACadre[i], d.Taille);
      ecrit += d.Taille;
    }
  }
  Envoyer(AIndice, APlan.Autorisations, AOctets);
  if (FAsynchronePossible && AOctets.empty()) return;

  if (AOctets.size() >= static_cast<size_t>(APlan.TailleSortante)) {
    if (APlan.Appel) {
      APlan.Appel->Deballer(AOctets.data(), ACadre);
      return;
    }
    const uint8_t* lu = AOctets.data();
    for (size_t i = APlan.Nombre; i-- > 0;) {
      const TParametreDirect& d = APlan.Parametres[i];
      if (d.Sortant) lu = LireValeurDirecte(lu, d, ACadre[i]);
    }
    return;
  }
  LireRetourCourt(Methode(AIndice), ACadre, AOctets);
}

void TEmetteurDirect::LireResultatCourt(int32_t AIndice, void* AResultat) {
  FProxy.LireResultatCourt(AIndice, AResultat, FOctets);
}

[[gnu::noinline, gnu::cold]] void TProxyGeneriqueServiceInvocable::LireResultatCourt(
    int32_t AIndice, void* AResultat, TOctets& AOctets) {
  // The frame of a compiled call's values, of which only the result comes back.
  void* adresses[kParametresDirects] = {AResultat};
  LireRetourCourt(Methode(AIndice),
                  TCadreAppel{adresses, FPlans[static_cast<size_t>(AIndice)].Nombre}, AOctets);
}

[[gnu::noinline, gnu::cold]] void TProxyGeneriqueServiceInvocable::LireRetourCourt(
    TInfoMethodeServiceInvocable& AMethode, const TCadreAppel& ACadre, TOctets& AOctets) {
  // Read through the serialisers, which raise as they do.
  TMemoryStream flux;
  flux.Adopter(std::move(AOctets));
  LireRetour(AMethode, ACadre, flux,
             FInvocateur ? FInvocateur->GetContexteSerialisation() : nullptr);
}

void TProxyGeneriqueServiceInvocable::LireRetour(TInfoMethodeServiceInvocable& AMethode,
                                                 const TCadreAppel& ACadre, TMemoryStream& AFlux,
                                                 const TRef<IContexteSerialisation>& AContexte) {
  TBinaryFormatter formateur(AFlux);
  formateur.SetContexte(AContexte);
  for (int32_t i = AMethode.GetNombreParametres() - 1; i >= 0; --i) {
    TInfoParametreServiceInvocable* p = AMethode.GetIEmeInfoParametre(i);
    if (p->FModes.Contient(mpSortant))
      p->FSerialisateur->LireValeur(ACadre[static_cast<size_t>(i)], formateur, p->RetourSurPlace());
  }
}

TOctets TProxyGeneriqueServiceInvocable::Executer(int32_t AIndice,
                                                  const TRef<IContexteSerialisation>& AContexte,
                                                  TOctets AParametres) {
  ExecuterEnPlace(AIndice, AContexte, AParametres);
  return AParametres;
}

void TProxyGeneriqueServiceInvocable::ExecuterEnPlace(int32_t AIndice,
                                                      const TRef<IContexteSerialisation>& AContexte,
                                                      TOctets& AParametres) {
  if (!FExecutionsChaudes.Executer(AIndice, AParametres))
    ExecuterSelonTable(AIndice, AContexte, AParametres);
}

[[gnu::noinline]] void TListeProxiesServicesInvocables::InvoquerSelonProxy(
    const TGUID& AGuidService, int32_t AMethode, const TRef<IContexteSerialisation>& AContexte,
    TOctets& AOctets, const TOctets& ADonneesAnnexes) {
  IProxyServiceInvocable* trouve = ProxyTrouve(AGuidService);
  if (!trouve) [[unlikely]]
    RefuserServiceNonRecense(AGuidService);
  if (!FGestionDonneesAnnexes) {
    // A generic proxy answers in the parameters' bytes, and holds itself for
    // the call (which may remove it from the list) before anything else runs.
    // The proxy found is the last one found, whose generic form was found with
    // it.
    if (TProxyGeneriqueServiceInvocable* generique = FDernierGenerique) {
      if (!generique->FExecutionsChaudes.Executer(AMethode, AOctets))
        generique->ExecuterSelonTable(AMethode, AContexte, AOctets);
      return;
    }
  }
  InvoquerViaAutreProxy(*trouve, AMethode, AContexte, AOctets, ADonneesAnnexes);
}

[[gnu::noinline]] void TProxyGeneriqueServiceInvocable::ExecuterSelonTable(
    int32_t AIndice, const TRef<IContexteSerialisation>& AContexte, TOctets& AParametres) {
  const TRef<TProxyGeneriqueServiceInvocable> garde(this);
  if (!FImplementation) throw Exception("Aucune implémentation du service " + FGuidService.Texte());
  const TTableServiceInvocable* table = FInfo ? FInfo->TInfoServiceInvocable::GetTable()
                                              : (FDescription ? FDescription->GetTable() : nullptr);
  if (!table) throw Exception("Interface inconnue de ce programme : " + FGuidService.Texte());
  TInfoMethodeServiceInvocable& methode = Methode(AIndice);
  // The skeleton calls the local method with values of the description's
  // types: their count and each one's type (so its size) must be the
  // declaration's. Plans and kept frames are made after that check, against
  // the same description and table.
  TPlanDirect& plan = PlanDirect(AIndice, methode);
  if (!plan.VerifieContreTable) {
    MethodeConformeDIndice(AIndice, table);
    plan.VerifieContreTable = true;
  }
  // The implementation stays alive for the call, even if the call replaces it.
  const TRef<IInterface> implementation = FImplementation;
  void* cible = CibleImplementation(*table);

  if (plan.Direct && plan.Appel && plan.Appel->ExecuterSurOctets && !FAgrege) {
    // Its next calls on this implementation go straight, from the list.
    FExecutionsChaudes.Noter(
        static_cast<size_t>(AIndice), FPlans.size(),
        {plan.Appel->ExecuterSurOctets, cible, static_cast<size_t>(plan.TailleEntrante)});
  }
  if (plan.Direct && static_cast<int64_t>(AParametres.size()) >= plan.TailleEntrante) {
    if (plan.Appel) {
      plan.Appel->Executer(table->Executer, cible, AIndice, AParametres);
      return;
    }
    ExecuterParPlan(AIndice, plan, *table, cible, AParametres);
    return;
  }
  AParametres =
      ExecuterParConteneurs(AIndice, methode, *table, cible, AContexte, std::move(AParametres));
}

void TProxyGeneriqueServiceInvocable::ExecuterParPlan(int32_t AIndice, const TPlanDirect& APlan,
                                                      const TTableServiceInvocable& ATable,
                                                      void* ACible, TOctets& AOctets) {
  // The values on the stack, zero before the parameters that go are read.
  alignas(16) uint8_t valeurs[kParametresDirects][kTailleDirecte];
  void* adresses[kParametresDirects];
  const uint8_t* lu = AOctets.data();
  for (size_t i = 0; i < APlan.Nombre; ++i) {
    std::memset(valeurs[i], 0, kTailleDirecte);
    adresses[i] = valeurs[i];
    if (APlan.Parametres[i].Entrant) lu = LireValeurDirecte(lu, APlan.Parametres[i], valeurs[i]);
  }
  ATable.Executer(ACible, AIndice, TCadreAppel{adresses, APlan.Nombre});
  // The parameters are all read: their memory takes the result.
  AOctets.resize(static_cast<size_t>(APlan.TailleSortante));
  uint8_t* ecrit = AOctets.data();
  for (size_t i = APlan.Nombre; i-- > 0;) {
    const TParametreDirect& d = APlan.Parametres[i];
    if (!d.Sortant) continue;
    CopierValeurDirecte(ecrit, valeurs[i], d.Taille);
    ecrit += d.Taille;
  }
}

TOctets TProxyGeneriqueServiceInvocable::ExecuterParConteneurs(
    int32_t AIndice, TInfoMethodeServiceInvocable& AMethode, const TTableServiceInvocable& ATable,
    void* ACible, const TRef<IContexteSerialisation>& AContexte, TOctets AParametres) {
  // Sized once for every method, so that a nested call never moves the places.
  const auto nombreMethodes = static_cast<size_t>(NombreMethodesDecrites());
  if (FCadres.size() != nombreMethodes) FCadres.resize(nombreMethodes);
  std::unique_ptr<TCadreExecution>& place = FCadres[static_cast<size_t>(AIndice)];
  // The method's kept containers, or new ones when a nested call holds them.
  std::unique_ptr<TCadreExecution> nouveau;
  if (!place) {
    nouveau = std::make_unique<TCadreExecution>();
    const auto nombre = static_cast<size_t>(AMethode.GetNombreParametres());
    nouveau->Conteneurs.reserve(nombre);
    nouveau->Adresses.reserve(nombre);
    for (size_t i = 0; i < nombre; ++i) {
      nouveau->Conteneurs.push_back(
          AMethode.GetIEmeInfoParametre(static_cast<int32_t>(i))->CreerConteneurEx());
      nouveau->Adresses.push_back(nouveau->Conteneurs.back()->AdresseValeur());
    }
  }
  TLiberationCadre<TCadreExecution> liberation{AMethode, place,
                                               place ? std::move(place) : std::move(nouveau)};
  TCadreExecution& appel = *liberation.Cadre;

  TMemoryStream flux;
  flux.Adopter(std::move(AParametres));
  {
    TBinaryFormatter lecture(flux);
    lecture.SetContexte(AContexte);
    for (int32_t i = 0; i < AMethode.GetNombreParametres(); ++i) {
      TInfoParametreServiceInvocable* p = AMethode.GetIEmeInfoParametre(i);
      if (p->FModes.Contient(mpEntrant))
        p->FormateurVersConteneurEx(*appel.Conteneurs[static_cast<size_t>(i)], lecture, false);
    }
  }

  ATable.Executer(ACible, AIndice, TCadreAppel{appel.Adresses.data(), appel.Adresses.size()});

  // The parameters are all read: their memory takes the result.
  flux.Clear();
  TBinaryFormatter ecriture(flux);
  ecriture.SetContexte(AContexte);
  if (PlanDirect(AIndice, AMethode).SelonAppel)
    PreparerSerialisateursSelonAppel(AMethode,
                                     TCadreAppel{appel.Adresses.data(), appel.Adresses.size()});
  for (int32_t i = AMethode.GetNombreParametres() - 1; i >= 0; --i) {
    TInfoParametreServiceInvocable* p = AMethode.GetIEmeInfoParametre(i);
    if (p->FModes.Contient(mpSortant))
      p->ConteneurVersFormateurEx(*appel.Conteneurs[static_cast<size_t>(i)], ecriture,
                                  p->RetourSurPlace());
  }
  return flux.Extraire();
}

void TProxyGeneriqueServiceInvocable::Serialiser(IFormatter& AFormateur,
                                                 const TCustomFormatSerialisation& AFormat) {
  TProxyServiceInvocable::Serialiser(AFormateur, AFormat);
  FDescription->Serialiser(AFormateur, AFormat);
}

void TProxyGeneriqueServiceInvocable::Deserialiser(IFormatter& AFormateur,
                                                   const TCustomFormatSerialisation& AFormat) {
  TProxyServiceInvocable::Deserialiser(AFormateur, AFormat);
  TRef<TInfoServiceInvocable> description = Creer<TInfoServiceInvocable>();
  description->Deserialiser(AFormateur, AFormat);
  Initialiser(description);
}

void TProxyGeneriqueServiceInvocable::SerialiserPourTrace(IFormatter& AFormateur) {
  TProxyServiceInvocable::SerialiserPourTrace(AFormateur);
  if (FDescription) FDescription->SerialiserPourTrace(AFormateur);
}

}  // namespace calvane
