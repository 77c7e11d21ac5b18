/*
 * Serves a base or the user parameters as a byte stream cut into chunks, and collects streams sent
 * the other way. PreparerEnvoi builds the whole stream in FFlux, announces its size and returns a
 * transfer number, which LireFlux then requires for each chunk. A client that sends fingerprints
 * gets only the blocks that differ, if those fingerprints can be read. PreparerReception empties
 * FRecu and EcrireFlux fills it. The scenario can falsify the announced size, lengthen chunks or
 * make one fail.
 */
#include "tools/serveurdonnees/FluxServeurDonneesEssai.h"

#include <cstring>
#include <fstream>
#include <map>

#include "application/transferts/InfosFlux.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "platform/compression/ZlibFlux.h"
#include "platform/crypto/HacheurCrypto.h"
#include "platform/erreurs/Exception.h"
#include "storage/cadre/SqueletteRuzFichier.h"

namespace calvane {

namespace {

using Octets = std::vector<uint8_t>;

// Four bytes, lowest first: 258 is written 02 01 00 00.
void Entier(Octets& AFlux, int32_t AValeur) {
  for (int i = 0; i < 4; ++i) AFlux.push_back(static_cast<uint8_t>(AValeur >> (8 * i)));
}
// The length comes first, so an empty block is four zero bytes.
void Bloc(Octets& AFlux, std::span<const uint8_t> AOctets) {
  Entier(AFlux, static_cast<int32_t>(AOctets.size()));
  AFlux.insert(AFlux.end(), AOctets.begin(), AOctets.end());
}

// The fingerprints of each element of the client's skeleton, by name.
std::map<std::string, std::vector<Octets>> LireEmpreintes(const Octets& AEmpreintes) {
  TMemoryStream flux(
      std::string_view(reinterpret_cast<const char*>(AEmpreintes.data()), AEmpreintes.size()));
  TBinaryFormatter formateur(flux);
  int32_t version = 0;
  int32_t taille = 0;
  int32_t elements = 0;
  formateur.LireInteger(version);
  formateur.LireInteger(taille);
  formateur.LireInteger(elements);
  // The fingerprint size must be 32 because the loop below reads exactly 32 bytes for each. The
  // bounds on the counts stop a damaged header from driving a huge loop.
  if (version != 1 || taille != 32 || elements < 0 || elements > 1024)
    throw Exception("Empreintes illisibles");
  std::map<std::string, std::vector<Octets>> resultat;
  for (int32_t i = 0; i < elements; ++i) {
    std::string nom;
    uint8_t genre = 0;
    int32_t nombre = 0;
    formateur.LireString(nom);
    formateur.LireByte(genre);
    formateur.LireInteger(nombre);
    if (nombre < 0 || nombre > (1 << 20)) throw Exception("Empreintes illisibles");
    // A name met twice adds its fingerprints to the same list, after the earlier ones.
    std::vector<Octets>& blocs = resultat[nom];
    for (int32_t b = 0; b < nombre; ++b) {
      Octets empreinte(32);
      formateur.LireOctets(empreinte.data(), 32);
      blocs.push_back(std::move(empreinte));
    }
  }
  return resultat;
}

// What the data server sends for a base: its header text, then the image as one block.
Octets FluxComplet(const std::string& AEntete, const Octets& AImage) {
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  formateur.EcrireString(AEntete);
  formateur.EcrireInteger(static_cast<int32_t>(AImage.size()));
  if (!AImage.empty()) formateur.EcrireOctets(AImage.data(), static_cast<int32_t>(AImage.size()));
  const std::string_view octets = flux.Octets();
  return Octets(octets.begin(), octets.end());
}

}  // namespace

TFluxServeurDonneesEssai::TFluxServeurDonneesEssai(TScenarioFlux AScenario)
    : FScenario(std::move(AScenario)) {}

void TFluxServeurDonneesEssai::Noter(const std::string& ALigne) {
  if (FScenario.Journal.empty()) return;
  // Opened in append mode and closed again for each line, so lines are kept from one call to the
  // next and from one run to the next.
  std::ofstream journal(FScenario.Journal, std::ios::app);
  journal << ALigne << '\n';
}

std::vector<uint8_t> TFluxServeurDonneesEssai::FluxMinimal(
    const std::vector<uint8_t>& AImage, const std::vector<uint8_t>& AEmpreintes) {
  std::map<std::string, std::vector<Octets>> client;
  try {
    client = LireEmpreintes(AEmpreintes);
  } catch (const std::exception&) {
    // Unreadable fingerprints are not an error for the client: the empty result makes
    // PreparerEnvoi send the full base.
    return {};
  }
  TRef<TDecoupeurDonneesBrutesStandard> decoupeur =
      Creer<TDecoupeurDonneesBrutesStandard>(TDecoupeurDonneesBrutesStandard::kTailleBlocServeur);
  const auto squelette = TUtilitairesSqueletteRuzFichier::SqueletteImage(AImage, *decoupeur);
  const TElementSquelette& element = squelette->GetElement(0);
  // For a name the client did not send, the map creates an empty list, and every block then counts
  // as changed.
  const std::vector<Octets>& blocsClient = client[element.FNom];
  Octets flux;
  Bloc(flux, {});
  Entier(flux, 1);
  Bloc(flux, std::span(reinterpret_cast<const uint8_t*>(element.FNom.data()), element.FNom.size()));
  flux.push_back(static_cast<uint8_t>(TypeStatutFluxElementSquelette::SFES_PartielClient));
  const auto blocs = static_cast<int32_t>(element.FInfosDonneesBrute.size());
  std::vector<int32_t> changes;
  for (int32_t b = 0; b < blocs; ++b) {
    const auto& bloc = element.FInfosDonneesBrute[static_cast<size_t>(b)];
    // Blocks are compared by position. With 3 fingerprints for an image of 5 blocks, blocks 3 and
    // 4 are always sent, and blocks 0 to 2 only if their fingerprints differ.
    if (static_cast<size_t>(b) >= blocsClient.size() ||
        blocsClient[static_cast<size_t>(b)] != bloc.Empreinte)
      changes.push_back(b);
  }
  // The total number of blocks precedes the number sent; each block sent then carries its index,
  // its length and its bytes.
  Entier(flux, blocs);
  Entier(flux, static_cast<int32_t>(changes.size()));
  for (const int32_t b : changes) {
    const auto& bloc = element.FInfosDonneesBrute[static_cast<size_t>(b)];
    Entier(flux, b);
    Bloc(flux, std::span(AImage).subspan(static_cast<size_t>(bloc.Debut),
                                         static_cast<size_t>(bloc.Taille)));
  }
  Entier(flux, static_cast<int32_t>(AImage.size()));
  flux.push_back(1);
  THacheurCrypto hacheur(TypeAlgorithmeHachage::MD5);
  // The digest covers the whole current image, not just the blocks sent.
  hacheur.Ajouter(AImage.data(), AImage.size());
  const Octets md5 = hacheur.Empreinte();
  flux.insert(flux.end(), md5.begin(), md5.end());
  return flux;
}

int32_t TFluxServeurDonneesEssai::PreparerEnvoi(int32_t, const TRef<TInfosFlux>& AInfosFlux,
                                                TRef<TInfosFlux>& AInfosRetour, int64_t& ATaille) {
  // Restarted for each send, so the rank in EchecBloc counts the chunk requests of the current
  // transfer.
  FBlocs = 0;
  Octets clair;
  if (auto* base = dynamic_cast<TInfosProductionFluxRuzBase*>(AInfosFlux.get())) {
    TRef<TInfosFluxRuzBaseProduit> produit = Creer<TInfosFluxRuzBaseProduit>();
    produit->FEntete = FScenario.Entete;
    // Asked once per request, so the fingerprints' comparison and the full stream use the same
    // image.
    const Octets image = FScenario.BaseActuelle ? FScenario.BaseActuelle() : FScenario.Base;
    if (!base->FEmpreintes.empty()) clair = FluxMinimal(image, base->FEmpreintes);
    produit->FFluxMinimal = !clair.empty();
    if (clair.empty()) clair = FluxComplet(FScenario.Entete, image);
    AInfosRetour = produit;
    Noter(std::string("BASE ") + (produit->FFluxMinimal ? "minimale" : "complete") +
          " empreintes=" + std::to_string(base->FEmpreintes.size()) +
          " octets=" + std::to_string(clair.size()));
  } else if (auto* parametres = dynamic_cast<TInfosFluxParametresUtilisateur*>(AInfosFlux.get())) {
    clair = FScenario.Parametres;
    Noter("PARAMETRES genre=" + std::to_string(parametres->FGenreUtilisateur) +
          " produit=" + std::to_string(parametres->FProduit) +
          " base=" + std::to_string(static_cast<int>(parametres->FGenreBase)));
  } else {
    throw Exception("Flux inconnu");
  }
  // ATaille is the size of FFlux after any compression, whereas the journal's "octets" is the size
  // before it.
  FFlux = AInfosFlux->SansCompression() ? clair : CompresserZlib(clair.data(), clair.size());
  ATaille =
      FScenario.TailleAnnoncee >= 0 ? FScenario.TailleAnnoncee : static_cast<int64_t>(FFlux.size());
  // The first transfer is number 1. Receptions share the counter, so starting another transfer of
  // either kind makes LireFlux refuse the earlier number.
  return ++FTransfert;
}

void TFluxServeurDonneesEssai::LireFlux(int32_t AIdentTransfert, int32_t AIdentBloc,
                                        std::vector<uint8_t>& ATampon, int32_t ATaille) {
  // Counted and journalled before the checks, so a refused request also takes a rank and leaves a
  // line.
  ++FBlocs;
  Noter("BLOC " + std::to_string(AIdentBloc) + " " + std::to_string(ATaille));
  if (AIdentTransfert != FTransfert) throw Exception("Transfert inconnu");
  if (FBlocs == FScenario.EchecBloc) throw Exception("Bloc refusé par le serveur");
  const size_t debut = static_cast<size_t>(AIdentBloc);
  // AIdentBloc serves as a byte offset. In a stream of 10 bytes, asking for 4 at offset 8 gives 2,
  // and at offset 10 or beyond gives none. The extra byte of BlocTropLong is also limited by the
  // stream's end.
  const size_t nombre = std::min(static_cast<size_t>(ATaille) + (FScenario.BlocTropLong ? 1 : 0),
                                 debut < FFlux.size() ? FFlux.size() - debut : 0);
  // The offset is capped at the stream's size, since an iterator past the end would be undefined.
  ATampon.assign(
      FFlux.begin() + static_cast<std::ptrdiff_t>(std::min(debut, FFlux.size())),
      FFlux.begin() + static_cast<std::ptrdiff_t>(std::min(debut, FFlux.size()) + nombre));
}

int32_t TFluxServeurDonneesEssai::PreparerReception(int32_t, const TRef<TInfosFlux>&,
                                                    int64_t ATaille) {
  FRecu.clear();
  Noter("RECEPTION " + std::to_string(ATaille));
  return ++FTransfert;
}

void TFluxServeurDonneesEssai::EcrireFlux(int32_t, int32_t AIdentBloc,
                                          const std::vector<uint8_t>& AOctets, int32_t) {
  Noter("ENVOI " + std::to_string(AIdentBloc) + " " + std::to_string(AOctets.size()));
  // Chunks are appended in order of arrival; their identifier is only journalled, not used to
  // place them.
  FRecu.insert(FRecu.end(), AOctets.begin(), AOctets.end());
}

TRef<TInfosFlux> TFluxServeurDonneesEssai::TerminerTransfert(int32_t, bool AValide) {
  Noter(std::string("FIN ") + (AValide ? "succes" : "echec"));
  // Ending a transfer clears nothing: FFlux stays until the next PreparerEnvoi and FRecu until the
  // next PreparerReception.
  return {};
}

}  // namespace calvane
