#include "shared/tests/fuzz/EntreesFuzzPartage.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "foundation/erreurs/Erreur.h"
#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/erreurs/Resultat.h"
#include "foundation/serialisation/FSTout.h"
#include "foundation/serialisation/Flux.h"
#include "platform/http/RequeteCurl.h"
#include "platform/tubes/TrameTube.h"
#include "platform/xml/DocumentXml.h"
#include "shared/application/PersistanceInfosServeursAdministres.h"
#include "shared/communication/InterlocuteurDistant.h"
#include "shared/communication/InterlocuteurServiceCommunication.h"
#include "shared/internet/ClientSmtp.h"
#include "shared/options/OptionsWrapperCommunProduits.h"
#include "shared/proprietes/EncodageSetOf.h"
#include "shared/proprietes/SauvegardeurXML.h"
#include "shared/systeme/Type_ParamConfigAdminWindows.h"
#include "shared/xml/FormateurXml.h"

namespace calvane::fuzz {

namespace {

// A folder of this process for the decoders that read files; removed when the process ends.
class TDossierFuzz {
 public:
  TDossierFuzz() {
    std::random_device alea;
    FChemin = std::filesystem::temp_directory_path() /
              ("calvane-fuzz-" + std::to_string(alea()) + std::to_string(alea()));
    std::filesystem::create_directories(FChemin);
  }
  ~TDossierFuzz() {
    std::error_code erreur;
    std::filesystem::remove_all(FChemin, erreur);
  }
  TDossierFuzz(const TDossierFuzz&) = delete;
  TDossierFuzz& operator=(const TDossierFuzz&) = delete;
  const std::filesystem::path& Chemin() const { return FChemin; }

 private:
  std::filesystem::path FChemin;
};

const std::filesystem::path& Dossier() {
  static const TDossierFuzz dossier;
  return dossier.Chemin();
}

void EcrireFichier(const std::filesystem::path& AChemin, std::span<const uint8_t> AOctets) {
  std::ofstream fichier(AChemin, std::ios::binary | std::ios::trunc);
  fichier.write(reinterpret_cast<const char*>(AOctets.data()),
                static_cast<std::streamsize>(AOctets.size()));
}

// A set read back from its own bracketed text is the same set.
void VerifierTexteSet(const TypeByteSet& ASet) {
  std::string texte;
  TEncodageSetOf::EncoderSetOfEnCHaine(texte, ASet);
  TypeByteSet relu{};
  if (!TEncodageSetOf::DecoderChaineEnSetOf(texte, relu) || relu != ASet) __builtin_trap();
}

// A property set's XML: read, walked, written back and read again; the bracketed text of the
// sets met on the way.
void ProprietesXml(std::span<const uint8_t> AOctets) {
  TypeByteSet decode{};
  if (TEncodageSetOf::DecoderChaineEnSetOf(Vue(AOctets), decode)) VerifierTexteSet(decode);
  Essayer([&] {
    const TDocumentXml document =
        TDocumentXml::Charger(Vue(AOctets), TLimitesLectureXml{size_t{1} << 20, 64});
    if (!document.ElementDocument()) return;
    TProprietes proprietes;
    TSauvegardeurXML::LireXML(proprietes, document.ElementDocument());
    const std::unique_ptr<TProprietes> copie = proprietes.CreerCopie();
    for (auto e = copie->GetEnumerator(); e.MoveNext();)
      if (e.Current().ValeurProp.TypeProp == TypeTypeProp::tvSet)
        VerifierTexteSet(e.Current().ValeurProp.VSet);
    TDocumentXml ecrit = TDocumentXml::Charger("<Options/>");
    TSauvegardeurXML::EcrireXML(*copie, ecrit.ElementDocument());
    TProprietes relu;
    TSauvegardeurXML::LireXML(relu, TDocumentXml::Charger(ecrit.EnTexte()).ElementDocument());
  });
}

class TEnvironnementFuzz : public TEnvironnementOptions {
 public:
  std::string DossierApplication() const override { return Dossier().string() + "/"; }
  std::string NomExecutable() const override { return "Prog"; }
  bool AvecArguments() const override { return true; }
  bool Confirmer(const std::string&) const override { return true; }
};

// An option file of the common product options: read into a record (a file that cannot be
// read is deleted), then listed and written back.
void FichierOptions(std::span<const uint8_t> AOctets) {
  TypeOptionsCommunProduits globale;
  const TypeOptionsCommunProduits defauts;
  TOptionsWrapperCommunProduits wrapper(globale, defauts);
  wrapper.SetEnvironnement(std::make_shared<TEnvironnementFuzz>());
  EcrireFichier(wrapper.FichierSauvegarde(), AOctets);
  wrapper.FromFile();
  Essayer([&] {
    for (int32_t i = 0; i < wrapper.NbOptions(); ++i) {
      wrapper.GetStrType(i);
      wrapper.GetStrValeur(i);
      wrapper.GetStrDescription(i);
    }
    wrapper.Initialiser();
    wrapper.ToFile();
  });
  wrapper.DeleteFile();
}

// The administered-server list as found on disk, then each operation on it.
// The settings request that the Windows-settings mode decodes from its command line: what
// reads writes back to the same text.
void ConfigAdminWindows(std::span<const uint8_t> AOctets) {
  const std::string_view texte(reinterpret_cast<const char*>(AOctets.data()), AOctets.size());
  Essayer([&] {
    const TypeParamConfigAdminWindows lue = TypeParamConfigAdminWindowsH::DepuisTexte(texte);
    const std::string ecrit = TypeParamConfigAdminWindowsH::EnTexte(lue);
    if (TypeParamConfigAdminWindowsH::EnTexte(TypeParamConfigAdminWindowsH::DepuisTexte(ecrit)) !=
        ecrit)
      __builtin_trap();
  });
}

void ServeursAdministres(std::span<const uint8_t> AOctets) {
  static TPersistanceInfosServeursAdministres liste((Dossier() / "serveurs").string(),
                                                    "Global\\CalvaneFuzz240FR", "1");
  EcrireFichier(liste.NomFichier(), AOctets);
  Essayer([&] { liste.GetInfosServeursAdministres(); });
  EcrireFichier(liste.NomFichier(), AOctets);
  Essayer([&] {
    TypeVersion ancienne;
    liste.AjouterInfosServeur({"tube", "Nom", "desc", "S1", "/", TypeVersion({24, 0}), "{G}"},
                              ancienne);
  });
  EcrireFichier(liste.NomFichier(), AOctets);
  Essayer([&] { liste.SupprimerServeur("S1"); });
  EcrireFichier(liste.NomFichier(), AOctets);
  Essayer([&] { liste.MettreAJourVersionInstallation("/", TypeVersion({25})); });
}

// What a peer may make this side create, registered once.
void Enregistrer() {
  static const bool fait = [] {
    EnregistrerClassesExceptionSerialisable();
    EnregistrerClassesResultat();
    EnregistrerClassesErreur();
    return true;
  }();
  static_cast<void>(fait);
}

// An object read back by the XML formatter.
void FormateurXml(std::span<const uint8_t> AOctets) {
  Enregistrer();
  TMemoryStream flux(Vue(AOctets));
  TFormateurXml formateur(flux);
  Essayer([&] { LireObjetCompte(formateur, TFSTout::Format()); });
}

// The first byte cuts the rest into reads of 1 to 256 bytes, as a socket may
// deliver a peer's bytes.
template <class F>
void ParMorceaux(std::span<const uint8_t> AOctets, F&& ALire) {
  if (AOctets.empty()) return;
  const size_t morceau = size_t{AOctets[0]} + 1;
  for (size_t position = 1; position < AOctets.size(); position += morceau)
    ALire(AOctets.subspan(position, std::min(morceau, AOctets.size() - position)));
}

// The bytes of a pipe channel as they arrive: its frames, then each message's
// channel header and, for a request, its call header.
void TramesTubes(std::span<const uint8_t> AOctets) {
  TypeOctetsTube accumulation;
  std::deque<TypeOctetsTube> messages;
  size_t recus = 0;
  bool arrete = false;
  ParMorceaux(AOctets, [&](std::span<const uint8_t> ALus) {
    if (arrete) return;
    accumulation.insert(accumulation.end(), ALus.begin(), ALus.end());
    recus += ALus.size();
    arrete = ExtraireTrames(accumulation, messages) != TypeResultatTrames::Correct;
  });
  // Every byte taken off is one of a whole frame, which frames back the same.
  size_t pris = 0;
  for (const TypeOctetsTube& message : messages) {
    pris += EncadrerMessage(message).size();
    if (message.size() > static_cast<size_t>(kTailleMaxTrameTube)) __builtin_trap();
  }
  if (pris + accumulation.size() != recus) __builtin_trap();
  for (const TypeOctetsTube& message : messages) {
    const TOctets canal(message.begin(), message.end());
    if (!MessageCanalCorrect(canal)) continue;
    FlagsMessageCanal(canal);
    NumeroAppelMessageCanal(canal);
    if (DirectionMessageCanal(canal) > 1) __builtin_trap();
    const TOctets requete(canal.begin() + kTailleEnteteMessageCanal, canal.end());
    TGUID liste, service;
    int32_t methode = 0;
    LireEnteteRequete(requete, liste, service, methode);
  }
}

// A mail server's replies as the reads bring them, then the data of a mail.
void ReponsesSmtp(std::span<const uint8_t> AOctets) {
  Essayer([&] {
    TLecteurReponseSmtp lecteur;
    bool complete = false;
    ParMorceaux(AOctets, [&](std::span<const uint8_t> ALus) {
      if (!complete) complete = lecteur.Ajouter(Vue(ALus));
    });
    // ASCII, every other byte a replacement character.
    const std::string texte = lecteur.Texte();
    for (size_t i = 0; i < texte.size(); ++i) {
      if (static_cast<unsigned char>(texte[i]) < 0x80) continue;
      if (texte.compare(i, 3, "\xEF\xBF\xBD") != 0) __builtin_trap();
      i += 2;
    }
  });
  const std::string donnees = DonneesSmtpAvecPoints(Vue(AOctets));
  // Never a line of a single dot before the end the client adds.
  if (!donnees.ends_with("\r\n") || donnees.find("\r\n.\r\n") != std::string::npos ||
      donnees.starts_with(".\r\n"))
    __builtin_trap();
}

// The head of an answer to an outgoing request, line by line as the transfer
// hands it over: status lines, the MIME type, the head kept whole.
void EntetesReponseHttp(std::span<const uint8_t> AOctets) {
  TypeReponseHttpBrute reponse;
  std::string_view reste = Vue(AOctets);
  while (!reste.empty()) {
    const size_t fin = reste.find('\n');
    const std::string_view ligne = reste.substr(0, fin == std::string_view::npos ? fin : fin + 1);
    reste.remove_prefix(ligne.size());
    const size_t avant = reponse.Entetes.size();
    if (!LireLigneEnteteHttp(ligne, reponse)) {
      if (reponse.Entetes.size() + ligne.size() <= (size_t{1} << 20)) __builtin_trap();
      break;
    }
    if (ligne.starts_with("HTTP/")) {
      if (reponse.Entetes != ligne || !ligne.starts_with(reponse.Version) ||
          reponse.Statut.find(' ') != std::string::npos)
        __builtin_trap();
    } else if (reponse.Entetes.size() != avant + ligne.size()) {
      __builtin_trap();
    }
  }
}

constexpr TEntreeFuzz KEntrees[] = {
    {"shared_proprietes_xml", ProprietesXml},
    {"shared_fichier_options", FichierOptions},
    {"shared_serveurs_administres", ServeursAdministres},
    {"shared_formateur_xml", FormateurXml},
    {"shared_trames_tubes", TramesTubes},
    {"shared_reponses_smtp", ReponsesSmtp},
    {"shared_entetes_reponse_http", EntetesReponseHttp},
    {"shared_config_admin_windows", ConfigAdminWindows},
};

}  // namespace

std::span<const TEntreeFuzz> EntreesFuzzPartage() {
  return KEntrees;
}

const TEntreeFuzz* EntreeFuzzPartage(std::string_view ANom) {
  return TrouverEntreeFuzz(KEntrees, ANom);
}

}  // namespace calvane::fuzz
