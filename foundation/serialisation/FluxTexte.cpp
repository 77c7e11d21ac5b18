#include "foundation/serialisation/FluxTexte.h"

#include "platform/texte/Utf.h"

namespace calvane {

namespace {

int64_t LireContenuFlux(TStream& aFlux, std::string& aTexte, TypeEncodage aEncodageParDefaut) {
  aFlux.SetPosition(0);
  const int64_t taille = aFlux.Size();
  std::string octets(static_cast<size_t>(taille), '\0');
  aFlux.ReadBuffer(octets.data(), taille);
  TypeEncodage encodage = aEncodageParDefaut;
  size_t marque = DetecterPreambule(octets, encodage);
  aTexte = DecoderTexte(std::string_view(octets).substr(marque), encodage);
  return taille;
}

std::string_view Ressource(TypeModule aModule, std::string_view aNom) {
  auto octets = TRessources::DonneesBrutes(aModule, aNom);
  if (!octets) throw EResNotFound("Ressource " + std::string(aNom) + " introuvable");
  return *octets;
}

}  // namespace

int64_t TFichierTexte::LireContenu(std::string& aTexte, TypeEncodage aEncodageParDefaut) {
  return LireContenuFlux(*this, aTexte, aEncodageParDefaut);
}

int64_t TFluxMemoireTexte::LireContenu(std::string& aTexte, TypeEncodage aEncodageParDefaut) {
  return LireContenuFlux(*this, aTexte, aEncodageParDefaut);
}

int64_t TFluxMemoireTexte::EcrireContenu(std::string_view aTexte, TypeEncodage aEncodage) {
  Clear();
  if (aTexte.empty()) return 0;
  WriteBuffer(Preambule(aEncodage));
  WriteBuffer(EncoderTexte(aTexte, aEncodage));
  return Size();
}

TRessourceTexte::TRessourceTexte(TypeModule aModule, std::string_view aNom)
    : TCustomMemoryStream(Ressource(aModule, aNom)) {}

int64_t TRessourceTexte::LireContenu(std::string& aTexte, TypeEncodage aEncodageParDefaut) {
  return LireContenuFlux(*this, aTexte, aEncodageParDefaut);
}

std::string EchapperXml(std::string_view aTexte, bool aAvecGuillemets) {
  std::string resultat;
  resultat.reserve(aTexte.size());
  for (char c : aTexte) {
    switch (c) {
      case '&':
        resultat += "&amp;";
        break;
      case '<':
        resultat += "&lt;";
        break;
      case '>':
        resultat += "&gt;";
        break;
      case '"':
        resultat += aAvecGuillemets ? "&quot;" : "\"";
        break;
      default:
        resultat += c;
    }
  }
  return resultat;
}

std::string EncoderEntitesHorsEncodage(std::string_view aTexte, TypeEncodage aEncodage,
                                       const TEntitesSgml& aEntites) {
  std::string resultat;
  resultat.reserve(aTexte.size());
  for (size_t i = 0; i < aTexte.size();) {
    size_t debut = i;
    char32_t c = LirePointDeCode(aTexte, i);
    if (EstRepresentable(c, aEncodage))
      resultat.append(aTexte.substr(debut, i - debut));
    else
      resultat += aEntites.EntiteDuCaractere(c);
  }
  return resultat;
}

std::string DecoderEntites(std::string_view aTexte, const TEntitesSgml& aEntites,
                           bool aGarderAscii) {
  const std::string numerique = aEntites.RemplacerNomsEntitesParCodes(aTexte);
  std::string resultat;
  resultat.reserve(numerique.size());
  char16_t surrogatEnAttente = 0;
  auto viderSurrogat = [&] {
    if (surrogatEnAttente != 0) AjouterPointDeCode(resultat, 0xFFFD);
    surrogatEnAttente = 0;
  };
  size_t debut = 0;
  for (size_t reference; (reference = numerique.find("&#", debut)) != std::string::npos;) {
    if (reference > debut) viderSurrogat();
    resultat.append(numerique, debut, reference - debut);
    // The named pass checked every reference: each one is terminated and valid.
    size_t fin = numerique.find(';', reference);
    uint32_t code = 0;
    LireCodeEntite(std::string_view(numerique).substr(reference + 2, fin - reference - 2), code);
    debut = fin + 1;
    if (code < 128 && aGarderAscii) {
      viderSurrogat();
      resultat += aEntites.RemplacerCodesEntitesParNoms(
          std::string_view(numerique).substr(reference, fin + 1 - reference));
    } else if (code >= 0xD800 && code <= 0xDBFF) {
      viderSurrogat();
      surrogatEnAttente = static_cast<char16_t>(code);
    } else if (code >= 0xDC00 && code <= 0xDFFF && surrogatEnAttente != 0) {
      AjouterPointDeCode(resultat,
                         0x10000 + ((surrogatEnAttente - 0xD800) << 10) + (code - 0xDC00));
      surrogatEnAttente = 0;
    } else {
      viderSurrogat();
      AjouterPointDeCode(resultat, code);
    }
  }
  if (debut < numerique.size()) viderSurrogat();
  resultat.append(numerique, debut);
  viderSurrogat();
  return resultat;
}

std::string RetoursLigneVersHtml(std::string_view aTexte) {
  std::string resultat;
  resultat.reserve(aTexte.size());
  for (size_t debut = 0;;) {
    size_t fin = aTexte.find("\r\n", debut);
    if (fin == std::string_view::npos) {
      resultat.append(aTexte.substr(debut));
      return resultat;
    }
    resultat.append(aTexte.substr(debut, fin - debut));
    resultat += "<br>\r\n";
    debut = fin + 2;
  }
}

std::string NormaliserRetoursLigne(std::string_view aTexte, TypeStyleRetourLigne aStyle) {
  const char* retour = aStyle == TypeStyleRetourLigne::CRLF ? "\r\n" : "\n";
  std::string resultat;
  resultat.reserve(aTexte.size());
  for (size_t i = 0; i < aTexte.size(); ++i) {
    if (aTexte[i] == '\r') {
      resultat += retour;
      if (i + 1 < aTexte.size() && aTexte[i + 1] == '\n') ++i;
    } else if (aTexte[i] == '\n') {
      resultat += retour;
    } else {
      resultat += aTexte[i];
    }
  }
  return resultat;
}

}  // namespace calvane
