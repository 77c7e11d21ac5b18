#include "shared/tests/fuzz/EntreesFuzzPartage.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "foundation/erreurs/Erreur.h"
#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/erreurs/Resultat.h"
#include "foundation/serialisation/FSTout.h"
#include "foundation/serialisation/Flux.h"
#include "platform/xml/DocumentXml.h"
#include "shared/application/PersistanceInfosServeursAdministres.h"
#include "shared/options/OptionsWrapperCommunProduits.h"
#include "shared/proprietes/EncodageSetOf.h"
#include "shared/proprietes/SauvegardeurXML.h"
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

constexpr TEntreeFuzz KEntrees[] = {
    {"shared_proprietes_xml", ProprietesXml},
    {"shared_fichier_options", FichierOptions},
    {"shared_serveurs_administres", ServeursAdministres},
    {"shared_formateur_xml", FormateurXml},
};

}  // namespace

std::span<const TEntreeFuzz> EntreesFuzzPartage() {
  return KEntrees;
}

const TEntreeFuzz* EntreeFuzzPartage(std::string_view ANom) {
  return TrouverEntreeFuzz(KEntrees, ANom);
}

}  // namespace calvane::fuzz
