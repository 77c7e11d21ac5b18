/*
 * Chooses a reply's coding from the client's weighted list and delivers the body unchanged,
 * compressed or refused. Choisir decides for the four entry points, which differ in where the
 * bytes come from: a stream, shared bytes, a file's stream or a body still to be made. The file
 * path turns equal contents into one shared string, then joins the shared path, whose compressed
 * forms are kept by string address and compressor. Both caches draw on the counter FUsage, and
 * each has a byte total that must follow every insertion and removal.
 */
#include "http/compression/GestionnaireCompresseursHttp.h"

#include <functional>
#include <string_view>

#include "foundation/texte/CasseAscii.h"
#include "http/outils/LiberationMoinsRecents.h"

namespace calvane {

namespace {

// Rewinds first, so the whole stream is read wherever its position stood. An empty stream gives an
// empty string without a read.
std::string LireTout(TStream& AFlux) {
  std::string octets(static_cast<size_t>(AFlux.Size()), '\0');
  AFlux.SetPosition(0);
  if (!octets.empty()) AFlux.ReadBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  return octets;
}

// Shared bytes whose forms are kept, beyond which the least recently sent are let go.
constexpr size_t KNombreMaxSources = 4096;

}  // namespace

// The first usable entry wins, since the list is in descending weight: with identity at 0.8 and
// gzip at 0.5 the body goes unchanged even if a compressor knows gzip. Within an entry the
// compressors are asked in the order they were added. ACompresseur is borrowed: FCompresseurs owns
// it, until Vider.
TGestionnaireCompresseursHttp::TypeChoix TGestionnaireCompresseursHttp::Choisir(
    IDemandeCompressionHttp& ADemande, ICompresseurHttp*& ACompresseur, std::string& AFormat) {
  ACompresseur = nullptr;
  std::unique_ptr<TListeFormatsCompressionHttp> formats = ADemande.GetFormatsCompressionAcceptes();
  std::string agent = ADemande.GetUserAgent();
  for (const TFormatCompressionHttp& format : *formats) {
    // A weight of 0 is the client's refusal of that coding.
    if (format.Poids <= 0) continue;
    if (EgalesSansCasseAscii(format.Nom, "identity")) return TypeChoix::Identite;
    bool joker = format.Nom == "*";
    for (const TRef<ICompresseurHttp>& compresseur : FCompresseurs) {
      if (Actif && (joker ? compresseur->AccepteJoker(*formats, agent)
                          : compresseur->AccepteFormat(format.Nom, agent))) {
        ACompresseur = compresseur.get();
        // A reply compressed for "*" says what it is.
        AFormat = joker ? "deflate" : format.Nom;
        return TypeChoix::Compression;
      }
      // "*" covers the unchanged body only when the list does not name identity. With "*;q=1,
      // identity;q=0" Contient is true, so if no compressor takes "*" the loops run out and the
      // result is Refus.
      if (joker && !formats->Contient("identity")) return TypeChoix::Identite;
    }
  }
  return TypeChoix::Refus;
}

bool TGestionnaireCompresseursHttp::CompresserStream(TStream& AFluxEntree,
                                                     std::unique_ptr<TMemoryStream>& AFluxSortie,
                                                     bool& ACompresse, std::string& AFormat,
                                                     IDemandeCompressionHttp& ADemande) {
  AFormat.clear();
  ACompresse = false;
  AFluxSortie = std::make_unique<TMemoryStream>();
  // An empty body is accepted before any choice is made, so it is never refused, whatever the
  // client lists.
  if (AFluxEntree.Size() == 0) return true;
  ICompresseurHttp* compresseur = nullptr;
  switch (Choisir(ADemande, compresseur, AFormat)) {
    case TypeChoix::Refus:
      return false;
    case TypeChoix::Identite:
      AFluxSortie->WriteBuffer(LireTout(AFluxEntree));
      return true;
    case TypeChoix::Compression:
      break;
  }
  std::string octets = LireTout(AFluxEntree);
  // Works in place on the copy; an error raised here leaves ACompresse false and AFluxSortie
  // empty.
  compresseur->Compresser(octets);
  AFluxSortie->WriteBuffer(octets);
  ACompresse = true;
  return true;
}

bool TGestionnaireCompresseursHttp::CompresserCorpsAFaire(std::shared_ptr<TCorpsAFaire>& ACorps,
                                                          bool& ACompresse, std::string& AFormat,
                                                          bool& AIci,
                                                          IDemandeCompressionHttp& ADemande) {
  AFormat.clear();
  ACompresse = false;
  AIci = false;
  ICompresseurHttp* compresseur = nullptr;
  switch (Choisir(ADemande, compresseur, AFormat)) {
    case TypeChoix::Refus:
      return false;
    case TypeChoix::Identite:
      return true;
    case TypeChoix::Compression:
      break;
  }
  std::function<std::string(std::string_view)> compresser = compresseur->CompressionDetachee();
  if (!compresser) {
    // Choisir has already written the coding's name, which would be wrong for a body left as it
    // was.
    AFormat.clear();
    AIci = true;
    return true;
  }
  // The closure takes over the old body and so keeps alive the bytes that compresser reads through
  // a view. It captures neither this manager nor the compressor, because it runs off the main
  // thread.
  ACorps = std::make_shared<TCorpsAFaire>(
      [source = std::move(ACorps),
       compresser = std::move(compresser)](TCorpsAFaire::TSuite& ASuite) {
        const std::string& octets = source->Octets();
        ASuite = source->PrendreSuite();
        return compresser(octets);
      },
      TypeFaiseurCorps::Atelier);
  ACompresse = true;
  return true;
}

bool TGestionnaireCompresseursHttp::CompresserPartages(
    const std::shared_ptr<const std::string>& AOctets, std::shared_ptr<const std::string>& ASortie,
    bool& ACompresse, std::string& AFormat, IDemandeCompressionHttp& ADemande) {
  AFormat.clear();
  ACompresse = false;
  // Shares the caller's string without a copy. This already is the answer for empty and unchanged
  // bodies; a refusal drops it again.
  ASortie = AOctets;
  if (AOctets->empty()) return true;
  ICompresseurHttp* compresseur = nullptr;
  switch (Choisir(ADemande, compresseur, AFormat)) {
    case TypeChoix::Refus:
      ASortie.reset();
      return false;
    case TypeChoix::Identite:
      return true;
    case TypeChoix::Compression:
      break;
  }
  ASortie = FormeCompressee(AOctets, *compresseur);
  ACompresse = true;
  return true;
}

bool TGestionnaireCompresseursHttp::CompresserFichier(TStream& AFluxEntree,
                                                      std::shared_ptr<const std::string>& ASortie,
                                                      bool& ACompresse, std::string& AFormat,
                                                      IDemandeCompressionHttp& ADemande) {
  std::string octets = LireTout(AFluxEntree);
  const uint64_t empreinte = std::hash<std::string_view>{}(octets);
  std::shared_ptr<const std::string> partages;
  auto trouve = FContenus.find(empreinte);
  // The hash only finds a candidate. Comparing the bytes keeps two contents with the same hash
  // from being sent for one another.
  if (trouve != FContenus.end() && *trouve->second.Octets == octets) {
    partages = trouve->second.Octets;
    trouve->second.Usage = ++FUsage;
  } else {
    partages = std::make_shared<const std::string>(std::move(octets));
    if (partages->size() <= TailleMaxFormes) {
      // A different content holds this hash. Its size must leave the total now, as the assignment
      // below would replace it without counting.
      if (trouve != FContenus.end()) {
        FTailleContenus -= trouve->second.Octets->size();
        FContenus.erase(trouve);
      }
      LibererMoinsRecents(FContenus, FTailleContenus, partages->size(), TailleMaxFormes,
                          KNombreMaxSources,
                          [](const TContenu& AContenu) { return AContenu.Octets->size(); });
      FContenus[empreinte] = TContenu{partages, ++FUsage};
      FTailleContenus += partages->size();
    }
  }
  // Equal contents that were kept now have the same address, which is how FormeCompressee finds
  // their forms again.
  return CompresserPartages(partages, ASortie, ACompresse, AFormat, ADemande);
}

uint64_t TGestionnaireCompresseursHttp::TailleDe(const TFormes& AFormes) {
  uint64_t taille = 0;
  for (const auto& forme : AFormes.Formes) taille += forme.second->size();
  return taille;
}

// The address finds the entry, then the compressor picks the form in it, so one source can have
// several forms. Compression comes before anything is stored, so an error raised by Compresser
// leaves no partial form behind.
std::shared_ptr<const std::string> TGestionnaireCompresseursHttp::FormeCompressee(
    const std::shared_ptr<const std::string>& AOctets, ICompresseurHttp& ACompresseur) {
  auto trouve = FFormes.find(AOctets.get());
  if (trouve != FFormes.end()) {
    if (trouve->second.Source.lock() == AOctets) {
      trouve->second.Usage = ++FUsage;
      for (const auto& forme : trouve->second.Formes)
        if (forme.first == &ACompresseur) return forme.second;
    } else {
      FTailleFormes -= TailleDe(trouve->second);
      FFormes.erase(trouve);
      trouve = FFormes.end();
    }
  }
  std::string octets = *AOctets;
  ACompresseur.Compresser(octets);
  ++FCompressionsPartages;
  auto forme = std::make_shared<const std::string>(std::move(octets));
  if (forme->size() > TailleMaxFormes) return forme;
  LibererFormes(forme->size());
  // LibererFormes may have erased this very entry and invalidated the iterator, hence the second
  // lookup.
  trouve = FFormes.find(AOctets.get());
  if (trouve == FFormes.end())
    trouve = FFormes.emplace(AOctets.get(), TFormes{AOctets, {}, ++FUsage}).first;
  trouve->second.Formes.emplace_back(&ACompresseur, forme);
  FTailleFormes += forme->size();
  return forme;
}

// Called before the new form is stored, with a size no larger than TailleMaxFormes. If the limit
// were 100 with 70 kept, a wish for 30 would return at once and one for 40 would start the
// clearing, as would 4096 sources at any size.
void TGestionnaireCompresseursHttp::LibererFormes(uint64_t ATailleVoulue) {
  if (FTailleFormes + ATailleVoulue <= TailleMaxFormes && FFormes.size() < KNombreMaxSources)
    return;
  // The forms of bytes nobody holds any more go first.
  for (auto it = FFormes.begin(); it != FFormes.end();) {
    if (it->second.Source.expired()) {
      FTailleFormes -= TailleDe(it->second);
      it = FFormes.erase(it);
    } else {
      ++it;
    }
  }
  LibererMoinsRecents(FFormes, FTailleFormes, ATailleVoulue, TailleMaxFormes, KNombreMaxSources,
                      &TailleDe);
}

}  // namespace calvane
