// A web client built in code for the publication benchmarks: AFichiers scripts of ATaille bytes
// each, bundled into "Espace\script\Regroupement.js" for every space.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "web/tests/fichiers/FichiersInternetEssai.h"

namespace calvane::banc {

// Contenus[i] is the exact text of script i, in the order the declaration lists them. Declaration
// comes after Client, so it is destroyed first.
struct TClientWebRegroupe {
  TClientWebEssai Client;
  std::vector<std::string> Contenus;
  std::unique_ptr<TDeclarationFichiersHttp> Declaration;
};

inline std::unique_ptr<TClientWebRegroupe> CreerClientWebRegroupe(size_t AFichiers,
                                                                  size_t ATaille) {
  auto client = std::make_unique<TClientWebRegroupe>();
  std::string fichiers;
  for (size_t i = 0; i < AFichiers; ++i) {
    const std::string nom = "Espace\\script\\Script" + std::to_string(i) + ".js";
    // The loop leaves room for the three closing characters, so a script ends at ATaille bytes or
    // one more, as the padding goes two by two. For i = 0 and ATaille = 20, the 8-character
    // opening grows to 18 and the script ends at 21. A very small ATaille still gives a whole
    // script, 11 bytes for i = 0.
    std::string contenu = "var v" + std::to_string(i) + "=[";
    while (contenu.size() + 3 < ATaille) contenu += "1,";
    contenu += "0];";
    client->Contenus.push_back(contenu);
    client->Client.Fichier(nom, contenu);
    fichiers += "  <fichier espace=\"TOUS\" commande=\"ignorer\"><nom CRC=\"{CRC:" + nom + "}\">" +
                nom + "</nom></fichier>\n";
  }
  client->Client.Declaration(
      "Espace\\Declaration\\Fichiers.xml",
      "<fichiers regroupementJS=\"js\">\n"
      "  <fichier espace=\"TOUS\" commande=\"regrouper\"><nom>Espace\\script\\Regroupement.js</nom>"
      "</fichier>\n" +
          fichiers + "</fichiers>");
  client->Client.Declaration(
      "Espace\\Declaration\\main.xml",
      MainEssai(R"(<declaration>Espace\Declaration\Fichiers.xml</declaration>)"));
  // Loaded once the scripts and both declarations are registered.
  client->Declaration = client->Client.Charger();
  return client;
}

}  // namespace calvane::banc
