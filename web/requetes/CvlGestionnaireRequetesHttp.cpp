/*
 * Adds the grade requests to the registry of the web spaces. A constant table gives for each
 * request its name, its handler class, and the spaces and tabs it is open to; registration walks
 * that table after the inherited requests and builds one handler per row. The handler is chosen by
 * comparing the texts of the row, so the table and CreerRequeteNotation have to be changed
 * together.
 */
#include "web/requetes/CvlGestionnaireRequetesHttp.h"

#include <initializer_list>
#include <string_view>

#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "web/livret/CvlGestionGenerationPDF_LivretScolaire.h"
#include "web/notation/CvlGestionGenerationPDF_Bulletin.h"
#include "web/notation/CvlGestionGenerationPDF_ReleveDeNotes.h"
#include "web/notation/CvlGestionGenerationPDF_ZAV.h"
#include "web/notation/RequeteHttpAppreciationsBrevetParDiscipline.h"
#include "web/notation/RequeteHttpAppreciationsBulletin.h"
#include "web/notation/RequeteHttpAppreciationsGenerales.h"
#include "web/notation/RequeteHttpAppreciationsReleve.h"
#include "web/notation/RequeteHttpBulletins.h"
#include "web/notation/RequeteHttpConseilDeClasse.h"
#include "web/notation/RequeteHttpFicheBrevet.h"
#include "web/notation/RequeteHttpGenerationPDF.h"
#include "web/notation/RequeteHttpGraphique.h"
#include "web/notation/RequeteHttpListeServices.h"
#include "web/notation/RequeteHttpMethodeCalculMoyenne.h"
#include "web/notation/RequeteHttpNotes.h"
#include "web/notation/RequeteHttpReleve.h"
#include "web/notation/RequeteHttpResultatsClasses.h"
#include "web/notation/RequeteHttpSuiviPluriannuel.h"
#include "web/requetes/RequetesHttpProvisoires.h"

namespace calvane {

namespace {

// One grade request. The class is plain text that the compiler does not check: it must be spelt
// exactly as in CreerRequeteNotation, or the row ends up with the provisional handler.
struct TDeclarationLectureNotation {
  const char* Nom;
  // The handler's class; a stand-in naming it holds the place of the ones not written yet.
  const char* Classe;
  // The two lists do not own their elements. They stay valid because the rows are initialised in
  // place in a table that lives as long as the program.
  std::initializer_list<TypeGenreEspace> Espaces;
  std::initializer_list<TypeGenreOngletInternet> Onglets;  // empty: any tab
};

using ON = TypeGenreOngletInternet;
constexpr TypeGenreEspace NPr = TypeGenreEspace::Espace_Professeur;
constexpr TypeGenreEspace NPa = TypeGenreEspace::Espace_Parent;
constexpr TypeGenreEspace NEl = TypeGenreEspace::Espace_Eleve;
constexpr TypeGenreEspace NEn = TypeGenreEspace::Espace_Entreprise;
constexpr TypeGenreEspace NAc = TypeGenreEspace::Espace_Academie;
constexpr TypeGenreEspace NEt = TypeGenreEspace::Espace_Etablissement;
// Among the grade requests, only PageReleve is open to the two mobile spaces.
constexpr TypeGenreEspace NMEl = TypeGenreEspace::Mobile_Eleve;
constexpr TypeGenreEspace NMPa = TypeGenreEspace::Mobile_Parent;

// The grade requests, in registration order.
const TDeclarationLectureNotation KLecturesNotation[] = {
    {"Graphique", "TRequeteHttpGraphique", {NPa, NEl}, {ON::Onglet_GraphiqueResultat}},
    {"PageAppreciationsBrevetParDiscipline",
     "TRequeteHttpAppreciationsBrevetParDiscipline",
     {NPr},
     {ON::Onglet_Saisie_AppreciationsBrevet_ParDiscipline}},
    {"ResultatsClasses", "TRequeteHttpResultatsClasses", {NPr}, {ON::Onglet_ResultatClasses}},
    {"PageSuiviPluriannuel",
     "TRequeteHttpSuiviPluriannuel",
     {NPr, NPa, NEl},
     {ON::Onglet_SuiviPluriannuel}},
    {"PageFicheBrevet", "TRequeteHttpFicheBrevet", {NPr, NPa, NEl}, {ON::Onglet_FicheBrevet}},
    {"PageNotes", "TRequeteHttpNotes", {NPr}, {ON::Onglet_Saisie_Notes}},
    {"PageAppreciationsGenerales",
     "TRequeteHttpAppreciationsGenerales",
     {NPr},
     {ON::Onglet_Saisie_AppreciationsGenerales}},
    {"PageAppreciationsBulletin",
     "TRequeteHttpAppreciationsBulletin",
     {NPr},
     {ON::Onglet_Saisie_AppreciationsBulletin}},
    {"PageAppreciationsReleve",
     "TRequeteHttpAppreciationsReleve",
     {NPr},
     {ON::Onglet_Saisie_AppreciationsReleve}},
    {"PageConseilDeClasse",
     "TRequeteHttpConseilDeClasse",
     {NPr, NPa, NEl},
     {ON::Onglet_Bulletin, ON::Onglet_ConseilDeClasse}},
    {"PageBulletins", "TRequeteHttpBulletins", {NPr, NPa, NEl, NEn}, {ON::Onglet_Bulletin}},
    {"PageReleve", "TRequeteHttpReleve", {NPr, NPa, NEl, NEn, NMEl, NMPa}, {ON::Onglet_Releve}},
    {"ListeServices", "TRequeteHttpListeServices", {NPr, NEt}, {}},
    {"MethodeCalculMoyenne",
     "TRequeteHttpMethodeCalculMoyenne",
     {NPr, NPa, NEl, NEn},
     {ON::Onglet_Releve, ON::Onglet_Saisie_Notes, ON::Onglet_ResultatClasses}},
    // Not the mobile spaces, nor the common one.
    {"GenerationPDF", "TRequeteHttpGenerationPDF", {NPr, NPa, NEl, NEn, NAc, NEt}, {}},
};

// Builds the set from the numeric value of each space. An empty list gives an empty set here,
// whereas for tabs an empty list means any tab, so each row must name its spaces.
TypeEnsembleEspacesHttp EspacesNotation(std::initializer_list<TypeGenreEspace> AEspaces) {
  TypeEnsembleEspacesHttp espaces;
  for (TypeGenreEspace genre : AEspaces) espaces.Inclure(static_cast<uint8_t>(genre));
  return espaces;
}

// A grade page answered as every read of the web spaces is, with the rights of the user's page.
template <class TRequete>
TRef<TRequeteHttpConsultation> PageNotation(IBaseScolaireEspaces* ABase,
                                            TListeUtilitaires& AUtilitaires) {
  // The last two arguments follow the order in which the handlers created without this wrapper
  // take theirs, base first.
  return Creer<TRequeteHttpNotifieeWeb<TRequete>>(AUtilitaires, ABase, AUtilitaires);
}

}  // namespace

TRef<TCvlGestionnaireRequetesHttp> TCvlGestionnaireRequetesHttp::CreerRegistreCvl(
    TDependancesGestionnaireRequetesHttp ADependances, TDependancesListeUtilitaires AUtilitaires) {
  TRef<TCvlGestionnaireRequetesHttp> registre =
      Creer<TCvlGestionnaireRequetesHttp>(std::move(ADependances), std::move(AUtilitaires));
  // Declaration is a separate step on the finished object: in C++, a virtual call made while a
  // base class is being constructed does not reach the overrides of the derived class.
  registre->Declarer();
  return registre;
}

void TCvlGestionnaireRequetesHttp::DeclarerRequetesConsultation() {
  // The inherited requests are registered first, then the grade ones in table order.
  TGestionnaireRequetesHttpWeb::DeclarerRequetesConsultation();
  // Each handler is created here, at registration. ListeServices, for example, is registered for
  // the teacher and Espace_Etablissement spaces with no limit on the tab.
  for (const TDeclarationLectureNotation& declaration : KLecturesNotation)
    AjouterRequeteConsultation(
        declaration.Nom, CreerRequeteNotation(declaration.Nom, declaration.Classe), false, {},
        EnsembleOnglets(declaration.Onglets), EspacesNotation(declaration.Espaces));
}

// Picks the handler by class name for most requests and by request name for the last three tests.
// The comparisons are exact, so PageAppreciationsReleve cannot be taken for PageReleve.
TRef<TRequeteHttpConsultation> TCvlGestionnaireRequetesHttp::CreerRequeteNotation(
    const std::string& ANom, const char* AClasse) {
  IBaseScolaireEspaces* base = Dependances().BaseScolaire;
  // The view makes the comparisons below work on the text; comparing the raw pointers would
  // compare addresses.
  const std::string_view classe = AClasse;
  if (classe == "TRequeteHttpMethodeCalculMoyenne")
    return PageNotation<TRequeteHttpMethodeCalculMoyenne>(base, Utilitaires());
  if (classe == "TRequeteHttpResultatsClasses")
    return PageNotation<TRequeteHttpResultatsClasses>(base, Utilitaires());
  if (classe == "TRequeteHttpBulletins")
    return PageNotation<TRequeteHttpBulletins>(base, Utilitaires());
  if (classe == "TRequeteHttpConseilDeClasse")
    return PageNotation<TRequeteHttpConseilDeClasse>(base, Utilitaires());
  if (classe == "TRequeteHttpReleve") return PageNotation<TRequeteHttpReleve>(base, Utilitaires());
  if (classe == "TRequeteHttpNotes") return PageNotation<TRequeteHttpNotes>(base, Utilitaires());
  if (classe == "TRequeteHttpAppreciationsGenerales")
    return PageNotation<TRequeteHttpAppreciationsGenerales>(base, Utilitaires());
  if (classe == "TRequeteHttpAppreciationsBulletin")
    return PageNotation<TRequeteHttpAppreciationsBulletin>(base, Utilitaires());
  if (classe == "TRequeteHttpAppreciationsReleve")
    return PageNotation<TRequeteHttpAppreciationsReleve>(base, Utilitaires());
  if (classe == "TRequeteHttpAppreciationsBrevetParDiscipline")
    return PageNotation<TRequeteHttpAppreciationsBrevetParDiscipline>(base, Utilitaires());
  // Created directly, without the wrapper of PageNotation, as are the three requests tested by
  // name below. Moving one of them to PageNotation would change the type that is registered.
  if (classe == "TRequeteHttpGraphique")
    return Creer<TRequeteHttpGraphique>(base, Utilitaires());
  if (classe == "TRequeteHttpFicheBrevet")
    return PageNotation<TRequeteHttpFicheBrevet>(base, Utilitaires());
  if (ANom == "GenerationPDF") {
    // One handler serves four kinds of PDF. Each kind is given its generator before the handler is
    // returned, so a new kind needs its own DefinirGenre call here.
    TRef<TRequeteHttpGenerationPDF> requete = Creer<TRequeteHttpGenerationPDF>(base, Utilitaires());
    requete->DefinirGenre(TypeHttpGenerationPDF::Bulletin, GenreGenerationPDFBulletin());
    // The school reports and the livret take the clock of the shared utilities, the same one the
    // other handlers can reach; the other two kinds are built without it.
    requete->DefinirGenre(TypeHttpGenerationPDF::ReleveDeNotes,
                          GenreGenerationPDFReleveDeNotes(Utilitaires().Horloge()));
    requete->DefinirGenre(TypeHttpGenerationPDF::ZAV, GenreGenerationPDFZAV());
    requete->DefinirGenre(TypeHttpGenerationPDF::LivretScolaire,
                          GenreGenerationPDFLivretScolaire(Utilitaires().Horloge()));
    return requete;
  }
  if (ANom == "ListeServices") return Creer<TRequeteHttpListeServices>(base, Utilitaires());
  if (ANom == "PageSuiviPluriannuel")
    return Creer<TRequeteHttpSuiviPluriannuel>(base, Utilitaires());
  // A row matched by none of the tests above still gets a handler: the provisional one, which
  // receives the class name from the table.
  return Creer<TRequeteHttpConsultationProvisoire>(base, Utilitaires(), AClasse);
}

}  // namespace calvane
