#include "schooldata/competences/TableMrv_PilierDeCompetence.h"

#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/texte/Chaine.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

struct TPilierOfficiel {
  std::string_view Code;
  TypeOrigineCreationPilier Origine;
};

constexpr TPilierOfficiel kCodesOfficiels[] = {
    {"LANGFRANC", OCPIL_LANGFRANC}, {"LVE-A2", OCPIL_LVE_A2}, {"MATH", OCPIL_MATH},
    {"INFCOM", OCPIL_INFCOM},       {"HUMAN", OCPIL_HUMAN},   {"CIVIQ", OCPIL_CIVIQ},
    {"AUTOINI", OCPIL_AUTOINI},     {"CSCT", OCPIL_CSCT},     {"B2I Collège", OCPIL_INFCOM},
    {"B2I Lycée", OCPIL_INFCOM}};

}  // namespace

TXiPilierDeCompetence::TXiPilierDeCompetence() {
  FIndexCode = CreerIndex(true, {"Code"});
  FIndexCodeLibelle = CreerIndex(false, {"Code", "Libelle"});
  FIndexOrdre = CreerIndex(true, {"Ordre"});
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiPilierDeCompetence::PredicatIndex);
}

int32_t TXiPilierDeCompetence::PredicatIndex(const TypePilierDeCompetence& APilier) const {
  return APilier.OrigineCreation == OCPIL_Utilisateur ? modeNonIndexe : modeUnique;
}

uint32_t TXiPilierDeCompetence::PilierDOrdre(int32_t AOrdre) {
  TypePilierDeCompetence cle;
  cle.Ordre = AOrdre;
  return FIndexOrdre->ChercherNumero(cle);
}

uint32_t TXiPilierDeCompetence::PilierDeCode(const std::string& ACode, bool ATolerant) {
  if (!ATolerant) {
    TypePilierDeCompetence cle;
    cle.Code = ACode;
    return FIndexCode->ChercherNumero(cle);
  }
  TypePilierDeCompetence cle;
  cle.Code = ChaineSelonEncodage(ACode, TypeEncodage::ASCII);
  bool trouve = false;
  const uint32_t numero = FIndexCode->NumeroParRang(FIndexCode->RangPourCle(cle, 1, trouve));
  if (numero == 0) return 0;
  if (ChainesEgalesSansCasseNiAccents(ChaineSansBlancs(Donnees(numero).Code),
                                      ChaineSansBlancs(ACode)) != 0)
    return 0;
  return numero;
}

std::string TXiPilierDeCompetence::LettreDePilier(uint32_t APilier) {
  if (APilier == 0 || !ArticleExiste(APilier)) return {};
  if (APilier == PilierLANGFRANC()) return "F";
  if (APilier == PilierLVEA2()) return "V";
  if (APilier == PilierMATH()) return "M";
  if (APilier == PilierCSCT()) return "T";
  if (APilier == PilierINFCOM()) return "I";
  if (APilier == PilierHUMAN()) return "H";
  if (APilier == PilierCIVIQ()) return "S";
  if (APilier == PilierAUTOINI()) return "A";
  return {};
}

int32_t TXiPilierDeCompetence::RangDansSocle(uint32_t APilier) {
  if (!ArticleExiste(APilier)) return 7;
  const std::vector<uint32_t> socle = {PilierLANGFRANC(), PilierLVEA2(), PilierMATH(),
                                       PilierINFCOM(),    PilierHUMAN(), PilierCIVIQ(),
                                       PilierAUTOINI()};
  for (size_t rang = 0; rang < socle.size(); ++rang)
    if (socle[rang] == APilier) return static_cast<int32_t>(rang);
  return 7;
}

std::vector<uint32_t> TXiPilierDeCompetence::PiliersDuSocle() {
  std::vector<uint32_t> piliers;
  for (uint32_t pilier : {PilierLANGFRANC(), PilierLVEA2(), PilierMATH(), PilierINFCOM(),
                          PilierHUMAN(), PilierCIVIQ(), PilierAUTOINI()})
    if (pilier != 0) piliers.push_back(pilier);
  return piliers;
}

std::vector<uint32_t> TXiPilierDeCompetence::PiliersINFCOM() {
  const uint32_t pilier = PilierINFCOM();
  if (pilier == 0) return {};
  return {pilier};
}

std::vector<uint32_t> TXiPilierDeCompetence::PiliersParOrdre() {
  return FIndexOrdre->ListeNumeros().Items();
}

bool TXiPilierDeCompetence::EstPilierUtilisateur(uint32_t APilier) const {
  return ArticleExiste(APilier) && Donnees(APilier).OrigineCreation == OCPIL_Utilisateur;
}

bool TXiPilierDeCompetence::EstPilierNonOfficiel(uint32_t APilier) const {
  TypePilierDeCompetence pilier;
  LireArticle(APilier, pilier);
  for (const TPilierOfficiel& officiel : kCodesOfficiels)
    if (pilier.Code == officiel.Code) return false;
  return true;
}

TypeOrigineCreationPilier TXiPilierDeCompetence::OrigineDeCode(std::string_view ACode) {
  for (const TPilierOfficiel& officiel : kCodesOfficiels)
    if (ACode == officiel.Code) return officiel.Origine;
  return OCPIL_Utilisateur;
}

}  // namespace calvane
