#include "storage/tables/orientation/RuzTableMrv_ModeleOrientation.h"

#include <exception>

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "storage/tables/CopieChampsHomonymes.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

constexpr std::array<TChaineRessource, 5> kLibellesModelesOrientation = {{
    {"RuzTableMrv_ModeleOrientation_SStandard", 94500, "Standard"},
    {"RuzTableMrv_ModeleOrientation_SCSP", 94501, "CSP"},
    {"RuzTableMrv_ModeleOrientation_SSecteur", 94502, "Secteur"},
    {"RuzTableMrv_ModeleOrientation_SEtablissementOrigine", 94503, "Etablissement d'origine"},
    {"RuzTableMrv_ModeleOrientation_SFillesGarcons", 94504, "Filles/Garçons"},
}};

// The ranks of the built layouts, per column, for "CSP", "Secteur",
// "Etablissement d'origine" and "Filles/Garçons".
constexpr std::array<TypeTableauRangColonnesOrientation, 4> kRangsModelesOrientationConstruits = {{
    {5, 6, 2, 3, 4, 7, 8, 9, 10, 11, 1, 12, 13, 14, 15, 16, 17, 18},
    {6, 7, 5, 2, 3, 8, 4, 9, 10, 1, 11, 12, 13, 14, 15, 16, 17, 18},
    {8, 4, 9, 2, 5, 3, 11, 1, 12, 13, 14, 6, 10, 7, 15, 16, 17, 18},
    {8, 4, 9, 2, 5, 3, 1, 10, 11, 12, 13, 6, 14, 7, 15, 16, 17, 18},
}};

void DonnerLargeursParDefautModeleOrientation(TypeModeleOrientation& AModele) {
  for (size_t colonne = 0; colonne < kNombreColonnesStatOrientation; ++colonne)
    AModele.TabLargeurCol[colonne] = LargeursParDefautColonneOrientation(colonne);
}

}  // namespace

void TRuzModeleOrientationMrvAvant23_0_0::RuzVersArticle(
    const TypeRuzModeleOrientationMrvAvant23_0_0& ARuz, TypeModeleOrientation& AArticle, uint8_t,
    TRef<IErreur>&) {
  // The arrays keep what the row held before it was read; the action puts
  // the old columns on the row once it is made.
  AArticle.Ident = ARuz.Ident;
  AArticle.Libelle = ARuz.Libelle;
  AArticle.OrigineCreation = ARuz.OrigineCreation;
  if (ActionColonnes)
    ActionColonnes->SetInfos(ARuz.TabRangCol, ARuz.TabVisibleCol, ARuz.TabLargeurCol);
}

void TActionConvertirTableauxColonnes::SetInfos(
    const TypeTableauRangColonnesOrientationMrvAvant23_0_0& ATabRangCol,
    const TypeTableauVisibliteColonnesOrientationMrvAvant23_0_0& ATabVisibleCol,
    const TypeTableauLargeurColonnesOrientationMrvAvant23_0_0& ATabLargeurCol) {
  FTabRangCol = ATabRangCol;
  FTabVisibleCol = ATabVisibleCol;
  FTabLargeurCol = ATabLargeurCol;
  Activer();
}

void TActionConvertirTableauxColonnes::Executer(uint32_t ANumeroArticle, TRef<IErreur>&) {
  if (!FModeles || !FModeles->ArticleExiste(ANumeroArticle)) return;
  TypeModeleOrientation modele = FModeles->Donnees(ANumeroArticle);
  for (size_t colonne = 0; colonne < kNombreColonnesStatOrientationMrvAvant23_0_0; ++colonne) {
    modele.TabRangCol[colonne] = FTabRangCol[colonne];
    modele.TabVisibleCol[colonne] = FTabVisibleCol[colonne];
    modele.TabLargeurCol[colonne] = FTabLargeurCol[colonne];
  }
  modele.TabRangCol[ColStatOrientationClasseReponseCE] = 15;
  modele.TabVisibleCol[ColStatOrientationClasseReponseCE] = false;
  modele.TabRangCol[ColStatOrientationClasseCommentaireCE] = 16;
  modele.TabVisibleCol[ColStatOrientationClasseCommentaireCE] = false;
  FModeles->Modifier(ANumeroArticle, modele);
}

void TGestionnaireArticlesInitiauxModeleOrientation::ModifierModele(
    uint32_t ANumero, const TypeModeleOrientation& AModele) {
  FTable.Modifier(ANumero, AModele);
  FJournal.push_back("Modifier " + std::to_string(ANumero));
}

void TGestionnaireArticlesInitiauxModeleOrientation::CreerModele(
    const TypeModeleOrientation& AModele) {
  FJournal.push_back("Creer " + std::to_string(FTable.Creer(AModele)));
}

void TGestionnaireArticlesInitiauxModeleOrientation::CreerArticlesSysteme(bool ACreationInterdite) {
  for (size_t i = 0; i < kLibellesModelesOrientation.size(); ++i) {
    const auto origine = static_cast<TypeOrigineCreationModeleOrientation>(i + 1);
    if (FTable.ModeleDOrigine(origine) != 0) continue;
    const std::string libelle = ChaineRessource(kLibellesModelesOrientation[i]);
    uint32_t numero = FTable.ModeleDeLibelle(libelle);
    if (ACreationInterdite) continue;
    try {
      if (origine == OCMO_Pre_Standard) {
        if (numero == 0) {
          TypeModeleOrientation nouveau = FTable.NouvelArticle();
          nouveau.Libelle = libelle;
          numero = FTable.Creer(nouveau);
          FJournal.push_back("Creer " + std::to_string(numero));
        }
        TypeModeleOrientation modele = FTable.Donnees(numero);
        modele.OrigineCreation = origine;
        modele.TabVisibleCol.fill(true);
        modele.TabVisibleCol[ColStatOrientationClasseReponseCE] = false;
        modele.TabVisibleCol[ColStatOrientationClasseCommentaireCE] = false;
        DonnerLargeursParDefautModeleOrientation(modele);
        ModifierModele(numero, modele);
        continue;
      }
      const bool parGenreOuSecteur = origine == OCMO_Pre_CSP || origine == OCMO_Pre_Secteur;
      if (numero != 0) {
        // A user's "CSP" or "Secteur" becomes the predefined one, layout
        // unchanged; the other two stay the user's.
        if (!parGenreOuSecteur) continue;
        TypeModeleOrientation modele = FTable.Donnees(numero);
        modele.OrigineCreation = origine;
        ModifierModele(numero, modele);
        continue;
      }
      TypeModeleOrientation modele = FTable.NouvelArticle();
      modele.Libelle = libelle;
      modele.OrigineCreation = origine;
      modele.TabRangCol = kRangsModelesOrientationConstruits[i - 1];
      for (size_t colonne = 0; colonne < kNombreColonnesStatOrientation; ++colonne)
        modele.TabVisibleCol[colonne] = parGenreOuSecteur
                                            ? colonne < ColStatOrientationClasseReponseCE
                                            : modele.TabRangCol[colonne] < 8;
      DonnerLargeursParDefautModeleOrientation(modele);
      CreerModele(modele);
    } catch (const std::exception&) {
      // The model is missing or left as it is until a later load.
    }
  }
}

TRuzXi* InstancierTableStockee(const TXiModeleOrientation*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiModeleOrientation;
  TRuzXi* table = nullptr;
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{23})) {
    auto* ancien =
        ARuzBase.AjouterTable<TRuzModeleOrientationMrvAvant23_0_0, X>(APremiereVersion, ANom);
    if (ancien) {
      auto action = std::make_unique<TActionConvertirTableauxColonnes>(ancien->Table());
      ancien->ActionColonnes = action.get();
      ancien->AjouterActionPostLecture(std::move(action));
    }
    table = ancien;
  } else {
    table = ARuzBase.AjouterTable<TRuzModeleOrientation, X>(APremiereVersion, ANom);
  }
  if (auto* modeles = dynamic_cast<X*>(ARuzBase.BaseXi().GetTableFromType(X::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        X::ClasseStatique(), Creer<TGestionnaireArticlesInitiauxModeleOrientation>(*modeles));
  return table;
}

void EnregistrerRuzTableMrv_ModeleOrientation() {
  DeclarerChainesRessources(kLibellesModelesOrientation);
}

}  // namespace calvane
