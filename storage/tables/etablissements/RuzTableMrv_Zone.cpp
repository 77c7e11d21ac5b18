#include "storage/tables/etablissements/RuzTableMrv_Zone.h"

#include <array>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

struct TZonePredefinie {
  TChaineRessource Libelle;
  TypeOrigineCreationZone Origine;
};

constexpr std::array<TZonePredefinie, 6> KZonesPredefinies = {{
    {{"RuzTableMrv_Zone_SPRAcademie", 90520, "PR Académie"}, OCZ_Pre_PRAcademie},
    {{"RuzTableMrv_Zone_SEtranger", 90521, "Étranger"}, OCZ_Pre_Etranger},
    {{"RuzTableMrv_Zone_SPUSecteur", 90522, "PU Secteur"}, OCZ_Pre_PUSecteur},
    {{"RuzTableMrv_Zone_SPUHorsSecteur", 90523, "PU Hors Secteur"}, OCZ_Pre_PUHorsSecteur},
    {{"RuzTableMrv_Zone_SPUAcademie", 90524, "PU Académie"}, OCZ_Pre_PUAcademie},
    {{"RuzTableMrv_Zone_SPUHorsAcademie", 90525, "PU Hors Académie"}, OCZ_Pre_PUHorsAcademie},
}};

}  // namespace

uint32_t TGestionnaireArticlesInitiauxZone::ZoneOu(
    const std::function<bool(const TypeZone&)>& ATest) const {
  for (uint32_t numero : FTable.ListeNumeros())
    if (ATest(FTable.Donnees(numero))) return numero;
  return 0;
}

void TGestionnaireArticlesInitiauxZone::InitialiserArticlesObligatoires(bool AInterdireCreation) {
  for (const TZonePredefinie& predefinie : KZonesPredefinies) {
    if (ZoneOu([&](const TypeZone& AZone) {
          return AZone.OrigineCreation == predefinie.Origine;
        }) != 0)
      continue;
    const std::string libelle = ChaineRessource(predefinie.Libelle);
    uint32_t numero = ZoneOu([&](const TypeZone& AZone) { return AZone.Libelle == libelle; });
    if (numero == 0 && !AInterdireCreation) {
      try {
        TypeZone zone = FTable.NouvelArticle();
        zone.Libelle = libelle;
        numero = FTable.Creer(zone);
        if (numero != 0) FJournal.push_back("Creer " + std::to_string(numero));
      } catch (const std::exception&) {
        numero = 0;
      }
    }
    if (numero == 0) continue;
    // The origin is the table's own bookkeeping: set even when nothing may be created.
    TypeZone zone = FTable.Donnees(numero);
    zone.OrigineCreation = predefinie.Origine;
    FTable.TCustomXi::Modifier(numero, &zone);
    FJournal.push_back("Modifier " + std::to_string(numero));
  }
}

TRuzXi* InstancierTableStockee(const TXiZone*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  TRuzXi* table = ARuzBase.AjouterTable<TRuzZone, TXiZone>(APremiereVersion, ANom);
  if (auto* zones =
          dynamic_cast<TXiZone*>(ARuzBase.BaseXi().GetTableFromType(TXiZone::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        TXiZone::ClasseStatique(), Creer<TGestionnaireArticlesInitiauxZone>(*zones));
  return table;
}

void EnregistrerRuzTableMrv_Zone() {
  std::array<TChaineRessource, KZonesPredefinies.size()> chaines{};
  for (size_t i = 0; i < KZonesPredefinies.size(); ++i) chaines[i] = KZonesPredefinies[i].Libelle;
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
