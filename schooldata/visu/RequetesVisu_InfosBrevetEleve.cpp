/*
 * Supplies the texts of a pupil's exam sheet by reading a number from the sheet and turning it
 * into a label. The head's opinion is looked up in its own table, while the regional-language
 * result selects one of the resource strings declared here.
 */
#include "schooldata/visu/RequetesVisu_InfosBrevetEleve.h"

#include <array>

#include "foundation/texte/ChaineRessource.h"
#include "schooldata/competences/TableMrv_InfosBrevetEleve.h"
#include "schooldata/notation/TableMrv_AvisChefDEtablissement.h"

namespace calvane {

namespace {

// The order matters because the code picks these by position: 0 to 2 are results 1 to 3, 3 is the
// default for a result and 4 the default for an opinion. Add new strings at the end.
constexpr std::array kTextesBrevetVisu{
    TChaineRessource{"RequetesVisu_InfosBrevetEleve_Valide", 99461, "Validé"},
    TChaineRessource{"RequetesVisu_InfosBrevetEleve_NonValide", 99462, "Non validé"},
    TChaineRessource{"RequetesVisu_InfosBrevetEleve_Absent", 99463, "Absent"},
    TChaineRessource{"RequetesVisu_InfosBrevetEleve_NonRempli", 99464, "Non rempli"},
    TChaineRessource{"RequetesVisu_InfosBrevetEleve_AvisNonRempli", 99465, "Avis non rempli"}};

}  // namespace

void EnregistrerRequetesVisu_InfosBrevetEleve() {
  DeclarerChainesRessources(kTextesBrevetVisu);
}

std::string TRequetesVisuInfosBrevetEleve::AvisChefDEtablissement(uint32_t AEleve,
                                                                  bool AAvecTexteParDefaut) {
  const uint32_t avis = FInfos.GetAvisPalier3(AEleve);
  // The existence test sends an opinion number without a row to the default text as well.
  if (FAvis.ArticleExiste(avis)) return FAvis.GetLibelle(avis);
  return AAvecTexteParDefaut ? ChaineRessource(kTextesBrevetVisu[4]) : std::string();
}

std::string TRequetesVisuInfosBrevetEleve::LangueRegionale(uint32_t AEleve,
                                                           bool AAvecTexteParDefaut) {
  return LibelleLangueRegionale(FInfos.GetEvaluationA2LangueRegionalePalier3(AEleve),
                                AAvecTexteParDefaut);
}

std::string TRequetesVisuInfosBrevetEleve::LibelleLangueRegionale(uint32_t AResultat,
                                                                  bool AAvecTexteParDefaut) {
  // Results start at 1 and the table at 0, so 2 reads entry 1, "Non validé". The range test also
  // keeps 0 from wrapping round in the unsigned subtraction.
  if (AResultat >= 1 && AResultat <= 3) return ChaineRessource(kTextesBrevetVisu[AResultat - 1]);
  return AAvecTexteParDefaut ? ChaineRessource(kTextesBrevetVisu[3]) : std::string();
}

}  // namespace calvane
