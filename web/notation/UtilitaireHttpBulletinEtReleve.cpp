/*
 * Writes the XML of a pupil's report card or grade transcript, of the class council's page and of
 * the page where a teacher enters a service's appraisals. PreparerPageBulletin comes first: it
 * settles period, class and template and prepares the shared grading context (TContexteNotation)
 * that the other methods read their period and dates from. The Ajouter methods then each append
 * one block under the node they are given: display switches, service lines, general line,
 * absences, credits. The averages are computed for the tables' current pupil, class and service,
 * so code here moves those current rows under guards before it calculates.
 */
#include "web/notation/UtilitaireHttpBulletinEtReleve.h"

#include <algorithm>
#include <boost/json/serialize.hpp>
#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/texte/Format.h"
#include "schooldata/absences/Requetes_AbsenceEleve.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/FormatDate.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_ECTSEleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/moyennes/ContexteNotation.h"
#include "schooldata/moyennes/GardeLignesCourantes.h"
#include "schooldata/moyennes/IndexCalculMoyennes.h"
#include "schooldata/moyennes/IterateursBase.h"
#include "schooldata/moyennes/MoyenneEleveService.h"
#include "schooldata/moyennes/MoyennesGenerales.h"
#include "schooldata/moyennes/PeriodeNotation.h"
#include "schooldata/moyennes/RequetesVisuCalculMoyenne.h"
#include "schooldata/moyennes/Requetes_CalculMoyenne.h"
#include "schooldata/moyennes/Service.h"
#include "schooldata/notation/Requetes_Coefficient.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_MasqueNote.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/parametres/ParametresImpression.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/Requetes_Autorisation.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/releves/TableMrv_MaquetteReleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"
#include "schooldata/visu/IndexTriVisu.h"
#include "schooldata/visu/RequetesVisu_Places.h"
#include "schooldata/visu/RequetesVisu_ServiceNotation.h"
#include "sessions/notes/HttpChaineNote.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireLibelle.h"
#include "web/impression/CompteursAbsencesBulletin.h"
#include "web/impression/CvlAffBulletin.h"
#include "web/notation/UtilitaireHttpQCM.h"
#include "web/utilitaires/LectureParametresHttp.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

namespace {

using N = TXmlNoeudsReponse;

constexpr const char* KIntituleAppreciationsClasse = "Appréciations générales de la classe";
constexpr const char* KIntituleAppreciationReleve = "Appréciation du relevé de notes";
// The client replaces the markers by the class and the service.
constexpr const char* KTitreAppreciationClasse =
    "Appréciation générale de la classe #1 pour le service #2";
// The kinds of "Ressource" that AjouterAppreciationsDeService accepts; with another kind, or none,
// it writes nothing.
constexpr int64_t KRessourceClasse = 1;
constexpr int64_t KRessourceGroupe = 2;
// The class's own appraisal is filed under pupil 0 at this rank. AjouterAppreciation, LigneActive
// and the display switches write the same 9 literally, so the values have to change together.
constexpr uint32_t KRangAppreciationClasse = 9;
// The position asked of a row builder: the row's rank in its index.
constexpr int64_t KRangDansLIndex = -2;
// Slot index 0 to 2 goes with appraisal rank 1 to 3. The size of this table also bounds the loop
// that writes the slots' titles, while the pupils' lines stop at rank 3 by a literal.
const char* const KLettresAppreciations[] = {"App. A :", "App. B :", "App. C :"};

// The label of a recalled period's average.
std::string LibelleMoyennePeriode(TypeOrigineCreationPeriodeNotation AOrigine) {
  switch (AOrigine) {
    case OCPN_Pre_Trimestre1:
      return "Moy. T1";
    case OCPN_Pre_Trimestre2:
      return "Moy. T2";
    case OCPN_Pre_Trimestre3:
      return "Moy. T3";
    case OCPN_Pre_Semestre1:
      return "Moy. S1";
    case OCPN_Pre_Semestre2:
      return "Moy. S2";
    // A period of another origin gets an empty label; its node is still written by
    // AjouterParametresAffichage.
    default:
      return {};
  }
}

// The switches of a line read from its service row (report cards).
struct TOptionsLigneService {
  bool AvecMoyenneRegroupement = false;
  bool AvecAppreciationParSousService = false;
  // OptionsDeService leaves this switch at true, so on a report card only AvecSousMatiere can keep
  // the sub-lines out; OptionsDeReleve may turn it off for a transcript.
  bool AvecMatiere = true;
  bool AvecSousMatiere = false;
  bool AvecMoyenneSousMatiere = false;
  bool AvecMoyennes = false;
  bool AvecProfesseurResponsable = false;
  bool AvecLibelleEnseignantMatiereSurMemeLigne = false;
  bool AvecLibelleEnseignantSousMatiere = false;
  // Stays true for a subject line. AjouterServices replaces it on a sub-line by the parent's
  // AvecLibelleSousMatiere.
  bool AvecLibelleMatiere = true;
  bool AvecLibelleSousMatiere = false;
};

// A line already placed: its element (null when the line was left out) and its switches.
struct TLigne {
  TNoeudXml Noeud;
  TOptionsLigneService Options;
};

// Sets the bit whose position is the option's enumerator value, so the option of value 2 gives 4.
// ParametresImpression reads the bits back by position, which ties the order of the enumeration to
// the order of its table of switches.
uint32_t MasqueOptions(const TypeOptionsImpressionServiceBulletin& AOptions) {
  uint32_t masque = 0;
  for (int bit = OISB_Absent; bit <= OISB_SansAppreciation; ++bit)
    if (AOptions.Contient(static_cast<TypeOptionImpressionServiceBulletin>(bit)))
      masque |= 1u << bit;
  return masque;
}

// Same principle for transcripts, whose options end at the null coefficient; the caller therefore
// has 8 bits read instead of 9.
uint32_t MasqueOptionsReleve(const TypeOptionsImpressionServiceReleve& AOptions) {
  uint32_t masque = 0;
  for (int bit = OISR_Absent; bit <= OISR_CoeffNul; ++bit)
    if (AOptions.Contient(static_cast<TypeOptionImpressionServiceReleve>(bit))) masque |= 1u << bit;
  return masque;
}

// A subject service attached to another service does not count as a subject line: it is placed,
// and takes its switches, like a sub-line.
bool EstLigneMatiere(const TypeService& AService) {
  return AService.GenreService == GS_Matiere && AService.IdentServiceRattachement == 0;
}

}  // namespace

TUtilitaireHttpBulletinEtReleve::TypeTabParametresAffichageImpression
TUtilitaireHttpBulletinEtReleve::ParametresImpression(uint32_t AOptionsMatiere,
                                                      uint32_t AOptionsSousMatiere, int ANombreBits,
                                                      bool AAnnotation) {
  // Element 0 holds the switches of subject lines and element 1 those of sub-lines; LigneActive
  // and the annotation test in AjouterServices index the array the same way.
  TypeTabParametresAffichageImpression parametres{};
  const uint32_t options[2] = {AOptionsMatiere, AOptionsSousMatiere};
  for (int element = 0; element < 2; ++element) {
    TypeParametresAffichageImpression& p = parametres[element];
    // The order of these pointers is the meaning of the bits. Inserting a switch in the middle
    // would shift the meaning of each following option.
    bool* bits[] = {&p.AvecService_DevoirAbsent,    &p.AvecService_DevoirNonNote,
                    &p.AvecService_DevoirDispense,  &p.AvecService_DevoirInapte,
                    &p.AvecService_DevoirNonRendu,  &p.AvecService_SansNotation,
                    &p.AvecService_SansDevoir,      &p.AvecService_CoefficientNul,
                    &p.AvecService_SansAppreciation};
    // A mask of 5 has bits 0 and 2 set, so it keeps lines with absences and with exemptions. With
    // ANombreBits at 8 the last switch, AvecService_SansAppreciation, stays false here and the
    // transcript branch sets it itself.
    for (int bit = 0; bit < ANombreBits && bit < 9; ++bit)
      *bits[bit] = (options[element] >> bit) & 1;
    p.AvecMoyenne_Annotation = AAnnotation;
  }
  return parametres;
}

// Reads the request and fills APage, the common start of both documents. A refusal returns false
// before anything is written to the response; after that point the method succeeds, even if the
// class or the template is missing, and leaves 0 or empty values for those.
bool TUtilitaireHttpBulletinEtReleve::PreparerPageBulletin(TParametresHttpConsultation& AParametres,
                                                           TPageBulletin& APage,
                                                           bool AReleve) const {
  TBaseXiMrv& base = BaseXi();
  const TXmlDonnee& xml = XmlDonnee();
  const TNoeudXml& parametres = AParametres.FNoeudParametres;
  APage.Periode = LirePeriode(parametres, APage.Mode);
  const TypeGenreEspace espace = AParametres.GenreEspace();
  const bool professeur = espace == Espace_Professeur;
  // Only the teacher's transcript accepts each grading mode. The other pages are refused unless
  // the mode is the default one or a period.
  const bool toutGenre = AReleve && professeur;
  if (APage.Periode == 0 ||
      (!toutGenre && APage.Mode != NotationParDefaut && APage.Mode != ParPeriode))
    return false;
  APage.Releve = AReleve;
  // A limit of 0 means no limit, which is what a report card uses; a transcript counts grades up
  // to the publication limit of the space that asks.
  APage.Limite = AReleve ? DateLimitePublication(espace, Maintenant()) : 0;
  APage.Eleve = NumeroDuFilsParametresHttp(xml.FEleve, parametres, "Eleve");
  APage.Classe = NumeroDuFilsParametresHttp(xml.FClasse, parametres, "Classe");
  const bool avecUtilisateur = professeur || (AReleve && espace == Mobile_Professeur);
  // The user number is kept for teachers only, and 0 otherwise. The mobile teacher space gets it
  // for transcripts but is still not given "Editable", which depends on the main teacher space
  // alone.
  APage.Utilisateur = avecUtilisateur ? AParametres.FParametresSession.FNumeroUtilisateur : 0;
  // Captures by reference, so each call works with the value APage.Classe has at that moment. The
  // context must be prepared again whenever the class changes, or later calculations would run for
  // the former class.
  auto preparer = [&] {
    PreparerContexteNotation(base, APage.Utilisateur, APage.Periode, 0, APage.Classe, APage.Mode);
  };
  // This first preparation is needed even without a class: the search for the pupil's classes just
  // below takes its dates from the context.
  preparer();
  if (APage.Classe == 0) {
    const TypePeriodeNotationCalcul& calcul = TContexteNotation::Instance().PeriodeNotationCalcul;
    if (TRequetesEleve* requetes = base.RequetesEleve()) {
      const auto classes =
          requetes->ClassesDEleve(APage.Eleve, calcul.DateDebutNotation, calcul.DateFinNotation)
              .Items();
      // With several classes in the period the first one listed is taken; with none the class
      // stays 0.
      if (!classes.empty()) APage.Classe = classes.front();
    }
    preparer();
  }
  N::CreerBoolean(AParametres.FNoeud, "Editable", professeur);
  if (!professeur) {
    // Outside the teacher space, the class asked for gives way to the one where the pupil has a
    // numeric general average. A result of 0 means no class qualifies and the earlier choice
    // stands. ClasseDeBulletin reads the dates of the context, so it can only run after the
    // preparation above.
    if (const uint32_t deBulletin = ClasseDeBulletin(APage.Eleve, APage.Limite); deBulletin != 0)
      APage.Classe = deBulletin;
    preparer();
  }
  auto& relations = TableDeBase<TXiRelationPeriodeNotationClasse>(base);
  APage.Relation = relations.ChercherParClasseEtPeriode(APage.Classe, APage.Periode);
  APage.NumeroBulletin = relations.GetBulletin(APage.Classe, APage.Periode);
  auto& bulletins = TableDeBase<TXiBulletin>(base);
  // A missing template becomes a default-built one, so APage.Bulletin can be read without a test;
  // NumeroBulletin keeps the number as found.
  APage.Bulletin = bulletins.ArticleExiste(APage.NumeroBulletin)
                       ? bulletins.Donnees(APage.NumeroBulletin)
                       : TypeBulletin{};
  const auto& impression = ParametresDeBase<TParametresImpression>(base);
  if (AReleve) {
    // The transcript's template hangs on the class itself, whereas the report card's depends on
    // class and period together.
    APage.NumeroMaquetteReleve =
        TableDeBase<TXiClasse>(base).ArticleExiste(APage.Classe)
            ? TableDeBase<TXiClasse>(base).Donnees(APage.Classe).NumeroMaquetteReleve
            : 0;
    APage.Impression =
        ParametresImpression(MasqueOptionsReleve(impression.GetOptionsImpressionServiceReleve(0)),
                             MasqueOptionsReleve(impression.GetOptionsImpressionServiceReleve(1)),
                             8, impression.GetImprimerAnnotationServiceReleve());
    // A transcript keeps its lines without appraisal.
    for (TypeParametresAffichageImpression& element : APage.Impression)
      element.AvecService_SansAppreciation = true;
    return true;
  }
  APage.Impression =
      ParametresImpression(MasqueOptions(impression.GetOptionsImpressionServiceBulletin(0)),
                           MasqueOptions(impression.GetOptionsImpressionServiceBulletin(1)), 9,
                           impression.GetImprimerAnnotationServiceBulletin());
  return true;
}

// Returns true when the page has to wait, after writing the message with the publication date into
// the response. Teachers are not held back, nor is a class without a row for the period, since
// there is then no date to compare.
bool TUtilitaireHttpBulletinEtReleve::AvantPublication(TParametresHttpConsultation& AParametres,
                                                       const TPageBulletin& APage,
                                                       const char* AMessage) const {
  if (AParametres.GenreEspace() == Espace_Professeur || APage.Relation == 0) return false;
  const TypeRelationPeriodeNotationClasse& relation =
      TableDeBase<TXiRelationPeriodeNotationClasse>(BaseXi()).Donnees(APage.Relation);
  const TDateTime publication =
      APage.Releve ? relation.DatePublicationReleve : relation.DatePublicationBulletin;
  // Both moments are cut to the day, so a document set for 18:00 opens from midnight of that day:
  // 45000.1 against 45000.75 compares 45000 with 45000 and lets the page through.
  if (std::floor(Maintenant()) >= std::floor(publication)) return false;
  N::CreerString(AParametres.FNoeud, "Message",
                 Formater(AMessage, {FormaterDate("dd/mm/yy", publication)}));
  return true;
}

std::vector<uint32_t> TUtilitaireHttpBulletinEtReleve::PeriodesARappeler(uint32_t AClasse) const {
  std::vector<uint32_t> periodes = ListerPeriodesPredefiniesDuGenre(
      BaseXi(), TableDeBase<TXiClasse>(BaseXi()).GenreNotation(AClasse));
  // Keeps the first periods of the class's kind, which are the ones before the current period. The
  // minimum matters because resize would otherwise pad a short list with zeros, that is with
  // period numbers that do not exist. In the third term two of the three terms remain.
  periodes.resize(std::min<size_t>(periodes.size(), NombreMoyennesPeriodesARappeler(AClasse)));
  return periodes;
}

// Says how many leading periods are recalled beside the current one. By terms, period 2 gives 1
// and period 3 gives 2; by semesters, period 5 gives 1. The full-year mode recalls all 3 or 2. A
// first period, or a class of another kind, gives 0.
uint32_t TUtilitaireHttpBulletinEtReleve::NombreMoyennesPeriodesARappeler(uint32_t AClasse) const {
  const TContexteNotation& contexte = TContexteNotation::Instance();
  const uint32_t rang = contexte.NumeroPeriodeNotationCourante;
  const bool annee = contexte.ChoixNotationCourant == AnneeComplete;
  switch (TableDeBase<TXiClasse>(BaseXi()).GenreNotation(AClasse)) {
    case Trimestrielle:
      if (annee) return 3;
      return rang == 2 || rang == 3 ? rang - 1 : 0;
    case Semestrielle:
      if (annee) return 2;
      return rang == 5 ? 1 : 0;
    default:
      return 0;
  }
}

// Tells the client which columns and titles to expect. The switches are only announced here; the
// values come from AjouterServices and AjouterGeneral, which test the same structure, so a switch
// has to reach both sides with the same value.
void TUtilitaireHttpBulletinEtReleve::AjouterParametresAffichage(
    const TNoeudXml& ANoeud, uint32_t ABulletin, uint32_t AClasse,
    const TypeParametresAffichageMaquette& AAffichage) const {
  const TypeParametresAffichageMaquette& a = AAffichage;
  const TNoeudXml noeud = N::CreerNoeud(ANoeud, "ParametresAffichage");
  // The names sent are not always the fields' names: "AvecNombrePointsEntre" carries
  // AvecBulletin_NombreNotesEntre. Renaming a field must leave the text beside it as it is, since
  // the client reads that text.
  const std::pair<const char*, bool> booleens[] = {
      {"AvecAppreciationParSousService", a.AvecAppreciationParSousService},
      {"AvecMoyenneGenerale", a.AvecMoyenneGenerale},
      {"AvecVolumeHoraire", a.AvecBulletin_VolumeHoraire},
      {"AvecCoefficient", a.AvecBulletin_Coefficient},
      {"AvecNombreDevoirs", a.AvecBulletin_NombreDevoirs},
      {"AvecEvolution", a.AvecBulletin_Evolution},
      {"AvecClassementEleve", a.AvecBulletin_ClassementEleve},
      {"AvecNombrePointsEleve", a.AvecBulletin_NombrePointsEleve},
      {"AvecNombrePointsEntre", a.AvecBulletin_NombreNotesEntre},
      {"AvecMoyenneEleve", a.AvecBulletin_MoyenneEleve},
      {"AvecMoyenneClasse", a.AvecBulletin_MoyenneClasse},
      {"AvecMoyenneInfSup", a.AvecBulletin_MoyenneInfEtSup},
      {"AvecMoyennePeriode", a.AvecBulletin_MoyennePeriode},
      {"AvecMoyenneAnnuelle", a.AvecBulletin_MoyenneAnnuelle},
      {"AvecECTS", a.AvecBulletin_ECTS}};
  for (const auto& [nom, valeur] : booleens) N::CreerBoolean(noeud, nom, valeur);
  N::CreerCardinal(noeud, "NombreAppreciations", a.NombreAppreciations);
  N::CreerCardinal(noeud, "NombreMoyennesPeriodes", a.NombreMoyennesPeriodes);
  N::CreerBoolean(noeud, "AvecDevoirsCommentaire", a.AvecDevoirs_Commentaire);
  N::CreerBoolean(noeud, "AvecDevoirsDate", a.AvecDevoirs_Date);
  N::CreerBoolean(noeud, "AvecDevoirsCoefficient", a.AvecDevoirs_Coefficient);

  TBaseXiMrv& base = BaseXi();
  if (a.AvecBulletin_MoyennePeriode) {
    auto& periodes = TableDeBase<TXiPeriodeNotation>(base);
    const TXmlUtilitaireLibelle<TXiPeriodeNotation, &TypePeriodeNotation::Libelle> utilitaire(
        periodes, XmlDonnee());
    // Lists each predefined period of the class's kind, including those not recalled;
    // NombreMoyennesPeriodes above gives the number of averages per line.
    for (const uint32_t periode : ListerPeriodesPredefiniesDuGenre(
             base, TableDeBase<TXiClasse>(base).GenreNotation(AClasse)))
      N::CreerNoeudArticle(utilitaire, noeud, "Periode", periode, 4,
                           LibelleMoyennePeriode(periodes.Donnees(periode).OrigineCreation));
  }
  auto& bulletins = TableDeBase<TXiBulletin>(base);
  if (a.AvecAppreciationBulletin && bulletins.ArticleExiste(ABulletin)) {
    const TypeBulletin& bulletin = bulletins.Donnees(ABulletin);
    // Ranks sent to the client start at 1 while the vector starts at 0. Rank 0 is taken by the
    // transcript's appraisal, so a template's first slot must go out as 1.
    for (uint32_t rang = 0; rang < bulletin.Appreciations.size(); ++rang)
      if (bulletin.Appreciations[rang].Affiche)
        N::CreerNoeud(noeud, "IntituleAppreciation", rang + 1)
            .SetAttribut("L", bulletin.Appreciations[rang].IntituleBulletin);
  }
  if (a.AvecAppreciationConseilDeClasse)
    N::CreerNoeud(noeud, "IntituleAppreciation", 9).SetAttribut("L", KIntituleAppreciationsClasse);
}

// Writes one appraisal of the context's current period. The class's appraisal, rank 9, is searched
// under pupil 0 whatever pupil is given.
void TUtilitaireHttpBulletinEtReleve::AjouterAppreciation(const TNoeudXml& ANoeud, uint32_t ARang,
                                                          uint32_t AClasse, uint32_t AEleve,
                                                          uint32_t AService) const {
  auto& appreciations = TableDeBase<TXiAppreciation>(BaseXi());
  const uint32_t appreciation = appreciations.ChercherAppreciation(
      ARang == 9 ? 0 : AEleve, AClasse, AService,
      TContexteNotation::Instance().NumeroPeriodeNotationCourante, ARang);
  if (appreciation == 0) {
    // An absent appraisal still yields a node with its rank and no content, so the slot exists on
    // the page and can be filled in.
    N::CreerNoeud(ANoeud, "Appreciation", ARang);
    return;
  }
  const TXmlUtilitaireLibelle<TXiAppreciation, &TypeAppreciation::Intitule> utilitaire(
      appreciations, XmlDonnee());
  N::CreerNoeudArticle(utilitaire, ANoeud, "Appreciation", appreciation, ARang);
}

namespace {

// What one page's lines share while they are built.
struct TPageLignes {
  // The references point at objects that AjouterServices owns or receives, so a page must not
  // outlive that call. The structure is filled by position there: a field added in the middle
  // would shift the values that follow.
  TBaseXiMrv& Base;
  const TXmlDonnee& Xml;
  const TRequetesVisuCalculMoyenne& Visu;
  TXiService& Services;
  TXmlUtilitaireXi& UtilitaireService;
  uint32_t Eleve;
  uint32_t Classe;
  uint32_t Periode;
  uint32_t Utilisateur;
  uint32_t Bulletin;
  TypeGenreEspace Espace;
  TDateTime Limite;
  TDateTime Aujourdhui;
  const TUtilitaireHttpBulletinEtReleve::TypeTabParametresAffichageImpression& Impression;
  const TUtilitaireHttpBulletinEtReleve::TypeParametresAffichageMaquette& Affichage;
  std::vector<uint32_t> PeriodesRappelees;
  // Has one entry per service already examined, refused ones included. AjouterServices holds
  // pointers to entries while it inserts others, which std::map allows; a container that moves its
  // elements would leave those pointers dangling.
  std::map<uint32_t, TLigne> Lignes;
  const TUtilitaireHttpQCM* QCM = nullptr;

  std::string Note(TypeNote ANote) const { return THttpChaineNote::TypeNoteToString(Visu, ANote); }
  void CreerNote(const TNoeudXml& ANoeud, const char* ANom, TypeNote ANote) const {
    N::CreerVariable(ANoeud, ANom, TypeHttpVariable::TypeHttpNote, Note(ANote));
  }
};

// For a report card, the service row itself carries the switches. What this returns for a sub-line
// is partly replaced afterwards by the parent's switches.
TOptionsLigneService OptionsDeService(const TypeService& AService) {
  TOptionsLigneService options;
  options.AvecMoyenneRegroupement = AService.AfficherMoyenneRegroupement;
  options.AvecAppreciationParSousService = AService.AppreciationParSousService;
  options.AvecSousMatiere = AService.AfficherSousMatiere;
  options.AvecMoyenneSousMatiere = AService.AfficherMoyenneSousMatiere;
  // A subject line has its figures whatever the flag says; the flag only matters for the other
  // lines.
  options.AvecMoyennes = EstLigneMatiere(AService) || AService.AvecMoyenneMatiere;
  options.AvecProfesseurResponsable = AService.AfficherProfResponsable;
  options.AvecLibelleEnseignantMatiereSurMemeLigne = AService.AfficherToutProfSurLigneResponsable;
  options.AvecLibelleEnseignantSousMatiere = AService.AfficherProfSousMatiere;
  options.AvecLibelleSousMatiere = AService.AfficherMatiereSousService;
  return options;
}

// The coefficient of a line for the period: a subject line's from the general coefficients,
// a sub-line's from the service's settings of the period.
TypeNote CoefficientLigne(TPageLignes& APage, uint32_t AService, bool ALigneMatiere) {
  // An explicit coefficient of 0 is returned as such and LigneActive may drop the line for it. The
  // missing cases (no query object, no settings for the period) give one instead, so a line is not
  // lost for lack of data.
  if (ALigneMatiere) {
    if (auto* coefficients = APage.Base.Requetes<TRequetesCoefficient>()) {
      const uint16_t coefficient =
          coefficients->CoefficientDuService(AService, 0, APage.Periode, 0);
      // When the coefficients disagree there is no single value to show, and the special marker
      // must not reach the multiplication by the average: it is replaced by one.
      return coefficient == TRequetesCoefficient::kCoefficientsDiscordants ? KNoteUn : coefficient;
    }
    return KNoteUn;
  }
  auto& relations = TableDeBase<TXiRelationPeriodeNotationService>(APage.Base);
  const uint32_t relation = relations.ChercherParPeriodeEtService(APage.Periode, AService);
  return relation != 0 ? relations.Donnees(relation).CoefficientService : KNoteUn;
}

// Whether the line shows: a grade to show, or no assessment and lines without any kept; a
// coefficient, or lines of coefficient 0 kept; an appraisal of its ranks, or lines without
// any kept. The pupil and the service are current.
bool LigneActive(TPageLignes& APage, uint32_t AService, bool ALigneMatiere, TypeNote ACoefficient) {
  const auto& impression = APage.Impression[ALigneMatiere ? 0 : 1];
  TBaseXi& base = APage.Base;
  const int32_t devoirs = NombreDevoirsService(base, AService, nullptr);
  const int32_t notes = NombreDevoirsNotesEleve(base, AService, nullptr);
  // A numeric grade is enough; otherwise a kind of non-numeric grade must be both present and kept
  // by the options. With 3 assessments, 2 grade rows and both of them absences, the line shows if
  // absences are kept, or if lines without grading are kept, since 3 > 2.
  const bool noteAMontrer = NombreDevoirsNoteNumeriqueEleve(base, AService, nullptr) > 0 ||
                            (impression.AvecService_DevoirAbsent &&
                             NombreDevoirsAbsentEleve(base, AService, nullptr) > 0) ||
                            (impression.AvecService_DevoirNonNote &&
                             NombreDevoirsNonNoteEleve(base, AService, nullptr) > 0) ||
                            (impression.AvecService_DevoirDispense &&
                             NombreDevoirsDispenseEleve(base, AService, nullptr) > 0) ||
                            (impression.AvecService_DevoirInapte &&
                             NombreDevoirsInapteEleve(base, AService, nullptr) > 0) ||
                            (impression.AvecService_DevoirNonRendu &&
                             NombreDevoirsNonRenduEleve(base, AService, nullptr) > 0) ||
                            (impression.AvecService_SansNotation && devoirs > notes);
  // The option for lines without assessment covers a count of exactly 0. A service that has
  // assessments, but nothing to show for this pupil, is still left out.
  if (!noteAMontrer && !(devoirs == 0 && impression.AvecService_SansDevoir)) return false;
  if (ACoefficient == 0 && !impression.AvecService_CoefficientNul) return false;
  // PreparerPageBulletin sets this switch for transcripts, so their lines stop here and are not
  // filtered on appraisals.
  if (impression.AvecService_SansAppreciation) return true;
  auto& appreciations = TableDeBase<TXiAppreciation>(base);
  // One appraisal within the ranks of the page is enough. Rank 9 is searched under pupil 0, as
  // AjouterAppreciation does, otherwise the class's appraisal would not be found here.
  for (uint32_t rang = APage.Affichage.DebAppreciation; rang <= APage.Affichage.FinAppreciation;
       ++rang)
    if (appreciations.ChercherAppreciation(rang == 9 ? 0 : APage.Eleve, APage.Classe, AService,
                                           APage.Periode, rang) != 0)
      return true;
  return false;
}

// The switches of a line with a transcript template.
TOptionsLigneService OptionsDeReleve(const TypeService& AService,
                                     const TypeMaquetteReleve& AReleve) {
  TOptionsLigneService options;
  // When the template follows the report card's order, each subject is eligible. When it has its
  // own order, only the services marked visible in the transcript are; a subject line switched off
  // this way also blocks its sub-lines.
  options.AvecMatiere = AReleve.AppliquerOrdreMatiereBulletin || AService.VisibleDansReleve;
  // The rule runs the other way for sub-subjects: with the template's own order they are all
  // allowed, and with the report card's order the service's switch decides.
  options.AvecSousMatiere = !AReleve.AppliquerOrdreMatiereBulletin || AService.AfficherSousMatiere;
  options.AvecMoyenneSousMatiere = true;
  options.AvecMoyennes = true;
  options.AvecProfesseurResponsable = AService.AfficherProfResponsable;
  options.AvecLibelleEnseignantMatiereSurMemeLigne = AService.AfficherToutProfSurLigneResponsable;
  options.AvecLibelleEnseignantSousMatiere = true;
  options.AvecLibelleMatiere = true;
  options.AvecLibelleSousMatiere = true;
  return options;
}

// The line's assessments that count for the pupil and in which he has a grade row, each with
// its mask, its quiz run as the pupil sees it and its correction file; outside the teachers'
// space, none published after today.
void AjouterDevoirs(TPageLignes& APage, const TNoeudXml& ALigne, uint32_t AService) {
  // A run through the service's assessments that filters in stages, from the existence of the row
  // to the publication date, and writes a node only for those that pass them all.
  TBaseXiMrv& base = APage.Base;
  auto& devoirs = TableDeBase<TXiDevoir>(base);
  auto& notes = TableDeBase<TXiNoteDEleve>(base);
  auto& masques = TableDeBase<TXiMasqueNote>(base);
  // "P" is the assessment's rank by date, the order the grade sheet lists them in.
  TXmlUtilitaireXi utilitaire(devoirs, IndexSurChampsVisu(devoirs, {"DateDevoir"}));
  utilitaire.SetXmlDonnee(&APage.Xml);
  // The loop moves the current assessment, which the code around this call may depend on, hence
  // the guard.
  TGardeLignesCourantes garde(devoirs);
  for (const uint32_t devoir :
       TableDeBase<TXiRelationDevoirService>(base).ListerDevoirsDuService(AService)) {
    if (!devoirs.ArticleExiste(devoir)) continue;
    // No grade row means the assessment does not concern this pupil. It is a different case from a
    // row holding an absence or another annotation, which is listed.
    const uint32_t note = notes.ChercherNote(devoir, APage.Eleve);
    if (note == 0) continue;
    // DevoirDansContexte receives no assessment number and judges the current row, so this move
    // has to come before it.
    devoirs.Courant().Acceder(devoir);
    if (!DevoirDansContexte(base, APage.Classe)) continue;
    const TypeDevoir& ligne = devoirs.Donnees(devoir);
    // Whole days are compared: an assessment published at any hour of today is already listed.
    // Teachers see later ones too.
    if (APage.Espace != Espace_Professeur &&
        std::floor(ligne.DatePublication) > std::floor(APage.Aujourdhui))
      continue;
    const TNoeudXml noeud =
        N::CreerNoeudArticle(utilitaire, ALigne, "Devoir", devoir, -1, {}, KRangDansLIndex);
    N::CreerDateTime(noeud, "Date", ligne.DateDevoir);
    APage.CreerNote(noeud, "Bareme", ligne.Bareme);
    if (APage.Affichage.AvecDevoirs_Coefficient)
      APage.CreerNote(noeud, "Coefficient", ligne.Coefficient);
    if (APage.Affichage.AvecDevoirs_Commentaire)
      N::CreerString(noeud, "Commentaire", ligne.Commentaire);
    APage.CreerNote(noeud, "Note", notes.Donnees(note).Note);
    // The two flags exclude each other. An optional assessment is either a bonus or plainly
    // optional, and the bonus mark of a compulsory one gives false for both.
    N::CreerBoolean(noeud, "EstBonus", ligne.Facultatif && ligne.Bonus);
    N::CreerBoolean(noeud, "EstFacultatif", ligne.Facultatif && !ligne.Bonus);
    // A masked grade shows its mask, starred.
    if (const uint32_t masque = masques.MasqueDeNote(note); masque != 0) {
      N::CreerString(noeud, "NoteAffichee", APage.Note(masques.NoteAffichee(note)) + "*");
      APage.CreerNote(noeud, "Masque", masques.ValeurMasque(masque));
    }
    if (APage.QCM)
      if (const std::optional<boost::json::object> execution =
              APage.QCM->ExecutionDeDevoirToJSON(devoir, APage.Eleve))
        N::CreerVariable(noeud, "ExcecutionQCM", TypeHttpVariable::TypeHttpJSON,
                         boost::json::serialize(*execution));
    // The label is sent only when a correction file is attached, so it does not announce a
    // correction that cannot be opened.
    if (ligne.NumeroFichierExterneCorrige != 0)
      N::CreerString(noeud, "LibelleCorrige", ligne.LibelleCorrige);
  }
}

// The evolution's tolerance of the template (the default one without), in tenths of a point.
uint32_t ToleranceEvolution(TBaseXiMrv& ABase, uint32_t ABulletin) {
  auto& bulletins = TableDeBase<TXiBulletin>(ABase);
  // Falls back to the standard template when the given one does not exist; if that is missing too,
  // the tolerance is 0.
  const uint32_t bulletin =
      bulletins.ArticleExiste(ABulletin) ? ABulletin : bulletins.BulletinStandard();
  if (!bulletins.ArticleExiste(bulletin)) return 0;
  return bulletins.Donnees(bulletin).EvolutionEleve.Tolerance;
}

// The template's way of giving a trend; entered by hand without a template.
TypeModeCalculEvolution ModeEvolution(TBaseXiMrv& ABase, uint32_t ABulletin) {
  auto& bulletins = TableDeBase<TXiBulletin>(ABase);
  // Unlike the tolerance, the mode does not fall back to the standard template: without its own
  // template a page shows the trends entered by hand.
  return bulletins.ArticleExiste(ABulletin)
             ? bulletins.Donnees(ABulletin).EvolutionEleve.GenreEvolution
             : ASaisir;
}

// For a pupil "n/m": the service's assessments where the current pupil has a numeric grade,
// over those where he has a grade row; else the service's assessments in the context. Empty
// when the last count is 0.
std::string TexteNombreDevoirs(TBaseXiMrv& ABase, uint32_t AService, bool APourEleve) {
  // The figure for a class page does not depend on a pupil, so no pupil needs to be current for
  // it.
  if (!APourEleve) {
    const int32_t devoirs = NombreDevoirsService(ABase, AService, nullptr);
    return devoirs == 0 ? std::string() : std::to_string(devoirs);
  }
  // This is the number of grade rows, the right-hand figure. With 5 rows, 3 of them numeric, the
  // text is "3/5"; with 5 absences it is "0/5", because only the total is tested for 0.
  const int32_t avecNote = NombreDevoirsNotesEleve(ABase, AService, nullptr);
  return avecNote == 0 ? std::string()
                       : std::to_string(NombreDevoirsNoteNumeriqueEleve(ABase, AService, nullptr)) +
                             "/" + std::to_string(avecNote);
}

// The second and third terms and the second semester follow a period of their own kind.
bool PeriodeAvecPrecedente(uint32_t APeriode) {
  // The preceding period is then the number minus one: 3 gives 2 and 5 gives 4. Period 4 is
  // excluded because 3 belongs to the terms, not to the semesters.
  return APeriode == 2 || APeriode == 3 || APeriode == 5;
}

}  // namespace

// Works in two parts. The lambda construire builds one line and remembers it, and parentDe finds
// where a service belongs; the loop at the end then goes through the services and has the parent
// built before the child. A pupil number of 0 asks for the class council's page.
void TUtilitaireHttpBulletinEtReleve::AjouterServices(
    const TNoeudXml& ANoeud, uint32_t AEleve,
    const TypeTabParametresAffichageImpression& AImpression,
    const TypeParametresAffichageMaquette& AAffichage, TDateTime ALimite, TypeGenreEspace AEspace,
    uint32_t APeriode, uint32_t AUtilisateur, uint32_t ABulletin, uint32_t AClasse,
    uint32_t AMaquetteReleve) const {
  TBaseXiMrv& base = BaseXi();
  const auto* visu = base.Requetes<TRequetesVisuCalculMoyenne>();
  TRequetesServiceNotation* servicesNotation = base.Requetes<TRequetesServiceNotation>();
  if (!visu || !servicesNotation) return;
  auto& services = TableDeBase<TXiService>(base);
  auto& eleves = TableDeBase<TXiEleve>(base);
  auto& classes = TableDeBase<TXiClasse>(base);
  // Pupil, service and class are all moved below, and the calculations read them as current rows.
  // The guard covers the whole method, with a narrower one for each line.
  TGardeLignesCourantes garde(eleves, services, classes);
  TGardeIndexCalculMoyennes index(base);
  eleves.Courant().Acceder(AEleve);
  classes.Courant().Acceder(AClasse);
  TXmlUtilitaireXi utilitaireService(services, nullptr);
  utilitaireService.SetXmlDonnee(&XmlDonnee());
  TPageLignes page{base,
                   XmlDonnee(),
                   *visu,
                   services,
                   utilitaireService,
                   AEleve,
                   AClasse,
                   APeriode,
                   AUtilisateur,
                   ABulletin,
                   AEspace,
                   ALimite,
                   Maintenant(),
                   AImpression,
                   AAffichage,
                   PeriodesARappeler(AClasse),
                   {}};
  page.QCM = &Utilitaires().QCM();
  const TContexteNotation& contexte = TContexteNotation::Instance();
  const TypePeriodeNotationCalcul& calcul = contexte.PeriodeNotationCalcul;
  auto& maquettes = TableDeBase<TXiMaquetteReleve>(base);
  // Null without a transcript template. The lines then follow the switches of their service rows,
  // as on a report card.
  const TypeMaquetteReleve* releve =
      maquettes.ArticleExiste(AMaquetteReleve) ? &maquettes.Donnees(AMaquetteReleve) : nullptr;
  const uint32_t tolerance = ToleranceEvolution(base, ABulletin);
  auto& bulletins = TableDeBase<TXiBulletin>(base);
  const TypeModeCalculEvolution modeEvolution = ModeEvolution(base, ABulletin);

  // One line, built once, under its parent's line (null for the list itself).
  std::function<TLigne*(uint32_t, const TLigne*)> construire;
  // The result points into page.Lignes and is not null, but its Noeud is empty when the line was
  // left out; callers have to test that. A second call for the same service returns the first
  // result, whatever parent it gives.
  construire = [&](uint32_t AService, const TLigne* AParent) -> TLigne* {
    if (auto trouve = page.Lignes.find(AService); trouve != page.Lignes.end())
      return &trouve->second;
    // The entry is created before any test, so a refusal is remembered too and the service is not
    // examined again for each of its sub-services.
    TLigne& ligne = page.Lignes[AService];
    const TypeService& donnees = services.Donnees(AService);
    // Only services of the page's own class get a line; this is why parentDe turns a group's
    // service into the class's one.
    if (donnees.NumeroClasse != AClasse) return &ligne;
    const TNoeudXml parent = AParent ? AParent->Noeud : ANoeud;
    if (!parent) return &ligne;
    const bool matiere = EstLigneMatiere(donnees);
    TOptionsLigneService options =
        releve ? OptionsDeReleve(donnees, *releve) : OptionsDeService(donnees);
    if (!matiere) {
      if (!AParent->Options.AvecMatiere || !AParent->Options.AvecSousMatiere) return &ligne;
      // From here the subject line decides for its sub-lines: figures, teacher and label follow
      // the parent's switches, not those read from the sub-service's row.
      options.AvecMoyennes = AParent->Options.AvecMoyenneSousMatiere;
      options.AvecProfesseurResponsable = AParent->Options.AvecLibelleEnseignantSousMatiere;
      options.AvecLibelleMatiere = AParent->Options.AvecLibelleSousMatiere;
    }
    // The current service has to change for the coefficient, the counts and the averages, and go
    // back afterwards, whichever return is taken.
    TGardeLignesCourantes gardeService(services);
    services.Courant().Acceder(AService);
    const TypeNote coefficient = CoefficientLigne(page, AService, matiere);
    const bool active = LigneActive(page, AService, matiere, coefficient);
    // Pupils and parents do not get an inactive line. A teacher does, marked "A", because an
    // appraisal may still have to be entered on it.
    if (!active && AEspace != Espace_Professeur) return &ligne;
    const TNoeudXml noeud = N::CreerNoeudArticle(utilitaireService, parent, "Service", AService);
    if (!active) TNoeudXml(noeud).SetAttribut("A", "1");
    // Set only now that the line is accepted. An entry whose node stays empty is what makes the
    // main loop drop the sub-lines.
    ligne.Noeud = noeud;
    ligne.Options = options;
    // Only subject lines send these switches: they govern the sub-lines below, which have none of
    // their own to announce.
    if (matiere) {
      N::CreerBoolean(noeud, "AvecMatiere", options.AvecMatiere);
      N::CreerBoolean(noeud, "AvecSousMatiere", options.AvecSousMatiere);
      N::CreerBoolean(noeud, "AvecAppreciationParSousService",
                      options.AvecAppreciationParSousService);
      N::CreerBoolean(noeud, "AvecMoyenneSousMatiere", options.AvecMoyenneSousMatiere);
      N::CreerBoolean(noeud, "AvecLibelleEnseignantSousMatiere",
                      options.AvecLibelleEnseignantSousMatiere);
      N::CreerBoolean(noeud, "AvecLibelleEnseignantMatiereSurMemeLigne",
                      options.AvecLibelleEnseignantMatiereSurMemeLigne);
      N::CreerBoolean(noeud, "AvecLibelleSousMatiere", options.AvecLibelleSousMatiere);
      N::CreerBoolean(noeud, "AvecMoyenneRegroupement", options.AvecMoyenneRegroupement);
    }
    // No service number is passed, so the answer concerns the service made current above. It also
    // decides, further down, whether the credits can be edited.
    const bool enseigne = TService::EstEnseigneParProfesseur(base, AUtilisateur);
    if (AEspace == Espace_Professeur) {
      // A teacher of the team may enter the appraisal with the right to modify others'.
      auto* autorisations = base.Requetes<TRequetesAutorisation>();
      N::CreerBoolean(
          noeud, "Editable",
          enseigne || (autorisations && autorisations->ProfPeutSaisirAppreciationServiceEleve(
                                            AUtilisateur, AService, AEleve)));
      auto& relationsClasse = TableDeBase<TXiRelationPeriodeNotationClasse>(base);
      const uint32_t relation = relationsClasse.ChercherParClasseEtPeriode(AClasse, APeriode);
      // A class without a row for the period counts as open.
      N::CreerBoolean(noeud, "Cloture",
                      relation != 0 && relationsClasse.Donnees(relation).AppCloturee);
    }
    // Teachers and subject.
    auto& professeurs = TableDeBase<TXiProfesseur>(base);
    if (page.Xml.FProfesseur) {
      // The responsible teacher takes priority. The full list of teachers is written only when
      // that switch is off, so the two never mix on one line.
      if (options.AvecProfesseurResponsable) {
        if (professeurs.ArticleExiste(donnees.NumeroProfesseur))
          N::CreerNoeudArticle(*page.Xml.FProfesseur, noeud, "Professeur",
                               donnees.NumeroProfesseur);
      } else if (options.AvecLibelleEnseignantMatiereSurMemeLigne) {
        for (const uint32_t professeur : services.ListerProfesseursDuService(AService))
          N::CreerNoeudArticle(*page.Xml.FProfesseur, noeud, "Professeur", professeur);
      }
    }
    // The subject's row under the service's own label: a sub-line names its sub-subject.
    const auto* visuServices = base.Requetes<TRequetesVisuServiceNotation>();
    if (options.AvecLibelleMatiere && page.Xml.FMatiere) {
      // On a sub-line this is the sub-service's subject. A subject that no longer exists gives no
      // node instead of an empty one.
      const uint32_t sujet = services.GetMatiere(AService);
      if (TableDeBase<TXiMatiere>(base).ArticleExiste(sujet))
        N::CreerNoeudArticle(
            *page.Xml.FMatiere, noeud, "Matiere", sujet, -1,
            visuServices ? visuServices->LibelleMatiereService(AService) : std::string());
    }
    // Figures, counted up to the page's limit.
    if (options.AvecMoyennes) {
      if (AAffichage.AvecBulletin_VolumeHoraire)
        N::CreerString(noeud, "VolumeHoraire",
                       visuServices ? visuServices->VolumeHoraireService(AService) : std::string());
      page.CreerNote(noeud, "Coefficient", coefficient);
      if (AAffichage.AvecBulletin_NombreDevoirs)
        N::CreerString(noeud, "NombreDevoirs",
                       TexteNombreDevoirs(base, AService, AAffichage.PourEleve));
      // The calculations return several values at once; hyper and brute are only receivers and are
      // reused by later calls. The averages start at "no value" so that a calculation that is
      // skipped cannot pass for a grade.
      TypeNote hyper = 0, moyenne = KNoteSansValeur, brute = 0;
      // Points and evolution derive from the pupil's average, so it is needed even if its own
      // column is hidden. A new column based on it must be added to this test.
      const bool avecMoyenne = AAffichage.AvecBulletin_MoyenneEleve ||
                               AAffichage.AvecBulletin_NombrePointsEleve ||
                               AAffichage.AvecBulletin_Evolution;
      if (avecMoyenne)
        CalculerMoyennesServiceDuContexte(base, AService, 0, AClasse, hyper, moyenne, brute,
                                          ALimite);
      TypeNote moyenneClasse = KNoteSansValeur;
      int32_t rang = 0;
      TypeTableauDeNotes moyennesClasse;
      // One calculation serves four columns: the class's average, the pupil's rank, the evolution,
      // and through moyennesClasse the distribution counted further down. Leaving one of them out
      // of this test would make its column work on empty values.
      if (AAffichage.AvecBulletin_MoyenneClasse || AAffichage.AvecBulletin_Evolution ||
          AAffichage.AvecBulletin_ClassementEleve || AAffichage.AvecBulletin_NombreNotesEntre)
        CalculerMoyennesClasseService(base, AService, AEleve, true, &moyennesClasse, rang, hyper,
                                      moyenneClasse, brute, ALimite);
      if (matiere) {
        if (AAffichage.AvecBulletin_Evolution) {
          TypeEvolution evolution = Vide;
          // Read only under PeriodeAvecPrecedente, that is for periods 2, 3 and 5, where it gives
          // 1, 2 and 4. For other periods the number has no meaning and is not used.
          const uint32_t precedente = APeriode - 1;
          // A trend entered by hand exists in any period. The calculated ones need a preceding
          // period, and without one the evolution stays Vide but its node is still written.
          if (modeEvolution == ASaisir) {
            evolution = EvolutionSaisie(base, AEleve, AClasse, AService, APeriode);
          } else if (PeriodeAvecPrecedente(APeriode)) {
            TypeNote avant = KNoteSansValeur;
            CalculerMoyennesEleveServiceDePeriode(base, AEleve, AService, 0, AClasse, ALimite,
                                                  hyper, avant, brute, ParPeriode, precedente);
            if (modeEvolution == ComparaisonEleve) {
              evolution = EvolutionMoyennes(moyenne, avant, tolerance);
            } else if (modeEvolution == ComparaisonClasse) {
              // Comparing with the class takes four averages: the pupil's and the class's, now and
              // before. The current ones are known already; only the class's earlier one is
              // missing here.
              TypeNote classeAvant = KNoteSansValeur, hyperAvant = 0, bruteAvant = 0;
              int32_t rangAvant = 0;
              CalculerMoyennesClasseServicePourClasse(base, AClasse, AService, precedente, ALimite,
                                                      nullptr, rangAvant, AEleve, hyperAvant,
                                                      classeAvant, bruteAvant, ParPeriode);
              evolution = EvolutionParRapportALaClasse(moyenne, avant, moyenneClasse, classeAvant,
                                                       tolerance);
            }
          }
          N::CreerNoeud(noeud, "Evolution", evolution);
        }
        // Rank 0 means the pupil is not ranked, and the node is then absent.
        if (AAffichage.AvecBulletin_ClassementEleve && rang > 0)
          N::CreerCardinal(noeud, "ClassementEleve", static_cast<uint32_t>(rang));
        // Points are the average multiplied by the coefficient, so 12 with a coefficient of 2
        // counts 24. An annotation cannot be multiplied, hence the numeric test, and the product
        // goes out in the long-grade format.
        if (AAffichage.AvecBulletin_NombrePointsEleve && EstNoteNumerique(moyenne) &&
            donnees.GenreService == GS_Matiere)
          N::CreerVariable(
              noeud, "NombrePointsEleve", TypeHttpVariable::TypeHttpLongNote,
              THttpChaineNote::TypeLongNoteToString(*visu, MultiplierNotes(moyenne, coefficient)));
      }
      if (AAffichage.AvecBulletin_MoyenneEleve) {
        // True for an average that is an annotation, such as an absence, as opposed to a number or
        // to no value at all. Without the annotation switch for this kind of line, it is shown as
        // no value.
        const bool speciale =
            !EstNoteNumerique(moyenne) && EstNoteRenseignee(moyenne) && moyenne != KNoteSansValeur;
        page.CreerNote(noeud, "MoyenneEleve",
                       speciale && !AImpression[matiere ? 0 : 1].AvecMoyenne_Annotation
                           ? KNoteSansValeur
                           : moyenne);
      }
      if (AAffichage.AvecBulletin_MoyenneClasse)
        page.CreerNote(noeud, "MoyenneClasse", moyenneClasse);
      if (AAffichage.AvecBulletin_MoyenneInfEtSup) {
        TypeNote bruteBasse = 0, bruteHaute = 0, hyperHaute = 0, hyperBasse = 0;
        TypeNote haute = KNoteSansValeur, basse = KNoteSansValeur;
        // The order of the arguments is a trap: the raw pair goes low then high, while the other
        // two pairs go high then low. Swapping them would exchange the lowest and highest averages
        // without any compile error.
        CalculerExtremesService(base, AClasse, bruteBasse, bruteHaute, true, true, hyperHaute,
                                hyperBasse, haute, basse, ALimite);
        page.CreerNote(noeud, "MoyenneInf", basse);
        page.CreerNote(noeud, "MoyenneSup", haute);
      }
      if (AAffichage.AvecBulletin_MoyenneAnnuelle) {
        TypeNote annuelle = KNoteSansValeur;
        CalculerMoyennesEleveServiceAnnee(base, AEleve, AService, 0, hyper, annuelle, brute,
                                          nullptr, AClasse);
        page.CreerNote(noeud, "MoyenneAnnuelle", annuelle);
      }
      if (AAffichage.AvecBulletin_MoyennePeriode)
        for (const uint32_t periode : page.PeriodesRappelees) {
          TypeNote deLaPeriode = KNoteSansValeur;
          CalculerMoyennesEleveServiceDePeriode(base, AEleve, AService, 0, AClasse, ALimite, hyper,
                                                deLaPeriode, brute, ParPeriode, periode);
          page.CreerNote(noeud, "MoyennePeriode", deLaPeriode);
        }
      // How many of the class's averages lie below two fifths of the scale, below three
      // fifths, and up to the scale, as the printed card counts them.
      if (const auto* calcul = base.Requetes<TRequetesCalculMoyenne>();
          calcul && AAffichage.AvecBulletin_NombreNotesEntre) {
        // Both ends of an interval are included, so each one stops a unit below the next and no
        // average is counted twice. If the scale were 2000 units, the limits would be 800 and
        // 1200, and the intervals 0 to 799, 800 to 1199 and 1200 to 2000.
        const TypeNote bas = calcul->DeuxCinquiemesBareme();
        const TypeNote haut = calcul->TroisCinquiemesBareme();
        for (const auto& [de, a] :
             {std::pair{TypeNote{0}, TypeNote(bas - 1)}, std::pair{bas, TypeNote(haut - 1)},
              std::pair{haut, calcul->BaremeCalcul()}})
          N::CreerCardinal(
              noeud, "NombreNotesEntre",
              static_cast<uint32_t>(calcul->CompterNotesDansIntervalle(moyennesClasse, de, a)));
      }
    }
    if (AAffichage.AvecAppreciationBulletin && bulletins.ArticleExiste(ABulletin)) {
      const TypeBulletin& bulletin = bulletins.Donnees(ABulletin);
      // The page's range of ranks is cut to the slots that the template has. The lower bound
      // matters as well: rank 0, the transcript's, would make the index rang - 1 wrap around.
      for (uint32_t rang = AAffichage.DebAppreciation; rang <= AAffichage.FinAppreciation; ++rang)
        if (rang >= 1 && rang <= bulletin.Appreciations.size() &&
            bulletin.Appreciations[rang - 1].Affiche)
          AjouterAppreciation(noeud, rang, AClasse, AEleve, AService);
    }
    // Rank 0 belongs to no template slot, so the transcript's appraisal depends on its switch
    // alone.
    if (AAffichage.AvecAppreciationReleve) AjouterAppreciation(noeud, 0, AClasse, AEleve, AService);
    if (AAffichage.AvecAppreciationConseilDeClasse)
      AjouterAppreciation(noeud, 9, AClasse, AEleve, AService);
    if (AAffichage.AvecDevoirs) AjouterDevoirs(page, noeud, AService);
    // No right of the teachers' profiles grants the ECTS entry to the rest of the team.
    if (AAffichage.AvecBulletin_ECTS)
      AjouterECTSEleve(noeud, AService, APeriode, AEleve, matiere && enseigne);
    // Grouping.
    uint32_t ordre = 0, surMatiere = 0, ordreDans = 0;
    // A transcript with its own order places each service by the order stored in its row, with no
    // rank inside a group. In the other cases the grouping set for the services applies, and a
    // service outside any group gets none of these nodes.
    if (releve && !releve->AppliquerOrdreMatiereBulletin) {
      N::CreerCardinal(noeud, "OrdreRegroupement", donnees.OrdreDansReleve);
      N::CreerCardinal(noeud, "OrdreDansRegroupement", 0);
    } else if (services.GetRegroupement(AService, ordre, surMatiere, ordreDans)) {
      if (surMatiere != 0 && page.Xml.FMatiere)
        N::CreerNoeudArticle(*page.Xml.FMatiere, noeud, "SurMatiere", surMatiere);
      // An order of 0 means none was given; it is sent as 100 so that it does not come ahead of
      // group 1.
      N::CreerCardinal(noeud, "OrdreRegroupement", ordre == 0 ? 100 : ordre);
      N::CreerCardinal(noeud, "OrdreDansRegroupement", ordreDans);
    }
    return &ligne;
  };

  // The line a service goes under, by the placement rules; 0 for the list itself.
  auto parentDe = [&](uint32_t AService, bool& ASansLigne) -> uint32_t {
    ASansLigne = false;
    const TypeService& donnees = services.Donnees(AService);
    // Climbs one attachment at most: a parent attached to another service hands its place to that
    // service, and any other parent is returned as it is.
    auto rattacheOuLuiMeme = [&](uint32_t AParent) {
      const uint32_t rattachement =
          services.ArticleExiste(AParent) ? services.GetServiceRattachement(AParent) : 0;
      return rattachement != 0 ? rattachement : AParent;
    };
    // A sub-service goes under its father, or under the service to which that father is attached.
    if (donnees.GenreService != GS_Matiere) {
      uint32_t pere = services.GetServicePere(AService);
      // For a class's share of a group, the father may be the group's service. construire accepts
      // only services of the page's class, so the class's own service for the same subject is used
      // instead.
      if (TXiService::AClasseEtGroupe(donnees) && services.EstUnServiceDeGroupe(pere))
        pere = services.ServiceDeMatiereDansClasse(pere, donnees.NumeroClasse);
      return rattacheOuLuiMeme(pere);
    }
    if (donnees.IdentServiceRattachement != 0) {
      // An attached service with at least one active sub-service gets no line of its own, because
      // those sub-services are placed directly under the service it is attached to. With none
      // active, it goes there itself.
      for (const uint32_t sousService : services.ListerSousServices(AService))
        if (servicesNotation->EstServiceActifPourPeriodeDeCalcul(sousService, calcul)) {
          ASansLigne = true;
          return 0;
        }
      return services.GetServiceRattachement(AService);
    }
    return 0;
  };

  // A class's page without pupil (the council's) has every service of the class.
  std::vector<uint32_t> suivis;
  if (AEleve != 0) {
    suivis = servicesNotation
                 ->ListerServicesDeLEleve(AEleve, calcul.DateDebutNotation, calcul.DateFinNotation)
                 .Items();
  } else {
    suivis = services.ListerServicesDeClasse(AClasse, true);
    // Puts the services in number order, so the page does not depend on the order in which the
    // table lists them.
    std::sort(suivis.begin(), suivis.end());
  }
  for (const uint32_t service : suivis) {
    if (!services.ArticleExiste(service)) continue;
    // The mode covering all assessments keeps inactive services too; the other modes need the
    // service to be active in the period.
    if (calcul.ChoixNotation != TousLesDevoirs &&
        !servicesNotation->EstServiceActifPourPeriodeDeCalcul(service, calcul))
      continue;
    bool sansLigne = false;
    const uint32_t parent = parentDe(service, sansLigne);
    if (sansLigne) continue;
    if (parent == 0) {
      construire(service, nullptr);
      continue;
    }
    if (!services.ArticleExiste(parent)) continue;
    // The parent may come later in the list or not be in it at all, so it is built on demand. When
    // the loop reaches it afterwards, construire finds it already made and the line is not written
    // twice.
    TLigne* ligneParent = construire(parent, nullptr);
    // A parent that was left out takes its sub-lines with it.
    if (!ligneParent->Noeud) continue;
    construire(service, ligneParent);
  }
}

// Writes the line of general averages, using the same columns as the service lines. The averages
// of earlier periods serve two purposes: their own columns, and the reference for the evolution.
void TUtilitaireHttpBulletinEtReleve::AjouterGeneral(
    const TNoeudXml& ANoeud, uint32_t AEleve, const TypeParametresAffichageMaquette& AAffichage,
    TDateTime ALimite, uint32_t ABulletin, uint32_t AClasse, bool AReleve) const {
  if (!AAffichage.AvecMoyenneGenerale) return;
  // A transcript's lines may show the year's and the periods' averages; its general line never
  // shows a rank, an evolution, the year's or the periods' averages.
  TypeParametresAffichageMaquette affichage = AAffichage;
  // The caller's structure is constant and shared with the service lines, so the columns are
  // switched off in the copy.
  if (AReleve)
    affichage.AvecBulletin_ClassementEleve = affichage.AvecBulletin_Evolution =
        affichage.AvecBulletin_MoyenneAnnuelle = affichage.AvecBulletin_MoyennePeriode = false;
  TBaseXiMrv& base = BaseXi();
  const auto* visu = base.Requetes<TRequetesVisuCalculMoyenne>();
  if (!visu) return;
  auto& eleves = TableDeBase<TXiEleve>(base);
  auto& classes = TableDeBase<TXiClasse>(base);
  TGardeLignesCourantes garde(eleves, classes);
  TGardeIndexCalculMoyennes index(base);
  eleves.Courant().Acceder(AEleve);
  classes.Courant().Acceder(AClasse);
  auto note = [&](const TNoeudXml& ANoeudNote, const char* ANom, TypeNote ANote) {
    N::CreerVariable(ANoeudNote, ANom, TypeHttpVariable::TypeHttpNote,
                     THttpChaineNote::TypeNoteToString(*visu, ANote));
  };
  const TNoeudXml general = N::CreerNoeud(ANoeud, "General");
  TypeNote hyper = 0, brute = 0, moyenne = KNoteSansValeur, moyenneClasse = KNoteSansValeur;
  CalculerMoyennesGeneralesDeLEleve(base, AEleve, AClasse, brute, hyper, moyenne, ALimite);
  int32_t rang = 0;
  // The same call yields the class's average and the pupil's rank, and the evolution may need the
  // former, so any of the three columns triggers it.
  if (affichage.AvecBulletin_MoyenneClasse || affichage.AvecBulletin_ClassementEleve ||
      affichage.AvecBulletin_Evolution)
    CalculerMoyennesGeneralesClasseCourante(base, 0, AEleve, brute, rang, hyper, moyenneClasse,
                                            ALimite);
  const std::vector<uint32_t> rappelees = PeriodesARappeler(AClasse);
  std::vector<TypeNote> parPeriode;
  if (affichage.AvecBulletin_MoyennePeriode || affichage.AvecBulletin_Evolution)
    for (const uint32_t periode : rappelees) {
      TypeNote deLaPeriode = KNoteSansValeur;
      CalculerMoyennesGeneralesEleveDePeriode(base, AEleve, 0, AClasse, periode, hyper, deLaPeriode,
                                              brute);
      // Added even when there is no value: the positions must match those of the recalled periods,
      // since the evolution picks its reference by index.
      parPeriode.push_back(deLaPeriode);
    }
  if (affichage.AvecBulletin_ClassementEleve && rang > 0)
    N::CreerCardinal(general, "ClassementEleve", static_cast<uint32_t>(rang));
  if (affichage.AvecBulletin_Evolution) {
    const uint32_t periode = TContexteNotation::Instance().NumeroPeriodeNotationCourante;
    const TypeModeCalculEvolution mode = ModeEvolution(base, ABulletin);
    const uint32_t tolerance = ToleranceEvolution(base, ABulletin);
    TypeEvolution evolution = Vide;
    // The previous period's entry of the recalled ones.
    const size_t entree = periode == 2 || periode == 5 ? 0 : 1;
    if (mode == ASaisir) {
      // Service 0 designates the general line among the trends entered by hand.
      evolution = EvolutionSaisie(base, AEleve, AClasse, 0, periode);
    } else if (PeriodeAvecPrecedente(periode) && entree < parPeriode.size()) {
      if (mode == ComparaisonEleve) {
        evolution = EvolutionMoyennes(moyenne, parPeriode[entree], tolerance);
      } else if (mode == ComparaisonClasse) {
        TypeNote classeAvant = KNoteSansValeur, hyperAvant = 0, bruteAvant = 0;
        int32_t rangAvant = 0;
        CalculerMoyennesGeneralesClassePeriode(base, AClasse, 0, AEleve, nullptr, rangAvant,
                                               hyperAvant, classeAvant, bruteAvant, periode - 1);
        evolution = EvolutionParRapportALaClasse(moyenne, parPeriode[entree], moyenneClasse,
                                                 classeAvant, tolerance);
      }
    }
    N::CreerNoeud(general, "Evolution", evolution);
  }
  if (affichage.AvecBulletin_MoyenneAnnuelle) {
    TypeNote annuelle = KNoteSansValeur;
    CalculerMoyennesGeneralesAnnuellesDeLEleve(base, AEleve, 0, AClasse, nullptr, hyper, annuelle,
                                               brute, ALimite);
    note(general, "MoyenneAnnuelle", annuelle);
  }
  if (affichage.AvecBulletin_MoyennePeriode)
    for (const TypeNote deLaPeriode : parPeriode) note(general, "MoyennePeriode", deLaPeriode);
  // A report card shows the pupil's general average whatever the column switch says; a transcript
  // obeys the switch.
  if (!AReleve || affichage.AvecBulletin_MoyenneEleve) note(general, "MoyenneEleve", moyenne);
  if (affichage.AvecBulletin_MoyenneClasse) note(general, "MoyenneClasse", moyenneClasse);
}

// Goes through the pupil's classes within the context's dates and returns the first with a numeric
// general average. An annotation does not qualify. The result is 0 when no class does, and
// PreparerPageBulletin then keeps the class it had. ALimite has to be the page's own limit, or the
// choice could rest on grades the page does not show.
uint32_t TUtilitaireHttpBulletinEtReleve::ClasseDeBulletin(uint32_t AEleve,
                                                           TDateTime ALimite) const {
  TBaseXiMrv& base = BaseXi();
  TRequetesEleve* requetes = base.RequetesEleve();
  if (!requetes) return 0;
  const TypePeriodeNotationCalcul& calcul = TContexteNotation::Instance().PeriodeNotationCalcul;
  auto& eleves = TableDeBase<TXiEleve>(base);
  TGardeLignesCourantes garde(eleves);
  eleves.Courant().Acceder(AEleve);
  for (const uint32_t classe :
       requetes->ClassesDEleve(AEleve, calcul.DateDebutNotation, calcul.DateFinNotation).Items()) {
    TypeNote hyper = 0, brute = 0, moyenne = KNoteSansValeur;
    CalculerMoyennesGeneralesDeLEleve(base, AEleve, classe, brute, hyper, moyenne, ALimite);
    if (EstNoteNumerique(moyenne)) return classe;
  }
  return 0;
}

void TUtilitaireHttpBulletinEtReleve::AjouterAbsences(const TNoeudXml& ANoeud, uint32_t AEleve,
                                                      const TypeAbsencesPied& APied,
                                                      uint32_t AClasse) const {
  // With nothing asked for there is no "ListeAbsences" node at all, rather than an empty one. The
  // same goes for missing dates or query objects below.
  if (!APied.Absences && !APied.AbsencesInjustifiees && !APied.CoursManques && !APied.Retards &&
      !APied.Punitions && !APied.Sanctions)
    return;
  TBaseXiMrv& base = BaseXi();
  const TContexteNotation& contexte = TContexteNotation::Instance();
  TDateTime debut = contexte.PeriodeNotationCalcul.DateDebutNotation;
  TDateTime fin = contexte.PeriodeNotationCalcul.DateFinNotation;
  // The class may have its own dates for the period, and they replace the context's. Without a
  // period number the context's dates are used as they are.
  if (const uint32_t periode = contexte.PeriodeNotationCalcul.NumeroPeriodeNotation; periode != 0)
    DatesPeriodePourClasse(base, periode, AClasse, debut, fin);
  if (debut == 0 || fin == 0) return;
  const TRequetesVisuPlaces* visuPlaces = base.Requetes<TRequetesVisuPlaces>();
  // The objects are only tested here, not used: the block is given up as a whole if either is
  // missing.
  if (!base.Requetes<TRequetesPlaces>() || !base.Requetes<TRequetesAbsenceEleve>()) return;
  TCompteursAbsencesBulletin compteurs(base);
  constexpr uint8_t KTous = 3;
  constexpr uint8_t KMotifNonRecevable = 1;
  const TNoeudXml liste = N::CreerNoeud(ANoeud, "ListeAbsences");
  // The node takes an unsigned number. A negative count becomes 0 here; converted directly, -1
  // would read 4294967295.
  auto nombre = [](int32_t AValeur) { return static_cast<uint32_t>(std::max(AValeur, 0)); };
  if (APied.Absences)
    N::CreerCardinal(liste, "NombreAbsences",
                     nombre(compteurs.NombreDemiJourneesEleve(AEleve, KTous, debut, fin)));
  if (APied.AbsencesInjustifiees)
    N::CreerCardinal(
        liste, "NombreAbsencesInjustifiees",
        nombre(compteurs.NombreDemiJourneesEleve(AEleve, KMotifNonRecevable, debut, fin)));
  // A duration, never a bare count of places.
  if (APied.CoursManques && visuPlaces)
    N::CreerString(
        liste, "DureeCoursManques",
        visuPlaces->TexteDureeDePlaces(nombre(compteurs.CoursManquesEleve(AEleve, debut, fin))));
  if (APied.Retards)
    N::CreerCardinal(liste, "NombreRetards",
                     nombre(compteurs.NombreRetardsEleve(AEleve, debut, fin)));
  if (APied.Punitions)
    N::CreerCardinal(
        liste, "NombrePunitions",
        nombre(TableDeBase<TXiPunition>(base).NombrePunitionsDEleveEntreDates(AEleve, debut, fin)));
  if (APied.Sanctions)
    N::CreerCardinal(
        liste, "NombreSanctions",
        nombre(TableDeBase<TXiSanction>(base).NombreSanctionsDEleveEntreDates(AEleve, debut, fin)));
}

// The class counterpart of AjouterAbsences: the figures are totals over the class, and the
// switches come from the template instead of the caller, so a class without a template gets no
// block.
void TUtilitaireHttpBulletinEtReleve::AjouterAbsencesConseil(const TNoeudXml& ANoeud,
                                                             uint32_t AClasse,
                                                             uint32_t ABulletin) const {
  TBaseXiMrv& base = BaseXi();
  auto& bulletins = TableDeBase<TXiBulletin>(base);
  if (ABulletin == 0 || !bulletins.ArticleExiste(ABulletin)) return;
  const TypeAffichageAbsencePourBulletinClasse affichage =
      bulletins.Donnees(ABulletin).AffichageAbsenceBulletinClasse;
  // The detail of unjustified absences is not among the switches that open the block; it adds a
  // figure to a block opened by another one.
  if (!affichage.AfficherAbsences && !affichage.AfficherRetards && !affichage.AfficherPunitions &&
      !affichage.AfficherSanctions)
    return;
  const TContexteNotation& contexte = TContexteNotation::Instance();
  TDateTime debut = contexte.PeriodeNotationCalcul.DateDebutNotation;
  TDateTime fin = contexte.PeriodeNotationCalcul.DateFinNotation;
  if (const uint32_t periode = contexte.PeriodeNotationCalcul.NumeroPeriodeNotation; periode != 0)
    DatesPeriodePourClasse(base, periode, AClasse, debut, fin);
  if (debut == 0 || fin == 0) return;
  TRequetesAbsenceEleve* absences = base.Requetes<TRequetesAbsenceEleve>();
  TRequetesEleve* eleves = base.RequetesEleve();
  const TRequetesVisuPlaces* visuPlaces = base.Requetes<TRequetesVisuPlaces>();
  if (!base.Requetes<TRequetesPlaces>() || !absences || !eleves) return;
  TCompteursAbsencesBulletin compteurs(base);
  constexpr uint8_t KTous = 3;
  constexpr uint8_t KMotifNonRecevable = 1;
  // Works on 64 bits because the punitions and sanctions are summed over the whole class before
  // the conversion.
  auto nombre = [](int64_t AValeur) {
    return static_cast<uint32_t>(std::max<int64_t>(AValeur, 0));
  };
  const TNoeudXml liste = N::CreerNoeud(ANoeud, "ListeAbsences");
  if (affichage.AfficherAbsences)
    N::CreerCardinal(liste, "NombreAbsences",
                     nombre(absences->NombreDemiJourneesDeRessource(
                         TypeGenreRessource::Classe, AClasse, true, debut, fin, KTous, KTous)));
  if (affichage.PreciserAbsencesInjustifiees)
    N::CreerCardinal(
        liste, "NombreAbsencesInjustifiees",
        nombre(absences->NombreDemiJourneesDeRessource(TypeGenreRessource::Classe, AClasse, true,
                                                       debut, fin, KMotifNonRecevable, KTous)));
  if (affichage.AfficherRetards)
    N::CreerCardinal(liste, "NombreRetards",
                     nombre(compteurs.NombreRetardsClasse(AClasse, debut, fin)));
  // The pupils are those of the class between the two dates. The punitions and sanctions are
  // counted pupil by pupil over the same dates, then added up.
  const std::vector<uint32_t> elevesClasse =
      eleves->ElevesDeRessource(TypeGenreRessource::Classe, AClasse, debut, fin, 0).Items();
  if (affichage.AfficherPunitions) {
    auto& punitions = TableDeBase<TXiPunition>(base);
    int64_t total = 0;
    for (const uint32_t eleve : elevesClasse)
      total += punitions.NombrePunitionsDEleveEntreDates(eleve, debut, fin);
    N::CreerCardinal(liste, "NombrePunitions", nombre(total));
  }
  if (affichage.AfficherSanctions) {
    auto& sanctions = TableDeBase<TXiSanction>(base);
    int64_t total = 0;
    for (const uint32_t eleve : elevesClasse)
      total += sanctions.NombreSanctionsDEleveEntreDates(eleve, debut, fin);
    N::CreerCardinal(liste, "NombreSanctions", nombre(total));
  }
  // Written whenever the block exists, with an empty text if the duration cannot be formatted,
  // whereas the pupil's block leaves the node out.
  N::CreerString(liste, "DureeCoursManques",
                 visuPlaces ? visuPlaces->TexteDureeDePlaces(
                                  nombre(compteurs.CoursManquesClasse(AClasse, debut, fin)))
                            : std::string());
  N::CreerBoolean(liste, "UniquementAbsInjustifiees", affichage.AfficherUniquementInjustifiees);
}

// Builds the whole entry page of one service: a line per pupil with sub-lines if needed, then the
// class's averages. A report card goes on with the slots' titles, the class's appraisal and the
// credits. The request names a service, a period and a resource, which is a class or a group;
// without them nothing is written.
void TUtilitaireHttpBulletinEtReleve::AjouterAppreciationsDeService(
    TParametresHttpConsultation& AParametres, bool AReleve) const {
  TBaseXiMrv& base = BaseXi();
  const TXmlDonnee& xml = XmlDonnee();
  const TNoeudXml& parametres = AParametres.FNoeudParametres;
  auto& services = TableDeBase<TXiService>(base);
  TXmlUtilitaireXi utilitaireService(services, nullptr);
  utilitaireService.SetXmlDonnee(&xml);
  const uint32_t service = NumeroDuFilsParametresHttp(&utilitaireService, parametres, "Service");
  TypeChoixNotation mode = TousLesDevoirs;
  const uint32_t periode = LirePeriode(parametres, mode);
  int64_t genreRessource = -1;
  // The resource is read twice. This first pass only fetches its kind, which decides whether the
  // class or the group reader must decode the number further down. The initial -1 matches neither
  // kind, so a missing parameter is refused.
  NumeroDuFilsParametresHttp(nullptr, parametres, "Ressource", &genreRessource);
  const auto* visu = base.Requetes<TRequetesVisuCalculMoyenne>();
  TRequetesServiceNotation* servicesNotation = base.Requetes<TRequetesServiceNotation>();
  if (service == 0 || periode == 0 || !visu || !servicesNotation || !xml.FEleve || !xml.FClasse)
    return;
  if (genreRessource != KRessourceClasse && genreRessource != KRessourceGroupe) return;
  const uint32_t ressource = NumeroDuFilsParametresHttp(
      genreRessource == KRessourceClasse ? xml.FClasse : xml.FGroupe, parametres, "Ressource");
  const uint32_t utilisateur = AParametres.FParametresSession.FNumeroUtilisateur;
  const TypeService& donnees = services.Donnees(service);
  // The dates in calcul, used for the pupils and the active sub-services, depend on this call, as
  // do the averages.
  PreparerContexteNotation(base, utilisateur, periode, donnees.NumeroGroupe, donnees.NumeroClasse,
                           mode);
  const TypePeriodeNotationCalcul& calcul = TContexteNotation::Instance().PeriodeNotationCalcul;
  auto& eleves = TableDeBase<TXiEleve>(base);
  auto& classes = TableDeBase<TXiClasse>(base);
  auto& relationsClasse = TableDeBase<TXiRelationPeriodeNotationClasse>(base);
  auto& bulletins = TableDeBase<TXiBulletin>(base);
  auto& maquettes = TableDeBase<TXiMaquetteReleve>(base);
  TGardeLignesCourantes garde(eleves, services, classes);
  TGardeIndexCalculMoyennes index(base);
  auto creerNote = [&](const TNoeudXml& ANoeud, const char* ANom, TypeNote ANote) {
    N::CreerVariable(ANoeud, ANom, TypeHttpVariable::TypeHttpNote,
                     THttpChaineNote::TypeNoteToString(*visu, ANote));
  };
  // Keeps only the sub-services active in the period. An inactive one neither gets a line nor
  // prevents the subject line from being edited on a transcript.
  auto sousServicesNotes = [&](uint32_t AService) {
    std::vector<uint32_t> notes;
    for (const uint32_t sousService : ListerSousServices(base, AService))
      if (services.ArticleExiste(sousService) &&
          servicesNotation->EstServiceActifPourPeriodeDeCalcul(sousService, calcul))
        notes.push_back(sousService);
    return notes;
  };
  // The check reads the current service, so this makes the asked one current for the length of the
  // call. The guard then gives back the row that the pupil's line is working on.
  auto enseigne = [&](uint32_t AService) {
    TGardeLignesCourantes gardeService(services);
    services.Courant().Acceder(AService);
    return TService::EstEnseigneParProfesseur(base, utilisateur);
  };
  auto* autorisations = base.Requetes<TRequetesAutorisation>();
  auto peutSaisir = [&](uint32_t AService, uint32_t AEleve) {
    return enseigne(AService) ||
           (autorisations &&
            autorisations->ProfPeutSaisirAppreciationServiceEleve(utilisateur, AService, AEleve));
  };

  // One pupil's line of a service, the pupil current; then his lines of the sub-services that
  // the page asks under it.
  std::function<void(const TNoeudXml&, uint32_t, uint32_t, bool)> ligne;
  // Calls itself for the sub-services, one level deep only: ASousLigne stops a second descent. It
  // expects the pupil to be current already and takes care of the service and the class itself.
  ligne = [&](const TNoeudXml& AParent, uint32_t AEleve, uint32_t AService, bool ASousLigne) {
    const TypeService& leService = services.Donnees(AService);
    // The class comes from the service and not from the page, because a group's page mixes pupils
    // of several classes, each with its own template and closing state.
    const uint32_t classe = leService.NumeroClasse;
    const uint32_t relation = relationsClasse.ChercherParClasseEtPeriode(classe, periode);
    const uint32_t numeroBulletin = relationsClasse.GetBulletin(classe, periode);
    const TypeBulletin* bulletin =
        bulletins.ArticleExiste(numeroBulletin) ? &bulletins.Donnees(numeroBulletin) : nullptr;
    const uint32_t numeroMaquette =
        classes.ArticleExiste(classe) ? classes.Donnees(classe).NumeroMaquetteReleve : 0;
    const TypeMaquetteReleve* maquette =
        maquettes.ArticleExiste(numeroMaquette) ? &maquettes.Donnees(numeroMaquette) : nullptr;
    const bool matiere = leService.GenreService == GS_Matiere;
    const std::vector<uint32_t> sousServices =
        matiere ? sousServicesNotes(AService) : std::vector<uint32_t>{};
    const bool parSousServiceReleve = maquette && maquette->AfficherAppreciationParSousService;
    // A top service is its own parent; the subject line's switches decide for its sub-lines.
    const uint32_t pere = services.GetServicePere(AService);
    const bool sansPere = pere == 0 || pere == AService;
    // A sub-line reads the father's row here, since the choice between one appraisal per subject
    // and one per sub-service is stored on the subject.
    const TypeService& ligneMatiere = matiere || sansPere ? leService : services.Donnees(pere);
    const bool parSousServiceBulletin =
        ligneMatiere.AfficherSousMatiere && ligneMatiere.AppreciationParSousService;
    // A teacher of the service, or of the pupil's team with the right over others' appraisals.
    bool editable = peutSaisir(AService, AEleve);
    // On a transcript, the appraisal is entered either on the subject or on its sub-services. With
    // two active sub-services and the per-sub-service template, the subject line is locked and
    // both sub-lines are open; without that template it is the reverse.
    if (AReleve)
      editable = editable && (matiere ? !(parSousServiceReleve && !sousServices.empty())
                                      : parSousServiceReleve);
    else
      editable = editable && ((matiere && sansPere) || (!matiere && parSousServiceBulletin));

    TGardeLignesCourantes gardeService(services, classes);
    services.Courant().Acceder(AService);
    if (classes.ArticleExiste(classe)) classes.Courant().Acceder(classe);
    // The last argument asks for the pupil's rank in the reader's index, the same request as
    // KRangDansLIndex.
    const TNoeudXml noeud = N::CreerNoeudArticle(*xml.FEleve, AParent, "Eleve", AEleve, -1, {}, -2);
    auto classeEtService = [&] {
      N::CreerNoeudArticle(*xml.FClasse, noeud, "Classe", classe);
      N::CreerCardinal(
          noeud, "GenreNotation",
          static_cast<uint32_t>(classes.ArticleExiste(classe) ? classes.GenreNotation(classe)
                                                              : TypeGenreNotation{}));
    };
    // The two pages hold the same nodes in a different order: service first on a transcript, class
    // first on a report card.
    if (AReleve) {
      N::CreerNoeudArticle(utilitaireService, noeud, "Service", AService);
      classeEtService();
    } else {
      classeEtService();
      N::CreerNoeudArticle(utilitaireService, noeud, "Service", AService);
    }
    if (!matiere && xml.FMatiere) {
      const uint32_t sujet = services.GetMatiere(AService);
      if (TableDeBase<TXiMatiere>(base).ArticleExiste(sujet))
        N::CreerNoeudArticle(*xml.FMatiere, noeud, "SousMatiere", sujet);
    }
    N::CreerString(noeud, "NombreDevoirs", TexteNombreDevoirs(base, AService, true));
    TypeNote hyper = 0, moyenne = KNoteSansValeur, brute = 0;
    // The final 0 stands for no limit: the teacher's page counts grades that a pupil's transcript
    // may still hold back.
    CalculerMoyennesServiceDuContexte(base, AService, 0, classe, hyper, moyenne, brute, 0);
    creerNote(noeud, "MoyenneEleve", moyenne);
    if (AReleve) {
      if (maquette && maquette->AfficherAppreciations)
        AjouterAppreciation(noeud, 0, classe, AEleve, AService);
    } else if (bulletin) {
      // Bounded twice, by the three slots that have a letter and by the number the template really
      // has.
      for (uint32_t rang = 1; rang <= 3 && rang <= bulletin->Appreciations.size(); ++rang)
        if (bulletin->Appreciations[rang - 1].Affiche)
          AjouterAppreciation(noeud, rang, classe, AEleve, AService);
      if (bulletin->AfficherECTS)
        AjouterECTSEleve(noeud, AService, periode, AEleve,
                         EstLigneMatiere(leService) && enseigne(AService));
    }
    N::CreerBoolean(noeud, "Editable", editable);
    N::CreerBoolean(noeud, "Cloture",
                    relation != 0 && relationsClasse.Donnees(relation).AppCloturee);
    // The line is complete at this point; what follows only concerns a subject's sub-lines. They
    // are written under the same parent, right after their subject, not inside its node.
    if (ASousLigne || !matiere) return;
    const bool sousLignes =
        AReleve ? parSousServiceReleve
                : leService.AfficherSousMatiere && leService.AppreciationParSousService;
    if (sousLignes)
      for (const uint32_t sousService : sousServices) ligne(noeud, AEleve, sousService, true);
  };

  const TNoeudXml& reponse = AParametres.FNoeud;
  // A class's page lists its own service; a group's, each class service of the group's.
  const std::vector<uint32_t> servicesDeClasse = genreRessource == KRessourceClasse
                                                     ? std::vector<uint32_t>{service}
                                                     : ServicesDeClasse(services, service);
  for (const uint32_t part : servicesDeClasse) {
    for (const uint32_t eleve :
         servicesNotation
             ->ListerElevesDuService(part, calcul.DateDebutNotation, calcul.DateFinNotation)
             .Items()) {
      if (!eleves.ArticleExiste(eleve)) continue;
      // Needed before the line is built: the counts and averages in it are those of the current
      // pupil.
      eleves.Courant().Acceder(eleve);
      ligne(reponse, eleve, part, false);
    }
  }

  // The service's class figures, over every pupil, without limit.
  services.Courant().Acceder(service);
  // The loop worked on other services and classes, so the page's own ones are made current again
  // before the class figures.
  if (classes.ArticleExiste(donnees.NumeroClasse)) classes.Courant().Acceder(donnees.NumeroClasse);
  TypeNote hyper = 0, brute = 0, moyenneClasse = KNoteSansValeur;
  int32_t rang = 0;
  // Pupil 0 because no rank is wanted; the value received in rang is not used.
  CalculerMoyennesClasseService(base, service, 0, true, nullptr, rang, hyper, moyenneClasse, brute,
                                0);
  creerNote(reponse, "MoyenneClasse", moyenneClasse);
  TypeNote bruteBasse = 0, bruteHaute = 0, hyperHaute = 0, hyperBasse = 0;
  TypeNote haute = KNoteSansValeur, basse = KNoteSansValeur;
  CalculerExtremesService(base, donnees.NumeroClasse, bruteBasse, bruteHaute, true, true,
                          hyperHaute, hyperBasse, haute, basse, 0);
  creerNote(reponse, "MoyenneInf", basse);
  creerNote(reponse, "MoyenneSup", haute);
  if (AReleve) {
    // A transcript has a single appraisal column, so one title without rank suffices, and neither
    // the class's appraisal nor the credits follow.
    N::CreerNoeud(reponse, "IntituleAppreciation").SetAttribut("L", KIntituleAppreciationReleve);
    return;
  }

  // The report-card templates of the resource: the class's, or those of the group's classes.
  std::vector<uint32_t> modeles;
  // Each template is kept once. Three classes sharing a template count as one, which lets the size
  // of the list tell further down whether the titles are common to the whole group.
  auto ajouterModele = [&](uint32_t AClasse) {
    const uint32_t modele = relationsClasse.GetBulletin(AClasse, periode);
    if (bulletins.ArticleExiste(modele) &&
        std::find(modeles.begin(), modeles.end(), modele) == modeles.end())
      modeles.push_back(modele);
  };
  if (genreRessource == KRessourceClasse) {
    ajouterModele(ressource != 0 ? ressource : donnees.NumeroClasse);
  } else {
    for (const uint32_t part : servicesDeClasse) ajouterModele(services.Donnees(part).NumeroClasse);
  }
  // A slot's title is its template's when only one template is given.
  for (uint32_t creneau = 0; creneau < std::size(KLettresAppreciations); ++creneau) {
    // A slot appears as soon as one template shows it, even if another class of the group does not
    // use it.
    bool affiche = false;
    for (const uint32_t modele : modeles)
      affiche = affiche || (creneau < bulletins.Donnees(modele).Appreciations.size() &&
                            bulletins.Donnees(modele).Appreciations[creneau].Affiche);
    if (!affiche) continue;
    // With several templates the titles may differ, so only the letter is sent. With one, the slot
    // index is valid here because affiche has just been found true in that same template.
    const std::string titre =
        modeles.size() == 1
            ? bulletins.Donnees(modeles.front()).Appreciations[creneau].IntituleBulletin
            : std::string();
    N::CreerNoeud(reponse, "IntituleAppreciation", creneau + 1)
        .SetAttribut("L", std::string(KLettresAppreciations[creneau]) + " " + titre);
  }
  // The appraisal on the whole class makes sense only for one class; a group's page does not have
  // it.
  if (genreRessource == KRessourceClasse) {
    const uint32_t classe = ressource != 0 ? ressource : donnees.NumeroClasse;
    const uint32_t relation = relationsClasse.ChercherParClasseEtPeriode(classe, periode);
    const TNoeudXml noeud = N::CreerNoeud(reponse, "AppreciationClasse");
    N::CreerString(noeud, "Titre", KTitreAppreciationClasse);
    auto& appreciations = TableDeBase<TXiAppreciation>(base);
    const uint32_t appreciation =
        appreciations.ChercherAppreciation(0, classe, service, periode, KRangAppreciationClasse);
    N::CreerString(noeud, "Appreciation",
                   appreciation != 0 ? appreciations.Donnees(appreciation).Intitule : "");
    // Teaching the service is enough; otherwise the right is checked for the class as a whole, not
    // for a pupil as in peutSaisir.
    N::CreerBoolean(
        noeud, "Editable",
        enseigne(service) || (autorisations && autorisations->ProfPeutSaisirAppreciationService(
                                                   utilisateur, service, classe)));
    N::CreerBoolean(noeud, "Cloture",
                    relation != 0 && relationsClasse.Donnees(relation).AppCloturee);
  }
  bool avecECTS = false;
  for (const uint32_t modele : modeles)
    avecECTS = avecECTS || bulletins.EstBulletinAvecECTS(modele);
  N::CreerBoolean(reponse, "AvecECTS", avecECTS);
  const int32_t credits =
      TableDeBase<TXiRelationPeriodeNotationService>(base).GetNombreECTS(periode, service);
  // Automatic calculation shares out the credits of a service over its parts, so it is offered
  // only to a teacher of the service, when it has sub-services and a positive number of credits.
  const bool calculAuto =
      enseigne(service) && !ListerSousServices(base, service).empty() && credits > 0;
  N::CreerBoolean(reponse, "AvecCalculAutoECTS", calculAuto);
  if (calculAuto) AjouterECTSService(reponse, service, periode);
}

// Writes the credits the service is worth in the period, and nothing when there are none. The
// decimal point is forced because the client reads the value as a number, whatever the display
// language.
void TUtilitaireHttpBulletinEtReleve::AjouterECTSService(const TNoeudXml& ANoeud, uint32_t AService,
                                                         uint32_t APeriode) const {
  const int32_t credits =
      TableDeBase<TXiRelationPeriodeNotationService>(BaseXi()).GetNombreECTS(APeriode, AService);
  if (credits > 0)
    N::CreerVariable(ANoeud, "nbECTSService", TypeHttpVariable::TypeHttpDouble,
                     TXiRelationPeriodeNotationService::TexteECTS(credits, "."));
}

// Without the rights' query object the entry is refused, not allowed.
bool TUtilitaireHttpBulletinEtReleve::PeutSaisirAppreciationGenerale(uint32_t AUtilisateur,
                                                                     uint32_t AClasse) const {
  auto* autorisations = BaseXi().Requetes<TRequetesAutorisation>();
  return autorisations && autorisations->ProfPeutSaisirAppreciationGenerale(AUtilisateur, AClasse);
}

// Gives the service's credits, the right to edit, then those obtained by the pupil. The caller
// decides AEditable; no right is checked here.
void TUtilitaireHttpBulletinEtReleve::AjouterECTSEleve(const TNoeudXml& ANoeud, uint32_t AService,
                                                       uint32_t APeriode, uint32_t AEleve,
                                                       bool AEditable) const {
  TBaseXiMrv& base = BaseXi();
  AjouterECTSService(ANoeud, AService, APeriode);
  N::CreerBoolean(ANoeud, "ECTSEditable", AEditable);
  auto& servicesPeriode = TableDeBase<TXiRelationPeriodeNotationService>(base);
  const uint32_t relation = servicesPeriode.ChercherRelation(APeriode, AService);
  auto& ects = TableDeBase<TXiECTSEleve>(base);
  // A pupil's credits hang on the service's row for the period, not on the service itself. Without
  // that row there is nothing to look up, and without credits the "ECTS" node is absent, which
  // differs from a pupil credited with 0.
  const uint32_t credits = relation != 0 ? ects.ChercherECTS(AEleve, relation) : 0;
  if (credits != 0)
    N::CreerVariable(
        ANoeud, "ECTS", TypeHttpVariable::TypeHttpDouble,
        TXiRelationPeriodeNotationService::TexteECTS(ects.Donnees(credits).NbECTS, "."));
}

}  // namespace calvane
