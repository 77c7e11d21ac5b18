#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"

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

void TProxyGeneriqueServiceInvocable::AppelerADistance(int32_t AIndice, const TCadreAppel& ACadre) {
  TInfoMethodeServiceInvocable& methode = MethodeConformeDIndice(AIndice);
  if (ACadre.Nombre != static_cast<size_t>(methode.GetNombreParametres()))
    detail::MethodeInconnue(FGuidService, AIndice);
  const TRef<IContexteSerialisation> contexte =
      FInvocateur ? FInvocateur->GetContexteSerialisation() : nullptr;

  // The kept stream, unless a nested call holds it.
  TOccupation occupation(FFluxAppelOccupe);
  TMemoryStream fluxLocal;
  TMemoryStream& flux = occupation.Prise() ? FFluxAppel : fluxLocal;
  flux.Clear();
  {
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
  if (!place) MethodeConformeDIndice(AIndice, table);
  void* cible = nullptr;
  if (FImplementation->QueryInterface(FGuidService, &cible) != S_OK_ || !cible)
    throw EIntfCastError("Interface non supportée");
  const TRef<IInterface> garde = TRef<IInterface>::Adopter(table->VersIInterface(cible));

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
