#include "http/tests/fuzz/EntreesFuzzHttp.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/formatage/HttpChaine.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "http/brisquel/QsConnexionHttp.h"
#include "http/commun/PlageAdressesIp.h"
#include "http/cryptage/HttpCryptage.h"
#include "http/ent/MrvWebService.h"
#include "http/espaces/TraitementRequeteFichiersExternes.h"
#include "http/filtres/FiltreFailleXSS.h"
#include "http/flux/FluxSerialisable.h"
#include "http/journaux/MasqueElementsSecrets.h"
#include "http/journaux/MasqueEntetesSecrets.h"
#include "http/nathan/GestionFormulairelNathan.h"
#include "http/nathan/TraitementRequeteTestNathan.h"
#include "http/nathan/ws_accountManagement.h"
#include "http/navigateur/UtilitaireUserAgent.h"
#include "http/rsa/ChiffrementRsa.h"
#include "http/soap/InvocateurSoap.h"
#include "http/sortant/TransportSoapWinHTTP.h"
#include "http/tests/soap/InterfaceSoapEssai.h"
#include "http/utilitaires/UtilitaireConnexionHttp.h"
#include "platform/httpapi/LectureRequeteHttp.h"
#include "platform/images/ImageBitmap.h"
#include "platform/xml/DocumentXml.h"
#include "shared/administration/Type_ParamAuthCas.h"

namespace calvane::fuzz {

namespace {

// A whole request as a connection reads it, with small limits so that they are reached.
void Requetes(std::span<const uint8_t> AOctets) {
  static const std::vector<TPrefixeUrlHttp> prefixes = [] {
    std::vector<TPrefixeUrlHttp> liste(3);
    AnalyserPrefixeUrlHttp("http://+:80/", liste[0]);
    AnalyserPrefixeUrlHttp("http://+:80/espace/", liste[1]);
    AnalyserPrefixeUrlHttp("http://exemple.fr:80/console/", liste[2]);
    return liste;
  }();
  TReglagesFileRequetesHttp reglages;
  reglages.TailleMaxEntetes = 4096;
  reglages.TailleMaxCorpsSansLongueur = 4096;
  TLectureRequeteHttp lecture = LireRequeteHttp(Vue(AOctets), reglages, prefixes, 8192);
  if (lecture.Corps.size() > 8192) __builtin_trap();
  if (lecture.Requete && lecture.Requete->Cible.empty()) __builtin_trap();
}

// A request as the web-spaces server of its own reads it: the request line, then header lines
// until one is refused; then what the handlers read of it through the adapter.
void RequetesBrisquel(std::span<const uint8_t> AOctets) {
  auto connexion = std::make_shared<TQsConnexionHttp>(1, TypeInfosConnexionTcp{}, "8000", 0);
  std::string_view reste = Vue(AOctets);
  bool premiere = true;
  while (!reste.empty()) {
    size_t fin = reste.find('\n');
    std::string ligne(reste.substr(0, fin));
    reste = fin == std::string_view::npos ? std::string_view() : reste.substr(fin + 1);
    if (premiere) {
      connexion->NouvelleRequete();
      connexion->AnalyserLigneRequete(ligne);
      premiere = false;
    } else if (!connexion->AnalyserLigneEntete(ligne)) {
      break;
    }
  }
  if (connexion->LignesEntete.size() > TQsConnexionHttp::KNombreMaxEntetes) __builtin_trap();
  if (!premiere && connexion->Version.size() != 8) __builtin_trap();
  connexion->Corps = std::string(Vue(AOctets));
  connexion->Methode = "POST";
  TRef<TWrapperQSConnexionHttp> adaptateur = Creer<TWrapperQSConnexionHttp>(connexion);
  Essayer([&] {
    adaptateur->GetParametre("a");
    adaptateur->GetCorpsTexte();
    std::string nom;
    adaptateur->GetFichier("f", nom);
    adaptateur->GetChaineProxy();
  });
}

// A stream received as a parameter: the first byte chooses the formatter and its error mode.
void FluxSerialisable(std::span<const uint8_t> AOctets) {
  if (AOctets.empty()) return;
  TMemoryStream octets(Vue(AOctets.subspan(1)));
  std::unique_ptr<TBinaryFormatter> formateur =
      AOctets[0] & 1 ? std::make_unique<TBinaryFormatterWithSize>(octets)
                     : std::make_unique<TBinaryFormatter>(octets);
  formateur->SetLeverExceptions((AOctets[0] & 2) == 0);
  Essayer([&] {
    TFluxSerialisable flux;
    flux.Lire(*formateur);
    if (flux.Position() < 0 || flux.Position() > flux.Size()) __builtin_trap();
  });
}

// The texts of requests: the first byte chooses the reader, the rest is its text.
void Textes(std::span<const uint8_t> AOctets) {
  if (AOctets.empty()) return;
  const std::string_view texte = Vue(AOctets.subspan(1));
  Essayer([&] {
    switch (AOctets[0] % 14) {
      case 0: {
        TypeEnsembleCardinal ensemble;
        THttpChaine::StringToEnsembleCardinal(texte, ensemble);
        break;
      }
      case 1:
        THttpChaine::StringToTypeEnsemble(texte);
        break;
      case 2:
        THttpChaine::StringToTDateTime(texte, AOctets[0] & 0x80);
        break;
      case 3: {
        std::string reste(texte);
        int32_t entier;
        uint32_t cardinal;
        std::string valeur;
        while (!reste.empty() && THttpChaine::DecoderString(reste, ";", valeur)) {
          THttpChaine::DecoderInteger(valeur, ",", entier);
          THttpChaine::DecoderCardinal(valeur, ",", cardinal);
        }
        break;
      }
      case 4: {
        // The boundary is the text up to its first line feed.
        size_t fin = texte.find('\n');
        std::string valeur, nomFichier;
        TUtilitaireConnexionHttp::ExtraireDonneeFormulaireMultiPartie(
            "fichier", texte.substr(0, fin), valeur, nomFichier,
            fin == std::string_view::npos ? std::string_view() : texte.substr(fin + 1));
        break;
      }
      case 5:
        TUtilitaireConnexionHttp::GetFormatsCompressionAcceptes(texte);
        break;
      case 6: {
        std::string valeur;
        TUtilitaireConnexionHttp::ExtraireParametreHttp(texte, "nom", valeur);
        break;
      }
      case 7:
        TUtilitaireConnexionHttp::ExtraireChaineProxy("192.0.2.1", texte);
        break;
      case 8:
        TUtilitaireConnexionHttp::RFC1123_StrToDate(texte);
        break;
      case 9:
        TUtilitaireConnexionHttp::AbsolutisePath(texte);
        break;
      case 10: {
        TPlagesAdressesIp plages;
        plages.Initialiser(texte);
        plages.Contient(AnalyserAdresseIPStricte("192.0.2.1"));
        break;
      }
      case 11:
        AnalyserAdresseIPStricte(texte);
        break;
      case 12:
        TFiltreFailleXSS::FiltrerURL(texte, "_");
        TFiltreFailleXSS::FiltrerURIPourLog(texte, "_");
        break;
      case 13:
        TFiltreFailleXSS::FiltrerXForwardedForPourLog(texte, "_");
        TFiltreFailleXSS::FiltrerAdresseIP(texte, "_");
        break;
    }
  });
}

// What the spaces read from visitors: the first byte chooses the reader.
void Espaces(std::span<const uint8_t> AOctets) {
  if (AOctets.empty()) return;
  const std::string texte(Vue(AOctets.subspan(1)));
  Essayer([&] {
    switch (AOctets[0] % 6) {
      case 0:
        TUtilitaireUserAgent::GetNavigateur(TUtilitaireUserAgent::GetUserAgent(texte));
        break;
      case 1: {
        TypeParamAuthCas parametres;
        parametres.DeserialiserDepuisXml(TDocumentXml::Charger(texte).ElementDocument());
        parametres.Corriger("/", texte);
        break;
      }
      case 2: {
        int64_t numero;
        uint8_t genre;
        THttpCryptage::DeChiffrementICal(texte, TGUID{}, numero, genre);
        THttpCryptage::DecrypterParametreGadget(texte);
        break;
      }
      case 3: {
        std::string aleas, sortie;
        THttpCryptage::SupprimerAleas(texte, 1 + AOctets[0] / 8, aleas, sortie);
        break;
      }
      case 4: {
        // A block of a 256-bit test modulus, deciphered with a small exponent.
        std::vector<uint32_t> module(8, 0xFFFFFFFFu), exposant(8, 0);
        exposant[0] = 3;
        std::vector<uint8_t> bloc(texte.begin(), texte.end());
        std::vector<uint8_t> message;
        EssayerDechiffrerRsa(bloc, exposant.data(), module.data(), message, 8);
        break;
      }
      case 5:
        TImageBitmap::Charger(std::vector<uint8_t>(texte.begin(), texte.end()), 65536);
        break;
    }
  });
}

// What an ENT portal sends the web service: the first byte chooses between a Digest answer
// (checked against a table holding one challenge) and a SOAP envelope.
void Ent(std::span<const uint8_t> AOctets) {
  if (AOctets.empty()) return;
  const std::string texte(Vue(AOctets.subspan(1)));
  Essayer([&] {
    if (AOctets[0] % 2 == 0) {
      TypeMotDePasseChiffre motDePasse;
      motDePasse.Creer("mdp");
      TWebServiceAuthentification authentification("ent", motDePasse, "Web Services Calvane",
                                                   TypeAuthentification::AuthDigest);
      std::string nonce, opaque;
      authentification.NouvelleDemande(nonce, opaque);
      authentification.VerifierDigest(texte);
      authentification.VerifierDigest(texte);
      if (authentification.TableDemandeAuthentification()->Nombre() > 1) __builtin_trap();
    } else {
      TInvocateurSoapSvcW invocateur("urn:essai");
      invocateur.AjouterOperation("Op", [](const TInvocateurSoapSvcW::TParametres& AParametres) {
        return std::to_string(AParametres.size());
      });
      invocateur.Dispatcher("/soap", "", texte);
    }
  });
}

// What the publisher's services and the tokens of external files bring in: a token's clear
// text, a createAccount answer, a fault reply, a registration request, a relayed form.
void Editeur(std::span<const uint8_t> AOctets) {
  if (AOctets.empty()) return;
  const std::string texte(Vue(AOctets.subspan(1)));
  Essayer([&] {
    switch (AOctets[0] % 5) {
      case 0: {
        uint32_t genre = 0, numero = 0;
        TTraitementRequeteFichiersExternes::LireJetonClair(texte, 45000.5, genre, numero);
        break;
      }
      case 1: {
        // An answer of one of the account service's operations, under SOAP 1.1 or 1.2.
        static const bool enregistre = (EnregistrerWs_accountManagement("urn:e"), true);
        (void)enregistre;
        static const TInterfaceSoap description = DescriptionWs_accountManagement();
        TConvertisseurSoapClient convertisseur(
            TRegistreInvocablesSoap::Chercher(WSAccountManagementPortType::IID));
        convertisseur.Options = (AOctets[0] & 64) != 0 ? TypeOptionsSoap{soSOAP12} : 0;
        const TOperationSoap& operation =
            description.Operations[(AOctets[0] >> 3) % description.Operations.size()];
        convertisseur.LireReponse(operation, texte);
        break;
      }
      case 2:
        TTransportSoapWinHTTP::ContientFaute(texte, KEspaceEnveloppeSoap11);
        break;
      case 3:
        TTraitementRequeteTestNathan::Repondre(texte, {"urn:enr", "urn:rep", "r.xsd", "c"},
                                               AOctets[0] & 8, 45000.5);
        break;
      case 4:
        if (TTraitementRequeteNathan::Items(texte).size() > texte.size() + 1) __builtin_trap();
        break;
    }
  });
}

// An envelope posted to the console's SOAP handler, decoded against an interface holding every
// kind of value (structures, arrays, enumerations, references).
void Soap(std::span<const uint8_t> AOctets) {
  static TInvocateurSoap invocateur = [] {
    TInvocateurSoap resultat(essai::KNamespaceEssai, essai::KPrefixeEssai);
    resultat.Enregistrer(essai::InterfaceSoapEssai());
    resultat.SetLimites({8192, 16, 64});
    return resultat;
  }();
  Essayer([&] { invocateur.Distribuer("", Vue(AOctets)); });
}

// A body as the console's traces write it, its secrets masked; what holds no markup stays
// as it came.
void MasqueSecrets(std::span<const uint8_t> AOctets) {
  const std::string_view texte = Vue(AOctets);
  const std::string masque = MasquerElementsSecrets(texte, {"MotDePasse", "AMdp"});
  if (texte.find('<') == std::string_view::npos && masque != texte) std::abort();
}

// A request's header lines as the traces write them: no line is lost or added, and a text
// without a header line is copied as it came.
void MasqueEntetes(std::span<const uint8_t> AOctets) {
  const std::string_view texte = Vue(AOctets);
  const std::string masque = MasquerEntetesSecrets(texte);
  const auto lignes = [](std::string_view ATexte) {
    return std::count(ATexte.begin(), ATexte.end(), '\n');
  };
  if (lignes(masque) != lignes(texte)) std::abort();
  if (texte.find(':') == std::string_view::npos && masque != texte) std::abort();
}

constexpr TEntreeFuzz KEntrees[] = {
    {"http_editeur", &Editeur},
    {"http_ent", &Ent},
    {"http_espaces", &Espaces},
    {"http_requetes", &Requetes},
    {"http_requetes_brisquel", &RequetesBrisquel},
    {"http_flux_serialisable", &FluxSerialisable},
    {"http_textes", &Textes},
    {"http_soap", &Soap},
    {"http_masque_secrets", &MasqueSecrets},
    {"http_masque_entetes", &MasqueEntetes},
};

}  // namespace

std::span<const TEntreeFuzz> EntreesFuzzHttp() {
  return KEntrees;
}

const TEntreeFuzz* EntreeFuzzHttp(std::string_view ANom) {
  for (const TEntreeFuzz& entree : KEntrees)
    if (entree.Nom == ANom) return &entree;
  return nullptr;
}

}  // namespace calvane::fuzz
