/*
 * Holds the texts of the predefined exam series and the lookups over the exam table. The origin
 * stored in a row drives nearly everything: it selects the row in a filtered index, decides
 * whether it is listed as predefined, and picks its displayed abbreviation. Protection against
 * editing is separate and rests on the set of numbers registered through AjouterExamenPredefini.
 */
#include "schooldata/niveaux/TableMrv_ExamenScolaire.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

// Indexed by origin value, like the two arrays below. Two origins share G, so this text alone does
// not identify a series.
const std::string_view kAbreviationsExamens[kNombreOriginesExamen] = {"", "G", "G", "SP", "SPA"};
const std::string_view kLibellesExamens[kNombreOriginesExamen] = {
    "", "générale", "générale option facultative", "professionnelle sans option",
    "professionnelle, option agricole"};
const std::string_view kLibellesOptionsExamens[kNombreOriginesExamen] = {
    "", "", "Option facultative", "", "Option agricole"};

TXiExamenScolaire::TXiExamenScolaire() {
  FIndexAbreviation = CreerIndex(true, {"Abreviation", "LibelleLong"});
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiExamenScolaire::PredicatIndex);
}

void TXiExamenScolaire::Vider() {
  TXiMrv<TypeExamenScolaire>::Vider();
  // A number left in the set would keep a later row with the same number from being edited or
  // deleted.
  FArticlesPredefinis.Clear();
}

uint32_t TXiExamenScolaire::ExamenDOrigine(TypeOrigineCreationExamenScolaire AOrigine) {
  TypeExamenScolaire cle;
  cle.OrigineCreation = AOrigine;
  // User rows are not in the origin index, as many can share that origin, so the user origin gives
  // 0.
  if (PredicatIndex(cle) != modeUnique) return 0;
  return FIndexOrigine->ChercherNumero(cle);
}

std::vector<uint32_t> TXiExamenScolaire::ExamensPredefinis(bool AAvecOptionAgricole) const {
  std::vector<uint32_t> examens;
  for (uint32_t numero : ListeNumeros()) {
    const TypeOrigineCreationExamenScolaire origine = Donnees(numero).OrigineCreation;
    if (origine == OCES_Utilisateur) continue;
    if (!AAvecOptionAgricole && origine == OCES_Pre_SerieProfessionnelleOptionAgricole) continue;
    examens.push_back(numero);
  }
  return examens;
}

std::string TXiExamenScolaire::AbreviationAffichee(uint32_t ANumero) const {
  static constexpr std::string_view kAffichees[kNombreOriginesExamen] = {"", "SG", "SG Opt.F", "SP",
                                                                         "SP Opt.A"};
  if (!ArticleExiste(ANumero)) return {};
  const TypeExamenScolaire& examen = Donnees(ANumero);
  if (examen.OrigineCreation == OCES_Utilisateur) return examen.Abreviation;
  // Predefined rows ignore their stored abbreviation: origin 2 shows "SG Opt.F", which tells it
  // from origin 1, "SG".
  return std::string(kAffichees[examen.OrigineCreation]);
}

std::string TXiExamenScolaire::LibelleSerie(uint32_t ANumero) const {
  TypeExamenScolaire examen;
  LireArticleSiExistant(ANumero, examen);
  return "Série " + examen.LibelleCourt;
}

}  // namespace calvane
