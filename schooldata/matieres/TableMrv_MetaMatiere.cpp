#include "schooldata/matieres/TableMrv_MetaMatiere.h"

#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/serialisation/BaseComparer.h"
#include "foundation/serialisation/Comparaisons.h"
#include "foundation/texte/Chaine.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSHistoireDesArts{"TableMrv_MetaMatiere_SHistoireDesArts", 70501,
                                             "HISTOIRE DES ARTS"};

// The not-designated meta-subject first, then by label ignoring case.
int32_t ComparerAffichage(const void*, const void* AEnregistrement1, const void* AEnregistrement2,
                          int32_t) {
  const auto& a = *static_cast<const TypeMetaMatiere*>(AEnregistrement1);
  const auto& b = *static_cast<const TypeMetaMatiere*>(AEnregistrement2);
  const bool nonDesigneeA = a.OrigineCreation == OCMM_Util_NonDesignee;
  const bool nonDesigneeB = b.OrigineCreation == OCMM_Util_NonDesignee;
  if (nonDesigneeA != nonDesigneeB) return nonDesigneeA ? -1 : 1;
  int resultat = 0;
  ComparerChainesSansCasse(a.Libelle, b.Libelle, resultat);
  return resultat;
}

}  // namespace

TXiMetaMatiere::TXiMetaMatiere(TXiPilierDeCompetence& APiliers) : FPiliers(APiliers) {
  // Unsigned: a new row's order, the largest Cardinal, sorts after every other.
  InfosChampsPropres().GetInfoChamp("Ordre")->FComparateur = &TBaseComparer::ComparerCardinal;
  FIndexLibelle = CreerIndex(true, {"Libelle"});
  FIndexOrdre = CreerIndex(false, {"Ordre", "Libelle"});
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiMetaMatiere::PredicatIndex);
  FIndexPilier = CreerIndex(false, {"NumeroPilierDeCompetence"});
  FIndexAffichage = static_cast<TIndex*>(
      AjouterHook(CreerPossede<TIndex>(*this, TAuxDeclIndex::DeclIndexNonUnique(),
                                       &ComparerAffichage, nullptr, std::vector<TInfoChamp*>{})));
}

void TXiMetaMatiere::DeclarerReferencements() {
  DeclarerReferencement("NumeroPilierDeCompetence", &FPiliers, true);
}

int32_t TXiMetaMatiere::PredicatIndex(const TypeMetaMatiere& AMetaMatiere) const {
  return AMetaMatiere.OrigineCreation == OCMM_Utilisateur ? modeNonIndexe : modeUnique;
}

void TXiMetaMatiere::InitialiserNouvelArticle(TypeMetaMatiere& AArticle) const {
  TXiMrv<TypeMetaMatiere>::InitialiserNouvelArticle(AArticle);
  AArticle.Ordre = 0xFFFFFFFF;
  AArticle.EstAffichee = true;
  AArticle.OrigineCreation = OCMM_Utilisateur;
  AArticle.CouleurMeta = 0x0000FFFF;
}

bool TXiMetaMatiere::ArticleModifiable(uint32_t ANumero) {
  return ArticleExiste(ANumero) && Donnees(ANumero).OrigineCreation == OCMM_Utilisateur;
}

bool TXiMetaMatiere::ArticleSupprimable(uint32_t ANumero) {
  if (!ArticleExiste(ANumero)) return false;
  const TypeOrigineCreationMetaMatiere origine = Donnees(ANumero).OrigineCreation;
  return origine == OCMM_Utilisateur || origine == OCMM_Util_NonDesignee;
}

uint32_t TXiMetaMatiere::MetaMatiereDeLibelle(const std::string& ALibelle) {
  TypeMetaMatiere cle;
  cle.Libelle = ALibelle;
  return FIndexLibelle->ChercherNumero(cle);
}

uint32_t TXiMetaMatiere::MetaMatiereDOrigine(TypeOrigineCreationMetaMatiere AOrigine) {
  TypeMetaMatiere cle;
  cle.OrigineCreation = AOrigine;
  if (PredicatIndex(cle) != modeUnique) return 0;
  return FIndexOrigine->ChercherNumero(cle);
}

std::vector<uint32_t> TXiMetaMatiere::MetaMatieresDePilier(uint32_t ANumeroPilier) {
  TypeMetaMatiere cle;
  cle.NumeroPilierDeCompetence = ANumeroPilier;
  return FIndexPilier->NumerosPourCle(cle);
}

uint32_t TXiMetaMatiere::ChercherParLibelle(const std::string& ALibelle, bool ATolerant) {
  if (!ATolerant) return MetaMatiereDeLibelle(ALibelle);
  TypeMetaMatiere cle;
  cle.Libelle = ChaineSelonEncodage(ALibelle, TypeEncodage::ASCII);
  bool trouve = false;
  const uint32_t numero = FIndexLibelle->NumeroParRang(FIndexLibelle->RangPourCle(cle, 1, trouve));
  if (numero == 0) return 0;
  if (ChainesEgalesSansCasseNiAccents(ChaineSansBlancs(Donnees(numero).Libelle),
                                      ChaineSansBlancs(ALibelle)) != 0)
    return 0;
  return numero;
}

bool TXiMetaMatiere::EstDeLibelle(uint32_t ANumero, const std::string& ALibelle) {
  return ANumero != 0 && ANumero == MetaMatiereDeLibelle(ALibelle);
}

bool TXiMetaMatiere::EstLV1(uint32_t ANumero) {
  return EstDeLibelle(ANumero, "LV1");
}
bool TXiMetaMatiere::EstLV2(uint32_t ANumero) {
  return EstDeLibelle(ANumero, "LV2");
}
bool TXiMetaMatiere::EstLV3(uint32_t ANumero) {
  return EstDeLibelle(ANumero, "LV3");
}

bool TXiMetaMatiere::EstLangueAncienneOuRegionale(uint32_t ANumero) const {
  if (!ArticleExiste(ANumero)) return false;
  const TypeOrigineCreationMetaMatiere origine = Donnees(ANumero).OrigineCreation;
  return origine == OCMM_Pre_Latin || origine == OCMM_Pre_Grec ||
         origine == OCMM_Pre_LangueRegionale;
}

uint32_t TXiMetaMatiere::NumeroPilier(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).NumeroPilierDeCompetence : 0;
}

bool TXiMetaMatiere::EstHistoireDesArts(uint32_t ANumero) const {
  if (!ArticleExiste(ANumero)) return false;
  const TypeMetaMatiere& meta = Donnees(ANumero);
  return meta.OrigineCreation == OCMM_Pre_HistoireDesArts ||
         meta.Libelle == ChaineRessource(kSHistoireDesArts);
}

std::string TXiMetaMatiere::Libelle(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).Libelle : std::string();
}

std::string TXiMetaMatiere::LibelleLong(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).LibelleLong : std::string();
}

bool TXiMetaMatiere::EstAtelierOuActivitesInterdisciplinaires(uint32_t ANumero) {
  return EstDeLibelle(ANumero, "ATELIER ARTISTIQUE") ||
         EstDeLibelle(ANumero, "ACTIVITÉS INTER-DISCIPLINAIRES");
}

void EnregistrerChainesMetaMatiere() {
  static constexpr TChaineRessource kChaines[] = {kSHistoireDesArts};
  DeclarerChainesRessources(kChaines);
}

std::unique_ptr<TXiMetaMatiere> TXiMetaMatiere::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiMetaMatiere>(TableDeBase<TXiPilierDeCompetence>(ABase));
}

}  // namespace calvane
