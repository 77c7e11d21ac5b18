/*
 * Changes the details of the company to which the connected internship tutor belongs. The company
 * is found from the tutor's row, then every text is checked and kept with its setter. The setters
 * run together in one transaction on that company, and the changed rows are returned as command
 * packets.
 */
#include "tools/serveurdonnees/InfosEntrepriseDemoEssai.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/entreprises/ServiceMrv_Entreprise.h"
#include "sessions/json/JSONUtilitaire.h"
#include "tools/serveurdonnees/ChangementsLignesDemoEssai.h"
#include "tools/serveurdonnees/EntreeDemoEssai.h"
#include "tools/serveurdonnees/TransactionDemoEssai.h"
#include "transport/client/AccesseursServices.h"

namespace calvane {

std::optional<std::vector<std::vector<uint8_t>>> AppliquerInfosEntrepriseDemo(
    const boost::json::object& ARacine) {
  const std::optional<TEntreeUtilisateurDemo> entree = LireEntreeMaitreDeStageDemo(ARacine);
  if (!entree) return std::nullopt;
  TBaseXiMrv& base = *entree->Base;
  // The company's number comes from the tutor's row and not from the entry, which is what limits a
  // tutor to his own company.
  const uint32_t entreprise =
      TableDeBase<TXiMaitreDeStage>(base).Donnees(entree->Utilisateur).NumeroEntreprise;
  // 0 stands for a tutor without a company; the second test covers a number whose row does not
  // exist.
  if (entreprise == 0 || !TableDeBase<TXiEntreprise>(base).ArticleExiste(entreprise))
    return std::nullopt;

  // Every value is read before anything changes.
  const boost::json::object* infos = TJSONUtilitaire::GetObjet(entree->Donnees, "Entreprise");
  if (!infos) return std::nullopt;
  using TTexte = void (IServiceEntreprise::*)(uint32_t, const std::string&);
  const std::pair<std::string_view, TTexte> textes[] = {
      {"RaisonSociale", &IServiceEntreprise::ModifierRaisonSociale},
      {"Adresse1", &IServiceEntreprise::ModifierAdresse1},
      {"Adresse2", &IServiceEntreprise::ModifierAdresse2},
      {"Adresse3", &IServiceEntreprise::ModifierAdresse3},
      {"Adresse4", &IServiceEntreprise::ModifierAdresse4},
      {"CodePostal", &IServiceEntreprise::ModifierCodePostal},
      {"TelephoneFixe", &IServiceEntreprise::ModifierTelFixe},
      {"Fax", &IServiceEntreprise::ModifierFax},
      {"SIRET", &IServiceEntreprise::ModifierNoSIRET},
      {"URSSAF", &IServiceEntreprise::ModifierNoURSSAF}};
  std::vector<std::pair<TTexte, std::string>> changements;
  for (const auto& [nom, modifier] : textes) {
    // Each text is optional, so a missing one keeps its present value, while one that does not
    // read refuses the entire entry.
    if (!infos->contains(nom)) continue;
    std::string texte;
    if (!TJSONUtilitaire::GetString(infos, nom, 0, texte)) return std::nullopt;
    // Counts characters by skipping UTF-8 continuation bytes, whose top bits are 10. For "é",
    // bytes C3 A9, C3 gives C0 and counts, A9 gives 80 and does not: one character. So 255 times
    // "é" passes, though it takes 510 bytes.
    const auto caracteres = std::count_if(texte.begin(), texte.end(), [](char AOctet) {
      return (static_cast<unsigned char>(AOctet) & 0xC0) != 0x80;
    });
    if (caracteres > KLongueurMaxInfoEntrepriseDemo) return std::nullopt;
    // A company keeps its name.
    if (nom == "RaisonSociale" && texte.find_first_not_of(" \t\r\n") == std::string::npos)
      return std::nullopt;
    changements.emplace_back(modifier, std::move(texte));
  }
  if (changements.empty()) return std::nullopt;

  // Covers the contact rows as well as the companies, as the clients are told of changes in both;
  // it has to exist before the first setter runs.
  TChangementsLignesDemo lignes(
      {&TableDeBase<TXiCoordonnees>(base), &TableDeBase<TXiEntreprise>(base)});
  DansTransactionDemo(base, [&] {
    const TRef<IServiceEntreprise> service = ServiceListeCliente<IServiceEntreprise>(base);
    if (!service) throw Exception("Service des entreprises absent");
    // Runs the setters in the array's order, all on the one company found above.
    for (const auto& [modifier, texte] : changements) ((*service).*modifier)(entreprise, texte);
  });
  return lignes.Commandes();
}

}  // namespace calvane
