/*
 * Brings the data of bases already read up to date: rows with empty names, sub-item links, exam
 * and meta-subject labels, and absences left open. The converters share one pattern: Executer
 * clears the error, looks up the tables and services in the base, skips the work whose table or
 * service is absent, and makes its changes through the services. Standard exceptions from those
 * calls are swallowed, so one refused row doesn't stop the rest. FabriquesConvertisseursBaseMrv
 * pairs a name with the factory of each converter, and EnregistrerConvertisseursBaseMrv declares
 * the label strings that the 2013 converter uses.
 */
#include "storage/bases/ConvertisseursBaseMrv.h"

#include <exception>
#include <utility>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/temps/CustomTime.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/absences/CalculDemiJourneesBulletin.h"
#include "schooldata/absences/Requetes_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/ServiceClasse.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_SousItem.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/matieres/ServiceMetaMatiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_ExamenScolaire.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/niveaux/TableMrv_RelationExamenScolaireMetaMatiere.h"
#include "schooldata/parametres/ServiceParametresConfiguration.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/bases/ConvertisseurPhotosAvant22.h"
#include "storage/tables/absences/ServiceAbsenceEleve.h"
#include "storage/tables/competences/ServiceSousItem.h"
#include "storage/tables/contacts/ServiceCivilite.h"
#include "storage/tables/niveaux/ServiceExamenScolaire.h"
#include "storage/tables/niveaux/ServiceNiveau.h"
#include "storage/tables/niveaux/ServiceRelationExamenScolaireMetaMatiere.h"

namespace calvane {

namespace {

// Numbers follow the index: kSBrevet0 is 81020 and kSBrevet49 is 81069. Equal texts such as the
// "G" of kSBrevet0 and kSBrevet2 still have a key and a number each. A string added here must also
// go into kChainesBrevet2013 to be declared with the others.
constexpr TChaineRessource kSBrevet0{"ConvertisseursBaseMrv_SBrevet0", 81020, "G"};
constexpr TChaineRessource kSBrevet1{"ConvertisseursBaseMrv_SBrevet1", 81021, "générale"};
constexpr TChaineRessource kSBrevet2{"ConvertisseursBaseMrv_SBrevet2", 81022, "G"};
constexpr TChaineRessource kSBrevet3{"ConvertisseursBaseMrv_SBrevet3", 81023,
                                     "générale option facultative"};
constexpr TChaineRessource kSBrevet4{"ConvertisseursBaseMrv_SBrevet4", 81024, "Option facultative"};
constexpr TChaineRessource kSBrevet5{"ConvertisseursBaseMrv_SBrevet5", 81025, "SP"};
constexpr TChaineRessource kSBrevet6{"ConvertisseursBaseMrv_SBrevet6", 81026,
                                     "professionnelle sans option"};
constexpr TChaineRessource kSBrevet7{"ConvertisseursBaseMrv_SBrevet7", 81027, "SPA"};
constexpr TChaineRessource kSBrevet8{"ConvertisseursBaseMrv_SBrevet8", 81028,
                                     "professionnelle, option agricole"};
constexpr TChaineRessource kSBrevet9{"ConvertisseursBaseMrv_SBrevet9", 81029, "Option agricole"};
// From here on the strings go in pairs, the short label at the even index and the long one at the
// next odd index: kSBrevet14 is "LV1" and kSBrevet15 "PREMIÈRE LANGUE VIVANTE". Both exist even
// where the texts are the same.
constexpr TChaineRessource kSBrevet10{"ConvertisseursBaseMrv_SBrevet10", 81030, "FRANÇAIS"};
constexpr TChaineRessource kSBrevet11{"ConvertisseursBaseMrv_SBrevet11", 81031, "FRANÇAIS"};
constexpr TChaineRessource kSBrevet12{"ConvertisseursBaseMrv_SBrevet12", 81032, "MATHÉMATIQUES"};
constexpr TChaineRessource kSBrevet13{"ConvertisseursBaseMrv_SBrevet13", 81033, "MATHÉMATIQUES"};
constexpr TChaineRessource kSBrevet14{"ConvertisseursBaseMrv_SBrevet14", 81034, "LV1"};
constexpr TChaineRessource kSBrevet15{"ConvertisseursBaseMrv_SBrevet15", 81035,
                                      "PREMIÈRE LANGUE VIVANTE"};
constexpr TChaineRessource kSBrevet16{"ConvertisseursBaseMrv_SBrevet16", 81036, "EPS"};
constexpr TChaineRessource kSBrevet17{"ConvertisseursBaseMrv_SBrevet17", 81037,
                                      "ÉDUCATION PHYSIQUE ET SPORTIVE"};
constexpr TChaineRessource kSBrevet18{"ConvertisseursBaseMrv_SBrevet18", 81038,
                                      "ÉDUCATION MUSICALE"};
constexpr TChaineRessource kSBrevet19{"ConvertisseursBaseMrv_SBrevet19", 81039,
                                      "ÉDUCATION MUSICALE"};
constexpr TChaineRessource kSBrevet20{"ConvertisseursBaseMrv_SBrevet20", 81040, "LV2"};
constexpr TChaineRessource kSBrevet21{"ConvertisseursBaseMrv_SBrevet21", 81041,
                                      "DEUXIÈME LANGUE VIVANTE"};
constexpr TChaineRessource kSBrevet22{"ConvertisseursBaseMrv_SBrevet22", 81042, "LANGUE RÉGIONALE"};
constexpr TChaineRessource kSBrevet23{"ConvertisseursBaseMrv_SBrevet23", 81043,
                                      "OPTION FACULTATIVE"};
constexpr TChaineRessource kSBrevet24{"ConvertisseursBaseMrv_SBrevet24", 81044,
                                      "HISTOIRE-GÉOGRAPHIE"};
constexpr TChaineRessource kSBrevet25{"ConvertisseursBaseMrv_SBrevet25", 81045,
                                      "HISTOIRE-GÉOGRAPHIE"};
constexpr TChaineRessource kSBrevet26{"ConvertisseursBaseMrv_SBrevet26", 81046,
                                      "ÉDUCATION CIVIQUE"};
constexpr TChaineRessource kSBrevet27{"ConvertisseursBaseMrv_SBrevet27", 81047,
                                      "ÉDUCATION CIVIQUE"};
constexpr TChaineRessource kSBrevet28{"ConvertisseursBaseMrv_SBrevet28", 81048,
                                      "PRÉVENTION SANTÉ ENVIRONNEMENT"};
constexpr TChaineRessource kSBrevet29{"ConvertisseursBaseMrv_SBrevet29", 81049,
                                      "PRÉVENTION SANTÉ ENVIRONNEMENT"};
constexpr TChaineRessource kSBrevet30{"ConvertisseursBaseMrv_SBrevet30", 81050,
                                      "ÉDUCATION ARTISTIQUE"};
constexpr TChaineRessource kSBrevet31{"ConvertisseursBaseMrv_SBrevet31", 81051,
                                      "ÉDUCATION ARTISTIQUE"};
constexpr TChaineRessource kSBrevet32{"ConvertisseursBaseMrv_SBrevet32", 81052,
                                      "HIST-GÉO-ED.CIVIQUE"};
constexpr TChaineRessource kSBrevet33{"ConvertisseursBaseMrv_SBrevet33", 81053,
                                      "HISTOIRE GÉOGRAPHIE - ÉDUCATION CIVIQUE"};
constexpr TChaineRessource kSBrevet34{"ConvertisseursBaseMrv_SBrevet34", 81054,
                                      "ÉCONOMIE FAMILIALE ET SOCIALE"};
constexpr TChaineRessource kSBrevet35{"ConvertisseursBaseMrv_SBrevet35", 81055,
                                      "ÉCONOMIE FAMILIALE ET SOCIALE"};
constexpr TChaineRessource kSBrevet36{"ConvertisseursBaseMrv_SBrevet36", 81056,
                                      "ÉDUCATION SOCIO-CULTURELLE"};
constexpr TChaineRessource kSBrevet37{"ConvertisseursBaseMrv_SBrevet37", 81057,
                                      "ÉDUCATION SOCIO-CULTURELLE"};
constexpr TChaineRessource kSBrevet38{"ConvertisseursBaseMrv_SBrevet38", 81058,
                                      "SCIENCES ET TECHNOLOGIE"};
constexpr TChaineRessource kSBrevet39{"ConvertisseursBaseMrv_SBrevet39", 81059,
                                      "SCIENCES ET TECHNOLOGIE"};
constexpr TChaineRessource kSBrevet40{"ConvertisseursBaseMrv_SBrevet40", 81060,
                                      "TECHNO. SCIENCES. DEC. VIE PRO."};
constexpr TChaineRessource kSBrevet41{
    "ConvertisseursBaseMrv_SBrevet41", 81061,
    "TECHNOLOGIE, SCIENCES ET DÉCOUVERTE DE LA VIE PROFESSIONNELLE ET DES MÉTIERS"};
constexpr TChaineRessource kSBrevet42{"ConvertisseursBaseMrv_SBrevet42", 81062,
                                      "DÉCOUV. PROFESSION. 6H"};
constexpr TChaineRessource kSBrevet43{"ConvertisseursBaseMrv_SBrevet43", 81063,
                                      "DÉCOUVERTE PROFESSIONNELLE"};
constexpr TChaineRessource kSBrevet44{"ConvertisseursBaseMrv_SBrevet44", 81064,
                                      "DÉCOUV. PROFESSION. 3H"};
constexpr TChaineRessource kSBrevet45{"ConvertisseursBaseMrv_SBrevet45", 81065,
                                      "OPTION FACULTATIVE"};
constexpr TChaineRessource kSBrevet46{"ConvertisseursBaseMrv_SBrevet46", 81066,
                                      "NIVEAU A2 EN LANGUE ÉTRANGÈRE"};
constexpr TChaineRessource kSBrevet47{"ConvertisseursBaseMrv_SBrevet47", 81067, "LANGUES VIVANTES"};
constexpr TChaineRessource kSBrevet48{"ConvertisseursBaseMrv_SBrevet48", 81068,
                                      "NIVEAU A2 EN LANGUE RÉGIONALE"};
constexpr TChaineRessource kSBrevet49{"ConvertisseursBaseMrv_SBrevet49", 81069,
                                      "NIVEAU A2 EN LANGUE RÉGIONALE"};

// Ties the origin of a predefined exam to its labels. The pointers refer to the constants above,
// which live as long as the program, so nothing is owned here.
struct TLibellesExamenBrevet2013 {
  TypeOrigineCreationExamenScolaire Origine;
  const TChaineRessource* Abreviation;
  const TChaineRessource* Libelle;  // short and long
  const TChaineRessource* Option;   // null: none
};

// Searched by Origine, so the order of the rows is free. An exam whose origin has no row here
// keeps the labels it has.
constexpr TLibellesExamenBrevet2013 kLibellesExamensBrevet2013[] = {
    {OCES_Pre_SerieGenerale, &kSBrevet0, &kSBrevet1, nullptr},
    {OCES_Pre_SerieGeneraleOptionFacultative, &kSBrevet2, &kSBrevet3, &kSBrevet4},
    {OCES_Pre_SerieProfessionnelle, &kSBrevet5, &kSBrevet6, nullptr},
    {OCES_Pre_SerieProfessionnelleOptionAgricole, &kSBrevet7, &kSBrevet8, &kSBrevet9},
};

// The same idea for meta-subjects, with distinct short and long labels and no option.
struct TLibellesMetaMatiereBrevet2013 {
  TypeOrigineCreationMetaMatiere Origine;
  const TChaineRessource* Court;
  const TChaineRessource* Long;
};

// Also searched by Origine. Two origins may share a long label, as OCMM_Pre_LangueRegionale and
// OCMM_Pre_DecouvProfession3H do with "OPTION FACULTATIVE"; only short labels are checked for
// duplicates when they are applied.
constexpr TLibellesMetaMatiereBrevet2013 kLibellesMetaMatieresBrevet2013[] = {
    {OCMM_Pre_Francais, &kSBrevet10, &kSBrevet11},
    {OCMM_Pre_Mathematiques, &kSBrevet12, &kSBrevet13},
    {OCMM_Pre_LV1, &kSBrevet14, &kSBrevet15},
    {OCMM_Pre_EPS, &kSBrevet16, &kSBrevet17},
    {OCMM_Pre_EducationMusicale, &kSBrevet18, &kSBrevet19},
    {OCMM_Pre_LV2, &kSBrevet20, &kSBrevet21},
    {OCMM_Pre_LangueRegionale, &kSBrevet22, &kSBrevet23},
    {OCMM_Pre_HistoireGeographie, &kSBrevet24, &kSBrevet25},
    {OCMM_Pre_EducationCivique, &kSBrevet26, &kSBrevet27},
    {OCMM_Pre_VieSocialeEtPprofessionnelle, &kSBrevet28, &kSBrevet29},
    {OCMM_Pre_EducationArtistique, &kSBrevet30, &kSBrevet31},
    {OCMM_Pre_HistGeoEdCivique, &kSBrevet32, &kSBrevet33},
    {OCMM_Pre_EconomieFamillialeEtSociale, &kSBrevet34, &kSBrevet35},
    {OCMM_Pre_EducationSocioCulturelle, &kSBrevet36, &kSBrevet37},
    {OCMM_Pre_SciencesTechnologie, &kSBrevet38, &kSBrevet39},
    {OCMM_Pre_SectTechnAgricTert, &kSBrevet40, &kSBrevet41},
    {OCMM_Pre_DecouvProfession6H, &kSBrevet42, &kSBrevet43},
    {OCMM_Pre_DecouvProfession3H, &kSBrevet44, &kSBrevet45},
    {OCMM_Pre_NiveauA2EnLangueEtrangere, &kSBrevet46, &kSBrevet47},
    {OCMM_Pre_NiveauA2EnLangueRegionale, &kSBrevet48, &kSBrevet49},
};

// Holds the 50 strings by value, in index order, so that they can be declared in one call. The
// label tables above point to the separate constants, not to these copies.
constexpr TChaineRessource kChainesBrevet2013[] = {
    kSBrevet0,  kSBrevet1,  kSBrevet2,  kSBrevet3,  kSBrevet4,  kSBrevet5,  kSBrevet6,  kSBrevet7,
    kSBrevet8,  kSBrevet9,  kSBrevet10, kSBrevet11, kSBrevet12, kSBrevet13, kSBrevet14, kSBrevet15,
    kSBrevet16, kSBrevet17, kSBrevet18, kSBrevet19, kSBrevet20, kSBrevet21, kSBrevet22, kSBrevet23,
    kSBrevet24, kSBrevet25, kSBrevet26, kSBrevet27, kSBrevet28, kSBrevet29, kSBrevet30, kSBrevet31,
    kSBrevet32, kSBrevet33, kSBrevet34, kSBrevet35, kSBrevet36, kSBrevet37, kSBrevet38, kSBrevet39,
    kSBrevet40, kSBrevet41, kSBrevet42, kSBrevet43, kSBrevet44, kSBrevet45, kSBrevet46, kSBrevet47,
    kSBrevet48, kSBrevet49};

template <class X>
X* TableConvertie(TBaseXi& ABase) {
  // Gives null when the base has no such table or its class is not X, so callers test the result
  // or pass it to code that does.
  return dynamic_cast<X*>(ABase.GetTableFromType(X::ClasseStatique()));
}

template <class C>
std::unique_ptr<TObjetInterfacable> CreerConvertisseurBaseMrv(TRuzBaseMrv& ABase) {
  // Serves the converters built from the base alone. Each instantiation has the signature the
  // factory list expects, so its address can stand there directly.
  return CreerPossede<C>(ABase.BaseXi());
}

// The first row of X whose text field (read by AChamp) is ATexte; 0 when none.
template <class X, class F>
uint32_t PremierArticleDeTexte(X& ATable, F AChamp, const std::string& ATexte) {
  // The search stops at the first match in the order of ListeNumeros; later rows with the same
  // text are not seen. Callers use the result as a condition, which works because 0 stands for no
  // row.
  for (uint32_t numero : ATable.ListeNumeros())
    if (ATable.ArticleExiste(numero) && AChamp(ATable.Donnees(numero)) == ATexte) return numero;
  return 0;
}

// Runs AAction, a service call; a failure leaves the row as it was.
template <class A>
void EssayerService(A AAction) {
  // Only standard exceptions stop here; anything else thrown goes on to the caller. No trace of
  // the failure is kept, so code after the call can't tell whether it succeeded.
  try {
    AAction();
  } catch (const std::exception&) {
  }
}

// Needs a factory of its own because this converter also takes the product and the version of the
// base, which its Executer tests.
std::unique_ptr<TObjetInterfacable> CreerSuppressionArticlesVidesObsoletes(TRuzBaseMrv& ABase) {
  return CreerPossede<TConvertisseurSuppressionArticlesVidesObsoletes>(
      ABase.BaseXi(), ABase.GetProduit(), ABase.GetVersionBase());
}

}  // namespace

// Removes at most one civility with an empty name and one level with an empty label, since the
// search gives only the first match. The two removals are independent: a missing table or service,
// or a refusal, in one doesn't prevent the other.
void TConvertisseurSuppressionArticlesVidesObsoletes::Executer(TRef<IErreur>& AErreur) {
  AErreur.Reset();
  // Both conditions must hold: product PQS_CALVANE and a version below 16. A base already at 16 is
  // left alone.
  if (FProduit != PQS_CALVANE || !(FVersion < TypeVersion{16})) return;
  if (auto* civilites = TableConvertie<TXiCivilite>(FBase))
    if (const auto service = ServiceDeBase<IServiceCivilite>(&FBase))
      if (const uint32_t vide = PremierArticleDeTexte(
              *civilites, [](const TypeCivilite& ACivilite) { return ACivilite.Nom; }, ""))
        EssayerService([&] { service->Supprimer(vide); });
  if (auto* niveaux = TableConvertie<TXiNiveau>(FBase))
    if (const auto service = ServiceDeBase<IServiceNiveau>(&FBase))
      if (const uint32_t vide = PremierArticleDeTexte(
              *niveaux, [](const TypeNiveau& ANiveau) { return ANiveau.Libelle; }, ""))
        EssayerService([&] { service->Supprimer(vide); });
}

// Attaches five sub-items, found by their code, to the competences given by a reference code.
// Running it again finds the same rows and writes the same links, as the codes themselves are not
// changed.
void TConvertisseurSousItemB2ISelonConsignesNov2010::Executer(TRef<IErreur>& AErreur) {
  AErreur.Reset();
  // The sub-item's code comes first, the competence's CodeReference second: the sub-item "C1.4" is
  // linked to the competence "IC1".
  static constexpr std::pair<const char*, const char*> kPaires[] = {
      {"C1.4", "IC1"}, {"C1.6", "IC3"}, {"C4.2", "IC12"}, {"C4.5", "IC14"}, {"C5.1", "IC17"}};
  auto* sousItems = TableConvertie<TXiSousItem>(FBase);
  auto* competences = TableConvertie<TXiCompetence>(FBase);
  const auto service = ServiceDeBase<IServiceSousItem>(&FBase);
  if (!sousItems || !competences || !service) return;
  for (const auto& [codeSousItem, codeCompetence] : kPaires) {
    const uint32_t sousItem = PremierArticleDeTexte(
        *sousItems, [](const TypeSousItem& ASousItem) { return ASousItem.Code; }, codeSousItem);
    const uint32_t competence = PremierArticleDeTexte(
        *competences, [](const TypeCompetence& ACompetence) { return ACompetence.CodeReference; },
        codeCompetence);
    // A pair with only one side present is skipped, so a sub-item never has its link replaced by
    // 0; the remaining pairs are still handled.
    if (sousItem == 0 || competence == 0) continue;
    // Works on a copy: the other fields go back as they were, and the change is made by the
    // service, not in the table directly.
    TypeSousItem article = sousItems->Donnees(sousItem);
    article.NumeroCompetence = competence;
    EssayerService([&] { service->Modifier(sousItem, article); });
  }
}

namespace {

// Relies on the order of the enumeration: any origin from the first to the last bound counts as
// predefined, so values placed between them change the result. A number without a row gives false,
// which makes a reference to a vanished exam count as one that is not predefined.
bool EstExamenPredefini(TXiExamenScolaire& AExamens, uint32_t AExamen) {
  if (!AExamens.ArticleExiste(AExamen)) return false;
  const TypeOrigineCreationExamenScolaire origine = AExamens.Donnees(AExamen).OrigineCreation;
  return origine >= OCES_Pre_SerieGenerale &&
         origine <= OCES_Pre_SerieProfessionnelleOptionAgricole;
}

// The rows of X whose exam is set and is not a predefined one.
template <class X>
std::vector<uint32_t> ArticlesHorsExamensPredefinis(X* ATable, TXiExamenScolaire& AExamens) {
  std::vector<uint32_t> articles;
  // A null table gives an empty list, so callers can pass the result of TableConvertie without
  // testing it.
  if (!ATable) return articles;
  for (uint32_t numero : ATable->ListeNumeros()) {
    if (!ATable->ArticleExiste(numero)) continue;
    const uint32_t examen = ATable->Donnees(numero).NumeroExamenScolaire;
    // Rows with exam 0 have no exam and stay that way; they are not given the general series.
    if (examen != 0 && !EstExamenPredefini(AExamens, examen)) articles.push_back(numero);
  }
  return articles;
}

}  // namespace

// The order of the steps matters. Pupils and classes leave the users' exams before these are
// deleted, and the old links go before the predefined ones are made again, so that the new links
// are not deleted with the old. Failures inside a step are swallowed, so the later steps run
// regardless, including the last one, which sets the brevet update setting to false.
void TConvertisseurMiseAJourBrevet2013::Executer(TRef<IErreur>& AErreur) {
  AErreur.Reset();
  auto* examens = TableConvertie<TXiExamenScolaire>(FBase);
  if (!examens) return;
  // Stays 0 when the base has no exam of the general series. Steps 1 and 2 are then skipped, as
  // there is nothing to move the rows to, while the steps from 3 on still run. If several exams
  // have this origin, the last one listed is taken.
  uint32_t generale = 0;
  for (uint32_t numero : examens->ListeNumeros())
    if (examens->ArticleExiste(numero) &&
        examens->Donnees(numero).OrigineCreation == OCES_Pre_SerieGenerale)
      generale = numero;
  // 1, 2: the pupils and classes of an exam of the users' take the general series.
  if (generale != 0) {
    // The list is built in full before the service changes anything, and goes to it in one call;
    // an empty list makes no call.
    const std::vector<uint32_t> eleves =
        ArticlesHorsExamensPredefinis(TableConvertie<TXiEleve>(FBase), *examens);
    if (const auto service = ServiceDeBase<IServiceEleve>(&FBase); service && !eleves.empty())
      EssayerService(
          [&] { service->ModifierExamenScolaireTableau(eleves, generale, OOT_ContinuerSiErreur); });
    // Classes go through the same filter as pupils, so a class whose exam number no longer has a
    // row also takes the general series.
    const std::vector<uint32_t> classes =
        ArticlesHorsExamensPredefinis(TableConvertie<TXiClasse>(FBase), *examens);
    if (const auto service = ServiceDeBase<IServiceClasse>(&FBase); service && !classes.empty())
      EssayerService([&] {
        service->ModifierExamenScolaireTableau(classes, generale, OOT_ContinuerSiErreur);
      });
  }
  // 3: every link of an exam to a meta-subject goes.
  if (auto* relations = TableConvertie<TXiRelationExamenScolaireMetaMatiere>(FBase))
    if (const auto service = ServiceDeBase<IServiceRelationExamenScolaireMetaMatiere>(&FBase))
      for (uint32_t numero : relations->ListeNumeros())
        if (relations->ArticleExiste(numero)) EssayerService([&] { service->Supprimer(numero); });
  // 4: the exams of the users' go.
  const auto serviceExamens = ServiceDeBase<IServiceExamenScolaire>(&FBase);
  // Tested here and again in step 6, because step 5 between them doesn't need this service.
  // ArticleExiste comes first since EstExamenPredefini also answers false for a missing row.
  if (serviceExamens)
    for (uint32_t numero : examens->ListeNumeros())
      if (examens->ArticleExiste(numero) && !EstExamenPredefini(*examens, numero))
        EssayerService([&] { serviceExamens->Supprimer(numero); });
  // 5: the links of the predefined exams are made again.
  EssayerService([&] {
    // Asks the base itself, not a service, so it runs even when the link service was absent in
    // step 3.
    FBase.InitialiserArticles(&TXiRelationExamenScolaireMetaMatiere::ClasseStatique(), false);
  });
  // 6: the predefined exams take the labels of their origin.
  if (serviceExamens)
    for (uint32_t numero : examens->ListeNumeros()) {
      if (!examens->ArticleExiste(numero)) continue;
      // A copy, handed to the service once its labels are set; fields other than the four labels
      // keep their values.
      TypeExamenScolaire examen = examens->Donnees(numero);
      for (const TLibellesExamenBrevet2013& libelles : kLibellesExamensBrevet2013) {
        // An exam matching no row is never written. For OCES_Pre_SerieGeneraleOptionFacultative
        // the result is "G" as abbreviation, "générale option facultative" as both short and long
        // label, and "Option facultative" as option, unless the resources give other texts.
        if (libelles.Origine != examen.OrigineCreation) continue;
        examen.Abreviation = ChaineRessource(*libelles.Abreviation);
        examen.LibelleCourt = ChaineRessource(*libelles.Libelle);
        examen.LibelleLong = examen.LibelleCourt;
        // A null option empties the field, so an option label left from before doesn't survive on
        // a series without one.
        examen.LibelleOption = libelles.Option ? ChaineRessource(*libelles.Option) : std::string();
        EssayerService([&] { serviceExamens->Modifier(numero, examen); });
      }
    }
  // 7: the predefined meta-subjects of the exam take their labels; a short
  // label that another meta-subject bears already is not given twice.
  auto* metaMatieres = TableConvertie<TXiMetaMatiere>(FBase);
  // The table is looked up before the service, and both are needed; without either, only this step
  // is skipped.
  if (const auto service = ServiceDeBase<IServiceMetaMatiere>(&FBase); metaMatieres && service)
    for (uint32_t numero : metaMatieres->ListeNumeros()) {
      if (!metaMatieres->ArticleExiste(numero)) continue;
      TypeMetaMatiere meta = metaMatieres->Donnees(numero);
      for (const TLibellesMetaMatiereBrevet2013& libelles : kLibellesMetaMatieresBrevet2013) {
        if (libelles.Origine != meta.OrigineCreation) continue;
        const std::string libelleLong = ChaineRessource(*libelles.Long);
        const std::string libelleCourt = ChaineRessource(*libelles.Court);
        // The long label is set whether or not another meta-subject has it, unlike the short one
        // below.
        if (meta.LibelleLong != libelleLong) meta.LibelleLong = libelleLong;
        // The row's own label already differs when the search runs, so a match can only be another
        // row. If a user's meta-subject is called "LV1", the predefined one keeps its old short
        // label but still takes "PREMIÈRE LANGUE VIVANTE" as its long label.
        if (meta.Libelle != libelleCourt &&
            PremierArticleDeTexte(
                *metaMatieres, [](const TypeMetaMatiere& AMeta) { return AMeta.Libelle; },
                libelleCourt) == 0)
          meta.Libelle = libelleCourt;
        // Called for every row with a matching origin, even when neither label changed. Each row
        // is submitted before the next one is examined, so the duplicate search is made afresh
        // against the table each time.
        EssayerService([&] { service->Modifier(numero, meta, true); });
      }
    }
  // 8: the update is done.
  if (const auto configuration = ServiceDeBase<IServiceParametresConfiguration>(&FBase))
    EssayerService([&] { configuration->ModifierMiseAJourBrevet(false); });
}

// Deletes the links between exams and the meta-subject given by MetaMatiereVieScolaire; the
// meta-subject and the exams stay. In the factory list it stands after the 2013 converter, whose
// step 5 makes the exam links again.
void TConvertisseurMiseAJourBrevet2014::Executer(TRef<IErreur>& AErreur) {
  AErreur.Reset();
  auto* metaMatieres = TableConvertie<TXiMetaMatiere>(FBase);
  auto* relations = TableConvertie<TXiRelationExamenScolaireMetaMatiere>(FBase);
  const auto service = ServiceDeBase<IServiceRelationExamenScolaireMetaMatiere>(&FBase);
  if (!metaMatieres || !relations || !service) return;
  const uint32_t vieScolaire = metaMatieres->MetaMatiereVieScolaire();
  // Without that meta-subject there is nothing to look for; going on with 0 would match links
  // whose meta-subject is unset.
  if (vieScolaire == 0) return;
  for (uint32_t numero : relations->ListeNumeros()) {
    if (!relations->ArticleExiste(numero) ||
        relations->Donnees(numero).NumeroMetaMatiere != vieScolaire)
      continue;
    // The try is inside the loop so that a refused deletion costs one link only.
    try {
      service->Supprimer(numero);
    } catch (const std::exception&) {
      // The next link is tried.
    }
  }
}

// Handles the absences that have no end yet. Once the year is over, each is closed at one common
// last place; while it still runs, they stay open and their half-day count is worked out again,
// except where it is personalised.
void TConvertisseurGestionAbsenceEleveOuverte::Executer(TRef<IErreur>& AErreur) {
  AErreur.Reset();
  auto* absences = TableConvertie<TXiAbsenceEleve>(FBase);
  auto* libelles = TableConvertie<TXiLibelleHoraire>(FBase);
  const TParametresAnnee* annee = ParametresDeBaseSiPresent<TParametresAnnee>(FBase);
  const auto* base = dynamic_cast<const TBaseXiMrv*>(&FBase);
  // The place queries exist only on a TBaseXiMrv; with another base the pointer stays null and the
  // test below ends the method.
  TRequetesPlaces* places = base ? base->Requetes<TRequetesPlaces>() : nullptr;
  const auto service = ServiceDeBase<IServiceAbsenceEleve>(&FBase);
  if (!absences || !libelles || !annee || !places || !service) return;
  const TDateTime derniere = annee->GetDerniereDate();
  // FMaintenant, when set, replaces the system clock, which lets a caller choose the moment the
  // year is judged at.
  const TDateTime maintenant = FMaintenant ? FMaintenant() : TUtilitaireDateTime::Maintenant();
  // The comparison is strict: at exactly the last date the year still counts as running.
  const bool anneeFinie = maintenant > derniere;
  uint32_t placeFin = 0;
  if (anneeFinie) {
    // Zero is refused because parJour - 1 is unsigned and would wrap round to 4294967295. With 10
    // places a day, the index used is 9: the end hour of that place is added to the last date less
    // one day, and the sum is turned into a place.
    const uint32_t parJour = places->PlacesParJour();
    if (parJour == 0) return;
    // The last place of the day before the year's last date.
    placeFin = places->PlaceDeDateHeure(derniere - 1 +
                                        libelles->GetHeure(TypePositionPlage::H_Fin, parJour - 1));
  }
  // May be null; while the year runs, the open absences are then left as they are. Closing them at
  // the year's end doesn't need it.
  TCalculDemiJourneesBulletin* calcul = TCalculDemiJourneesBulletin::DeBase(FBase);
  for (uint32_t numero : absences->ListeNumeros()) {
    if (!absences->ArticleExiste(numero)) continue;
    const TypeAbsenceEleve& absence = absences->Donnees(numero);
    // kPlaceFinOuverte marks an absence without an end; those that already have one are passed
    // over in both cases.
    if (absence.PlaceFin != TRequetesAbsenceEleve::kPlaceFinOuverte) continue;
    try {
      if (anneeFinie) {
        // placeFin was worked out once before the loop, so all open absences get the same end. The
        // half-day count is not recalculated on this path.
        service->ModifierPlaceFin(numero, placeFin);
      } else if (calcul && absence.ModeCalculDJBulletin != TypeModeCalculDJBulletin::Personnalise) {
        // The half-days of the absence as its mode counts them, in hundredths.
        const TypeModeCalculDJBulletin mode = absence.ModeCalculDJBulletin;
        // The flag is true only for DJBrute; the other modes that reach this line ask for the
        // count with false. A result of 150 means one and a half half-days.
        const int32_t valeur =
            calcul->DemiJourneesBulletin(numero, mode == TypeModeCalculDJBulletin::DJBrute);
        // The mode goes back unchanged with the new count, so the update doesn't switch the way
        // the absence is counted.
        service->ModifierDJBulletin(numero, static_cast<uint32_t>(valeur), mode);
      }
    } catch (const std::exception&) {
      // The next absence is tried.
    }
  }
}

// Each entry holds a name and the address of a factory; no converter is built until its factory is
// called. The names are separate strings that don't always match the class names, so renaming a
// class leaves them as they are. A new converter needs an entry here to be part of the list.
std::vector<TFabriqueConvertisseurPostLecture> FabriquesConvertisseursBaseMrv() {
  return {{"SuppressionArticlesVidesObsoletes", &CreerSuppressionArticlesVidesObsoletes},
          {"SousItemB2ISelonConsignesNov2010",
           &CreerConvertisseurBaseMrv<TConvertisseurSousItemB2ISelonConsignesNov2010>},
          {"ConvertisseurGestionAbsenceEleveOuverte",
           &CreerConvertisseurBaseMrv<TConvertisseurGestionAbsenceEleveOuverte>},
          {"MiseAJourBrevet2013", &CreerConvertisseurBaseMrv<TConvertisseurMiseAJourBrevet2013>},
          {"MiseAJourBrevet2014", &CreerConvertisseurBaseMrv<TConvertisseurMiseAJourBrevet2014>},
          {"CreerFichiersExternesPourPhotosAvant22_0_0", &CreerConvertisseurPhotosAvant22_0_0}};
}

// Declares the whole array in one call. The label tables need no declaration of their own, since
// they only point to strings whose copies are in it.
void EnregistrerConvertisseursBaseMrv() {
  DeclarerChainesRessources(kChainesBrevet2013);
}

}  // namespace calvane
