#include "foundation/texte/ChaineRessource.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/LigneDefineDrc.h"
#include "foundation/texte/Traduction.h"
#include "foundation/texte/Utf16.h"
#include "platform/texte/Encodages.h"

namespace calvane {

namespace {

std::string ValeurEchappee(std::string_view AValeur) {
  std::string texte;
  for (char16_t unite : Utf8VersUtf16(AValeur)) {
    switch (unite) {
      case u'"':
        texte += "\\\"";
        break;
      case u'\\':
        texte += "\\\\";
        break;
      case u'\r':
        texte += "\\r";
        break;
      case u'\n':
        texte += "\\n";
        break;
      case u'\t':
        texte += "\\t";
        break;
      default:
        if (unite >= 0x20 && unite < 0x7F) {
          texte += static_cast<char>(unite);
        } else {
          char hexa[8];
          std::snprintf(hexa, sizeof(hexa), "\\x%04x", static_cast<unsigned>(unite));
          texte += hexa;
        }
    }
  }
  return texte;
}

// The names that the module's "DRC" bytes declare for the strings' identifiers
// (the first declaration of each). Every unit's registration reads the whole
// text again: only its "#define" lines are read, in the bytes as they are, and
// only the identifiers asked for are kept, as decoding the text and its string
// table's values cost most of a test base's set-up. A UTF-16 text is decoded
// first, since its bytes hold no such lines.
std::map<int32_t, std::string> NomsDeclares(std::string_view ADrc,
                                            std::span<const TChaineRessource> AChaines) {
  std::vector<int32_t> cherches;
  for (const TChaineRessource& c : AChaines) cherches.push_back(c.Identifiant);
  std::sort(cherches.begin(), cherches.end());
  auto cherche = [&](int32_t AIdentifiant) {
    return std::binary_search(cherches.begin(), cherches.end(), AIdentifiant);
  };
  std::map<int32_t, std::string> declarees;
  TypeEncodage encodage = TypeEncodage::Windows1252;
  const size_t marque = DetecterPreambule(ADrc, encodage);
  if (encodage == TypeEncodage::UTF16LE || encodage == TypeEncodage::UTF16BE) {
    for (auto& d : AnalyserDeclarationsRessources(TexteDeclarationsRessources(ADrc)))
      if (cherche(d.Identifiant)) declarees.emplace(d.Identifiant, std::move(d.Nom));
    return declarees;
  }
  const std::string_view texte = ADrc.substr(marque);
  for (size_t debut = 0; debut < texte.size();) {
    size_t fin = texte.find('\n', debut);
    if (fin == std::string_view::npos) fin = texte.size();
    if (auto define = LireLigneDefineDrc(texte.substr(debut, fin - debut)))
      if (cherche(define->Identifiant) && !declarees.contains(define->Identifiant))
        declarees.emplace(define->Identifiant, DecoderTexte(define->Nom, encodage));
    debut = fin + 1;
  }
  return declarees;
}

}  // namespace

std::string ChaineRessource(const TChaineRessource& AChaine, TypeModule AModule) {
  std::string texte = ChargerChaineRessource(AChaine.Identifiant, AModule);
  if (texte.empty()) return std::string(AChaine.Valeur);
  return texte;
}

std::string DeclarationsDrc(std::span<const TChaineRessource> AChaines) {
  std::string texte;
  for (const TChaineRessource& c : AChaines)
    texte += "#define " + std::string(c.Nom) + " " + std::to_string(c.Identifiant) + "\n";
  texte += "STRINGTABLE\nBEGIN\n";
  for (const TChaineRessource& c : AChaines)
    texte += "\t" + std::string(c.Nom) + ",\tL\"" + ValeurEchappee(c.Valeur) + "\"\n";
  return texte + "END\n";
}

void DeclarerChainesRessources(std::span<const TChaineRessource> AChaines, TypeModule AModule) {
  // What the module already declares, so that a unit registered twice adds nothing.
  std::string drc(TRessources::DonneesBrutes(AModule, "DRC").value_or(std::string_view()));
  std::map<int32_t, std::string> declarees = NomsDeclares(drc, AChaines);
  std::vector<TChaineRessource> nouvelles;
  for (const TChaineRessource& c : AChaines) {
    auto [i, ajoutee] = declarees.emplace(c.Identifiant, c.Nom);
    if (!ajoutee) {
      if (i->second != c.Nom)
        throw Exception("Identifiant de chaîne de ressource " + std::to_string(c.Identifiant) +
                        " déjà déclaré pour " + i->second);
      continue;
    }
    nouvelles.push_back(c);
  }
  if (nouvelles.empty()) return;
  if (!drc.empty() && drc.back() != '\n') drc += '\n';
  TRessources::AjouterDonneesBrutes(AModule, "DRC", drc + DeclarationsDrc(nouvelles));
}

}  // namespace calvane
