#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"

#include "foundation/invocation/SerialisateursParametres.h"
#include "foundation/serialisation/BinaryFormatter.h"

namespace calvane {

namespace {

TOctets OctetsDe(const TMemoryStream& flux) {
  const std::string_view octets = flux.Octets();
  return TOctets(octets.begin(), octets.end());
}

std::string_view VueDe(const TOctets& octets) {
  return {reinterpret_cast<const char*>(octets.data()), octets.size()};
}

// The containers of one incoming call, destroyed whatever happens.
struct TConteneursAppel {
  TInfoMethodeServiceInvocable& Methode;
  std::vector<std::unique_ptr<TConteneurParametre>> Conteneurs;

  ~TConteneursAppel() {
    for (size_t i = 0; i < Conteneurs.size(); ++i) {
      TInfoParametreServiceInvocable* p = Methode.GetIEmeInfoParametre(static_cast<int32_t>(i));
      p->DetruireConteneurEx(std::move(Conteneurs[i]), !p->FNePasLibererLaValeur);
    }
  }
};

}  // namespace

void TConcentrateurServiceInvocable::Invoquer(int32_t indice, const TCadreAppel& cadre) {
  FProxy.AppelerADistance(indice, cadre);
}

TProxyGeneriqueServiceInvocable::TProxyGeneriqueServiceInvocable()
    : FConcentrateur(CreerPossede<TConcentrateurServiceInvocable>(*this)) {
  FConcentrateur->SetConteneur(static_cast<IInterface*>(static_cast<IProxyServiceInvocable*>(this)),
                               true);
}

TProxyGeneriqueServiceInvocable::TProxyGeneriqueServiceInvocable(
    TRef<IInfoServiceInvocable> description, bool asynchronePossible, int32_t typesDeClient)
    : TProxyGeneriqueServiceInvocable() {
  FGuidService = description->GetGuidService();
  FAsynchronePossible = asynchronePossible;
  FTypesDeClient = typesDeClient;
  Initialiser(std::move(description));
}

TProxyGeneriqueServiceInvocable::~TProxyGeneriqueServiceInvocable() {
  FConcentrateur.reset();
}

void TProxyGeneriqueServiceInvocable::Initialiser(TRef<IInfoServiceInvocable> description) {
  FDescription = std::move(description);
  if (const TTableServiceInvocable* table = FDescription->GetTable())
    LierTypesNatifs(*FDescription, *table);
  FConcentrateur->Initialiser(FDescription);
}

bool TProxyGeneriqueServiceInvocable::TrouverInterface(const TGUID& iid, void** obj) {
  if (TProxyServiceInvocable::TrouverInterface(iid, obj)) return true;
  if (iid == IAvecInfoServiceInvocable::IID) {
    *obj = static_cast<IAvecInfoServiceInvocable*>(this);
    _AddRef();
    return true;
  }
  if (iid == FGuidService) {
    if (void* entrees = FConcentrateur->InterfaceConcentreeTypee()) {
      *obj = entrees;
      _AddRef();
      return true;
    }
  }
  return false;
}

TInfoMethodeServiceInvocable& TProxyGeneriqueServiceInvocable::Methode(int32_t indice) {
  if (!FDescription || indice < 3 || indice >= FDescription->GetNombreMethodes())
    detail::MethodeInconnue(FGuidService, indice);
  return *FDescription->GetInfoMethodeDIndice(indice);
}

TInfoMethodeServiceInvocable& TProxyGeneriqueServiceInvocable::MethodeConformeDIndice(
    int32_t indice, const TTableServiceInvocable* table) {
  TInfoMethodeServiceInvocable& methode = Methode(indice);
  // A description from a peer whose method differs from the local declaration
  // would read or write outside the call's values: refused before any is touched.
  // With the table at hand the check is made again, not taken from the mark.
  const bool conforme =
      table ? static_cast<size_t>(indice) < table->Methodes.size() &&
                  MethodeConforme(methode, table->Methodes[static_cast<size_t>(indice)])
            : methode.FConforme;
  if (!conforme)
    throw Exception("La méthode " + methode.FNom + " de l'interface " + FGuidService.Texte() +
                    " ne correspond pas à sa déclaration dans ce programme");
  return methode;
}

void TProxyGeneriqueServiceInvocable::AppelerADistance(int32_t indice, const TCadreAppel& cadre) {
  TInfoMethodeServiceInvocable& methode = MethodeConformeDIndice(indice);
  if (cadre.Nombre != static_cast<size_t>(methode.GetNombreParametres()))
    detail::MethodeInconnue(FGuidService, indice);
  const TRef<IInterface> contexte = FInvocateur ? FInvocateur->GetContexteSerialisation() : nullptr;

  TMemoryStream fluxParametres;
  {
    TBinaryFormatter formateur(fluxParametres);
    formateur.SetContexte(contexte);
    for (int32_t i = 0; i < methode.GetNombreParametres(); ++i) {
      TInfoParametreServiceInvocable* p = methode.GetIEmeInfoParametre(i);
      if (p->FModes.Contient(mpEntrant))
        p->FSerialisateur->EcrireValeur(cadre[static_cast<size_t>(i)], formateur, false);
    }
  }
  const TOctets resultat =
      InvoquerParInvocateur(indice, OctetsDe(fluxParametres), methode.FAutorisationsSpeciales);
  if (FAsynchronePossible && resultat.empty()) return;

  TMemoryStream fluxResultat(VueDe(resultat));
  TBinaryFormatter formateur(fluxResultat);
  formateur.SetContexte(contexte);
  for (int32_t i = methode.GetNombreParametres() - 1; i >= 0; --i) {
    TInfoParametreServiceInvocable* p = methode.GetIEmeInfoParametre(i);
    if (p->FModes.Contient(mpSortant))
      p->FSerialisateur->LireValeur(cadre[static_cast<size_t>(i)], formateur, p->RetourSurPlace());
  }
}

TOctets TProxyGeneriqueServiceInvocable::Executer(int32_t indice, const TRef<IInterface>& contexte,
                                                  const TOctets& parametres) {
  if (!FImplementation) throw Exception("Aucune implémentation du service " + FGuidService.Texte());
  const TTableServiceInvocable* table = FDescription ? FDescription->GetTable() : nullptr;
  if (!table) throw Exception("Interface inconnue de ce programme : " + FGuidService.Texte());
  // The skeleton calls the local method with the containers' values: their
  // count and each one's type (so its size) must be the declaration's.
  TInfoMethodeServiceInvocable& methode = MethodeConformeDIndice(indice, table);
  void* cible = nullptr;
  if (FImplementation->QueryInterface(FGuidService, &cible) != S_OK_ || !cible)
    throw EIntfCastError("Interface non supportée");
  const TRef<IInterface> garde = TRef<IInterface>::Adopter(table->VersIInterface(cible));

  TConteneursAppel appel{methode, {}};
  std::vector<void*> adresses;
  for (int32_t i = 0; i < methode.GetNombreParametres(); ++i) {
    appel.Conteneurs.push_back(methode.GetIEmeInfoParametre(i)->CreerConteneurEx());
    adresses.push_back(appel.Conteneurs.back()->AdresseValeur());
  }

  TMemoryStream fluxParametres(VueDe(parametres));
  TBinaryFormatter lecture(fluxParametres);
  lecture.SetContexte(contexte);
  for (int32_t i = 0; i < methode.GetNombreParametres(); ++i) {
    TInfoParametreServiceInvocable* p = methode.GetIEmeInfoParametre(i);
    if (p->FModes.Contient(mpEntrant))
      p->FormateurVersConteneurEx(*appel.Conteneurs[static_cast<size_t>(i)], lecture, false);
  }

  table->Executer(cible, indice, TCadreAppel{adresses.data(), adresses.size()});

  TMemoryStream fluxResultat;
  TBinaryFormatter ecriture(fluxResultat);
  ecriture.SetContexte(contexte);
  for (int32_t i = methode.GetNombreParametres() - 1; i >= 0; --i) {
    TInfoParametreServiceInvocable* p = methode.GetIEmeInfoParametre(i);
    if (p->FModes.Contient(mpSortant))
      p->ConteneurVersFormateurEx(*appel.Conteneurs[static_cast<size_t>(i)], ecriture,
                                  p->RetourSurPlace());
  }
  return OctetsDe(fluxResultat);
}

void TProxyGeneriqueServiceInvocable::Serialiser(IFormatter& formateur,
                                                 const TCustomFormatSerialisation& format) {
  TProxyServiceInvocable::Serialiser(formateur, format);
  FDescription->Serialiser(formateur, format);
}

void TProxyGeneriqueServiceInvocable::Deserialiser(IFormatter& formateur,
                                                   const TCustomFormatSerialisation& format) {
  TProxyServiceInvocable::Deserialiser(formateur, format);
  TRef<TInfoServiceInvocable> description = Creer<TInfoServiceInvocable>();
  description->Deserialiser(formateur, format);
  Initialiser(description);
}

void TProxyGeneriqueServiceInvocable::SerialiserPourTrace(IFormatter& formateur) {
  TProxyServiceInvocable::SerialiserPourTrace(formateur);
  if (FDescription) FDescription->SerialiserPourTrace(formateur);
}

}  // namespace calvane
