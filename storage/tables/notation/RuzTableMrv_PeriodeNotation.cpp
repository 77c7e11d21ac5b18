#include "storage/tables/notation/RuzTableMrv_PeriodeNotation.h"

#include <array>

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

constexpr std::array<TChaineRessource, 15> kTextesPeriodesNotation = {{
    {"RuzTableMrv_PeriodeNotation_STrimestre1", 86000, "Trimestre 1"},
    {"RuzTableMrv_PeriodeNotation_STrimestre2", 86001, "Trimestre 2"},
    {"RuzTableMrv_PeriodeNotation_STrimestre3", 86002, "Trimestre 3"},
    {"RuzTableMrv_PeriodeNotation_SSemestre1", 86003, "Semestre 1"},
    {"RuzTableMrv_PeriodeNotation_SSemestre2", 86004, "Semestre 2"},
    {"RuzTableMrv_PeriodeNotation_SAnneeContinue", 86005, "Année continue"},
    {"RuzTableMrv_PeriodeNotation_SAbrTrimestre1", 86006, "T1"},
    {"RuzTableMrv_PeriodeNotation_SAbrTrimestre2", 86007, "T2"},
    {"RuzTableMrv_PeriodeNotation_SAbrTrimestre3", 86008, "T3"},
    {"RuzTableMrv_PeriodeNotation_SAbrSemestre1", 86009, "S1"},
    {"RuzTableMrv_PeriodeNotation_SAbrSemestre2", 86010, "S2"},
    {"RuzTableMrv_PeriodeNotation_SAbrAnneeContinue", 86011, "AC"},
    {"RuzTableMrv_PeriodeNotation_SBacBlanc", 86012, "Bac blanc"},
    {"RuzTableMrv_PeriodeNotation_SBrevetBlanc", 86013, "Brevet blanc"},
    {"RuzTableMrv_PeriodeNotation_SHorsPeriode", 86014, "Hors période"},
}};

struct TPeriodeNotationPredefinie {
  TypeOrigineCreationPeriodeNotation Origine;
  TypePeriodeDeNotation Infos;
};

// By position: the official period of the same rank.
constexpr std::array<TPeriodeNotationPredefinie, 6> kPeriodesNotationPredefinies = {{
    {OCPN_Pre_Trimestre1, {Trimestrielle, Trimestre1, Semestre1}},
    {OCPN_Pre_Trimestre2, {Trimestrielle, Trimestre2, Semestre1}},
    {OCPN_Pre_Trimestre3, {Trimestrielle, Trimestre3, Semestre1}},
    {OCPN_Pre_Semestre1, {Semestrielle, Trimestre1, Semestre1}},
    {OCPN_Pre_Semestre2, {Semestrielle, Trimestre1, Semestre2}},
    {OCPN_Pre_Annuelle, {Annuelle, Trimestre1, Semestre1}},
}};

constexpr size_t kPremierTexteAbreviationPeriode = 6;
constexpr size_t kPremierTextePeriodeExamen = 12;

}  // namespace

void TRuzPeriodeNotation::RuzVersArticle(const TypeRuzPeriodeNotation& ARuz,
                                         TypePeriodeNotation& AArticle, uint8_t, TRef<IErreur>&) {
  AArticle.Ident = ARuz.Ident;
  AArticle.OrigineCreation = ARuz.OrigineCreation;
  AArticle.Libelle = ARuz.Libelle;
  AArticle.Abreviation = ARuz.Abreviation;
  AArticle.InfosPeriodeNotation = {ARuz.InfosPeriodeNotation.GenreNotation,
                                   ARuz.InfosPeriodeNotation.NotationTrimestrielle,
                                   ARuz.InfosPeriodeNotation.NotationSemestrielle};
  AArticle.Modifiable = ARuz.Modifiable;
  AArticle.DateDebut = ARuz.DateDebut;
  AArticle.DateFin = ARuz.DateFin;
}

void TRuzPeriodeNotation::ArticleVersRuz(const TypePeriodeNotation& AArticle,
                                         TypeRuzPeriodeNotation& ARuz, uint8_t, uint32_t,
                                         TRef<IErreur>&) {
  ARuz.Ident = AArticle.Ident;
  ARuz.OrigineCreation = AArticle.OrigineCreation;
  ARuz.Libelle = AArticle.Libelle;
  ARuz.Abreviation = AArticle.Abreviation;
  ARuz.InfosPeriodeNotation = {AArticle.InfosPeriodeNotation.GenreNotation,
                               AArticle.InfosPeriodeNotation.NotationTrimestrielle,
                               AArticle.InfosPeriodeNotation.NotationSemestrielle};
  ARuz.Modifiable = AArticle.Modifiable;
  ARuz.DateDebut = AArticle.DateDebut;
  ARuz.DateFin = AArticle.DateFin;
}

uint32_t TGestionnaireArticlesInitiauxPeriodeNotation::AssurerPeriode(
    bool ACreationInterdite, TypeOrigineCreationPeriodeNotation AOrigine, bool AModifiable,
    const TypePeriodeDeNotation& AInfos, const std::string& AAbreviation,
    const std::string& ALibelle) {
  if (const uint32_t parOrigine = FTable.ChercherParOrigine(AOrigine)) return parOrigine;
  uint32_t periode = FTable.ChercherParLibelle(ALibelle);
  if (periode == 0 && !ACreationInterdite) {
    try {
      TypePeriodeNotation nouvelle = FTable.NouvelArticle();
      nouvelle.Libelle = ALibelle;
      nouvelle.Abreviation = AAbreviation;
      nouvelle.InfosPeriodeNotation = AInfos;
      nouvelle.Modifiable = AModifiable;
      periode = FTable.Creer(nouvelle);
    } catch (const std::exception&) {
      // Recorded as missing.
    }
  }
  if (periode != 0 && !ACreationInterdite) {
    try {
      FTable.ModifierOrigine(periode, AOrigine);
    } catch (const std::exception&) {
      // The row stays a user period.
    }
  }
  return periode;
}

void TGestionnaireArticlesInitiauxPeriodeNotation::CreerArticlesSysteme(bool ACreationInterdite) {
  for (size_t i = 0; i < kPeriodesNotationPredefinies.size(); ++i) {
    const TPeriodeNotationPredefinie& predefinie = kPeriodesNotationPredefinies[i];
    const uint32_t periode = AssurerPeriode(
        ACreationInterdite, predefinie.Origine, false, predefinie.Infos,
        ChaineRessource(kTextesPeriodesNotation[kPremierTexteAbreviationPeriode + i]),
        ChaineRessource(kTextesPeriodesNotation[i]));
    if (periode != 0) {
      FTable.AjouterArticleParDefaut(periode);
      FTable.AjouterPeriodeOfficielle(periode);
    }
    FTable.DefinirPeriodePredefinie(periode, static_cast<TypePeriodeNotationOfficielle>(i));
  }
}

void TGestionnaireArticlesInitiauxPeriodeNotation::CreerArticlesParDefaut(
    uint32_t ANombreArticlesAvant) {
  if (ANombreArticlesAvant != 0) return;
  const TypeOrigineCreationPeriodeNotation origines[] = {OCPN_Expl_BacBlanc, OCPN_Expl_BrevetBlanc,
                                                         OCPN_Expl_HorsPeriode};
  for (size_t i = 0; i < std::size(origines); ++i)
    AssurerPeriode(false, origines[i], true, TypePeriodeDeNotation{}, std::string(),
                   ChaineRessource(kTextesPeriodesNotation[kPremierTextePeriodeExamen + i]));
}

TRuzXi* InstancierTableStockee(const TXiPeriodeNotation*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiPeriodeNotation;
  TRuzXi* table = ARuzBase.AjouterTable<TRuzPeriodeNotation, X>(APremiereVersion, ANom);
  if (auto* periodes = dynamic_cast<X*>(ARuzBase.BaseXi().GetTableFromType(X::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        X::ClasseStatique(), Creer<TGestionnaireArticlesInitiauxPeriodeNotation>(*periodes));
  return table;
}

void EnregistrerRuzTableMrv_PeriodeNotation() {
  DeclarerChainesRessources(kTextesPeriodesNotation);
}

}  // namespace calvane
