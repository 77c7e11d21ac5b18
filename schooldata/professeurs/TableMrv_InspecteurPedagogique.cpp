#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"

#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/texte/Chaine.h"
#include "platform/texte/ComparaisonLocale.h"
#include "schooldata/professeurs/NomsApproches.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiInspecteurPedagogique::TXiInspecteurPedagogique(TXiAuthentifiant& AAuthentifiants,
                                                   TXiCoordonnees& ACoordonnees,
                                                   TXiCivilite& ACivilites)
    : FAuthentifiants(AAuthentifiants), FCoordonnees(ACoordonnees), FCivilites(ACivilites) {
  FIndexNomPrenom = CreerIndex(true, {"Nom", "Prenom"});
  FIndexExtrait = CreerIndex(false, {"!EstExtrait", "Nom", "Prenom"});
  FIndexAuthentifiant = CreerIndex(false, {"NumeroAuthentifiant"});
  FIndexAuthentifiantCAS = CreerIndex(false, {"NumeroAuthentifiantCAS"});
  FIndexAuthentifiantENT = CreerIndex(false, {"NumeroAuthentifiantENT"});
  FIndexAuthentifiantImportENT = CreerIndex(false, {"NumeroAuthentifiantImportENT"});
  FIndexCivilite = CreerIndex(false, {"NumeroCivilite"});
  FIndexCoordonnees = CreerIndex(false, {"NumeroCoordonnees"});
}

void TXiInspecteurPedagogique::DeclarerReferencements() {
  DeclarerReferencement("NumeroAuthentifiant", &FAuthentifiants, false);
  DeclarerReferencement("NumeroAuthentifiantCAS", &FAuthentifiants, true);
  DeclarerReferencement("NumeroAuthentifiantENT", &FAuthentifiants, false);
  DeclarerReferencement("NumeroAuthentifiantImportENT", &FAuthentifiants, true);
  DeclarerReferencement("NumeroCivilite", &FCivilites, true);
  DeclarerReferencement("NumeroCoordonnees", &FCoordonnees, true);
}

void TXiInspecteurPedagogique::InitialiserNouvelArticle(TypeInspecteurPedagogique& AArticle) const {
  TXiMrv<TypeInspecteurPedagogique>::InitialiserNouvelArticle(AArticle);
  AArticle.EstExtrait = true;
}

std::vector<uint32_t> TXiInspecteurPedagogique::InspecteursParReference(std::string_view AChamp,
                                                                        uint32_t ANumero) {
  struct TChamp {
    std::string_view Nom;
    uint32_t TypeInspecteurPedagogique::*Membre;
    TIndex* Index;
  };
  const TChamp champs[] = {
      {"NumeroAuthentifiant", &TypeInspecteurPedagogique::NumeroAuthentifiant, FIndexAuthentifiant},
      {"NumeroAuthentifiantCAS", &TypeInspecteurPedagogique::NumeroAuthentifiantCAS,
       FIndexAuthentifiantCAS},
      {"NumeroAuthentifiantENT", &TypeInspecteurPedagogique::NumeroAuthentifiantENT,
       FIndexAuthentifiantENT},
      {"NumeroCivilite", &TypeInspecteurPedagogique::NumeroCivilite, FIndexCivilite}};
  for (const TChamp& champ : champs)
    if (champ.Nom == AChamp) {
      TypeInspecteurPedagogique cle;
      cle.*champ.Membre = ANumero;
      return champ.Index->NumerosPourCle(cle);
    }
  return {};
}

std::vector<uint32_t> TXiInspecteurPedagogique::InspecteursDeVille(uint32_t ANumeroVille) const {
  std::vector<uint32_t> inspecteurs;
  for (uint32_t numero : ListeNumeros()) {
    const uint32_t coordonnees = Donnees(numero).NumeroCoordonnees;
    if (FCoordonnees.ArticleExiste(coordonnees) &&
        FCoordonnees.Donnees(coordonnees).NumeroVille == ANumeroVille)
      inspecteurs.push_back(numero);
  }
  return inspecteurs;
}

int32_t TXiInspecteurPedagogique::NombreInspecteursDeVille(uint32_t ANumeroVille) const {
  return static_cast<int32_t>(InspecteursDeVille(ANumeroVille).size());
}

std::vector<uint32_t> TXiInspecteurPedagogique::InspecteursDeNomPrenom(std::string_view ANom,
                                                                       std::string_view APrenom) {
  TypeInspecteurPedagogique cle;
  cle.Nom = ChaineSansBlancs(ANom);
  cle.Prenom = ChaineSansBlancs(APrenom);
  std::vector<uint32_t> inspecteurs;
  for (uint32_t numero : FIndexNomPrenom->NumerosPourCle(cle, 2))
    if (ArticleExiste(numero)) inspecteurs.push_back(numero);
  return inspecteurs;
}

std::vector<uint32_t> TXiInspecteurPedagogique::InspecteursDeNomPrenomApproche(
    std::string_view ANom, std::string_view APrenom) const {
  const std::string nom = NomSansBlancsNiTirets(ANom);
  const std::string prenom = NomSansBlancsNiTirets(APrenom);
  std::vector<uint32_t> inspecteurs;
  for (uint32_t numero : ListeNumeros())
    if (NomsApproches(nom, Donnees(numero).Nom) && NomsApproches(prenom, Donnees(numero).Prenom))
      inspecteurs.push_back(numero);
  return inspecteurs;
}

std::vector<uint32_t> TXiInspecteurPedagogique::InspecteursDEmail(std::string_view AEmail) const {
  std::vector<uint32_t> inspecteurs;
  for (uint32_t numero : ListeNumeros())
    if (ComparerChainesSelon(CoordonneesDInspecteur(numero).Email, AEmail,
                             kComparaisonIgnorerCasse) == 0)
      inspecteurs.push_back(numero);
  return inspecteurs;
}

TypeCoordonnees TXiInspecteurPedagogique::CoordonneesDInspecteur(uint32_t ANumero) const {
  TypeInspecteurPedagogique inspecteur;
  LireArticle(ANumero, inspecteur);
  return FCoordonnees.ArticleOuDefaut(inspecteur.NumeroCoordonnees);
}

std::unique_ptr<TXiInspecteurPedagogique> TXiInspecteurPedagogique::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiInspecteurPedagogique>(TableDeBase<TXiAuthentifiant>(ABase),
                                                TableDeBase<TXiCoordonnees>(ABase),
                                                TableDeBase<TXiCivilite>(ABase));
}

}  // namespace calvane
