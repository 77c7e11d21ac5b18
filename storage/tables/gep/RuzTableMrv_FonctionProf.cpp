/*
 * Makes sure the predefined teacher functions and grades exist in a base, and attaches the code
 * that does so when their tables are added. InstancierTableStockee adds the stored table, then
 * declares a manager for its initial rows on the base. When run, the manager goes through a
 * constant list of origins and labels, looks for each row and creates the missing ones if allowed.
 * A base service does the creation when there is one, otherwise the table does.
 */
#include "storage/tables/gep/RuzTableMrv_FonctionProf.h"

#include "foundation/base/BaseXi.h"
#include "foundation/base/ServiceDeBase.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/gep/ServiceFonctionProf.h"
#include "schooldata/gep/ServiceGrade.h"
#include "storage/tables/ChercherArticlePredefini.h"
#include "storage/tables/PremiereVersionSelonProduit.h"
#include "storage/tables/RuzXiMrvDeLigne.h"

namespace calvane {

namespace {

constexpr TChaineRessource kRSFonctionProfEnseignement{
    "RuzTableMrv_FonctionProf_RS_FonctionProfEnseignement", 83510, "ENSEIGNT"};
constexpr TChaineRessource kRSFonctionProfDirection{
    "RuzTableMrv_FonctionProf_RS_FonctionProfDirection", 83511, "DIRECTION"};
constexpr TChaineRessource kRSFonctionProfSurveillant{
    "RuzTableMrv_FonctionProf_RS_FonctionProfSurveillant", 83512, "SURVEILL."};
constexpr TChaineRessource kRSFonctionProfEducation{
    "RuzTableMrv_FonctionProf_RS_FonctionProfEducation", 83513, "EDUCATION"};
constexpr TChaineRessource kRSFonctionProfDocumentation{
    "RuzTableMrv_FonctionProf_RS_FonctionProfDocumentation", 83514, "DOCUMENT"};
constexpr TChaineRessource kRSFonctionProfAssistEtr{
    "RuzTableMrv_FonctionProf_RS_FonctionProfAssistEtr", 83515, "ASSIST ETR"};
constexpr TChaineRessource kRSGradePEGC{"RuzTableMrv_Grade_RS_PEGC", 83516, "PEGC"};
constexpr TChaineRessource kRSGradeAGREGE{"RuzTableMrv_Grade_RS_AGREGE", 83517, "AGREGE"};
constexpr TChaineRessource kRSGradeAE{"RuzTableMrv_Grade_RS_AE", 83518, "AE"};

// Pairs an origin, which identifies the row, with the label used if it must be created. The label
// is held by reference, so it has to name a constant that lives as long as the program.
struct TFonctionProfPredefinie {
  TypeOrigineCreationFonctionProf Origine;
  const TChaineRessource& Libelle;
};

constexpr TFonctionProfPredefinie kFonctionsProfPredefinies[] = {
    {OCFP_Pre_Enseignement, kRSFonctionProfEnseignement},
    {OCFP_Pre_Direction, kRSFonctionProfDirection},
    {OCFP_Pre_Surveillant, kRSFonctionProfSurveillant},
    {OCFP_Pre_Education, kRSFonctionProfEducation},
    {OCFP_Pre_Documentation, kRSFonctionProfDocumentation},
    {OCFP_Pre_AssistEtr, kRSFonctionProfAssistEtr},
};

struct TGradePredefini {
  TypeOrigineCreationGrade Origine;
  const TChaineRessource& Libelle;
};

constexpr TGradePredefini kGradesPredefinis[] = {
    {OCG_Pre_PEGC, kRSGradePEGC},
    {OCG_Pre_AGREGE, kRSGradeAGREGE},
    {OCG_Pre_AE, kRSGradeAE},
};

// Gives the base's table of class X, or null when the base has none or its table is of another
// type; callers must test the result.
template <class X>
X* TableDeBaseFonctionProf(TRuzBaseMrv& ABase) {
  return dynamic_cast<X*>(ABase.BaseXi().GetTableFromType(X::ClasseStatique()));
}

}  // namespace

// Handles each function separately. With creation forbidden and two of the rows present, those two
// are declared to the table, the others are passed over and the journal stays empty. With creation
// allowed, no service and an empty table, each function gets a new row and a "Creer n" line.
void TGestionnaireArticlesInitiauxFonctionProf::CreerArticlesSysteme(bool ACreationInterdite) {
  for (const TFonctionProfPredefinie& predefinie : kFonctionsProfPredefinies) {
    // Zero means that no row has this origin.
    uint32_t numero = ArticleDOrigineCreation(FTable, predefinie.Origine);
    if (numero == 0 && !ACreationInterdite) {
      try {
        if (const TRef<IServiceFonctionProf> service = ServiceDeBase<IServiceFonctionProf>(FBase)) {
          service->Creer(predefinie.Origine, ChaineRessource(predefinie.Libelle), numero);
          // A number that names no row would be recorded as a fixed function.
          if (!FTable.ArticleExiste(numero)) numero = 0;
        } else {
          TypeFonctionProf fonction = FTable.NouvelArticle();
          fonction.OrigineCreation = predefinie.Origine;
          fonction.Libelle = ChaineRessource(predefinie.Libelle);
          numero = FTable.Creer(fonction);
        }
        if (numero != 0) FJournal.push_back("Creer " + std::to_string(numero));
      } catch (const std::exception&) {
        // Resetting the number keeps a failed creation from being declared below, and catching
        // inside the loop lets the next functions still be tried.
        numero = 0;
      }
    }
    // Rows found and rows just created are both declared, so this also runs when creation is
    // forbidden.
    if (numero != 0) FTable.AjouterFonctionPredefinie(numero);
  }
}

void TGestionnaireArticlesInitiauxGrade::CreerArticlesSysteme(bool ACreationInterdite) {
  // The service is fetched once for the whole list and must outlive the lambda, which holds it by
  // reference.
  const TRef<IServiceGrade> service = ServiceDeBase<IServiceGrade>(FBase);
  // Left empty when the base has no grade service, which tells the helper that there is no service
  // to ask.
  std::function<uint32_t(const std::string&)> creer;
  if (service)
    creer = [&service](const std::string& ALibelle) {
      // Starting from 0 means that a service which sets no number hands back 0.
      uint32_t numero = 0;
      service->Creer(ALibelle, numero);
      return numero;
    };
  // The helper does the search by origin and then by label; the journal is passed to it so that
  // creations are recorded there.
  for (const TGradePredefini& predefini : kGradesPredefinis)
    AssurerArticlePredefiniParLibelle(FTable, predefini.Origine, ChaineRessource(predefini.Libelle),
                                      ACreationInterdite, FJournal, creer);
}

// The unnamed pointer only selects this overload by the table's class; its value is not used.
TRuzXi* InstancierTableStockee(const TXiFonctionProf*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  TRuzXi* table = ARuzBase.AjouterTable<TRuzXiMrvDeLigne<TXiFonctionProf>, TXiFonctionProf>(
      APremiereVersion, ANom);
  // A base without this table in memory gets the stored table but no manager, as the manager keeps
  // a reference to the table.
  if (auto* fonctions = TableDeBaseFonctionProf<TXiFonctionProf>(ARuzBase))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        TXiFonctionProf::ClasseStatique(),
        Creer<TGestionnaireArticlesInitiauxFonctionProf>(*fonctions, &ARuzBase.BaseXi()));
  return table;
}

TRuzXi* InstancierTableStockee(const TXiGrade*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  TRuzXi* table =
      ARuzBase.AjouterTable<TRuzXiMrvDeLigne<TXiGrade>, TXiGrade>(APremiereVersion, ANom);
  // Same condition as for the functions: the manager is declared only when the grade table is
  // there to be referenced.
  if (auto* grades = TableDeBaseFonctionProf<TXiGrade>(ARuzBase))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        TXiGrade::ClasseStatique(),
        Creer<TGestionnaireArticlesInitiauxGrade>(*grades, &ARuzBase.BaseXi()));
  return table;
}

void EnregistrerRuzTableMrv_FonctionProf() {
  // A label added to one of the predefined lists has to be added here too, otherwise it is used
  // without being declared.
  static constexpr TChaineRessource chaines[] = {kRSFonctionProfEnseignement,
                                                 kRSFonctionProfDirection,
                                                 kRSFonctionProfSurveillant,
                                                 kRSFonctionProfEducation,
                                                 kRSFonctionProfDocumentation,
                                                 kRSFonctionProfAssistEtr,
                                                 kRSGradePEGC,
                                                 kRSGradeAGREGE,
                                                 kRSGradeAE};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
