/*
 * Writes tokens as XML tags and escaped text, and reads them back from a flat list of nodes.
 * Writing keeps a stack of open names, from which FinEcritureSection takes the closing tag.
 * Reading shares FNoeuds and FPosition: ChargerSiDebut fills the list, then DebutLectureSection
 * and LireJeton step through it, so reads must follow the order of the writes. The debug functions
 * run a formatter over a memory stream and return its text.
 */
#include "shared/xml/FormateurXml.h"

#include "foundation/serialisation/FluxTexte.h"
#include "foundation/serialisation/SerialisationGenerique.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Utf16.h"
#include "shared/texte/FormateurTexte.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSXmlMalForme{"FormateurXml_SXmlMalForme", 62101, "XML mal formé"};
constexpr TChaineRessource kSTypeNoeudInattendu{"FormateurXml_STypeNoeudInattendu", 62102,
                                                "Type de noeud inattendu"};
constexpr TChaineRessource kSBalisesDiscordantes{
    "FormateurXml_SBalisesDiscordantes", 62103,
    "Des balises XML ouvrantes et fermantes ne concordent pas."};

bool EstTexteOuCData(const TNoeudXml& ANoeud) {
  return ANoeud.Type() == TypeNoeudXml::Texte || ANoeud.Type() == TypeNoeudXml::CData;
}

}  // namespace

const std::string TFormateurXml::KEntete = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

TFormateurXml::TFormateurXml(std::unique_ptr<TStream> AFlux, std::string ATexte)
    : TCustomFormateurTexte(TypeEncodage::UTF8, std::move(AFlux), KEntete),
      FTexte(std::move(ATexte)) {}

TFormateurXml::TFormateurXml(TStream& AFlux, std::string ATexte)
    : TCustomFormateurTexte(TypeEncodage::UTF8, AFlux, KEntete), FTexte(std::move(ATexte)) {}

int32_t TFormateurXml::EcrireString(std::string_view AValeur) {
  return EcrireTexte(EchapperXml(AValeur, false));
}

// A character is text like any other: "<" or "&" must not break the document.
int32_t TFormateurXml::EcrireChar(char16_t AValeur) {
  return EcrireTexte(EchapperXml(Utf16VersUtf8(std::u16string(1, AValeur)), false));
}

int32_t TFormateurXml::DebutEcritureSection(std::string_view ANom) {
  const int32_t ecrits = EcrireTexte("<" + std::string(ANom) + ">");
  // Pushed after the write, so a write that raises leaves no name open.
  FNomsOuverts.emplace_back(ANom);
  return ecrits;
}

int32_t TFormateurXml::FinEcritureSection() {
  if (FNomsOuverts.empty()) throw Exception(ChaineRessource(kSBalisesDiscordantes));
  const std::string nom = std::move(FNomsOuverts.back());
  FNomsOuverts.pop_back();
  return EcrireTexte("</" + nom + ">");
}

void TFormateurXml::ChargerSiDebut() {
  TStream& flux = *GetFlux();
  // Loading leaves the stream past its start, so later reads go on in FNoeuds; going back to
  // position 0 makes the next read load the document again.
  if (flux.Position() != 0) return;
  const TLimitesLectureXml limites;
  const int64_t taille = flux.Size();
  TDocumentXml document;
  try {
    // The size is checked before the buffer is allocated. An Exception raised in this block,
    // whatever its own text, comes out as the one malformed-XML message.
    if (taille <= 0 || static_cast<uint64_t>(taille) > limites.FTailleMax)
      throw EXmlPlateforme("taille");
    std::string contenu(static_cast<size_t>(taille), '\0');
    flux.ReadBuffer(contenu.data(), taille);
    document = TDocumentXml::Charger(contenu, limites);
  } catch (const Exception&) {
    throw Exception(ChaineRessource(kSXmlMalForme));
  }
  // Elements and texts share one list in document order: an element a holding b with the text "x",
  // then an empty c, gives a, b, "x", c. Closing tags have no node, so FinLectureSection has
  // nothing to step over.
  FNoeuds = document.Noeud().SelectionnerNoeuds("//*|//text()");
  FPosition = 0;
}

int32_t TFormateurXml::DebutLectureSection(std::string_view ANom) {
  ChargerSiDebut();
  if (static_cast<size_t>(FPosition) >= FNoeuds.size() ||
      FNoeuds[static_cast<size_t>(FPosition)].Type() != TypeNoeudXml::Element ||
      FNoeuds[static_cast<size_t>(FPosition)].Nom() != ANom)
    throw Exception(ChaineRessource(kSTypeNoeudInattendu));
  ++FPosition;
  return 0;
}

// An empty element has no text node, so its value reads as "" with FPosition unmoved, and the next
// section still finds its element.
int32_t TFormateurXml::LireJeton(std::string& ATexte) {
  ChargerSiDebut();
  ATexte.clear();
  if (static_cast<size_t>(FPosition) >= FNoeuds.size() ||
      !EstTexteOuCData(FNoeuds[static_cast<size_t>(FPosition)]))
    return 0;
  ATexte = FNoeuds[static_cast<size_t>(FPosition)].Valeur();
  ++FPosition;
  return static_cast<int32_t>(std::min<size_t>(ATexte.size(), INT32_MAX));
}

int32_t TFormateurXml::LireString(std::string& AValeur) {
  std::string jeton;
  const int32_t lu = LireJeton(jeton);
  AValeur = std::move(jeton);
  return lu;
}

namespace detail {

const TCustomFormatSerialisation& FormatTrace() {
  return TFSPourTrace::Format();
}

namespace {

template <class TFabrique>
std::string TexteDebug(const std::function<void(IFormatter&)>& AEcrire, TFabrique AFabrique) {
  try {
    TFluxMemoireTexte flux;
    {
      // The formatter is destroyed at the end of this block, before the stream it writes to is
      // read.
      auto formateur = AFabrique(flux);
      AEcrire(*formateur);
    }
    std::string texte;
    flux.LireContenu(texte, TypeEncodage::UTF8);
    return texte;
  } catch (const Exception& e) {
    // What was written before the failure is dropped; only the message is returned.
    return e.Message();
  } catch (const std::exception& e) {
    return e.what();
  }
}

}  // namespace

std::string TexteDebugIndente(const std::function<void(IFormatter&)>& AEcrire) {
  return TexteDebug(AEcrire, [](TStream& AFlux) {
    return std::make_unique<TFormateurTexte>(TypeEncodage::UTF8, AFlux, "", "  ");
  });
}

std::string TexteDebugXml(const std::function<void(IFormatter&)>& AEcrire) {
  return TexteDebug(AEcrire, [](TStream& AFlux) { return std::make_unique<TFormateurXml>(AFlux); });
}

}  // namespace detail

std::string ObjetEnTexteDebug(const TRef<IInterface>& AObjet) {
  return detail::TexteDebugIndente([&AObjet](IFormatter& AFormateur) {
    AFormateur.EcrireObjet(AObjet.get(), detail::FormatTrace());
  });
}

std::string ObjetEnXmlDebug(const TRef<IInterface>& AObjet) {
  return detail::TexteDebugXml([&AObjet](IFormatter& AFormateur) {
    AFormateur.EcrireObjet(AObjet.get(), detail::FormatTrace());
  });
}

void EnregistrerFormateurXml() {
  // Static, so the table outlives the call. A new message of this unit has to be listed here to be
  // declared with the others.
  static constexpr TChaineRessource kChaines[] = {kSXmlMalForme, kSTypeNoeudInattendu,
                                                  kSBalisesDiscordantes};
  DeclarerChainesRessources(kChaines);
}

}  // namespace calvane
