#include "storage/tables/matieres/RuzTableMrv_MetaMatiere.h"

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "platform/texte/Casse.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

// The numbers follow the origin: the short label of origin n is 88500 + n, the long one 88530 + n.
// Here n is 1, hence 88501 and 88531.
constexpr TChaineRessource kRSMetaMatiereFrancais{"TableMrv_MetaMatiere_RS_Francais", 88501,
                                                  "FRANÇAIS"};
// Short and long texts are equal here but remain two resources, so that either can change alone.
constexpr TChaineRessource kRSMetaMatiereFrancaisLong{"TableMrv_MetaMatiere_RS_FrancaisLong", 88531,
                                                      "FRANÇAIS"};
// The short label is also the search key of CreerArticlesSysteme: a row without origin but with
// this label is taken over instead of being duplicated.
constexpr TChaineRessource kRSMetaMatiereMathematiques{"TableMrv_MetaMatiere_RS_Mathematiques",
                                                       88502, "MATHÉMATIQUES"};
// Number 88532 is 30 above its short label, as for every pair in this list.
constexpr TChaineRessource kRSMetaMatiereMathematiquesLong{
    "TableMrv_MetaMatiere_RS_MathematiquesLong", 88532, "MATHÉMATIQUES"};
// Origin 3. The short form is an abbreviation, and it is the one compared with existing rows; a
// row labelled with the long text would not match.
constexpr TChaineRessource kRSMetaMatiereLV1{"TableMrv_MetaMatiere_RS_LV1", 88503, "LV1"};
// Used when the row is created; a row that already exists keeps its own long label.
constexpr TChaineRessource kRSMetaMatiereLV1Long{"TableMrv_MetaMatiere_RS_LV1Long", 88533,
                                                 "PREMIÈRE LANGUE VIVANTE"};
// Origin 4; shares the pillar code "MATH" with mathematics, physics-chemistry and others, so a
// pillar code does not identify a meta-subject.
constexpr TChaineRessource kRSMetaMatiereSVT{"TableMrv_MetaMatiere_RS_SVT", 88504, "SVT"};
constexpr TChaineRessource kRSMetaMatiereSVTLong{"TableMrv_MetaMatiere_RS_SVTLong", 88534,
                                                 "SCIENCES DE LA VIE ET DE LA TERRE"};
// Origin 5, distinct from "SCIENCES PHYSIQUES" at origin 16: a base can hold both, each with its
// own row.
constexpr TChaineRessource kRSMetaMatierePhysiqueChimie{"TableMrv_MetaMatiere_RS_PhysiqueChimie",
                                                        88505, "PHYSIQUE-CHIMIE"};
constexpr TChaineRessource kRSMetaMatierePhysiqueChimieLong{
    "TableMrv_MetaMatiere_RS_PhysiqueChimieLong", 88535, "PHYSIQUE-CHIMIE"};
// Origin 6, attached to the pillar "AUTOINI".
constexpr TChaineRessource kRSMetaMatiereEPS{"TableMrv_MetaMatiere_RS_EPS", 88506, "EPS"};
constexpr TChaineRessource kRSMetaMatiereEPSLong{"TableMrv_MetaMatiere_RS_EPSLong", 88536,
                                                 "ÉDUCATION PHYSIQUE ET SPORTIVE"};
// Origin 7. This one, music and "ÉDUCATION ARTISTIQUE" at origin 18 are three separate rows under
// the same pillar code, "HUMAN".
constexpr TChaineRessource kRSMetaMatiereArtsPlastiques{"TableMrv_MetaMatiere_RS_ArtsPlastiques",
                                                        88507, "ARTS PLASTIQUES"};
constexpr TChaineRessource kRSMetaMatiereArtsPlastiquesLong{
    "TableMrv_MetaMatiere_RS_ArtsPlastiquesLong", 88537, "ARTS PLASTIQUES"};
constexpr TChaineRessource kRSMetaMatiereEducationMusicale{
    "TableMrv_MetaMatiere_RS_EducationMusicale", 88508, "ÉDUCATION MUSICALE"};
constexpr TChaineRessource kRSMetaMatiereEducationMusicaleLong{
    "TableMrv_MetaMatiere_RS_EducationMusicaleLong", 88538, "ÉDUCATION MUSICALE"};
// Origin 9, under "INFCOM"; "SCIENCES ET TECHNOLOGIE" at origin 22 goes under "MATH" instead.
constexpr TChaineRessource kRSMetaMatiereTechnologie{"TableMrv_MetaMatiere_RS_Technologie", 88509,
                                                     "TECHNOLOGIE"};
constexpr TChaineRessource kRSMetaMatiereTechnologieLong{"TableMrv_MetaMatiere_RS_TechnologieLong",
                                                         88539, "TECHNOLOGIE"};
// Origin 10. It does not directly follow LV1 at 3; the order here is that of the origins, not a
// thematic one.
constexpr TChaineRessource kRSMetaMatiereLV2{"TableMrv_MetaMatiere_RS_LV2", 88510, "LV2"};
constexpr TChaineRessource kRSMetaMatiereLV2Long{"TableMrv_MetaMatiere_RS_LV2Long", 88540,
                                                 "DEUXIÈME LANGUE VIVANTE"};
// Origin 11, the first of those whose long label says nothing about the subject itself.
constexpr TChaineRessource kRSMetaMatiereLatin{"TableMrv_MetaMatiere_RS_Latin", 88511, "LATIN"};
// The same long text serves Latin, Greek, the regional language and the 3H discovery option, so a
// search by long label could not tell them apart.
constexpr TChaineRessource kRSMetaMatiereLatinLong{"TableMrv_MetaMatiere_RS_LatinLong", 88541,
                                                   "OPTION FACULTATIVE"};
// Origin 12; the short label alone distinguishes it from Latin, since long label and pillar code
// are the same.
constexpr TChaineRessource kRSMetaMatiereGrec{"TableMrv_MetaMatiere_RS_Grec", 88512, "GREC"};
constexpr TChaineRessource kRSMetaMatiereGrecLong{"TableMrv_MetaMatiere_RS_GrecLong", 88542,
                                                  "OPTION FACULTATIVE"};
// Origin 13, under "AUTOINI", whereas the A2 level in a regional language at origin 29 is under
// "LVE-A2".
constexpr TChaineRessource kRSMetaMatiereLangueRegionale{"TableMrv_MetaMatiere_RS_LangueRegionale",
                                                         88513, "LANGUE RÉGIONALE"};
constexpr TChaineRessource kRSMetaMatiereLangueRegionaleLong{
    "TableMrv_MetaMatiere_RS_LangueRegionaleLong", 88543, "OPTION FACULTATIVE"};
// Origin 14. History-geography, civics at 15 and the combined subject at 19 coexist as three rows;
// none replaces another.
constexpr TChaineRessource kRSMetaMatiereHistoireGeographie{
    "TableMrv_MetaMatiere_RS_HistoireGeographie", 88514, "HISTOIRE-GÉOGRAPHIE"};
constexpr TChaineRessource kRSMetaMatiereHistoireGeographieLong{
    "TableMrv_MetaMatiere_RS_HistoireGeographieLong", 88544, "HISTOIRE-GÉOGRAPHIE"};
// Origin 15, under "CIVIQ", while the combined subject that includes civics is under "HUMAN".
constexpr TChaineRessource kRSMetaMatiereEducationCivique{
    "TableMrv_MetaMatiere_RS_EducationCivique", 88515, "ÉDUCATION CIVIQUE"};
constexpr TChaineRessource kRSMetaMatiereEducationCiviqueLong{
    "TableMrv_MetaMatiere_RS_EducationCiviqueLong", 88545, "ÉDUCATION CIVIQUE"};
constexpr TChaineRessource kRSMetaMatiereSciencesPhysiques{
    "TableMrv_MetaMatiere_RS_SciencesPhysiques", 88516, "SCIENCES PHYSIQUES"};
constexpr TChaineRessource kRSMetaMatiereSciencesPhysiquesLong{
    "TableMrv_MetaMatiere_RS_SciencesPhysiquesLong", 88546, "SCIENCES PHYSIQUES"};
// Origin 17; the text is in full in both labels, unlike the abbreviated ones further down.
constexpr TChaineRessource kRSMetaMatierePreventionSante{"TableMrv_MetaMatiere_RS_PreventionSante",
                                                         88517, "PRÉVENTION SANTÉ ENVIRONNEMENT"};
constexpr TChaineRessource kRSMetaMatierePreventionSanteLong{
    "TableMrv_MetaMatiere_RS_PreventionSanteLong", 88547, "PRÉVENTION SANTÉ ENVIRONNEMENT"};
constexpr TChaineRessource kRSMetaMatiereEducationArtistique{
    "TableMrv_MetaMatiere_RS_EducationArtistique", 88518, "ÉDUCATION ARTISTIQUE"};
constexpr TChaineRessource kRSMetaMatiereEducationArtistiqueLong{
    "TableMrv_MetaMatiere_RS_EducationArtistiqueLong", 88548, "ÉDUCATION ARTISTIQUE"};
// Origin 19. The abbreviation, with its exact punctuation, is what an existing row must match to
// be taken over.
constexpr TChaineRessource kRSMetaMatiereHistGeoEdCivique{
    "TableMrv_MetaMatiere_RS_HistGeoEdCivique", 88519, "HIST-GÉO-ED.CIVIQUE"};
constexpr TChaineRessource kRSMetaMatiereHistGeoEdCiviqueLong{
    "TableMrv_MetaMatiere_RS_HistGeoEdCiviqueLong", 88549,
    "HISTOIRE GÉOGRAPHIE - ÉDUCATION CIVIQUE"};
constexpr TChaineRessource kRSMetaMatiereEconomieFamiliale{
    "TableMrv_MetaMatiere_RS_EconomieFamiliale", 88520, "ÉCONOMIE FAMILIALE ET SOCIALE"};
constexpr TChaineRessource kRSMetaMatiereEconomieFamilialeLong{
    "TableMrv_MetaMatiere_RS_EconomieFamilialeLong", 88550, "ÉCONOMIE FAMILIALE ET SOCIALE"};
// Origin 21, under "CIVIQ" like the family and social economics just before it.
constexpr TChaineRessource kRSMetaMatiereEducationSocioCulturelle{
    "TableMrv_MetaMatiere_RS_EducationSocioCulturelle", 88521, "ÉDUCATION SOCIO-CULTURELLE"};
constexpr TChaineRessource kRSMetaMatiereEducationSocioCulturelleLong{
    "TableMrv_MetaMatiere_RS_EducationSocioCulturelleLong", 88551, "ÉDUCATION SOCIO-CULTURELLE"};
constexpr TChaineRessource kRSMetaMatiereSciencesTechnologie{
    "TableMrv_MetaMatiere_RS_SciencesTechnologie", 88522, "SCIENCES ET TECHNOLOGIE"};
constexpr TChaineRessource kRSMetaMatiereSciencesTechnologieLong{
    "TableMrv_MetaMatiere_RS_SciencesTechnologieLong", 88552, "SCIENCES ET TECHNOLOGIE"};
// Origin 23; shortened with full stops, the complete wording being left to the long label.
constexpr TChaineRessource kRSMetaMatiereTechnoSciencesDecVie{
    "TableMrv_MetaMatiere_RS_TechnoSciencesDecVie", 88523, "TECHNO. SCIENCES. DEC. VIE PRO."};
constexpr TChaineRessource kRSMetaMatiereTechnoSciencesDecVieLong{
    "TableMrv_MetaMatiere_RS_TechnoSciencesDecVieLong", 88553,
    "TECHNOLOGIE, SCIENCES ET DÉCOUVERTE DE LA VIE PROFESSIONNELLE ET DES MÉTIERS"};
// Origin 24. The hours are what separates this short label from the next one, so dropping them
// would make the search by label find the same row for both.
constexpr TChaineRessource kRSMetaMatiereDecouvProfession6H{
    "TableMrv_MetaMatiere_RS_DecouvProfession6H", 88524, "DÉCOUV. PROFESSION. 6H"};
constexpr TChaineRessource kRSMetaMatiereDecouvProfession6HLong{
    "TableMrv_MetaMatiere_RS_DecouvProfession6HLong", 88554, "DÉCOUVERTE PROFESSIONNELLE"};
constexpr TChaineRessource kRSMetaMatiereDecouvProfession3H{
    "TableMrv_MetaMatiere_RS_DecouvProfession3H", 88525, "DÉCOUV. PROFESSION. 3H"};
// Generic text here, whereas the 6H variant has a long label of its own.
constexpr TChaineRessource kRSMetaMatiereDecouvProfession3HLong{
    "TableMrv_MetaMatiere_RS_DecouvProfession3HLong", 88555, "OPTION FACULTATIVE"};
constexpr TChaineRessource kRSMetaMatiereVieScolaire{"TableMrv_MetaMatiere_RS_VieScolaire", 88526,
                                                     "VIE SCOLAIRE"};
constexpr TChaineRessource kRSMetaMatiereVieScolaireLong{"TableMrv_MetaMatiere_RS_VieScolaireLong",
                                                         88556, "VIE SCOLAIRE"};
// Origin 27, under "INFCOM" like technology.
constexpr TChaineRessource kRSMetaMatiereB2I{"TableMrv_MetaMatiere_RS_B2I", 88527, "B2I"};
constexpr TChaineRessource kRSMetaMatiereB2ILong{"TableMrv_MetaMatiere_RS_B2ILong", 88557, "B2I"};
constexpr TChaineRessource kRSMetaMatiereNiveauA2LangueEtrangere{
    "TableMrv_MetaMatiere_RS_NiveauA2LangueEtrangere", 88528, "NIVEAU A2 EN LANGUE ÉTRANGÈRE"};
// Neither repeats the short label nor mentions the level, unlike its regional counterpart, whose
// two texts are equal.
constexpr TChaineRessource kRSMetaMatiereNiveauA2LangueEtrangereLong{
    "TableMrv_MetaMatiere_RS_NiveauA2LangueEtrangereLong", 88558, "LANGUES VIVANTES"};
constexpr TChaineRessource kRSMetaMatiereNiveauA2LangueRegionale{
    "TableMrv_MetaMatiere_RS_NiveauA2LangueRegionale", 88529, "NIVEAU A2 EN LANGUE RÉGIONALE"};
constexpr TChaineRessource kRSMetaMatiereNiveauA2LangueRegionaleLong{
    "TableMrv_MetaMatiere_RS_NiveauA2LangueRegionaleLong", 88559, "NIVEAU A2 EN LANGUE RÉGIONALE"};
// Origin 30, the last one. A further meta-subject goes after it: inserting one earlier would shift
// the origins of those that follow, while rows already marked keep their old values.
constexpr TChaineRessource kRSMetaMatiereHistoireDesArts{"TableMrv_MetaMatiere_RS_HistoireDesArts",
                                                         88530, "HISTOIRE DES ARTS"};
constexpr TChaineRessource kRSMetaMatiereHistoireDesArtsLong{
    "TableMrv_MetaMatiere_RS_HistoireDesArtsLong", 88560, "HISTOIRE DES ARTS"};

// Holds references, not texts, so the resources must have static storage, as the constants above
// do. The texts are fetched when an origin is asked for, not when the table is built.
struct TMetaMatierePredefinieRessource {
  const TChaineRessource& Libelle;
  const TChaineRessource& LibelleLong;
  // Code searched in the pillars table when a row is created; it has no effect on a row that
  // already exists.
  const char* CodePilier;
};

// Indexed by origin - 1.
constexpr TMetaMatierePredefinieRessource kMetaMatieresPredefinies[] = {
    {kRSMetaMatiereFrancais, kRSMetaMatiereFrancaisLong, "LANGFRANC"},
    {kRSMetaMatiereMathematiques, kRSMetaMatiereMathematiquesLong, "MATH"},
    {kRSMetaMatiereLV1, kRSMetaMatiereLV1Long, "LVE-A2"},
    {kRSMetaMatiereSVT, kRSMetaMatiereSVTLong, "MATH"},
    {kRSMetaMatierePhysiqueChimie, kRSMetaMatierePhysiqueChimieLong, "MATH"},
    {kRSMetaMatiereEPS, kRSMetaMatiereEPSLong, "AUTOINI"},
    {kRSMetaMatiereArtsPlastiques, kRSMetaMatiereArtsPlastiquesLong, "HUMAN"},
    {kRSMetaMatiereEducationMusicale, kRSMetaMatiereEducationMusicaleLong, "HUMAN"},
    {kRSMetaMatiereTechnologie, kRSMetaMatiereTechnologieLong, "INFCOM"},
    {kRSMetaMatiereLV2, kRSMetaMatiereLV2Long, "LVE-A2"},
    {kRSMetaMatiereLatin, kRSMetaMatiereLatinLong, "AUTOINI"},
    {kRSMetaMatiereGrec, kRSMetaMatiereGrecLong, "AUTOINI"},
    {kRSMetaMatiereLangueRegionale, kRSMetaMatiereLangueRegionaleLong, "AUTOINI"},
    {kRSMetaMatiereHistoireGeographie, kRSMetaMatiereHistoireGeographieLong, "HUMAN"},
    {kRSMetaMatiereEducationCivique, kRSMetaMatiereEducationCiviqueLong, "CIVIQ"},
    {kRSMetaMatiereSciencesPhysiques, kRSMetaMatiereSciencesPhysiquesLong, "MATH"},
    {kRSMetaMatierePreventionSante, kRSMetaMatierePreventionSanteLong, "CIVIQ"},
    {kRSMetaMatiereEducationArtistique, kRSMetaMatiereEducationArtistiqueLong, "HUMAN"},
    {kRSMetaMatiereHistGeoEdCivique, kRSMetaMatiereHistGeoEdCiviqueLong, "HUMAN"},
    {kRSMetaMatiereEconomieFamiliale, kRSMetaMatiereEconomieFamilialeLong, "CIVIQ"},
    {kRSMetaMatiereEducationSocioCulturelle, kRSMetaMatiereEducationSocioCulturelleLong, "CIVIQ"},
    {kRSMetaMatiereSciencesTechnologie, kRSMetaMatiereSciencesTechnologieLong, "MATH"},
    {kRSMetaMatiereTechnoSciencesDecVie, kRSMetaMatiereTechnoSciencesDecVieLong, "INFCOM"},
    {kRSMetaMatiereDecouvProfession6H, kRSMetaMatiereDecouvProfession6HLong, "AUTOINI"},
    {kRSMetaMatiereDecouvProfession3H, kRSMetaMatiereDecouvProfession3HLong, "AUTOINI"},
    {kRSMetaMatiereVieScolaire, kRSMetaMatiereVieScolaireLong, "CIVIQ"},
    {kRSMetaMatiereB2I, kRSMetaMatiereB2ILong, "INFCOM"},
    {kRSMetaMatiereNiveauA2LangueEtrangere, kRSMetaMatiereNiveauA2LangueEtrangereLong, "LVE-A2"},
    {kRSMetaMatiereNiveauA2LangueRegionale, kRSMetaMatiereNiveauA2LangueRegionaleLong, "LVE-A2"},
    {kRSMetaMatiereHistoireDesArts, kRSMetaMatiereHistoireDesArtsLong, "HUMAN"},
};

// Wording found in old bases, used for comparison only. The label given to the recognised row
// comes from LibelleMetaMatiereNonDesignee.
constexpr const char* kLibelleMetaMatiereNonDesigneeAvant2400 = "Matière non désignée";

}  // namespace

// Origin 3 reads index 2 and gives "LV1", "PREMIÈRE LANGUE VIVANTE" and "LVE-A2", unless the
// resources supply other label texts. Origins 0 and 31 are outside 1 to 30 and give an empty
// result, so callers can pass an origin that is not predefined.
TMetaMatierePredefinie MetaMatierePredefinie(TypeOrigineCreationMetaMatiere AOrigine) {
  // The conversion to an unsigned type turns a negative value into a very large one, which the
  // upper bound then rejects.
  const auto rang = static_cast<size_t>(AOrigine);
  if (rang < 1 || rang > std::size(kMetaMatieresPredefinies)) return {};
  const TMetaMatierePredefinieRessource& predefinie = kMetaMatieresPredefinies[rang - 1];
  return {ChaineRessource(predefinie.Libelle), ChaineRessource(predefinie.LibelleLong),
          predefinie.CodePilier};
}

// Lets the current reader fill the row first, then corrects it: the tests below rely on the label
// it has copied, and done earlier the changes could be overwritten.
void TRuzMetaMatiereAvant2400::RuzVersArticle(const TypeRuzMetaMatiere& ARuz,
                                              TypeMetaMatiere& AArticle, uint8_t AMode,
                                              TRef<IErreur>& AErreur) {
  TRuzMetaMatiere::RuzVersArticle(ARuz, AArticle, AMode, AErreur);
  TXiMetaMatiere* metas = Table();
  // The row is recognised only while the table has no undesignated meta-subject, so a later
  // namesake keeps its label and origin. The comparison ignores letter case.
  if (metas && metas->MetaMatiereNonDesignee() == 0 &&
      EnMajuscules(AArticle.Libelle) == EnMajuscules(kLibelleMetaMatiereNonDesigneeAvant2400)) {
    // Replaces the old wording with the present one and records the origin, so that from now on
    // the row is known by its origin and no longer by its text.
    AArticle.Libelle = LibelleMetaMatiereNonDesignee();
    AArticle.OrigineCreation = OCMM_Util_NonDesignee;
  }
}

// The class builds on the current form, which can write; this override and the next one close both
// write paths and pass on the table's name for the message.
void TRuzMetaMatiereAvant2400::EcrireLigne(IFormatter&) {
  LeverEcritureImpossible(TCustomRuzDonnee::GetNom());
}

// Blocks the conversion itself too, so no record in the old form can be prepared from a row.
void TRuzMetaMatiereAvant2400::ConvertirArticleVersRuz(const void*, TRef<IErreur>&, uint32_t) {
  LeverEcritureImpossible(TCustomRuzDonnee::GetNom());
}

// For each origin from 1 to 30, looks for a row with that origin, then for one with the label, and
// creates one if allowed. A row found by label or created is then marked, which makes a second run
// skip it. Example: a row "LATIN" without origin is taken over as origin 11 and keeps its number.
void TGestionnaireArticlesInitiauxMetaMatiere::CreerArticlesSysteme(bool ACreationInterdite) {
  // Starts at 1 and includes the size, because ranks are origins and not indexes;
  // MetaMatierePredefinie subtracts the 1.
  for (size_t rang = 1; rang <= std::size(kMetaMatieresPredefinies); ++rang) {
    const auto origine = static_cast<TypeOrigineCreationMetaMatiere>(rang);
    // Comes before the search by label, so a predefined meta-subject that was renamed is still
    // recognised and no second one is made.
    if (FTable.MetaMatiereDOrigine(origine) != 0) continue;
    const TMetaMatierePredefinie predefinie = MetaMatierePredefinie(origine);
    // The label depends on the resource text in force, so a row created under another wording and
    // never marked is not found here.
    uint32_t numero = FTable.MetaMatiereDeLibelle(predefinie.Libelle);
    // The flag bars creation only: a row found by its label is still marked below.
    if (numero == 0 && !ACreationInterdite) {
      try {
        // Without a pillars table the meta-subject is created with pillar 0. The search sees the
        // pillars present at this moment, so they should be loaded before this runs.
        const uint32_t pilier = FPiliers ? FPiliers->PilierDeCode(predefinie.CodePilier, false) : 0;
        numero = FServices.CreerMetaMatiere(predefinie.Libelle, predefinie.LibelleLong, pilier);
      } catch (const std::exception&) {
        // One failed creation costs that meta-subject alone; the loop goes on to the next origin.
        numero = 0;
      }
    }
    // Nothing was found and creation was forbidden or failed, so there is no row to mark.
    if (numero == 0) continue;
    // Takes the whole row, changes the origin and writes it back, so labels, pillar and the rest
    // keep their values.
    TypeMetaMatiere meta = FTable.Donnees(numero);
    meta.OrigineCreation = origine;
    FTable.Modifier(numero, meta);
  }
}

// Chooses between the two forms by the base's version, then declares the manager; the unnamed
// pointer only selects the overload.
TRuzXi* InstancierTableStockee(const TXiMetaMatiere*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  TRuzXi* table = nullptr;
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{24, 0, 0, 0}))
    table = ARuzBase.AjouterTable<TRuzMetaMatiereAvant2400, TXiMetaMatiere>(APremiereVersion, ANom);
  else
    table = ARuzBase.AjouterTable<TRuzMetaMatiere, TXiMetaMatiere>(APremiereVersion, ANom);
  // The manager needs the table in memory, so none is declared when the base lacks it. The pillars
  // table may be missing as well: the cast then gives null, which CreerArticlesSysteme accepts.
  if (auto* metas = dynamic_cast<TXiMetaMatiere*>(
          ARuzBase.BaseXi().GetTableFromType(TXiMetaMatiere::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        TXiMetaMatiere::ClasseStatique(),
        Creer<TGestionnaireArticlesInitiauxMetaMatiere>(
            *metas,
            dynamic_cast<TXiPilierDeCompetence*>(ARuzBase.TableDeClasse<TXiPilierDeCompetence>()),
            &ARuzBase.BaseXi()));
  // Returned whether or not a manager was declared.
  return table;
}

// Makes the labels known to the resource system and registers the local subject services as well.
// It has to run before translated labels are wanted.
void EnregistrerRuzTableMrv_MetaMatiere() {
  // Lists both labels of each predefined meta-subject, 2 x 30 = 60 entries in origin order. The
  // list is separate from kMetaMatieresPredefinies, so a new meta-subject must be added to both.
  // Being static, the array still exists after the function returns.
  static constexpr TChaineRessource chaines[] = {kRSMetaMatiereFrancais,
                                                 kRSMetaMatiereFrancaisLong,
                                                 kRSMetaMatiereMathematiques,
                                                 kRSMetaMatiereMathematiquesLong,
                                                 kRSMetaMatiereLV1,
                                                 kRSMetaMatiereLV1Long,
                                                 kRSMetaMatiereSVT,
                                                 kRSMetaMatiereSVTLong,
                                                 kRSMetaMatierePhysiqueChimie,
                                                 kRSMetaMatierePhysiqueChimieLong,
                                                 kRSMetaMatiereEPS,
                                                 kRSMetaMatiereEPSLong,
                                                 kRSMetaMatiereArtsPlastiques,
                                                 kRSMetaMatiereArtsPlastiquesLong,
                                                 kRSMetaMatiereEducationMusicale,
                                                 kRSMetaMatiereEducationMusicaleLong,
                                                 kRSMetaMatiereTechnologie,
                                                 kRSMetaMatiereTechnologieLong,
                                                 kRSMetaMatiereLV2,
                                                 kRSMetaMatiereLV2Long,
                                                 kRSMetaMatiereLatin,
                                                 kRSMetaMatiereLatinLong,
                                                 kRSMetaMatiereGrec,
                                                 kRSMetaMatiereGrecLong,
                                                 kRSMetaMatiereLangueRegionale,
                                                 kRSMetaMatiereLangueRegionaleLong,
                                                 kRSMetaMatiereHistoireGeographie,
                                                 kRSMetaMatiereHistoireGeographieLong,
                                                 kRSMetaMatiereEducationCivique,
                                                 kRSMetaMatiereEducationCiviqueLong,
                                                 kRSMetaMatiereSciencesPhysiques,
                                                 kRSMetaMatiereSciencesPhysiquesLong,
                                                 kRSMetaMatierePreventionSante,
                                                 kRSMetaMatierePreventionSanteLong,
                                                 kRSMetaMatiereEducationArtistique,
                                                 kRSMetaMatiereEducationArtistiqueLong,
                                                 kRSMetaMatiereHistGeoEdCivique,
                                                 kRSMetaMatiereHistGeoEdCiviqueLong,
                                                 kRSMetaMatiereEconomieFamiliale,
                                                 kRSMetaMatiereEconomieFamilialeLong,
                                                 kRSMetaMatiereEducationSocioCulturelle,
                                                 kRSMetaMatiereEducationSocioCulturelleLong,
                                                 kRSMetaMatiereSciencesTechnologie,
                                                 kRSMetaMatiereSciencesTechnologieLong,
                                                 kRSMetaMatiereTechnoSciencesDecVie,
                                                 kRSMetaMatiereTechnoSciencesDecVieLong,
                                                 kRSMetaMatiereDecouvProfession6H,
                                                 kRSMetaMatiereDecouvProfession6HLong,
                                                 kRSMetaMatiereDecouvProfession3H,
                                                 kRSMetaMatiereDecouvProfession3HLong,
                                                 kRSMetaMatiereVieScolaire,
                                                 kRSMetaMatiereVieScolaireLong,
                                                 kRSMetaMatiereB2I,
                                                 kRSMetaMatiereB2ILong,
                                                 kRSMetaMatiereNiveauA2LangueEtrangere,
                                                 kRSMetaMatiereNiveauA2LangueEtrangereLong,
                                                 kRSMetaMatiereNiveauA2LangueRegionale,
                                                 kRSMetaMatiereNiveauA2LangueRegionaleLong,
                                                 kRSMetaMatiereHistoireDesArts,
                                                 kRSMetaMatiereHistoireDesArtsLong};
  DeclarerChainesRessources(chaines);
  // Chained here so that one call covers the meta-subjects and the services their manager uses to
  // create rows.
  EnregistrerServicesMatieresLocaux();
}

}  // namespace calvane
