#include "foundation/texte/ChaineRessource.h"

#include <cstdio>
#include <map>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/Traduction.h"
#include "foundation/texte/Utf16.h"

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
  std::map<int32_t, std::string> declarees;
  for (auto& d : AnalyserDeclarationsRessources(TexteDeclarationsRessources(drc)))
    declarees.emplace(d.Identifiant, std::move(d.Nom));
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
