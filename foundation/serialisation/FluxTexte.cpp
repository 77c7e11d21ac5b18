#include "foundation/serialisation/FluxTexte.h"

#include "platform/texte/Utf.h"

namespace calvane {

namespace {

int64_t LireContenuFlux(TStream& AAFlux, std::string& AATexte, TypeEncodage AAEncodageParDefaut) {
  AAFlux.SetPosition(0);
  const int64_t taille = AAFlux.Size();
  std::string octets(static_cast<size_t>(taille), '\0');
  AAFlux.ReadBuffer(octets.data(), taille);
  TypeEncodage encodage = AAEncodageParDefaut;
  size_t marque = DetecterPreambule(octets, encodage);
  AATexte = DecoderTexte(std::string_view(octets).substr(marque), encodage);
  return taille;
}

std::string_view Ressource(TypeModule AAModule, std::string_view AANom) {
  auto octets = TRessources::DonneesBrutes(AAModule, AANom);
  if (!octets) throw EResNotFound("Ressource " + std::string(AANom) + " introuvable");
  return *octets;
}

}  // namespace

int64_t TFichierTexte::LireContenu(std::string& AATexte, TypeEncodage AAEncodageParDefaut) {
  return LireContenuFlux(*this, AATexte, AAEncodageParDefaut);
}

int64_t TFluxMemoireTexte::LireContenu(std::string& AATexte, TypeEncodage AAEncodageParDefaut) {
  return LireContenuFlux(*this, AATexte, AAEncodageParDefaut);
}

int64_t TFluxMemoireTexte::EcrireContenu(std::string_view AATexte, TypeEncodage AAEncodage) {
  Clear();
  if (AATexte.empty()) return 0;
  WriteBuffer(Preambule(AAEncodage));
  WriteBuffer(EncoderTexte(AATexte, AAEncodage));
  return Size();
}

TRessourceTexte::TRessourceTexte(TypeModule AAModule, std::string_view AANom)
    : TCustomMemoryStream(Ressource(AAModule, AANom)) {}

int64_t TRessourceTexte::LireContenu(std::string& AATexte, TypeEncodage AAEncodageParDefaut) {
  return LireContenuFlux(*this, AATexte, AAEncodageParDefaut);
}

std::string EchapperXml(std::string_view AATexte, bool AAAvecGuillemets) {
  std::string resultat;
  resultat.reserve(AATexte.size());
  for (char c : AATexte) {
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
        resultat += AAAvecGuillemets ? "&quot;" : "\"";
        break;
      default:
        resultat += c;
    }
  }
  return resultat;
}

std::string EncoderEntitesHorsEncodage(std::string_view AATexte, TypeEncodage AAEncodage,
                                       const TEntitesSgml& AAEntites) {
  std::string resultat;
  resultat.reserve(AATexte.size());
  for (size_t i = 0; i < AATexte.size();) {
    size_t debut = i;
    char32_t c = LirePointDeCode(AATexte, i);
    if (EstRepresentable(c, AAEncodage))
      resultat.append(AATexte.substr(debut, i - debut));
    else
      resultat += AAEntites.EntiteDuCaractere(c);
  }
  return resultat;
}

std::string DecoderEntites(std::string_view AATexte, const TEntitesSgml& AAEntites,
                           bool AAGarderAscii) {
  const std::string numerique = AAEntites.RemplacerNomsEntitesParCodes(AATexte);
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
    if (code < 128 && AAGarderAscii) {
      viderSurrogat();
      resultat += AAEntites.RemplacerCodesEntitesParNoms(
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

std::string RetoursLigneVersHtml(std::string_view AATexte) {
  std::string resultat;
  resultat.reserve(AATexte.size());
  for (size_t debut = 0;;) {
    size_t fin = AATexte.find("\r\n", debut);
    if (fin == std::string_view::npos) {
      resultat.append(AATexte.substr(debut));
      return resultat;
    }
    resultat.append(AATexte.substr(debut, fin - debut));
    resultat += "<br>\r\n";
    debut = fin + 2;
  }
}

std::string NormaliserRetoursLigne(std::string_view AATexte, TypeStyleRetourLigne AAStyle) {
  const char* retour = AAStyle == TypeStyleRetourLigne::CRLF ? "\r\n" : "\n";
  std::string resultat;
  resultat.reserve(AATexte.size());
  for (size_t i = 0; i < AATexte.size(); ++i) {
    if (AATexte[i] == '\r') {
      resultat += retour;
      if (i + 1 < AATexte.size() && AATexte[i + 1] == '\n') ++i;
    } else if (AATexte[i] == '\n') {
      resultat += retour;
    } else {
      resultat += AATexte[i];
    }
  }
  return resultat;
}

}  // namespace calvane
