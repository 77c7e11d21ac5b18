#include "schooldata/groupes/TableMrv_Groupe.h"

#include "schooldata/parametres/ParametresNotation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// The first ANombre characters (code points) of a UTF-8 text.
std::string Debut(std::string_view ATexte, size_t ANombre) {
  size_t fin = 0;
  for (size_t n = 0; fin < ATexte.size() && n < ANombre; ++n) {
    ++fin;
    while (fin < ATexte.size() && (static_cast<unsigned char>(ATexte[fin]) & 0xC0) == 0x80) ++fin;
  }
  return std::string(ATexte.substr(0, fin));
}

}  // namespace

TXiGroupe::TXiGroupe(std::function<TypeGenreNotation()> ANotationParDefaut,
                     TLiensTablesExterieures ALiens, TXiGroupeGEP& AGroupesGEP, TXiNiveau& ANiveaux)
    : FNotationParDefaut(std::move(ANotationParDefaut)),
      FLiens(std::move(ALiens)),
      FGroupesGEP(AGroupesGEP),
      FNiveaux(ANiveaux) {
  FIndexNomZAV = CreerIndex(true, {"NomZAV"});
  FIndexNomCALVANE = CreerIndex(true, {"NomCALVANE"});
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiGroupe::PredicatOrigine);
  FIndexExtraitZAV = CreerIndex(false, {"!EstExtrait", "NomZAV"});
  FIndexAffichage = CreerIndex(false, {"!Visible", "!EstExtrait", "NomCALVANE"});
  FIndexGroupeGEP = CreerIndex(false, {"NumeroGroupeGEP"});
  FIndexContrat = CreerIndex(false, {"NumeroContrat"});
  FIndexNiveau = CreerIndex(false, {"NumeroNiveau"});
}

void TXiGroupe::DeclarerReferencements() {
  DeclarerReferencementSiPresent(*this, "NumeroContrat", FLiens.Contrats, true);
  DeclarerReferencement("NumeroGroupeGEP", &FGroupesGEP, true);
  DeclarerReferencement("NumeroNiveau", &FNiveaux, true);
}

void TXiGroupe::InitialiserNouvelArticle(TypeGroupe& AArticle) const {
  TXiMrv<TypeGroupe>::InitialiserNouvelArticle(AArticle);
  AArticle.OrigineCreation = OCGr_Utilisateur;
  AArticle.NumeroContrat = FLiens.LireContratVide();
  AArticle.GenreNotation = FNotationParDefaut ? FNotationParDefaut() : Aucun;
  AArticle.Visible = true;
}

uint32_t TXiGroupe::GroupeDeNomZav(const std::string& ANom) {
  TypeGroupe cle;
  cle.NomZAV = ANom;
  return FIndexNomZAV->ChercherNumero(cle);
}

uint32_t TXiGroupe::GroupeDeNomCalvane(const std::string& ANom) {
  TypeGroupe cle;
  cle.NomCALVANE = ANom;
  return FIndexNomCALVANE->ChercherNumero(cle);
}

uint32_t TXiGroupe::GroupePredefini(TypeOrigineCreationGroupe AOrigine) {
  TypeGroupe cle;
  cle.OrigineCreation = AOrigine;
  if (PredicatOrigine(cle) != modeUnique) return 0;
  return FIndexOrigine->ChercherNumero(cle);
}

std::vector<uint32_t> TXiGroupe::Liste(TIndex* AIndex, uint32_t TypeGroupe::*AChamp,
                                       uint32_t AValeur) {
  TypeGroupe cle;
  cle.*AChamp = AValeur;
  return AIndex->NumerosPourCle(cle);
}

std::vector<uint32_t> TXiGroupe::GroupesDeContrat(uint32_t ANumero) {
  return Liste(FIndexContrat, &TypeGroupe::NumeroContrat, ANumero);
}
std::vector<uint32_t> TXiGroupe::GroupesDeGroupeGEP(uint32_t ANumero) {
  return Liste(FIndexGroupeGEP, &TypeGroupe::NumeroGroupeGEP, ANumero);
}
std::vector<uint32_t> TXiGroupe::GroupesDeNiveau(uint32_t ANumero) {
  return Liste(FIndexNiveau, &TypeGroupe::NumeroNiveau, ANumero);
}

std::vector<uint32_t> TXiGroupe::GroupesParNom() {
  std::vector<uint32_t> groupes;
  for (uint32_t numero : FIndexNomCALVANE->ListeNumeros())
    if (numero != NumeroGroupeVide) groupes.push_back(numero);
  return groupes;
}

std::string TXiGroupe::Nom(uint32_t ANumero, bool ANomZav) const {
  if (!ArticleExiste(ANumero)) return {};
  return ANomZav ? Donnees(ANumero).NomZAV : Donnees(ANumero).NomCALVANE;
}
TypeGenreNotation TXiGroupe::GenreNotation(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).GenreNotation : Aucun;
}
uint32_t TXiGroupe::NumeroNiveau(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).NumeroNiveau : 0;
}
uint32_t TXiGroupe::NumeroGroupeGEP(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).NumeroGroupeGEP : 0;
}
bool TXiGroupe::EstCreeParRepartition(uint32_t ANumero) const {
  return ArticleExiste(ANumero) && Donnees(ANumero).CreeParRepartition;
}
bool TXiGroupe::EstMAJAutoDepuisZav(uint32_t ANumero) const {
  return ArticleExiste(ANumero) && Donnees(ANumero).MAJAutoDepuisZAV;
}

std::string TXiGroupe::NomCalvaneUnique(std::string_view ANomBase, uint32_t AGroupe) {
  static constexpr std::string_view kPrefixes[] = {"", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  static constexpr char kBourrages[] = {'_', '-'};
  for (char bourrage : kBourrages) {
    for (std::string_view prefixe : kPrefixes) {
      const size_t reste = kLongueurMaxNomCalvane - prefixe.size();
      const std::string limite = std::string(prefixe) + std::string(reste, bourrage);
      std::string candidat = std::string(prefixe) + Debut(ANomBase, reste);
      for (;;) {
        const uint32_t porteur = GroupeDeNomCalvane(candidat);
        if (porteur == 0 || porteur == AGroupe) return candidat;
        if (candidat == limite) break;
        std::string suivant = bourrage + Debut(candidat, kLongueurMaxNomCalvane - 1);
        // A candidate made only of pad characters no longer changes.
        if (suivant == candidat) break;
        candidat = std::move(suivant);
      }
    }
  }
  throw Exception("Aucun nom de groupe libre pour \"" + std::string(ANomBase) + "\"");
}

std::string TXiGroupe::NomZavUnique(std::string_view ANomBase, uint32_t AGroupe) {
  std::string candidat(ANomBase);
  for (;;) {
    const uint32_t porteur = GroupeDeNomZav(candidat);
    if (porteur == 0 || porteur == AGroupe) return candidat;
    candidat.insert(candidat.begin(), '_');
  }
}

std::unique_ptr<TXiGroupe> TXiGroupe::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiGroupe>(NotationParDefautDeBase(ABase), LiensTablesExterieures(ABase),
                                 TableDeBase<TXiGroupeGEP>(ABase), TableDeBase<TXiNiveau>(ABase));
}

}  // namespace calvane
