#include "foundation/tests/fuzz/EntreesFuzz.h"

#include <boost/describe/enum.hpp>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "foundation/chiffrement/ChiffrementQuelm.h"
#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/collections/Ensemble.h"
#include "foundation/erreurs/Erreur.h"
#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/erreurs/Resultat.h"
#include "foundation/invocation/ImplServiceGestionProxies.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/invocation/SerialisateursParametres.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/serialisation/BaseComparer.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FSTout.h"
#include "foundation/serialisation/FluxTexte.h"
#include "foundation/serialisation/Version.h"
#include "foundation/basestockee/EnregistrementStockage.h"
#include "foundation/tests/ServiceEssai.h"
#include "foundation/tests/basestockee/BaseStockeeEssai.h"
#include "foundation/texte/EntiteSgml.h"
#include "foundation/texte/Format.h"
#include "foundation/texte/Utf16.h"
#include "foundation/utilisateurs/FluxBaseUtilisateurs.h"
#include "foundation/utilisateurs/RuzBaseUTI.h"
#include "platform/xml/DocumentXml.h"

namespace calvane::fuzz {

enum class TypeJourFuzz : uint8_t { Lundi, Mardi, Mercredi, Jeudi, Vendredi, Samedi, Dimanche };
BOOST_DESCRIBE_ENUM(TypeJourFuzz, Lundi, Mardi, Mercredi, Jeudi, Vendredi, Samedi, Dimanche)

namespace {

using TypeJoursFuzz = TEnsemble<TypeJourFuzz, TypeJourFuzz::Mardi, TypeJourFuzz::Dimanche>;

// What a peer may make this side create, registered once.
void Enregistrer() {
  static const bool fait = [] {
    EnregistrerClassesExceptionSerialisable();
    EnregistrerClassesResultat();
    EnregistrerClassesErreur();
    EnregistrerSerialisateursParametres();
    EnregistrerServicesInvocables();
    IServiceEssai::Table();
    EnregistrerStockage();
    EnregistrerBaseUtilisateurs();
    return true;
  }();
  static_cast<void>(fait);
}

// The first byte chooses the formatter and its error mode; the rest is read.
std::unique_ptr<TBinaryFormatter> Formateur(uint8_t AChoix, TStream& AFlux) {
  std::unique_ptr<TBinaryFormatter> formateur =
      AChoix & 1 ? std::make_unique<TBinaryFormatterWithSize>(AFlux)
                 : std::make_unique<TBinaryFormatter>(AFlux);
  formateur->SetLeverExceptions((AChoix & 2) == 0);
  return formateur;
}

// Both formatters' readers: each byte read picks the next kind of value.
void ValeursBinaires(std::span<const uint8_t> AOctets) {
  if (AOctets.empty()) return;
  TMemoryStream flux(Vue(AOctets.subspan(1)));
  std::unique_ptr<TBinaryFormatter> f = Formateur(AOctets[0], flux);
  Essayer([&] {
    for (int32_t pas = 0; pas < 256; ++pas) {
      uint8_t genre = 0;
      if (f->LireByte(genre) < 0) return;
      switch (genre % 20) {
        case 0: {
          bool v;
          f->LireBoolean(v);
          break;
        }
        case 1: {
          uint8_t v;
          f->LireBoolean(v);
          break;
        }
        case 2: {
          char16_t v;
          f->LireChar(v);
          break;
        }
        case 3: {
          int16_t v;
          f->LireSmallInt(v);
          break;
        }
        case 4: {
          int32_t v;
          f->LireInteger(v);
          break;
        }
        case 5: {
          int64_t v;
          f->LireInt64(v);
          break;
        }
        case 6: {
          double v;
          f->LireDouble(v);
          break;
        }
        case 7: {
          Extended v;
          f->LireExtended(v);
          break;
        }
        case 8: {
          std::string v;
          f->LireString(v);
          break;
        }
        case 9: {
          TGUID v;
          f->LireGUID(v);
          break;
        }
        case 10: {
          std::vector<std::string> v;
          f->LireValeur(v);
          break;
        }
        case 11: {
          std::vector<int32_t> v;
          f->LireValeur(v);
          break;
        }
        case 12: {
          std::vector<std::vector<uint8_t>> v;
          f->LireValeur(v);
          break;
        }
        case 13: {
          TypeJourFuzz v;
          f->LireValeur(v);
          break;
        }
        case 14: {
          TypeJoursFuzz v;
          f->LireValeur(v);
          break;
        }
        case 15: {
          bool v;
          f->LireValeur(v);
          break;
        }
        case 16:
          f->DebutLectureSection("S");
          break;
        case 17:
          f->FinLectureSection();
          break;
        case 18: {
          TMemoryStream destination;
          f->LireFlux(destination);
          break;
        }
        case 19: {
          const TClasse* v;
          f->LireClasse(v);
          break;
        }
      }
    }
  });
}

// Objects by name, exceptions, results and errors.
void Objets(std::span<const uint8_t> AOctets) {
  Enregistrer();
  if (AOctets.empty()) return;
  TMemoryStream flux(Vue(AOctets.subspan(1)));
  std::unique_ptr<TBinaryFormatter> f = Formateur(AOctets[0], flux);
  Essayer([&] {
    if (AOctets[0] & 4) {
      const std::unique_ptr<EExceptionSerialisable> exception = LireException(*f);
      return;
    }
    TRef<IInterface> objet = LireObjetCompte(*f, TFSTout::Format());
    if (TRef<IResultat> resultat = Interroger<IResultat>(objet)) resultat->GetTousLesResultats();
  });
}

// A service description, bound to the local interface when this program knows it.
void DescriptionsServices(std::span<const uint8_t> AOctets) {
  Enregistrer();
  if (AOctets.empty()) return;
  TMemoryStream flux(Vue(AOctets.subspan(1)));
  std::unique_ptr<TBinaryFormatter> f = Formateur(AOctets[0], flux);
  Essayer([&] {
    TRef<TInfoServiceInvocable> description = Creer<TInfoServiceInvocable>();
    description->Deserialiser(*f, TFSTout::Format());
    if (const TTableServiceInvocable* table = description->GetTable())
      LierTypesNatifs(*description, *table);
  });
}

// The test interface with bodies that only look at their arguments: what the
// skeleton decodes is under test, not the arithmetic of the test service.
class TServiceNeutre : public TObjetInterfacable, public virtual IServiceEssai {
  CALVANE_CLASSE(TServiceNeutre, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceEssai)

 public:
  int32_t Additionner(int32_t APremier, int32_t ASecond) override { return APremier ^ ASecond; }
  void Doubler(int32_t& AValeur) override { AValeur = ~AValeur; }
  std::string Nom() override { return "neutre"; }
  void Decrire(const TypeGrandEssai& ARecord, double, const double&, std::string& ATexte) override {
    ATexte = std::to_string(ARecord.A ^ ARecord.D);
  }
  int32_t Somme(std::span<const int32_t> AValeurs) override {
    return static_cast<int32_t>(AValeurs.size());
  }
  TypeFicheEssai Fiche(const std::string& ANom) override { return {ANom, true}; }
  TypePointEssai Deplacer(TypePointEssai APoint, int32_t ADx) override {
    return {APoint.X ^ ADx, APoint.Y};
  }
  void Echouer(const std::string& AMessage) override { throw EListError(AMessage); }
  int32_t Echanger(int32_t& AValeur, std::string& ATexte, TRef<IResultat> AResultat) override {
    ATexte = std::to_string(AValeur);
    return AResultat ? AResultat->NombreResultats() : 0;
  }
};

// An incoming call on the test interface through the skeleton: the first byte is
// the slot, the rest the parameters.
void ParametresSquelette(std::span<const uint8_t> AOctets) {
  Enregistrer();
  if (AOctets.empty()) return;
  Essayer([&] {
    TRef<TProxyGeneriqueServiceInvocable> proxy =
        TProxyGeneriqueServiceInvocable::De<IServiceEssai>(false, 10);
    TRef<TServiceNeutre> service = Creer<TServiceNeutre>();
    proxy->SetImplementation(Interroger<IInterface>(static_cast<IServiceEssai*>(service.get())));
    const TOctets parametres(AOctets.begin() + 1, AOctets.end());
    proxy->Executer(AOctets[0] % 16, nullptr, parametres);
  });
}

// The cipher's envelope, the text form of enciphered values and their comparisons.
void Chiffrement(std::span<const uint8_t> AOctets) {
  const std::vector<uint8_t> enveloppe(AOctets.begin(), AOctets.end());
  std::vector<uint8_t> donnees;
  Dechiffrer(enveloppe, donnees);
  std::string texte;
  DechiffrerChaine(enveloppe, texte);
  Essayer([&] {
    TypeLoginChiffre login;
    login.DepuisChaine(Vue(AOctets));
    TypeLoginChiffre autre;
    autre.Creer("Dupont");
    TypeValeurChiffree::Comparer(login, autre);
    login.EnClair();
  });
  Essayer([&] {
    TypeMotDePasseChiffre mdp;
    mdp.FValeurChiffree = enveloppe;
    mdp.FModeComparaison = AOctets.empty() ? 0 : AOctets[0] & 3;
    mdp.EnClair();
    mdp.MemeValeurQue("motdepasse");
  });
}

// The binary form of a version, or its XML form when the first byte says so.
void Versions(std::span<const uint8_t> AOctets) {
  if (AOctets.empty()) return;
  if (AOctets[0] & 0x80) {
    Essayer([&] {
      try {
        TypeVersion version;
        version.DeserialiserDepuisXml(
            TDocumentXml::Charger(Vue(AOctets.subspan(1))).ElementDocument());
      } catch (const EXmlPlateforme&) {
      }
    });
    return;
  }
  TMemoryStream flux(Vue(AOctets.subspan(1)));
  std::unique_ptr<TBinaryFormatter> f = Formateur(AOctets[0], flux);
  Essayer([&] {
    TypeVersion version;
    version.Deserialiser(*f);
    version.EnChaine();
  });
}

// Text streams with or without a byte order mark, then their entities.
void TextesEtEntites(std::span<const uint8_t> AOctets) {
  if (AOctets.empty()) return;
  Essayer([&] {
    TFluxMemoireTexte flux;
    flux.WriteBuffer(AOctets.data() + 1, static_cast<int64_t>(AOctets.size() - 1));
    std::string texte;
    flux.LireContenu(texte, static_cast<TypeEncodage>(AOctets[0] % 5));
    static const TEntitesXml entites;
    DecoderEntites(texte, entites, (AOctets[0] & 8) != 0);
    entites.RemplacerNomsEntitesParCodes(texte);
  });
}

// Formatting models, and the orders of what rows read from outside may hold:
// the UTF-16 order of any bytes and the float comparers on any bit patterns
// must stay antisymmetric.
void ModelesEtOrdre(std::span<const uint8_t> AOctets) {
  const std::string_view texte = Vue(AOctets);
  Essayer([&] { Formater(texte, {1, -2.5, "abc", 7u, int64_t{-8}}); });
  const std::string_view a = texte.substr(0, texte.size() / 2);
  const std::string_view b = texte.substr(texte.size() / 2);
  if (ComparerUtf16(a, b) != -ComparerUtf16(b, a)) __builtin_trap();
  if (AOctets.size() >= 16) {
    double x, y;
    std::memcpy(&x, AOctets.data(), 8);
    std::memcpy(&y, AOctets.data() + 8, 8);
    for (auto* comparer : {&TBaseComparer::ComparerDouble, &TBaseComparer::ComparerReal,
                           &TBaseComparer::ComparerMois})
      if (comparer(&x, &y) != -comparer(&y, &x) || comparer(&x, &x) != 0) __builtin_trap();
  }
}

// What a base file's table may hold must never break the tables' model: every
// pupil read references a live class or none.
void VerifierBaseStockee(essai::TBaseStockeeEssai& ABase) {
  for (uint32_t numero : *ABase.FEleves) {
    const uint32_t classe = ABase.FEleves->Donnees(numero).NumeroClasse;
    if (classe != 0 && !ABase.FClasses->ArticleExiste(classe)) __builtin_trap();
    if (ABase.FEleves->NumeroDIdent(ABase.FEleves->Donnees(numero).Ident) != numero)
      __builtin_trap();
  }
}

// Two stored tables read one after the other from a base image (bit 0 of the
// first byte: enciphered classes), then written again.
void TablesStockees(std::span<const uint8_t> AOctets) {
  if (AOctets.empty()) return;
  Enregistrer();
  auto base = Creer<essai::TBaseStockeeEssai>((AOctets[0] & 1) != 0);
  TMemoryStream flux(Vue(AOctets.subspan(1)));
  TBinaryFormatter formateur(flux);
  Essayer([&] {
    base->FRuzClasses->Deserialiser(formateur, TFSTout::Format());
    base->FRuzEleves->Deserialiser(formateur, TFSTout::Format());
  });
  VerifierBaseStockee(*base);
  TMemoryStream sortie;
  TBinaryFormatter ecriture(sortie);
  Essayer([&] {
    base->FRuzClasses->Serialiser(ecriture, TFSTout::Format());
    base->FRuzEleves->Serialiser(ecriture, TFSTout::Format());
  });
}

// A packet of modification commands replayed on a small base.
void Commandes(std::span<const uint8_t> AOctets) {
  Enregistrer();
  auto base = Creer<essai::TBaseStockeeEssai>();
  const uint32_t classe = base->FClasses->Creer(essai::TypeClasseStockee{0, "6e"});
  base->FEleves->Creer(essai::TypeEleveStocke{0, "Zoé", classe});
  TLectureEcritureCommandesModifications lecteur(base);
  Essayer([&] {
    TRef<IErreur> erreur;
    lecteur.LireCommandes(std::vector<uint8_t>(AOctets.begin(), AOctets.end()), erreur);
  });
  VerifierBaseStockee(*base);
}

// A whole base image read by a network base: head, data blocks, then command
// blocks replayed on the data.
void ImagesBase(std::span<const uint8_t> AOctets) {
  Enregistrer();
  auto source = Creer<essai::TBaseStockeeEssai>();  // only its tables are used
  source->FRuzEleves.reset();
  source->FRuzClasses.reset();
  auto base =
      CreerPossede<essai::TRuzBaseEssai>(*source->FClasses, *source->FEleves, TypeVersion{24, 1});
  base->InstancierPourVersion({24, 1}, true);
  TMemoryStream flux(Vue(AOctets));
  TBinaryFormatter binaire(flux);
  essai::TFormatEssai formateur(binaire);
  Essayer([&] {
    TRef<IErreur> erreur;
    base->LireBase(formateur, erreur);
  });
  for (uint32_t numero : *source->FEleves) {
    const uint32_t classe = source->FEleves->Donnees(numero).NumeroClasse;
    if (classe != 0 && !source->FClasses->ArticleExiste(classe)) __builtin_trap();
  }
}

// A users-base file read into a users base: the first byte chooses the
// version instantiated (low two bits) and the single-server mode (bit 2);
// then the state blocks of the servers are read from the same bytes. With
// bit 3 the bytes are read instead as the stream that the data server sends.
void BaseUtilisateurs(std::span<const uint8_t> AOctets) {
  if (AOctets.empty()) return;
  Enregistrer();
  static const TypeVersion KVersions[] = {{4, 0, 0, 1}, {3, 0, 2}, {3, 0, 1}, {3, 0, 0}};
  auto base = CreerBaseXi<TBaseXiUTI>();
  base->ServeursDonnees->ModeMonoServeur = (AOctets[0] & 4) != 0;
  auto ruz = CreerPossede<TRuzBaseUTI>(*base, 0, Creer<essai::TListeFormatsEssai>());
  ruz->DefinirProduit(PQS_BASEUTILISATEUR, 1, 0);
  ruz->InstancierPourVersion(KVersions[AOctets[0] & 3], true);
  if (AOctets[0] & 8) {
    // The stream that the data server sends; bit 4 asks for the servers alone.
    TMemoryStream flux(Vue(AOctets.subspan(1)));
    Essayer([&] {
      TRef<IErreur> erreur;
      LireBaseUtilisateursDepuisFlux(*ruz, flux, (AOctets[0] & 16) != 0, erreur);
    });
  } else {
    {
      TMemoryStream flux(Vue(AOctets.subspan(1)));
      TBinaryFormatter binaire(flux);
      essai::TFormatEssai formateur(binaire);
      Essayer([&] {
        TRef<IErreur> erreur;
        ruz->LireBase(formateur, erreur);
      });
    }
    TMemoryStream etats(Vue(AOctets.subspan(1)));
    TBinaryFormatter formateur(etats);
    Essayer([&] { ruz->LireEtatsServeurs(formateur); });
  }
  // Every reference read resolves.
  for (uint32_t numero : *base->AffectationsUtilisateurs) {
    const TypeAffectationUtilisateur& a = base->AffectationsUtilisateurs->Donnees(numero);
    if ((a.NumeroUtilisateur && !base->Utilisateurs->ArticleExiste(a.NumeroUtilisateur)) ||
        (a.NumeroGroupeUtilisateurs &&
         !base->GroupesUtilisateurs->ArticleExiste(a.NumeroGroupeUtilisateurs)) ||
        (a.NumeroServeurDonnees && !base->ServeursDonnees->ArticleExiste(a.NumeroServeurDonnees)))
      __builtin_trap();
  }
  for (uint32_t numero : *base->Utilisateurs) {
    const uint32_t compte = base->Utilisateurs->Donnees(numero).NumeroLiveEdu;
    if (compte && !base->LiveEdu->ArticleExiste(compte)) __builtin_trap();
  }
  ruz.reset();
}

constexpr TEntreeFuzz KEntrees[] = {
    {"valeurs_binaires", &ValeursBinaires},
    {"objets", &Objets},
    {"descriptions_services", &DescriptionsServices},
    {"parametres_squelette", &ParametresSquelette},
    {"chiffrement", &Chiffrement},
    {"versions", &Versions},
    {"textes_entites", &TextesEtEntites},
    {"modeles_ordre", &ModelesEtOrdre},
    {"tables_stockees", &TablesStockees},
    {"commandes", &Commandes},
    {"images_base", &ImagesBase},
    {"base_utilisateurs", &BaseUtilisateurs},
};

}  // namespace

std::span<const TEntreeFuzz> EntreesFuzz() {
  return KEntrees;
}

const TEntreeFuzz* EntreeFuzz(std::string_view ANom) {
  return TrouverEntreeFuzz(KEntrees, ANom);
}

}  // namespace calvane::fuzz
