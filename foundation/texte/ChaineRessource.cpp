/*
 * Looks up the resource strings of a module and declares new ones by appending source text to its
 * "DRC" data. A declaration batch is first compared with what the module declares and with itself;
 * the remaining strings are written as definitions and a string table, encoded like the existing
 * data, then stored. A lookup falls back on the value carried by the string itself.
 */
#include "foundation/texte/ChaineRessource.h"

#include <cstdio>
#include <map>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/NomsDeclaresRessources.h"
#include "foundation/texte/Traduction.h"
#include "foundation/texte/Utf16.h"
#include "platform/texte/Encodages.h"

namespace calvane {

namespace {

// Works on UTF-16 units and yields ASCII only: "é" becomes \x00e9, and a character beyond U+FFFF
// two escapes, one per surrogate.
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

// The declarations to append to a module's "DRC" bytes, in their own encoding: a UTF-16 text
// followed by single-byte lines would no longer declare them.
std::string DeclarationsAAjouter(std::string_view ADrc,
                                 std::span<const TChaineRessource> ANouvelles) {
  TypeEncodage encodage = TypeEncodage::Windows1252;
  DetecterPreambule(ADrc, encodage);
  if (encodage != TypeEncodage::UTF16LE && encodage != TypeEncodage::UTF16BE)
    return (!ADrc.empty() && !ADrc.ends_with('\n') ? "\n" : "") + DeclarationsDrc(ANouvelles);
  // A line end takes two bytes here, 0A 00 in little-endian, so a test on the last byte alone
  // would not recognise it.
  const std::string finDeLigne = EncoderTexte("\n", encodage);
  return (ADrc.ends_with(finDeLigne) ? "" : finDeLigne) +
         EncoderTexte(DeclarationsDrc(ANouvelles), encodage);
}

}  // namespace

std::string ChaineRessource(const TChaineRessource& AChaine, TypeModule AModule) {
  std::string texte = ChargerChaineRessource(AChaine.Identifiant, AModule);
  // An empty loaded text counts as absent.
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
  std::vector<int32_t> identifiants;
  for (const TChaineRessource& c : AChaines) identifiants.push_back(c.Identifiant);
  // Answers are matched to AChaines by index, so identifiers are passed with their duplicates.
  const std::vector<std::string> declares = NomsDeclaresRessources(AModule, identifiants);
  std::map<int32_t, std::string_view> ajoutes;
  std::vector<TChaineRessource> nouvelles;
  for (size_t i = 0; i < AChaines.size(); ++i) {
    const TChaineRessource& c = AChaines[i];
    std::string_view nom = declares[i];
    if (nom.empty()) {
      // Catches an identifier repeated within the batch, which the module does not know yet: 7
      // twice under one name is added once, under two names it raises.
      auto [dejaAjoute, ajoute] = ajoutes.emplace(c.Identifiant, c.Nom);
      if (ajoute) {
        nouvelles.push_back(c);
        continue;
      }
      nom = dejaAjoute->second;
    }
    if (nom != c.Nom)
      throw Exception("Identifiant de chaîne de ressource " + std::to_string(c.Identifiant) +
                      " déjà déclaré pour " + std::string(nom));
  }
  // Reached only once the whole batch has passed, so a conflict leaves the module's data
  // untouched.
  if (nouvelles.empty()) return;
  std::string drc(TRessources::DonneesBrutes(AModule, "DRC").value_or(std::string_view()));
  drc += DeclarationsAAjouter(drc, nouvelles);
  TRessources::AjouterDonneesBrutes(AModule, "DRC", drc);
}

}  // namespace calvane
