#include "foundation/serialisation/FluxTexte.h"

#include "platform/texte/Utf.h"

namespace calvane {

namespace {

int64_t LireContenuFlux(TStream& AFlux, std::string& ATexte, TypeEncodage AEncodageParDefaut) {
  AFlux.SetPosition(0);
  const int64_t taille = AFlux.Size();
  std::string octets(static_cast<size_t>(taille), '\0');
  AFlux.ReadBuffer(octets.data(), taille);
  TypeEncodage encodage = AEncodageParDefaut;
  size_t marque = DetecterPreambule(octets, encodage);
  ATexte = DecoderTexte(std::string_view(octets).substr(marque), encodage);
  return taille;
}

std::string_view Ressource(TypeModule AModule, std::string_view ANom) {
  auto octets = TRessources::DonneesBrutes(AModule, ANom);
  if (!octets) throw EResNotFound("Ressource " + std::string(ANom) + " introuvable");
  return *octets;
}

}  // namespace

int64_t TFichierTexte::LireContenu(std::string& ATexte, TypeEncodage AEncodageParDefaut) {
  return LireContenuFlux(*this, ATexte, AEncodageParDefaut);
}

int64_t TFluxMemoireTexte::LireContenu(std::string& ATexte, TypeEncodage AEncodageParDefaut) {
  return LireContenuFlux(*this, ATexte, AEncodageParDefaut);
}

int64_t TFluxMemoireTexte::EcrireContenu(std::string_view ATexte, TypeEncodage AEncodage) {
  Clear();
  if (ATexte.empty()) return 0;
  WriteBuffer(Preambule(AEncodage));
  WriteBuffer(EncoderTexte(ATexte, AEncodage));
  return Size();
}

TRessourceTexte::TRessourceTexte(TypeModule AModule, std::string_view ANom)
    : TCustomMemoryStream(Ressource(AModule, ANom)) {}

int64_t TRessourceTexte::LireContenu(std::string& ATexte, TypeEncodage AEncodageParDefaut) {
  return LireContenuFlux(*this, ATexte, AEncodageParDefaut);
}

std::string EchapperXml(std::string_view ATexte, bool AAvecGuillemets) {
  std::string resultat;
  resultat.reserve(ATexte.size());
  for (char c : ATexte) {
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
        resultat += AAvecGuillemets ? "&quot;" : "\"";
        break;
      default:
        resultat += c;
    }
  }
  return resultat;
}

std::string EncoderEntitesHorsEncodage(std::string_view ATexte, TypeEncodage AEncodage,
                                       const TEntitesSgml& AEntites) {
  std::string resultat;
  resultat.reserve(ATexte.size());
  for (size_t i = 0; i < ATexte.size();) {
    size_t debut = i;
    char32_t c = LirePointDeCode(ATexte, i);
    if (EstRepresentable(c, AEncodage))
      resultat.append(ATexte.substr(debut, i - debut));
    else
      resultat += AEntites.EntiteDuCaractere(c);
  }
  return resultat;
}

std::string DecoderEntites(std::string_view ATexte, const TEntitesSgml& AEntites,
                           bool AGarderAscii) {
  const std::string numerique = AEntites.RemplacerNomsEntitesParCodes(ATexte);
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
    if (code < 128 && AGarderAscii) {
      viderSurrogat();
      resultat += AEntites.RemplacerCodesEntitesParNoms(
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

std::string RetoursLigneVersHtml(std::string_view ATexte) {
  std::string resultat;
  resultat.reserve(ATexte.size());
  for (size_t debut = 0;;) {
    size_t fin = ATexte.find("\r\n", debut);
    if (fin == std::string_view::npos) {
      resultat.append(ATexte.substr(debut));
      return resultat;
    }
    resultat.append(ATexte.substr(debut, fin - debut));
    resultat += "<br>\r\n";
    debut = fin + 2;
  }
}

std::string NormaliserRetoursLigne(std::string_view ATexte, TypeStyleRetourLigne AStyle) {
  const char* retour = AStyle == TypeStyleRetourLigne::CRLF ? "\r\n" : "\n";
  std::string resultat;
  resultat.reserve(ATexte.size());
  for (size_t i = 0; i < ATexte.size(); ++i) {
    if (ATexte[i] == '\r') {
      resultat += retour;
      if (i + 1 < ATexte.size() && ATexte[i + 1] == '\n') ++i;
    } else if (ATexte[i] == '\n') {
      resultat += retour;
    } else {
      resultat += ATexte[i];
    }
  }
  return resultat;
}

}  // namespace calvane
