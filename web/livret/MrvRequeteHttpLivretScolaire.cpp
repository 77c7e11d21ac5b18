/*
 * Answers a booklet request with one of three JSON views: a pupil's whole booklet, a discipline's
 * appraisals or its competences. Traiter reads the request into a TDemande, checks what pupils and
 * guardians may see, sets the marking context, then hands the demand and the reply to one Ajouter
 * method. The pupil view picks its layout by whether the course of study has booklet teachings,
 * then adds the footer; the two discipline views share their line, title and class result
 * builders. Period indices link it all: 0 to 2 for terms, 3 and 4 for semesters,
 * kIndiceAnneeLivret for the year.
 */
#include "web/livret/MrvRequeteHttpLivretScolaire.h"

#include <algorithm>
#include <boost/json.hpp>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/texte/Chaine.h"
#include "foundation/texte/Format.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/FormatDate.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/matieres/TableMrv_SurMatiere.h"
#include "schooldata/moyennes/ContexteNotation.h"
#include "schooldata/moyennes/MoyennesGenerales.h"
#include "schooldata/moyennes/RequetesVisuCalculMoyenne.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/notation/Requetes_LivretScolaire.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/notation/TableMrv_AvisChefDEtablissement.h"
#include "schooldata/notation/TableMrv_CorrespondanceLivretScolaire.h"
#include "schooldata/notation/TableMrv_InfosLivretScolaireEleve.h"
#include "schooldata/notation/TableMrv_ItemLivretScolaire.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/profils/Requetes_Autorisation.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_ServiceNotation.h"
#include "schooldata/visu/Type_EvaluationsLivretScolaire.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireLibelle.h"
#include "web/livret/TableAffCvlAppreciationLivretScolaire.h"
#include "web/livret/TableAffCvlCompetenceLivretScolaire.h"
#include "web/livret/TableAffCvlLivretFiliere.h"
#include "web/livret/TableAffCvlLivretSansFiliere.h"
#include "web/notation/PublicationLivretScolaire.h"
#include "web/utilitaires/LectureParametresHttp.h"

namespace calvane {

namespace {

using J = TJSONUtilitaire;

constexpr const char* KSansCompetence =
    "Le livret scolaire de cette filière ne comporte aucune compétence.";
// Indexed by booklet period: the terms at 0 to 2, the semesters at 3 and 4, then the year. The
// entry at 6 serves ObjetPeriode for an index past the others.
constexpr const char* KLibellesPeriodes[] = {"Trim1", "Trim2", "Trim3", "Sem1",
                                             "Sem2",  "Année", "Util."};

// The integer child ANom: ADefaut when absent, -1 when it is no decimal number of at most nine
// digits.
int64_t EntierDuFils(const TNoeudXml& ANoeud, std::string_view ANom, int64_t ADefaut) {
  const TNoeudXml fils = TXmlNoeudsReponse::Fils(ANoeud, ANom);
  if (!fils) return ADefaut;
  const std::string texte = fils.Texte();
  // Nine digits at most keep the value at 999999999 or less, so stoll cannot overflow or throw. A
  // sign or a blank is refused as well: "-1" and " 2" both give -1, and so does an element that is
  // present but empty, unlike an absent one.
  if (texte.empty() || texte.size() > 9 ||
      texte.find_first_not_of("0123456789") != std::string::npos)
    return -1;
  return std::stoll(texte);
}

// The presets whose booklet follows each official text.
bool EstFiliereBO2014(TypeOrigineCreationFiliere AOrigine) {
  // A preset that is not listed gives false, so a new one gets no 2014 mention in
  // LibelleEnseignement until it is added here.
  switch (AOrigine) {
    case OCF_Pre_Lycee_1ereS:
    case OCF_Pre_Lycee_1ereL:
    case OCF_Pre_Lycee_1ereES:
    case OCF_Pre_Lycee_1ereSTI2D:
    case OCF_Pre_Lycee_1ereSTL:
    case OCF_Pre_Lycee_1ereSTD2A:
    case OCF_Pre_Lycee_TerS:
    case OCF_Pre_Lycee_TerL:
    case OCF_Pre_Lycee_TerES:
    case OCF_Pre_Lycee_TerSTI2D:
    case OCF_Pre_Lycee_TerSTL:
    case OCF_Pre_Lycee_TerST2DA:
      return true;
    default:
      return false;
  }
}

// Counts the lines a rhythm takes, the year's included: three terms and the year give 4, two
// semesters and the year give 3. Another rhythm gives 0, which the callers take as no count to
// send or no line to build.
int32_t LignesParGenre(TypeGenreNotation AGenre) {
  switch (AGenre) {
    case Trimestrielle:
      return 4;
    case Semestrielle:
      return 3;
    case Annuelle:
      return 1;
    default:
      return 0;
  }
}

}  // namespace

int32_t TRequeteHttpLivretScolaire::IndicePeriodeDeLigneMoyenne(TypeGenreNotation AGenre,
                                                                int32_t ALigne,
                                                                int32_t ANombreLignes) {
  switch (AGenre) {
    case Trimestrielle:
      return ALigne < ANombreLignes && ALigne <= 3 ? ALigne - 1 : kIndiceAnneeLivret;
    case Semestrielle:
      return ALigne < ANombreLignes && ALigne <= 2 ? ALigne + 2 : kIndiceAnneeLivret;
    case Annuelle:
      return kIndiceAnneeLivret;
    default:
      // The index after the year's in KLibellesPeriodes, for a rhythm that has no lines of its
      // own.
      return 6;
  }
}

// The order matters: the space is read first, since it decides how the class is read and which
// views are open, then comes the access check, and after it the marking context and the reply. A
// refused request or an unknown view returns with the reply untouched.
void TRequeteHttpLivretScolaire::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = BaseXi();
  const TXmlDonnee& xml = XmlDonnee();
  const TNoeudXml& parametres = AParametres.FNoeudParametres;
  TDemande demande;
  demande.Espace = AParametres.GenreEspace();
  const bool professeur = demande.Espace == Espace_Professeur;
  // An absent number means 0, the pupil's booklet; a malformed one gives -1, which matches no
  // view.
  const int64_t vue = EntierDuFils(parametres, "GenreAffichage", 0);
  demande.Eleve = NumeroDuFilsParametresHttp(xml.FEleve, parametres, "Eleve");
  int64_t genre = -1;
  if (professeur) {
    // The same element may name a class or a group. This first reading also gives its kind, and
    // for a group the number is then read again through the group utility.
    demande.Classe = NumeroDuFilsParametresHttp(xml.FClasse, parametres, "Classe", &genre);
    // Any kind but 2, the initial -1 included, is taken as a class, so a teacher's GenreClasse is
    // 1 or 2 and nothing else.
    demande.GenreClasse = genre == 2 ? 2 : 1;
    if (demande.GenreClasse == 2)
      demande.Classe = NumeroDuFilsParametresHttp(xml.FGroupe, parametres, "Classe");
    demande.AvecDonneesClasse = BooleenDuFilsParametresHttp(parametres, "AvecDonneesClasse");
    // The right to edit a service is judged on this number, and a 0 refuses it.
    demande.Professeur = AParametres.FParametresSession.FNumeroUtilisateur;
  } else {
    demande.Classe = NumeroDuFilsParametresHttp(xml.FClasse, parametres, "Classe");
  }
  auto& services = TableDeBase<TXiService>(base);
  TXmlUtilitaireXi utilitaireService(services, nullptr);
  utilitaireService.SetXmlDonnee(&xml);
  demande.Service = NumeroDuFilsParametresHttp(&utilitaireService, parametres, "Service");
  // Outside the teachers' space view 0 is the only one open, and the pupil and class must pass
  // EleveAccessible.
  if (!professeur && (vue != 0 || !EleveAccessible(demande, AParametres))) return;

  const uint32_t annee =
      TableDeBase<TXiPeriodeNotation>(base).GetPeriodePredefinie(PeriodeContinue);
  const bool groupe = demande.GenreClasse == 2;
  // The booklet's context is its own: the next request finds the one it had before.
  TGardeContexteNotation gardeContexte;
  // This has to follow the guard above, which gives back the context found before the change. The
  // group and class arguments exclude each other: the one that does not apply is passed as 0.
  PreparerContexteNotation(base, AParametres.FParametresSession.FNumeroUtilisateur, annee,
                           groupe ? demande.Classe : 0, groupe ? 0 : demande.Classe, ParPeriode);
  boost::json::object& reponse = AParametres.FJSONReponse;
  if (vue == 0) {
    AjouterLivretEleve(demande, reponse);
    return;
  }
  if (vue != 1 && vue != 2) return;
  const TNoeudXml discipline = TXmlNoeudsReponse::Fils(parametres, "Discipline");
  // Without this element the demand keeps its default discipline and the service read from the
  // request's root.
  if (discipline) {
    auto& metaMatieres = TableDeBase<TXiMetaMatiere>(base);
    TXmlUtilitaireXi utilitaireMeta(metaMatieres, nullptr);
    utilitaireMeta.SetXmlDonnee(&xml);
    TNoeudXml racine = parametres;
    demande.MetaMatiere = NumeroDuFilsParametresHttp(&utilitaireMeta, racine, "Discipline");
    // The range is checked before the cast. An absent type gives 0; a malformed one, read as -1,
    // and one beyond EnsAutres both fall back to EnsCommun.
    const int64_t type = EntierDuFils(discipline, "TypeEnseignement", 0);
    demande.GenreEnseignement =
        type >= 0 && type <= EnsAutres ? static_cast<TypeGenreEnseignement>(type) : EnsCommun;
    // The service named inside the discipline replaces the one read at the root, whatever it
    // resolves to.
    demande.Service = NumeroDuFilsParametresHttp(&utilitaireService, discipline, "Service");
  }
  if (vue == 1)
    AjouterAppreciationsDiscipline(demande, reponse);
  else
    AjouterCompetencesDiscipline(demande, reponse);
}

// Lets a pupil see his own booklet and a guardian those of the pupils his links open to him. In
// both cases the requested class must also be one of the pupil's. Another space is refused, and so
// is a base without the links table or the pupil queries.
bool TRequeteHttpLivretScolaire::EleveAccessible(
    const TDemande& ADemande, const TParametresHttpConsultation& AParametres) const {
  TBaseXiMrv& base = BaseXi();
  const uint32_t utilisateur = AParametres.FParametresSession.FNumeroUtilisateur;
  // 0 stands for no pupil, so it is turned away before it is compared with a user's number.
  if (ADemande.Eleve == 0) return false;
  if (ADemande.Espace == Espace_Eleve) {
    if (ADemande.Eleve != utilisateur) return false;
  } else if (ADemande.Espace == Espace_Parent) {
    // The pupils the guardian's links open the parents' space to.
    auto* relations = TableDeBaseSiPresente<TXiRelationEleveResponsable>(base);
    if (!relations) return false;
    const std::vector<uint32_t> eleves = relations->ElevesAvecAccesEspaceParents(utilisateur);
    if (std::find(eleves.begin(), eleves.end(), ADemande.Eleve) == eleves.end()) return false;
  } else {
    return false;
  }
  TRequetesEleve* requetes = base.RequetesEleve();
  // The class is tested as well as the pupil, because the publication check and the figures both
  // go by it. The test is made against a set, so a pupil with several classes over the year may
  // ask for each of them.
  return requetes && requetes->ClassesDEleveSurAnnee(ADemande.Eleve).Contains(ADemande.Classe);
}

// Builds the heading from the course's short label and adds the Official Bulletin reference that
// goes with it. A number that matches no course gets the standard wording, and APartiel changes
// the first words only.
std::string TRequeteHttpLivretScolaire::LibelleEnseignement(uint32_t AFiliere,
                                                            bool APartiel) const {
  auto& filieres = TableDeBase<TXiFiliere>(BaseXi());
  if (!filieres.ArticleExiste(AFiliere))
    return APartiel ? "Livret scolaire partiel standard (sans filière)"
                    : "Livret scolaire standard (sans filière)";
  const TypeFiliere& filiere = filieres.Donnees(AFiliere);
  std::string texte = Formater(
      "%s %s", {APartiel ? std::string("Livret scolaire partiel") : std::string("Livret scolaire"),
                filiere.LibelleCourt});
  // The 2014 presets are tested first. The STMG courses are known by their exact short label and
  // not by a preset, so a course whose label is changed loses the mention.
  if (EstFiliereBO2014(filiere.OrigineCreation))
    texte += "   (Bulletin Officiel n°15 du 10 Avril 2014)";
  else if (filiere.OrigineCreation == OCF_Pre_Lycee_1ereST2S ||
           filiere.OrigineCreation == OCF_Pre_Lycee_TerST2S ||
           filiere.LibelleCourt == "1ère STMG" || filiere.LibelleCourt == "Terminale STMG")
    texte += "   (Bulletin Officiel n°3 du 15 Janvier 2013)";
  return texte;
}

// Describes a period by its booklet index, which picks the official period and the fallback label
// and is also written as the kind of the JSON object.
boost::json::object TRequeteHttpLivretScolaire::ObjetPeriode(int32_t AIndice) const {
  auto& periodes = TableDeBase<TXiPeriodeNotation>(BaseXi());
  const TXmlUtilitaireLibelle<TXiPeriodeNotation, &TypePeriodeNotation::Libelle> utilitaire(
      periodes, XmlDonnee());
  // The index is cast to an official period only when it is below kNombrePeriodesLivret; past it,
  // the period is 0.
  const uint32_t periode =
      AIndice < kNombrePeriodesLivret
          ? periodes.GetPeriodePredefinie(static_cast<TypePeriodeNotationOfficielle>(AIndice))
          : 0;
  // Clamped so that an index beyond the labels reads the last one, at 6.
  const char* libelle = KLibellesPeriodes[std::min(AIndice, 6)];
  // With no period in the base, the object still carries the index and the label, so the line
  // keeps its heading.
  if (periode == 0) return J::CreerObjet(AIndice, libelle, -1);
  return utilitaire.ArticleToJSON(periode, libelle, AIndice, -1, true);
}

// Writes a mark through the averages query object, which the JSON helper is built on. When the
// base has no such object the key is simply left out.
void TRequeteHttpLivretScolaire::EcrireNote(boost::json::object& AObjet, const char* ANom,
                                            TypeNote ANote) const {
  if (const auto* visu = BaseXi().Requetes<TRequetesVisuCalculMoyenne>())
    TJSONUtilitaireProduit(*visu).SetNote(&AObjet, ANom, ANote);
}

// Returns an empty array and not a null when there is no query object or no mark, so callers
// assign the result without a test.
boost::json::array TRequeteHttpLivretScolaire::TableauMoyennes(
    const TypeTableauDeNotes& ATable) const {
  boost::json::array moyennes;
  // Marks are read from 1, and the loop stops at the smaller of the announced count and the stored
  // size: 30 announced over 25 stored give 25 entries.
  if (const auto* visu = BaseXi().Requetes<TRequetesVisuCalculMoyenne>())
    for (int i = 1;
         i <= ATable.NombreTotalNotes && i <= static_cast<int>(ATable.FTableNotes.size()); ++i)
      TJSONUtilitaireProduit(*visu).AddNote(&moyennes, ATable.Note(i));
  return moyennes;
}

// Writes the class's side of a line: its average, the table of averages and the spread over three
// bands.
void TRequeteHttpLivretScolaire::EcrireFiguresClasse(boost::json::object& AObjet,
                                                     const TypeInfosRessource& AInfos) const {
  EcrireNote(AObjet, "moyClasse", AInfos.FMoyenne);
  AObjet["tabMoyennes"] = TableauMoyennes(AInfos.FTabMoyennes);
  // A band with nobody in it has no key, so whoever reads the reply must take an absent key as 0.
  if (AInfos.FINF8 > 0) AObjet["inf8"] = AInfos.FINF8;
  if (AInfos.FDE8A12 > 0) AObjet["de8a12"] = AInfos.FDE8A12;
  if (AInfos.FSUPA12 > 0) AObjet["sup12"] = AInfos.FSUPA12;
}

// The teaching kind goes along with the level because the label and the abbreviation are looked up
// by both.
boost::json::object TRequeteHttpLivretScolaire::ObjetEvaluation(TypeGenreEnseignement AGenre,
                                                                int32_t ANiveau) {
  boost::json::object evaluation;
  evaluation["G"] = ANiveau;
  evaluation["L"] = TUtilitaireEvaluations::LibelleDEvaluation(AGenre, ANiveau);
  evaluation["abbreviation"] = TUtilitaireEvaluations::AbreviationDEvaluation(AGenre, ANiveau);
  return evaluation;
}

// Gives the text unchanged outside the teachers' space, and to a teacher who may see this
// service's appraisals in this class. Another teacher gets what AppreciationMasquee makes of it.
// The space is tested first, so the teacher's rights are looked up for teachers alone.
std::string TRequeteHttpLivretScolaire::AppreciationLisible(const TDemande& ADemande,
                                                            uint32_t AService,
                                                            const std::string& ATexte) const {
  if (ADemande.Espace != Espace_Professeur ||
      AppreciationVisibleLivret(BaseXi(), ADemande.Professeur, AService, ADemande.Classe))
    return ATexte;
  return AppreciationMasquee(ATexte);
}

// Builds the pupil view in three steps: the publication check, one of the two layouts, then the
// footer that both layouts share.
void TRequeteHttpLivretScolaire::AjouterLivretEleve(const TDemande& ADemande,
                                                    boost::json::object& AReponse) {
  TBaseXiMrv& base = BaseXi();
  // Teachers skip this check. For the others, a message takes the place of the whole booklet: the
  // return comes before any other key is written.
  if (ADemande.Espace != Espace_Professeur) {
    std::string message = MessagePublicationLivretScolaire(base, ADemande.Classe, Maintenant());
    if (!message.empty()) {
      AReponse["message"] = std::move(message);
      return;
    }
  }
  const uint32_t filiere = TableDeBase<TXiEleve>(base).NumeroFiliere(ADemande.Eleve);
  // A course that has no booklet teachings is handled as if the pupil had no course, so the layout
  // depends on the teachings and not on the course alone.
  const bool avecEnseignements = filiere != 0 && !TableDeBase<TXiEnseignementLivretScolaire>(base)
                                                      .ListerEnseignementsDeFiliere(filiere)
                                                      .empty();
  AReponse["avecFiliere"] = avecEnseignements;
  bool partiel = false;
  if (ADemande.Espace == Espace_Professeur) {
    auto& principaux = TableDeBase<TXiRelationClassePP>(base);
    auto* autorisations = base.Requetes<TRequetesAutorisation>();
    // The booklet is partial for a teacher who is not a form teacher of the class and has no
    // access to other teachers' services. A base without authorisations counts as no access. Both
    // layouts use the flag for the heading only.
    partiel = !principaux.EstProfesseurPrincipal(ADemande.Professeur, ADemande.Classe) &&
              !(autorisations && autorisations->ProfAccesServiceAutreProfs(
                                     ADemande.Professeur, GenreApplicationCourant()));
  }
  if (avecEnseignements) {
    AjouterLivretAvecFiliere(ADemande, filiere, partiel, AReponse);
  } else {
    AjouterLivretSansFiliere(ADemande, partiel, AReponse);
  }
  AjouterPiedDePage(ADemande, avecEnseignements, AReponse);
}

// Walks the display table line by line and fills two arrays in step, the pupil's and, on request,
// the class's, whose entries pair up by the same G. The table tells which row, service, period and
// item a line holds; this method turns that into keys and adds what the teacher may edit.
void TRequeteHttpLivretScolaire::AjouterLivretAvecFiliere(const TDemande& ADemande,
                                                          uint32_t AFiliere, bool APartiel,
                                                          boost::json::object& AReponse) {
  TBaseXiMrv& base = BaseXi();
  const TXmlDonnee& xml = XmlDonnee();
  auto& classes = TableDeBase<TXiClasse>(base);
  auto& services = TableDeBase<TXiService>(base);
  auto& metaMatieres = TableDeBase<TXiMetaMatiere>(base);
  auto& items = TableDeBase<TXiItemLivretScolaire>(base);
  auto& annuelles = TableDeBase<TXiAppreciationAnnuelle>(base);
  auto* livret = base.Requetes<TRequetesLivretScolaire>();
  auto* autorisations = base.Requetes<TRequetesAutorisation>();
  auto& principaux = TableDeBase<TXiRelationClassePP>(base);
  const TypeGenreNotation rythme = classes.GenreNotation(ADemande.Classe);
  const bool avecClasse = ADemande.AvecDonneesClasse;
  const bool professeur = ADemande.Espace == Espace_Professeur;
  const bool principal = ADemande.Professeur != 0 &&
                         principaux.EstProfesseurPrincipal(ADemande.Professeur, ADemande.Classe);
  // The level is part of the search for a workshop's yearly appraisal further down; an unknown
  // class gives 0.
  const uint32_t niveau =
      classes.ArticleExiste(ADemande.Classe) ? classes.Donnees(ADemande.Classe).NumeroNiveau : 0;
  // A teacher may edit a service he teaches or one his authorisations open to him in this class.
  // It is the rule of EstLigneEditable, with the requested class taken as it is and no lookup of a
  // pupil's class.
  const auto peutModifier = [&](uint32_t AService) {
    if (ADemande.Professeur == 0 || AService == 0) return false;
    return services.EstProfesseurDuService(AService, ADemande.Professeur) ||
           (autorisations && autorisations->ProfPeutSaisirAppreciationService(
                                 ADemande.Professeur, AService, ADemande.Classe));
  };

  // The rows: a title per teaching kind met, then the kind's disciplines by rank.
  TXiAffichageLivretFiliere table(base);
  table.RemplirSansCache(ADemande.Classe, ADemande.Eleve, avecClasse, true, ADemande.Professeur);

  const TGestionnaireDicoDestitres dico(base);
  TXmlUtilitaireXi utilitaireService(services, nullptr);
  utilitaireService.SetXmlDonnee(&xml);
  TXmlUtilitaireLibelle<TXiMetaMatiere, &TypeMetaMatiere::Libelle> utilitaireMeta(metaMatieres,
                                                                                  xml);
  TXmlUtilitaireLibelle<TXiItemLivretScolaire, &TypeItemLivretScolaire::Libelle> utilitaireItem(
      items, xml);
  boost::json::object classe;
  boost::json::array lignesClasse;
  if (avecClasse) {
    classe = xml.FClasse->ArticleToJSON(ADemande.Classe, {}, -1, -1, true);
    // A rhythm without fixed lines gives 0 here, and the key is then left out.
    if (const int32_t nombre = LignesParGenre(rythme)) classe["nombrePeriodes"] = nombre;
  }
  boost::json::object eleve = xml.FEleve->ArticleToJSON(ADemande.Eleve, {}, -1, -1, true);
  eleve["libelleEnseignement"] = LibelleEnseignement(AFiliere, APartiel);
  boost::json::array lignesEleve;

  // Whether a row's lines are shown, decided once per row.
  std::vector<int8_t> gardes(static_cast<size_t>(table.NombreArticles()), -1);
  // The memo holds -1 for undecided, 0 for dropped and 1 for kept. A row spans several lines and
  // the test runs queries, so the answer found at its first line serves for the others.
  const auto garderArticle = [&](uint32_t AArticle) {
    // Rows are numbered from 1, hence the shift. The reference lets the answer be stored back into
    // the vector.
    int8_t& garde = gardes[AArticle - 1];
    if (garde >= 0) return garde == 1;
    const TypeAffichageLivretFiliere& ligne = *table.Article(AArticle);
    // A teacher keeps every row, even an empty one; the tests below are for the other spaces.
    bool garder = professeur;
    if (!garder) {
      const bool titre = ligne.FNumeroMetaMatiere == 0;
      const bool sansObligation =
          !titre && metaMatieres.EstAtelierOuActivitesInterdisciplinaires(ligne.FNumeroMetaMatiere);
      // Asked for the whole teaching kind and not for this row, so one discipline with data is
      // enough to keep the kind's title.
      const bool contenu =
          livret && livret->EleveADonneesDansGenre(AFiliere, ligne.FGenreEnseignement,
                                                   ADemande.Eleve, ADemande.Classe);
      // A row stays in one of two ways: as a workshop with data of its own, or in a kind with
      // content, where a title needs nothing more and a discipline needs at least one service.
      garder = (sansObligation && table.ArticleAvecDonnees(AArticle)) ||
               (contenu && (titre || table.NombreServices(AArticle) > 0));
    }
    garde = garder ? 1 : 0;
    return garder;
  };

  for (int32_t numero = 1; numero <= table.NombreDeLignes(); ++numero) {
    // Declared inside the loop so that nothing from the line before remains in a field InfosLigne
    // leaves alone.
    TInfosLigneLivretFiliere infos;
    table.InfosLigne(numero, infos);
    // Outside the teacher's space a line without content is left out; the numbering keeps
    // its gap.
    if (infos.Article == 0 || !garderArticle(infos.Article)) continue;
    const TypeAffichageLivretFiliere& ligne = *table.Article(infos.Article);
    const bool titre = ligne.FNumeroMetaMatiere == 0;
    boost::json::object objet;
    objet["G"] = numero;
    boost::json::object objetClasse;
    objetClasse["G"] = numero;
    // A row without a meta-subject is the title of a teaching kind. It has a number and a label
    // only, and the class's array gets an entry with the bare number to stay aligned with the
    // pupil's.
    if (titre) {
      objet["L"] = dico.GetTitreDeFiliereEtGenreEnseignement(AFiliere, ligne.FGenreEnseignement);
      objet["titreEnseignement"] = true;
      lignesEleve.push_back(std::move(objet));
      if (avecClasse) lignesClasse.push_back(std::move(objetClasse));
      continue;
    }
    const bool sansObligation =
        metaMatieres.EstAtelierOuActivitesInterdisciplinaires(ligne.FNumeroMetaMatiere);
    const std::vector<uint32_t>& servicesLigne = ligne.FListeInfosEleveClasse->Services();
    const auto nombreServices = static_cast<int32_t>(servicesLigne.size());
    // place counts the lines of the row from 1, while v ranks the service in the row from 0. The
    // max calls further down bring a negative v back to 0.
    const int32_t place = infos.Place;
    const int32_t v = infos.RangService;
    const uint32_t service = infos.Service;
    // A service takes at least one line, and no service takes none.
    const int32_t lignesService =
        service != 0 ? std::max<int32_t>(1, table.GetNombreDeLigneParTypeNotation(service)) : 0;
    // Rounded half to even, as the booklet's layout counts.
    const auto nombreLignes = std::max<int32_t>(
        static_cast<int32_t>(std::nearbyint(static_cast<double>(infos.Hauteur) /
                                            std::max<int32_t>(1, nombreServices))),
        2);
    const std::string libelleService = service != 0 ? table.LibelleService(service) : std::string();
    if (place == 1) {
      objet["L"] = ligne.FMetaMatiere;
      objet["titreDiscipline"] = true;
    } else if (service != 0 &&
               ((v == 0 && place == 2) || (v > 0 && place - v * nombreLignes == 1))) {
      objet["L"] = libelleService;
      objet["titreService"] = true;
    } else {
      objet["L"] = "";
    }
    objet["estSansObligationDeNotation"] = sansObligation;
    objet["avecServices"] = nombreServices > 0;
    objet["derniereligne"] = infos.DerniereLigne;
    objet["metaMatiere"] =
        utilitaireMeta.ArticleToJSON(ligne.FNumeroMetaMatiere, ligne.FMetaMatiere, -1, -1, true);
    if (service != 0) {
      objet["service"] = utilitaireService.ArticleToJSON(service, libelleService, -1, -1, true);
      objetClasse["service"] = utilitaireService.ArticleToJSON(service, {}, -1, -1, true);
    }
    // The row's height shared among its services, and never less than 2. A height of 10 for 4
    // services is 2.5 and rounds to 2; a height of 7 for 2 services is 3.5 and rounds to 4. A row
    // without services is divided by 1.
    objet["nombreLignes"] = nombreLignes;
    // In a row with a single service this stays false, and derniereligne marks the end of the
    // block.
    objet["dernierDuService"] =
        nombreServices > 1 && service != 0 && infos.PlaceDansService == lignesService;
    bool editable = false;
    // Workshops are left to the form teacher. Elsewhere one service the teacher may edit opens
    // every line of the row, whichever service the line shows.
    if (sansObligation)
      editable = principal;
    else
      for (const uint32_t autre : servicesLigne)
        if (peutModifier(autre)) editable = true;
    objet["livretEditable"] = editable;
    if (service != 0 && place - std::max(0, v * nombreLignes) <= lignesService) {
      objet["periode"] = ObjetPeriode(infos.IndicePeriode);
      if (avecClasse) objetClasse["periode"] = ObjetPeriode(infos.IndicePeriode);
    }
    // The period index is used on the figures only once the table has said that the line has some.
    if (infos.Infos != nullptr && infos.AvecFigures) {
      const TypeInfosEleveLivret& figures =
          infos.Infos->FTabInfosEleve[static_cast<size_t>(infos.IndicePeriode)];
      // A rank of 0 means the pupil is not ranked, and the class's total is then left out with it.
      // The layout without teachings sends that total on its own.
      if (figures.FRangEleve != 0) {
        objet["rangEleve"] = figures.FRangEleve;
        if (avecClasse) objetClasse["rangTotal"] = figures.FEffectif;
      }
      EcrireNote(objet, "moyEleve", figures.FMoyenneEleve);
      if (avecClasse)
        EcrireFiguresClasse(objetClasse,
                            infos.Infos->FTabInfosClasse[static_cast<size_t>(infos.IndicePeriode)]);
    }
    // The table knows an item by its display rank, so it is searched again by teaching and rank to
    // get the number the JSON object needs. When the search gives 0, the level is left out along
    // with the item.
    if (infos.Item != nullptr) {
      const uint32_t numeroItem = items.ChercherItem(
          ligne.FNumeroEnseignementLS, static_cast<int32_t>(infos.Item->FRangAffichage));
      if (numeroItem != 0) {
        boost::json::object objetItem =
            utilitaireItem.ArticleToJSON(numeroItem, {}, ligne.FGenreEnseignement, -1, true);
        objetItem["evaluation"] =
            ObjetEvaluation(ligne.FGenreEnseignement, infos.Item->FEvaluation);
        objet["itemLS"] = std::move(objetItem);
      }
    }
    // A workshop's yearly appraisal does not come from a service's figures: it is searched by
    // pupil, level and meta-subject, written on the row's first line, and editable by the form
    // teacher alone.
    if (sansObligation && place == 1) {
      boost::json::object annuelle;
      const uint32_t appreciation = annuelles.ChercherAppreciationAnnuelle(
          ADemande.Eleve, niveau, ligne.FNumeroMetaMatiere, 0);
      if (appreciation != 0) annuelle["L"] = annuelles.GetLibelle(appreciation);
      annuelle["editable"] = principal;
      objet["apprAnnuelle"] = std::move(annuelle);
    } else if (service != 0 && place == std::max(v, 0) * lignesService + 1) {
      // Read from the year's slot and not from the period this line shows.
      const TypeInfosEleveLivret& annee = infos.Infos->FTabInfosEleve[kIndiceAnneeLivret];
      boost::json::object annuelle;
      // L is present only when an appraisal exists, while editable is sent either way, so that a
      // first one can be entered.
      if (annee.FNoAppreciation != 0) annuelle["L"] = annee.FAppreciation;
      annuelle["editable"] = peutModifier(service);
      objet["apprAnnuelle"] = std::move(annuelle);
    }
    lignesEleve.push_back(std::move(objet));
    if (avecClasse) lignesClasse.push_back(std::move(objetClasse));
  }
  // The arrays are moved into their objects, so no line may be added after this point.
  if (avecClasse) {
    classe["listeLivret"] = std::move(lignesClasse);
    AReponse["classe"] = std::move(classe);
  }
  eleve["listeLivret"] = std::move(lignesEleve);
  AReponse["eleve"] = std::move(eleve);
}

// Builds the layout in three stages: the subject lines, under a title for each subject group; the
// general average lines; then the assembly of the reply. As in the other layout, a class entry is
// written for each pupil entry, under the same G.
void TRequeteHttpLivretScolaire::AjouterLivretSansFiliere(const TDemande& ADemande, bool APartiel,
                                                          boost::json::object& AReponse) {
  TBaseXiMrv& base = BaseXi();
  const TXmlDonnee& xml = XmlDonnee();
  auto& classes = TableDeBase<TXiClasse>(base);
  auto& services = TableDeBase<TXiService>(base);
  const TypeGenreNotation rythme = classes.GenreNotation(ADemande.Classe);
  const bool avecClasse = ADemande.AvecDonneesClasse;
  boost::json::object classe;
  boost::json::array lignesClasse;
  if (avecClasse) {
    classe = xml.FClasse->ArticleToJSON(ADemande.Classe, {}, -1, -1, true);
    if (const int32_t nombre = LignesParGenre(rythme)) classe["nombrePeriodes"] = nombre;
  }
  boost::json::object eleve = xml.FEleve->ArticleToJSON(ADemande.Eleve, {}, -1, -1, true);
  eleve["libelleEnseignement"] = LibelleEnseignement(0, APartiel);
  boost::json::array lignesEleve;

  // The pupil's subject services of the class; families and pupils see those their booklet
  // shows.
  const std::vector<uint32_t> retenus = ServicesDuLivretSansFiliere(
      base, ADemande.Eleve, ADemande.Classe, ADemande.Espace != Espace_Professeur);
  auto& surMatieres = TableDeBase<TXiSurMatiere>(base);
  std::set<uint32_t> groupesVus;
  const auto* visu = base.Requetes<TRequetesVisuServiceNotation>();
  TXmlUtilitaireXi utilitaireService(services, nullptr);
  utilitaireService.SetXmlDonnee(&xml);
  auto& periodesLivret = TableDeBase<TXiPeriodeNotation>(base);
  // A fresh cache for the call: the services' figures and the pupil's general row.
  TXiTypeInfosCache cache;
  // One option decides whether the year has a line, for the subjects and for the general average
  // alike.
  const TOptionsLivretSansFiliere options = OptionsLivretSansFiliereDeBase(base);
  int32_t ligne = 0;
  for (uint32_t service : retenus) {
    // The set gives each group a single title. A group's services must therefore follow one
    // another in the list, because a group met again later gets no second title to stand under.
    const uint32_t surMatiere = services.Donnees(service).NumeroSurMatiere;
    // A subject group's row comes before its first service.
    if (surMatiere != 0 && groupesVus.insert(surMatiere).second) {
      ++ligne;
      boost::json::object groupe;
      groupe["G"] = ligne;
      groupe["L"] = surMatieres.ArticleExiste(surMatiere) ? surMatieres.Donnees(surMatiere).Libelle
                                                          : std::string();
      groupe["titreEnseignement"] = true;
      groupe["avecRegroupement"] = true;
      lignesEleve.push_back(std::move(groupe));
      if (avecClasse) lignesClasse.push_back(boost::json::object{{"G", ligne}});
    }
    TInfosElevesClasses infos = TInfosElevesClasses::DepuisCache(
        base, cache, avecClasse, ADemande.Eleve, ADemande.Classe, service);
    const std::vector<int32_t> indices =
        IndicesLignesServiceLivret(infos.FTabInfosEleve, options.AvecMoyenneAnnuelle);
    // figures is a reference: the text fetched here replaces the one in infos, where the loop that
    // writes the lines finds it. The year is skipped and keeps its own text, the yearly appraisal.
    for (const int32_t indice : indices) {
      TypeInfosEleveLivret& figures = infos.FTabInfosEleve[indice];
      // A period line shows the period's report-card appreciations.
      if (indice != kIndiceAnneeLivret)
        figures.FAppreciation = AppreciationsDePeriodeLivret(
            base, ADemande.Eleve, ADemande.Classe, service,
            periodesLivret.GetPeriodePredefinie(static_cast<TypePeriodeNotationOfficielle>(indice)),
            figures.FNoAppreciation);
    }
    // Without the query object both names are empty, and the service's lines are still written.
    const std::string matiere = visu ? visu->LibelleMatiereService(service) : std::string();
    const std::string professeurs =
        visu ? visu->ProfesseursService(service, true, 0, "/") : std::string();
    // A copy of the demand that carries this service. Class kind 1 makes EstLigneEditable take the
    // requested class as it is, so one answer holds for all the service's lines.
    TDemande pourService = ADemande;
    pourService.Service = service;
    pourService.GenreClasse = 1;
    const bool editable = EstLigneEditable(pourService, ADemande.Eleve);
    for (size_t place = 1; place <= indices.size(); ++place) {
      ++ligne;
      const int32_t indice = indices[place - 1];
      const bool derniere = place == indices.size();
      const TypeInfosEleveLivret& figures = infos.FTabInfosEleve[indice];
      boost::json::object objet;
      objet["G"] = ligne;
      // The subject takes the first line and the teachers the second. A service with a single line
      // shows no teachers' line, but their names are still in the label of its service object.
      if (place == 1) {
        objet["L"] = matiere;
        objet["titreDiscipline"] = true;
      } else if (place == 2) {
        objet["L"] = professeurs;
        objet["titreEnseignant"] = true;
      } else {
        objet["L"] = "";
      }
      objet["avecRegroupement"] = surMatiere != 0;
      objet["service"] =
          utilitaireService.ArticleToJSON(service, matiere + " / " + professeurs, -1, -1, true);
      objet["derniereligne"] = derniere;
      objet["livretEditable"] = editable;
      objet["periode"] = ObjetPeriode(indice);
      EcrireNote(objet, "moyEleve", figures.FMoyenneEleve);
      if (figures.FRangEleve != 0) objet["rangEleve"] = figures.FRangEleve;
      // The check is made per service, because a teacher may be allowed to see the appraisals of
      // one and not of another.
      objet["appr"] = AppreciationLisible(ADemande, service, figures.FAppreciation);
      if (derniere) {
        // The yearly appraisal, also when the yearly line itself is hidden.
        const TypeInfosEleveLivret& annee = infos.FTabInfosEleve[kIndiceAnneeLivret];
        boost::json::object annuelle;
        if (annee.FNoAppreciation != 0)
          annuelle["L"] = AppreciationLisible(ADemande, service, annee.FAppreciation);
        annuelle["editable"] = editable;
        objet["apprAnnuelle"] = std::move(annuelle);
      }
      lignesEleve.push_back(std::move(objet));
      if (avecClasse) {
        const TypeInfosRessource& ressource = infos.FTabInfosClasse[indice];
        boost::json::object objetClasse;
        objetClasse["G"] = ligne;
        objetClasse["service"] = utilitaireService.ArticleToJSON(service, {}, -1, -1, true);
        objetClasse["periode"] = ObjetPeriode(indice);
        if (figures.FEffectif > 0) objetClasse["rangTotal"] = figures.FEffectif;
        EcrireFiguresClasse(objetClasse, ressource);
        lignesClasse.push_back(std::move(objetClasse));
      }
    }
  }
  // The general average, kept in the cache's row of no service: a line per period of the
  // class's rhythm, the year last.
  TypeInfosCache& generale = CalculerMoyennesGeneralesLivret(
      base, cache, ADemande.Classe, ADemande.Eleve, options.AvecMoyenneAnnuelle);
  // These two arrays are numbered from 1 on their own and do not continue the subject lines'
  // count.
  boost::json::array moyenneEleve;
  boost::json::array moyenneClasse;
  const int32_t nombre = NombreDeLignesInfosCache(generale);
  for (int32_t ligneMoyenne = 1; ligneMoyenne <= nombre; ++ligneMoyenne) {
    // Counted with the year's line, so that a hidden year leaves the terms on their lines.
    const int32_t indice = IndicePeriodeDeLigneMoyenne(
        rythme, ligneMoyenne, NombrePeriodesRemplies(generale.FTabInfosEleve));
    // This must come before the arrays below are indexed, since the rhythm may give an index that
    // is no booklet period.
    if (indice >= kNombrePeriodesLivret) break;
    const TypeInfosEleveLivret& figures = generale.FTabInfosEleve[indice];
    boost::json::object objet;
    objet["G"] = ligneMoyenne;
    if (ligneMoyenne == 1) {
      objet["L"] = "Moyenne générale";
      objet["titreDiscipline"] = true;
    }
    objet["periode"] = ObjetPeriode(indice);
    EcrireNote(objet, "moyEleve", figures.FMoyenneEleve);
    // On these lines the pupil's rank goes out only along with the class's figures, while the
    // subject lines send it in any case.
    if (avecClasse) {
      if (figures.FRangEleve != 0) objet["rangEleve"] = figures.FRangEleve;
      boost::json::object objetClasse;
      objetClasse["G"] = ligneMoyenne;
      objetClasse["periode"] = ObjetPeriode(indice);
      if (figures.FEffectif > 0) objetClasse["rangTotal"] = figures.FEffectif;
      EcrireFiguresClasse(objetClasse, generale.FTabInfosClasse[indice]);
      moyenneClasse.push_back(std::move(objetClasse));
    }
    objet["appr"] = figures.FAppreciation;
    moyenneEleve.push_back(std::move(objet));
  }
  if (avecClasse) {
    classe["listeLivret"] = std::move(lignesClasse);
    classe["listeMoyenne"] = std::move(moyenneClasse);
    AReponse["classe"] = std::move(classe);
  }
  eleve["listeLivret"] = std::move(lignesEleve);
  eleve["listeMoyenne"] = std::move(moyenneEleve);
  AReponse["eleve"] = std::move(eleve);
}

// Adds the part on the head teacher's opinion: the opinions that may be given, each with the
// number of pupils of the class who have it, then this pupil's own opinion and comment.
// AAvecEnseignements narrows the list to the preset opinions.
void TRequeteHttpLivretScolaire::AjouterPiedDePage(const TDemande& ADemande,
                                                   bool AAvecEnseignements,
                                                   boost::json::object& AReponse) {
  TBaseXiMrv& base = BaseXi();
  auto& principaux = TableDeBase<TXiRelationClassePP>(base);
  auto& avis = TableDeBase<TXiAvisChefDEtablissement>(base);
  auto& infosLivret = TableDeBase<TXiInfosLivretScolaireEleve>(base);
  auto& classes = TableDeBase<TXiClasse>(base);
  // The level, with the pupil's number, finds his booklet information; an unknown class gives 0.
  const uint32_t niveau =
      classes.ArticleExiste(ADemande.Classe) ? classes.Donnees(ADemande.Classe).NumeroNiveau : 0;
  boost::json::object pied;
  pied["editable"] = ADemande.Espace == Espace_Professeur &&
                     principaux.EstProfesseurPrincipal(ADemande.Professeur, ADemande.Classe);
  // Without the pupil queries the set stays empty, and the counts and the total are 0.
  TypeEnsembleCardinal eleves;
  if (TRequetesEleve* requetes = base.RequetesEleve())
    eleves = requetes->ElevesDontClasseSurAnnee(ADemande.Classe);
  TXmlUtilitaireLibelle<TXiAvisChefDEtablissement, &TypeAvisChefDEtablissement::Libelle>
      utilitaireAvis(avis, XmlDonnee());
  boost::json::array liste;
  for (uint32_t numero : avis.ListeNumeros()) {
    const TypeAvisChefDEtablissement& article = avis.Donnees(numero);
    if (!article.Actif) continue;
    // With booklet teachings only four origins are kept, and an active opinion of another origin
    // is skipped. Without teachings, all the active ones are listed.
    if (AAvecEnseignements && article.OrigineCreation != OCACDE_NonRempli &&
        article.OrigineCreation != OCACDE_TresFavorable &&
        article.OrigineCreation != OCACDE_Favorable &&
        article.OrigineCreation != OCACDE_DoitFaireSesPreuves)
      continue;
    // The counts may add up to less than nbElevesTotal, since a pupil without information for this
    // level, or whose opinion is not listed, is in none of them. In a class of 30 with 12 and 10
    // counted, the other 8 are such pupils.
    int32_t nombre = 0;
    for (uint32_t eleve : eleves.Items()) {
      const uint32_t infos = infosLivret.ChercherInfos(eleve, niveau);
      if (infos != 0 && infosLivret.Donnees(infos).NumeroAvisChefDetablissement == numero) ++nombre;
    }
    boost::json::object objet = utilitaireAvis.ArticleToJSON(numero, {}, -1, -1, true);
    objet["nbEleves"] = nombre;
    liste.push_back(std::move(objet));
  }
  pied["listeAvisChefEtab"] = std::move(liste);
  pied["nbElevesTotal"] = eleves.Count();
  // A pupil without information for this level gets no infosLivret key at all.
  if (const uint32_t infos = infosLivret.ChercherInfos(ADemande.Eleve, niveau)) {
    const TypeInfosLivretScolaireEleve& article = infosLivret.Donnees(infos);
    TXmlUtilitaireXi utilitaireInfos(infosLivret, nullptr);
    utilitaireInfos.SetXmlDonnee(&XmlDonnee());
    boost::json::object objet = utilitaireInfos.ArticleToJSON(infos, {}, -1, -1, false);
    // Only existence is tested, so an opinion left out of the list above, an inactive one for
    // instance, still shows for the pupil who has it.
    if (avis.ArticleExiste(article.NumeroAvisChefDetablissement))
      objet["avis"] =
          utilitaireAvis.ArticleToJSON(article.NumeroAvisChefDetablissement, {}, -1, -1, true);
    objet["commentaire"] = article.Commentaire;
    pied["infosLivret"] = std::move(objet);
  }
  AReponse["piedDePage"] = std::move(pied);
}

// Tells whether the teacher may write on the service's line for this pupil. Teaching the service
// is enough; failing that, the authorisations decide, for a given class. Without a teacher or a
// service the answer is no.
bool TRequeteHttpLivretScolaire::EstLigneEditable(const TDemande& ADemande, uint32_t AEleve) const {
  TBaseXiMrv& base = BaseXi();
  if (ADemande.Professeur == 0 || ADemande.Service == 0) return false;
  auto& services = TableDeBase<TXiService>(base);
  if (services.EstProfesseurDuService(ADemande.Service, ADemande.Professeur)) return true;
  uint32_t classe = ADemande.Classe;
  // ADemande.Classe is a group's number here, which the authorisations cannot take as a class, so
  // the pupil's own class replaces it.
  if (ADemande.GenreClasse == 2) {
    TRequetesEleve* requetes = base.RequetesEleve();
    classe = requetes ? requetes->ClasseDEleveSurAnnee(AEleve) : 0;
  }
  auto* autorisations = base.Requetes<TRequetesAutorisation>();
  return autorisations && autorisations->ProfPeutSaisirAppreciationService(
                              ADemande.Professeur, ADemande.Service, classe);
}

// Builds the title from the number of pupils in the view. The caller decides through AAvecGroupe
// whether the class and the group are named too, which is done only when the view is that of a
// class.
std::string TRequeteHttpLivretScolaire::TitreVueDiscipline(
    const TDemande& ADemande, const TXiAffichageAppreciationLivret& AVue, bool AAvecGroupe) const {
  TBaseXiMrv& base = BaseXi();
  auto& classes = TableDeBase<TXiClasse>(base);
  auto& groupes = TableDeBase<TXiGroupe>(base);
  const size_t nombre = AVue.Lignes().size();
  std::string titre;
  // 1 is tested first, because the next test would catch it too and drop the number. One pupil
  // gives "1 Élève", none gives "Élève" and 28 give "28 Élèves".
  if (nombre == 1)
    titre = Formater("%d %s", {1, std::string("Élève")});
  else if (nombre < 2)
    titre = "Élève";
  else
    titre = Formater("%d %s", {static_cast<int64_t>(nombre), std::string("Élèves")});
  // A class seen through a service taught to a group: 12 pupils of class A in group B read "12
  // Élèves de A dans le groupe B". A class or group that does not exist leaves its name empty.
  if (AVue.ModeClasse() && AAvecGroupe) {
    const uint32_t groupe = TableDeBase<TXiService>(base).GetGroupe(AVue.Service());
    titre = Formater(
        "%s de %s dans le groupe %s",
        {titre,
         classes.ArticleExiste(ADemande.Classe) ? classes.Donnees(ADemande.Classe).Nom
                                                : std::string(),
         groupes.ArticleExiste(groupe) ? groupes.Donnees(groupe).NomCALVANE : std::string()});
  }
  return titre;
}

// Writes what the two discipline views have in common for one line of a pupil's block. APlace is
// the line's place in the block and ANumero its number in the whole list, both counted from 1.
boost::json::object TRequeteHttpLivretScolaire::LigneVueDiscipline(
    const TypeAffichageAppreciationLivret& ALigne, int32_t APlace, int32_t ANumero) const {
  const auto compte = static_cast<int32_t>(ALigne.Indices.size());
  // APlace must lie between 1 and the number of indices, as both callers' loops ensure.
  const int32_t indice = ALigne.Indices[APlace - 1];
  const TypeInfosEleveLivret& figures = ALigne.Infos[indice];
  boost::json::object objet;
  objet["G"] = ANumero;
  objet["nombreLignes"] = compte;
  objet["derniereligne"] = APlace == compte;
  if (ALigne.DerniereLigne - ANumero == compte / 2) {
    objet["L"] = ALigne.Nom;
    objet["titreDiscipline"] = true;
  }
  objet["eleve"] = XmlDonnee().FEleve->ArticleToJSON(ALigne.Eleve, {}, -1, -1, true);
  objet["periode"] = ObjetPeriode(indice);
  if (figures.FRangEleve != 0) objet["rangEleve"] = figures.FRangEleve;
  if (figures.FEffectif > 0) objet["rangTotal"] = figures.FEffectif;
  EcrireNote(objet, "moyEleve", figures.FMoyenneEleve);
  return objet;
}

// Answers view 1: a block of lines per pupil, with the period's appraisal on each period line and
// the yearly one on the year's line, then on request the results of the class or group. The
// service is read back from the view and not from the demand.
void TRequeteHttpLivretScolaire::AjouterAppreciationsDiscipline(const TDemande& ADemande,
                                                                boost::json::object& AReponse) {
  TBaseXiMrv& base = BaseXi();
  auto& services = TableDeBase<TXiService>(base);
  TXiAffichageAppreciationLivret vue(base, ADemande.GenreClasse == 1, ADemande.Classe,
                                     ADemande.Service);
  // The view is filled before its lines, its rhythm and its class figures are read.
  vue.Remplir(ADemande.AvecDonneesClasse);

  TXmlUtilitaireXi utilitaireService(services, nullptr);
  utilitaireService.SetXmlDonnee(&XmlDonnee());
  boost::json::object objetService =
      utilitaireService.ArticleToJSON(vue.Service(), {}, -1, -1, true);
  if (vue.ModeClasse() && ADemande.MetaMatiere != 0) {
    std::vector<uint32_t> filieres;
    if (auto* livret = base.Requetes<TRequetesLivretScolaire>())
      livret->NumerosFilieresDansLaClasse(ADemande.Classe, filieres);
    // The heading goes by the first course found in the class, even when there are several. With
    // none the key is left out, and front() is not called on an empty list.
    if (!filieres.empty()) {
      const TGestionnaireDicoDestitres dico(base);
      AReponse["libelleEnseignement"] = Formater(
          "%s (%s)",
          {dico.GetTitreDeFiliereEtGenreEnseignement(filieres.front(), ADemande.GenreEnseignement),
           TableDeBase<TXiFiliere>(base).LibelleCourt(filieres.front())});
    }
  }
  AReponse["titre"] = TitreVueDiscipline(ADemande, vue, vue.ClasseEtGroupe());

  boost::json::array liste;
  int32_t numero = 0;
  for (const TypeAffichageAppreciationLivret& ligne : vue.Lignes()) {
    const auto compte = static_cast<int32_t>(ligne.Indices.size());
    // place starts again for each pupil, while numero runs on: with blocks of 4 lines, the second
    // pupil starts at 5.
    for (int32_t place = 1; place <= compte; ++place) {
      boost::json::object objet = LigneVueDiscipline(ligne, place, ++numero);
      const int32_t indice = ligne.Indices[place - 1];
      const TypeInfosEleveLivret& figures = ligne.Infos[indice];
      if (indice != kIndiceAnneeLivret) {
        objet["appr"] = figures.FAppreciation;
      } else if (services.ArticleExiste(vue.Service())) {
        TDemande pourService = ADemande;
        pourService.Service = vue.Service();
        // Asked again for each pupil, because in a group the answer may depend on the pupil's own
        // class.
        const bool editable = EstLigneEditable(pourService, ligne.Eleve);
        objet["livretEditable"] = editable;
        boost::json::object annuelle;
        if (figures.FNoAppreciation != 0) annuelle["L"] = figures.FAppreciation;
        annuelle["editable"] = editable;
        objet["apprAnnuelle"] = std::move(annuelle);
      }
      liste.push_back(std::move(objet));
    }
  }
  AReponse["listeLivret"] = std::move(liste);
  // A rhythm without period lines (several, none) answers an empty list.
  if (ADemande.AvecDonneesClasse)
    AjouterResultatsClasse(objetService, vue.InfosClasse(), vue.Rythme(),
                           vue.ModeClasse() && !vue.ClasseEtGroupe());
  // Comes last, because AjouterResultatsClasse adds its list to the object before it is moved into
  // the reply.
  AReponse["service"] = std::move(objetService);
}

// Answers view 2: the pupil lines of view 1, with the items of the teaching and the pupil's level
// for each in place of the appraisals. The lines come from the view held inside the competences
// view.
void TRequeteHttpLivretScolaire::AjouterCompetencesDiscipline(const TDemande& ADemande,
                                                              boost::json::object& AReponse) {
  TBaseXiMrv& base = BaseXi();
  auto& services = TableDeBase<TXiService>(base);
  auto& correspondances = TableDeBase<TXiCorrespondanceLivretScolaire>(base);
  auto& enseignements = TableDeBase<TXiEnseignementLivretScolaire>(base);
  auto& items = TableDeBase<TXiItemLivretScolaire>(base);
  auto& tableEleves = TableDeBase<TXiEleve>(base);
  bool avecDonnees = false;
  // For a class, one course with booklet teachings is enough. For a group the question is put to
  // its service, which must have at least one booklet correspondence.
  if (ADemande.GenreClasse == 1) {
    std::vector<uint32_t> filieres;
    if (auto* livret = base.Requetes<TRequetesLivretScolaire>())
      livret->NumerosFilieresDansLaClasse(ADemande.Classe, filieres);
    for (uint32_t filiere : filieres)
      if (!enseignements.ListerEnseignementsDeFiliere(filiere).empty()) avecDonnees = true;
  } else {
    avecDonnees = !correspondances.ListerParService(ADemande.Service).empty();
  }
  // The message stands alone: the return comes before any list or title is written.
  if (!avecDonnees) {
    AReponse["message"] = KSansCompetence;
    return;
  }
  TXiAffichageCompetenceLivret competences(base, ADemande.GenreClasse == 1, ADemande.Classe,
                                           ADemande.Service, ADemande.MetaMatiere,
                                           ADemande.GenreEnseignement);
  competences.Remplir(ADemande.AvecDonneesClasse);
  // A reference into competences, which must stay alive as long as the lines are read.
  const TXiAffichageAppreciationLivret& lignes = competences.LignesEleves();

  TXmlUtilitaireXi utilitaireService(services, nullptr);
  utilitaireService.SetXmlDonnee(&XmlDonnee());
  boost::json::object objetService =
      utilitaireService.ArticleToJSON(lignes.Service(), {}, -1, -1, true);
  AReponse["service"] = utilitaireService.ArticleToJSON(lignes.Service(), {}, -1, -1, true);
  const TGestionnaireDicoDestitres dico(base);
  auto& filieres = TableDeBase<TXiFiliere>(base);
  // For a group the label starts with the teaching kind, written once; for a class it starts
  // empty, as each course adds its own title below.
  std::string libelle =
      lignes.ModeClasse()
          ? std::string()
          : Formater("%s - ",
                     {TUtilitaireAffichageLivretScolaire::LibelleGeneriqueDeTypeEnseignement(
                         ADemande.GenreEnseignement)});
  // Keeps the courses in the order the pupils bring them, so that each is named once however many
  // pupils follow it.
  std::vector<uint32_t> filieresVues;
  for (const TypeAffichageAppreciationLivret& ligne : lignes.Lignes()) {
    const uint32_t filiere = tableEleves.NumeroFiliere(ligne.Eleve);
    if (std::find(filieresVues.begin(), filieresVues.end(), filiere) != filieresVues.end())
      continue;
    filieresVues.push_back(filiere);
    // For a class the label grows by a title and a course each time: "T (A)", then "T (A) U (B)".
    // It is trimmed because the first turn puts a blank after an empty text. For a group only the
    // course's short label is added.
    if (lignes.ModeClasse())
      libelle = std::string(SansBlancs(Formater(
          "%s %s (%s)",
          {libelle, dico.GetTitreDeFiliereEtGenreEnseignement(filiere, ADemande.GenreEnseignement),
           filieres.LibelleCourt(filiere)})));
    else
      libelle = Formater("%s  %s", {libelle, filieres.LibelleCourt(filiere)});
  }
  AReponse["libelleEnseignement"] = libelle;
  AReponse["titre"] =
      TitreVueDiscipline(ADemande, lignes, services.GetGroupe(lignes.Service()) != 0);

  boost::json::array liste;
  int32_t numero = 0;
  for (const TypeAffichageAppreciationLivret& ligne : lignes.Lignes()) {
    TDemande pourService = ADemande;
    pourService.Service = lignes.Service();
    const bool editable = EstLigneEditable(pourService, ligne.Eleve);
    // The items hang from the teaching in the pupil's own course, so two pupils of one group may
    // have different lists.
    const uint32_t enseignement = enseignements.ChercherEnseignement(
        tableEleves.NumeroFiliere(ligne.Eleve), ADemande.MetaMatiere, ADemande.GenreEnseignement);
    const auto compte = static_cast<int32_t>(ligne.Indices.size());
    for (int32_t place = 1; place <= compte; ++place) {
      boost::json::object objet = LigneVueDiscipline(ligne, place, ++numero);
      // The items go out once per pupil, on the first line of his block. The key is there even
      // when the course has no such teaching, with an empty array.
      if (place == 1) {
        boost::json::array listeItems;
        // The table's items, in the teaching's order, with the pupil's levels.
        const TypesInfosEvaluations* niveaux = competences.Evaluations(ligne.Eleve);
        const std::vector<uint32_t> listes = enseignement != 0
                                                 ? items.ListerItemsDeLEnseignement(enseignement)
                                                 : std::vector<uint32_t>{};
        for (size_t rang = 0; rang < listes.size(); ++rang) {
          TXmlUtilitaireLibelle<TXiItemLivretScolaire, &TypeItemLivretScolaire::Libelle>
              utilitaireItem(items, XmlDonnee());
          boost::json::object objetItem =
              utilitaireItem.ArticleToJSON(listes[rang], {}, ADemande.GenreEnseignement, -1, true);
          // Levels and items are paired by rank alone. A pupil without levels, a list shorter than
          // the items and an empty slot all give 0: with 5 items and 3 levels, the last two items
          // get level 0.
          const int32_t niveau = niveaux != nullptr && rang < niveaux->size() && (*niveaux)[rang]
                                     ? (*niveaux)[rang]->FEvaluation
                                     : 0;
          objetItem["evaluation"] = ObjetEvaluation(ADemande.GenreEnseignement, niveau);
          listeItems.push_back(std::move(objetItem));
        }
        objet["listeCompetences"] = std::move(listeItems);
      }
      // Written on each line here, whereas view 1 writes it on the year's line only.
      objet["livretEditable"] = editable;
      liste.push_back(std::move(objet));
    }
  }
  AReponse["listeLivret"] = std::move(liste);
  // A rhythm without period lines (several, none) answers an empty list.
  if (ADemande.AvecDonneesClasse)
    AjouterResultatsClasse(objetService, lignes.InfosClasse(), lignes.Rythme(),
                           lignes.ModeClasse() && services.GetGroupe(lignes.Service()) == 0);
  // Replaces the service object written earlier by the one that may now carry the results of the
  // class or group.
  AReponse["service"] = std::move(objetService);
}

// Adds to the service object the figures of the class or group, a line per period of the rhythm
// with the year last. AClasseSansGroupe changes the title only.
void TRequeteHttpLivretScolaire::AjouterResultatsClasse(boost::json::object& AService,
                                                        const TypesInfosRessource& AInfos,
                                                        TypeGenreNotation AGenre,
                                                        bool AClasseSansGroupe) {
  boost::json::array liste;
  const int32_t nombre = LignesParGenre(AGenre);
  for (int32_t ligne = 1; ligne <= nombre; ++ligne) {
    const bool derniere = ligne == nombre;
    const int32_t indice = derniere                  ? kIndiceAnneeLivret
                           : AGenre == Trimestrielle ? ligne - 1
                                                     : ligne + 2;
    boost::json::object objet;
    objet["G"] = ligne;
    objet["nombreLignes"] = nombre;
    objet["derniereligne"] = derniere;
    // The title goes on the second line of a block of terms (index 1) or of semesters (index 4),
    // and on the only line of a yearly rhythm.
    const bool titre = (AGenre == Trimestrielle && indice == 1) ||
                       (AGenre == Semestrielle && indice == 4) || AGenre == Annuelle;
    if (titre) {
      objet["L"] = AClasseSansGroupe ? "Résultats de la classe" : "Résultats du groupe";
      objet["titreDiscipline"] = true;
    }
    objet["periode"] = ObjetPeriode(indice);
    const TypeInfosRessource& infos = AInfos[indice];
    // The same keys as EcrireFiguresClasse writes, under the same rule for a count of 0, so a
    // change to one must be made in the other.
    EcrireNote(objet, "moyClasse", infos.FMoyenne);
    if (infos.FINF8 > 0) objet["inf8"] = infos.FINF8;
    if (infos.FDE8A12 > 0) objet["de8a12"] = infos.FDE8A12;
    if (infos.FSUPA12 > 0) objet["sup12"] = infos.FSUPA12;
    objet["tabMoyennes"] = TableauMoyennes(infos.FTabMoyennes);
    liste.push_back(std::move(objet));
  }
  // Written even when the rhythm gives no line, as an empty array.
  AService["listeMoyenne"] = std::move(liste);
}

}  // namespace calvane
