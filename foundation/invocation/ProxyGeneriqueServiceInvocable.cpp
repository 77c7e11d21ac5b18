#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"

#include <cstring>
#include <typeinfo>

#include "foundation/invocation/SerialisateurParametreRaw.h"
#include "foundation/invocation/SerialisateursParametres.h"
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

void TConcentrateurServiceInvocable::Invoquer(int32_t AIndice, const TCadreAppel& ACadre) {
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
  for (auto& cadre : FCadres) cadre.reset();  // made from the former description
  FPlans.clear();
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

TInfoMethodeServiceInvocable& TProxyGeneriqueServiceInvocable::Methode(int32_t AIndice) {
  if (!FDescription || AIndice < 3 || AIndice >= FDescription->GetNombreMethodes())
    detail::MethodeInconnue(FGuidService, AIndice);
  return *FDescription->GetInfoMethodeDIndice(AIndice);
}

TInfoMethodeServiceInvocable& TProxyGeneriqueServiceInvocable::MethodeConformeDIndice(
    int32_t AIndice, const TTableServiceInvocable* ATable) {
  TInfoMethodeServiceInvocable& methode = Methode(AIndice);
  // A description from a peer whose method differs from the local declaration
  // would read or write outside the call's values: refused before any is touched.
  // With the table at hand the check is made again, not taken from the mark.
  const bool conforme =
      ATable ? static_cast<size_t>(AIndice) < ATable->Methodes.size() &&
                   MethodeConforme(methode, ATable->Methodes[static_cast<size_t>(AIndice)])
             : methode.FConforme;
  if (!conforme)
    throw Exception("La méthode " + methode.FNom + " de l'interface " + FGuidService.Texte() +
                    " ne correspond pas à sa déclaration dans ce programme");
  return methode;
}

namespace {

// A value of a direct plan at the stream's position; the caller has checked
// that the stream holds it.
template <class TParametre>
void LireValeurDirecte(TMemoryStream& AFlux, const TParametre& AParametre, void* AValeur) {
  if (!AParametre.Booleen) {
    AFlux.LireDirect(AValeur, AParametre.Taille);
    return;
  }
  uint8_t octet = 0;
  AFlux.LireDirect(&octet, 1);
  *static_cast<bool*>(AValeur) = octet != 0;
}

}  // namespace

TProxyGeneriqueServiceInvocable::TPlanDirect& TProxyGeneriqueServiceInvocable::PlanDirect(
    int32_t AIndice, const TInfoMethodeServiceInvocable& AMethode) {
  // Sized once for every method (the index is one of the description's), so
  // that a nested call never moves the plans.
  if (static_cast<size_t>(AIndice) >= FPlans.size())
    FPlans.resize(static_cast<size_t>(FDescription->GetNombreMethodes()));
  TPlanDirect& plan = FPlans[static_cast<size_t>(AIndice)];
  if (plan.Calcule) return plan;
  plan.Calcule = true;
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
  plan = direct;
  return plan;
}

void TProxyGeneriqueServiceInvocable::AppelerADistance(int32_t AIndice, const TCadreAppel& ACadre) {
  TInfoMethodeServiceInvocable& methode = MethodeConformeDIndice(AIndice);
  if (ACadre.Nombre != static_cast<size_t>(methode.GetNombreParametres()))
    detail::MethodeInconnue(FGuidService, AIndice);
  const TPlanDirect& plan = PlanDirect(AIndice, methode);

  // The kept stream, unless a nested call holds it.
  TOccupation occupation(FFluxAppelOccupe);
  TMemoryStream fluxLocal;
  TMemoryStream& flux = occupation.Prise() ? FFluxAppel : fluxLocal;
  flux.Clear();
  TRef<IContexteSerialisation> contexte;
  if (plan.Direct) {
    for (size_t i = 0; i < plan.Nombre; ++i)
      if (plan.Parametres[i].Entrant) flux.EcrireDirect(ACadre[i], plan.Parametres[i].Taille);
  } else {
    contexte = FInvocateur ? FInvocateur->GetContexteSerialisation() : nullptr;
    TBinaryFormatter formateur(flux);
    formateur.SetContexte(contexte);
    for (int32_t i = 0; i < methode.GetNombreParametres(); ++i) {
      TInfoParametreServiceInvocable* p = methode.GetIEmeInfoParametre(i);
      if (p->FModes.Contient(mpEntrant))
        p->FSerialisateur->EcrireValeur(ACadre[static_cast<size_t>(i)], formateur, false);
    }
  }
  // The bytes go with the call and their memory comes back with the result.
  flux.Adopter(InvoquerParInvocateur(AIndice, flux.Extraire(), methode.FAutorisationsSpeciales));
  if (FAsynchronePossible && flux.Size() == 0) return;

  if (plan.Direct && flux.Size() >= plan.TailleSortante) {
    for (size_t i = plan.Nombre; i-- > 0;) {
      const TParametreDirect& d = plan.Parametres[i];
      if (!d.Sortant) continue;
      LireValeurDirecte(flux, d, ACadre[i]);
    }
    return;
  }
  // A short result reads through the serialisers, which raise as they do.
  if (plan.Direct) contexte = FInvocateur ? FInvocateur->GetContexteSerialisation() : nullptr;
  TBinaryFormatter formateur(flux);
  formateur.SetContexte(contexte);
  for (int32_t i = methode.GetNombreParametres() - 1; i >= 0; --i) {
    TInfoParametreServiceInvocable* p = methode.GetIEmeInfoParametre(i);
    if (p->FModes.Contient(mpSortant))
      p->FSerialisateur->LireValeur(ACadre[static_cast<size_t>(i)], formateur, p->RetourSurPlace());
  }
}

TOctets TProxyGeneriqueServiceInvocable::Executer(int32_t AIndice,
                                                  const TRef<IContexteSerialisation>& AContexte,
                                                  TOctets AParametres) {
  if (!FImplementation) throw Exception("Aucune implémentation du service " + FGuidService.Texte());
  const TTableServiceInvocable* table = FDescription ? FDescription->GetTable() : nullptr;
  if (!table) throw Exception("Interface inconnue de ce programme : " + FGuidService.Texte());
  TInfoMethodeServiceInvocable& methode = Methode(AIndice);
  // Sized once for every method, so that a nested call never moves the places.
  const auto nombreMethodes = static_cast<size_t>(FDescription->GetNombreMethodes());
  if (FCadres.size() != nombreMethodes) FCadres.resize(nombreMethodes);
  std::unique_ptr<TCadreExecution>& place = FCadres[static_cast<size_t>(AIndice)];
  // The skeleton calls the local method with the containers' values: their
  // count and each one's type (so its size) must be the declaration's. A kept
  // frame was made after that check, against the same description and table.
  TPlanDirect& plan = PlanDirect(AIndice, methode);
  if (!place && !plan.VerifieContreTable) {
    MethodeConformeDIndice(AIndice, table);
    plan.VerifieContreTable = true;
  }
  void* cible = nullptr;
  if (FImplementation->QueryInterface(FGuidService, &cible) != S_OK_ || !cible)
    throw EIntfCastError("Interface non supportée");
  const TRef<IInterface> garde = TRef<IInterface>::Adopter(table->VersIInterface(cible));

  if (plan.Direct && static_cast<int64_t>(AParametres.size()) >= plan.TailleEntrante) {
    // The values on the stack, zero before the parameters that go are read.
    alignas(16) uint8_t valeurs[kParametresDirects][kTailleDirecte];
    void* adresses[kParametresDirects];
    TMemoryStream flux;
    flux.Adopter(std::move(AParametres));
    for (size_t i = 0; i < plan.Nombre; ++i) {
      std::memset(valeurs[i], 0, kTailleDirecte);
      adresses[i] = valeurs[i];
      if (plan.Parametres[i].Entrant) LireValeurDirecte(flux, plan.Parametres[i], valeurs[i]);
    }
    table->Executer(cible, AIndice, TCadreAppel{adresses, plan.Nombre});
    flux.Clear();
    for (size_t i = plan.Nombre; i-- > 0;)
      if (plan.Parametres[i].Sortant) flux.EcrireDirect(valeurs[i], plan.Parametres[i].Taille);
    return flux.Extraire();
  }

  // The method's kept containers, or new ones when a nested call holds them.
  std::unique_ptr<TCadreExecution> nouveau;
  if (!place) {
    nouveau = std::make_unique<TCadreExecution>();
    const auto nombre = static_cast<size_t>(methode.GetNombreParametres());
    nouveau->Conteneurs.reserve(nombre);
    nouveau->Adresses.reserve(nombre);
    for (size_t i = 0; i < nombre; ++i) {
      nouveau->Conteneurs.push_back(
          methode.GetIEmeInfoParametre(static_cast<int32_t>(i))->CreerConteneurEx());
      nouveau->Adresses.push_back(nouveau->Conteneurs.back()->AdresseValeur());
    }
  }
  TLiberationCadre<TCadreExecution> liberation{methode, place,
                                               place ? std::move(place) : std::move(nouveau)};
  TCadreExecution& appel = *liberation.Cadre;

  TMemoryStream flux;
  flux.Adopter(std::move(AParametres));
  {
    TBinaryFormatter lecture(flux);
    lecture.SetContexte(AContexte);
    for (int32_t i = 0; i < methode.GetNombreParametres(); ++i) {
      TInfoParametreServiceInvocable* p = methode.GetIEmeInfoParametre(i);
      if (p->FModes.Contient(mpEntrant))
        p->FormateurVersConteneurEx(*appel.Conteneurs[static_cast<size_t>(i)], lecture, false);
    }
  }

  table->Executer(cible, AIndice, TCadreAppel{appel.Adresses.data(), appel.Adresses.size()});

  // The parameters are all read: their memory takes the result.
  flux.Clear();
  TBinaryFormatter ecriture(flux);
  ecriture.SetContexte(AContexte);
  for (int32_t i = methode.GetNombreParametres() - 1; i >= 0; --i) {
    TInfoParametreServiceInvocable* p = methode.GetIEmeInfoParametre(i);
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
