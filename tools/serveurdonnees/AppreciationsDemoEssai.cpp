#include "tools/serveurdonnees/AppreciationsDemoEssai.h"

#include <string>

#include "foundation/transactions/Transaction.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/notation/ServiceMrv_Appreciation.h"
#include "sessions/json/JSONUtilitaire.h"
#include "tools/serveurdonnees/BaseDemoEssai.h"
#include "tools/serveurdonnees/ChangementsLignesDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/serveurdonnees/TransactionDemoEssai.h"
#include "transport/client/AccesseursServices.h"

namespace calvane {

namespace {

struct TAppreciationSaisie {
  uint32_t Eleve = 0;
  uint32_t Rang = 1;
  std::string Texte;
};

std::optional<std::vector<std::vector<uint8_t>>> AppliquerAppreciations(
    const boost::json::object& ARacine, bool AReleve) {
  TBaseXiMrv* base = BaseDemoGardee();
  if (!base) return std::nullopt;
  const std::optional<TRef<TCryptageXml>> cryptage = CryptageDeSaisieEssai(ARacine);
  if (!cryptage) return std::nullopt;
  const boost::json::object* donnees = TJSONUtilitaire::GetObjet(&ARacine, "donnees");
  const boost::json::array* liste = TJSONUtilitaire::GetTableau(donnees, "ListeEleves");
  if (!liste || liste->empty() || liste->size() > KMaxElevesAppreciationsDemo) return std::nullopt;
  auto& services = TableDeBase<TXiService>(*base);
  const uint32_t service =
      LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(donnees, "Service"), services, cryptage->get());
  const uint32_t periode =
      LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(donnees, "Periode"),
                         TableDeBase<TXiPeriodeNotation>(*base), cryptage->get());
  const uint32_t classe = services.GetClasse(service);
  if (service == 0 || periode == 0 || classe == 0) return std::nullopt;

  // Every appraisal is read before anything changes.
  auto& eleves = TableDeBase<TXiEleve>(*base);
  std::vector<TAppreciationSaisie> saisies;
  for (const boost::json::object* element : TJSONUtilitaire::GetItemsObject(liste)) {
    TAppreciationSaisie saisie;
    saisie.Eleve = LigneDeSaisieEssai(element, eleves, cryptage->get());
    int64_t rang = AReleve ? 0 : 1;
    if (saisie.Eleve == 0 ||
        !TJSONUtilitaire::GetString(element, "Appreciation", KLongueurMaxAppreciationDemo,
                                    saisie.Texte) ||
        (element->contains("Rang") &&
         (AReleve || !TJSONUtilitaire::GetInteger(element, "Rang", rang))) ||
        (!AReleve && (rang < 1 || rang > KRangMaxAppreciationDemo)))
      return std::nullopt;
    saisie.Rang = static_cast<uint32_t>(rang);
    saisies.push_back(std::move(saisie));
  }
  if (saisies.size() != liste->size()) return std::nullopt;

  auto& appreciations = TableDeBase<TXiAppreciation>(*base);
  TChangementsLignesDemo changements({&appreciations});
  DansTransactionDemo(*base, [&] {
    const TRef<IServiceAppreciation> serviceAppreciations =
        ServiceListeCliente<IServiceAppreciation>(*base);
    if (!serviceAppreciations) throw Exception("Service des appréciations absent");
    for (const TAppreciationSaisie& saisie : saisies) {
      const uint32_t existante =
          appreciations.ChercherAppreciation(saisie.Eleve, classe, service, periode, saisie.Rang);
      if (existante != 0 && saisie.Texte.empty())
        serviceAppreciations->Supprimer(existante);
      else if (existante != 0)
        serviceAppreciations->ModifierIntitule(existante, saisie.Texte);
      else if (!saisie.Texte.empty()) {
        uint32_t creee = 0;
        serviceAppreciations->Creer(saisie.Eleve, classe, service, saisie.Rang, periode,
                                    saisie.Texte, creee);
      }
    }
  });
  return changements.Commandes();
}

}  // namespace

std::optional<std::vector<std::vector<uint8_t>>> AppliquerAppreciationsDemo(
    const boost::json::object& ARacine) {
  return AppliquerAppreciations(ARacine, false);
}

std::optional<std::vector<std::vector<uint8_t>>> AppliquerAppreciationsReleveDemo(
    const boost::json::object& ARacine) {
  return AppliquerAppreciations(ARacine, true);
}

}  // namespace calvane
